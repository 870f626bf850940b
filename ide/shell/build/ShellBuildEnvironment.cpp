/*
 * Implements the build commands' environment on Win32 and the IDE host. Settings are read from a
 * registry value under HKEY_LOCAL_MACHINE. File operations call the ANSI Win32 functions and
 * ignore their results. Tool runs bring the host's Output pane forward and write into it, and
 * document saves go through the host. The active document given at construction is the one that
 * SaveActiveDocumentAs and SaveActiveDocumentChanges act on.
 */
#include "ShellBuildEnvironment.h"

#include "CodeEdit.h"
#include "CommandRunner.h"
#include "CommandTemplate.h"
#include "Dialogs.h"
#include "DockKeys.h"
#include "FileExists.h"
#include "IDocument.h"
#include "OutputPane.h"
#include "Paths.h"
#include "ProcessStart.h"
#include "Registry.h"
#include "SettingsRules.h"

namespace kforge {

namespace {

// The names of the normal files in folder that match pattern.
std::vector<std::string> MatchingFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    // A folder that does not exist, or a pattern with no match, gives an empty list rather than an
    // error.
    if (search == INVALID_HANDLE_VALUE) { return names; }
    do {
        // Entries the attribute test rejects are skipped; the names are bare, without the folder.
        if (IsNormalFile(found.dwFileAttributes)) { names.emplace_back(found.cFileName); }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

}  // namespace

std::string ShellBuildEnvironment::Setting(const std::string& name)
{
    return GetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, name);
}

void ShellBuildEnvironment::RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }

void ShellBuildEnvironment::RemoveMatching(const std::string& folder, const std::string& pattern)
{
    // All names are gathered before the first delete, so the search never runs over a folder it is
    // changing.
    for (const std::string& name : MatchingFiles(folder, pattern)) { RemoveFile(folder + "\\" + name); }
}

void ShellBuildEnvironment::CreateFolder(const std::string& path) { CreateDirectoryA(path.c_str(), nullptr); }

void ShellBuildEnvironment::CopyOver(const std::string& from, const std::string& to)
{
    // FALSE lets the copy overwrite an existing target.
    CopyFileA(from.c_str(), to.c_str(), FALSE);
}

void ShellBuildEnvironment::SetCurrentFolder(const std::string& path) { SetCurrentDirectoryA(path.c_str()); }

std::string ShellBuildEnvironment::CurrentFolder()
{
    // With no buffer the call returns the size needed including the terminator, and the second
    // call returns the length without it, so the resize drops the NUL: for C:\src, 7 then 6.
    const DWORD length = GetCurrentDirectoryA(0, nullptr);
    if (length == 0) { return std::string(); }
    std::string folder(length, '\0');
    folder.resize(GetCurrentDirectoryA(length, folder.data()));
    return folder;
}

std::string ShellBuildEnvironment::ReadTextFile(const std::string& path)
{
    // The sharing flags let a file that another process still has open for writing be read.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) { return std::string(); }
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    // Reading stops at end of file, when ReadFile gives a zero count, or on a failed read, keeping
    // whatever was read so far.
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0) {
        text.append(buffer, count);
    }
    CloseHandle(file);
    return text;
}

bool ShellBuildEnvironment::IsNormalFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so it is tested first lest a missing path pass
    // the attribute test.
    return attributes != INVALID_FILE_ATTRIBUTES && kforge::IsNormalFile(attributes);
}

void ShellBuildEnvironment::ClearOutput() { host_.Output().ClearOutput(); }

int ShellBuildEnvironment::RunToolCommand(const std::string& commandTemplate, const std::string& file)
{
    host_.BringOutputForward();  // a tool step is about to write into it
    return kforge::RunToolCommand(host_.Output(), host_.Owner(), commandTemplate, file);
}

int ShellBuildEnvironment::ExecCmd(const std::string& command)
{
    host_.BringOutputForward();
    return kforge::ExecCmd(command, &host_.Output());
}

// The first open editor document of a solution file holding path writes its
// current text, unsaved changes included, into the solution's Release folder.
BuildFileWrite ShellBuildEnvironment::SaveBuildFile(const std::string& path)
{
    for (IDocument* document : host_.FileDocuments()) {
        if (document->FileName() != path) { continue; }
        // A matching document without an editor counts as written although nothing is written.
        if (!document->Editor()) { return BuildFileWrite::Written; }
        const std::string copy = GetPath(host_.Values().solutionPath) + "\\Release\\" + GetFileName(path);
        return host_.WriteDocument(*document, copy) ? BuildFileWrite::Written : BuildFileWrite::Failed;
    }
    return BuildFileWrite::NotOpen;
}

bool ShellBuildEnvironment::SaveActiveDocumentAs(const std::string& path)
{
    // False when the command was given with no active document.
    return active_ && host_.WriteDocument(*active_, path);
}

// The command was given to the active document, so the save command saves it.
bool ShellBuildEnvironment::SaveActiveDocumentChanges()
{
    if (!active_ || !active_->DocChanged()) { return true; }
    host_.RunCommand(keys::kFileSave);
    // Success is judged by the document's changed flag having cleared after the save command ran.
    return !active_->DocChanged();
}

void ShellBuildEnvironment::ShowMessage(const std::string& text, const std::string& title, unsigned flags)
{
    kforge::ShowMessage(host_.Owner(), text, title, flags);
}

// A normal window with the focus; the IDE does not wait for the program.
void ShellBuildEnvironment::StartProgram(const std::string& path)
{
    StartProcess(QuoteIfBlank(path), SW_SHOWNORMAL);
}

}  // namespace kforge
