#include "ToolProcess.h"

#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "AppPath.h"
#include "StandbyRequest.h"

namespace kforge {

namespace {

// STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, and the undocumented bit
// 0x00100000, kept as it is.
constexpr DWORD kStartFlags = 0x00100101;

// The environment block of this process: NUL-ended entries, then a NUL.
std::wstring EnvironmentBlock()
{
    wchar_t* block = GetEnvironmentStringsW();
    if (!block) { return std::wstring(); }
    wchar_t* end = block;
    while (*end) { end += wcslen(end) + 1; }
    std::wstring copy(block, static_cast<size_t>(end + 1 - block));
    FreeEnvironmentStringsW(block);
    return copy;
}

std::wstring Wide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), size);
    wide.pop_back();  // the terminator
    return wide;
}

// The launcher beside kforge that CreateProcess runs for command, or "".
std::string LauncherFor(const std::string& command)
{
    std::string word;
    if (!command.empty() && command[0] == '"') {
        word = command.substr(1, command.find('"', 1) - 1);
    } else {
        word = command.substr(0, command.find_first_of(" \t"));
    }
    for (char& c : word) { c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }
    if (word.size() > 4 && word.compare(word.size() - 4, 4, ".exe") == 0) { word.resize(word.size() - 4); }
    for (const char* name : {"kln", "bcc32", "ilink32", "tlib"}) {
        if (word != name) { continue; }
        const std::string path = AppPath() + "\\" + word + ".exe";
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? path : "";
    }
    return "";
}

bool StartHidden(const std::string& commandLine, HANDLE input, HANDLE output, void* environment,
                 const char* folder, PROCESS_INFORMATION& process)
{
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = kStartFlags;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    std::string line = commandLine;  // CreateProcessA may write into it
    const DWORD flags = NORMAL_PRIORITY_CLASS | (environment ? CREATE_UNICODE_ENVIRONMENT : 0);
    if (!CreateProcessA(nullptr, line.data(), &attributes, &attributes, TRUE, flags, environment, folder, &startup,
                        &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    return true;
}

// A pipe whose child end (the write end for output, the read end for
// input) is inheritable and whose own end is not.
bool MakePipe(HANDLE& readEnd, HANDLE& writeEnd, bool childReads)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) { return false; }
    SetHandleInformation(childReads ? writeEnd : readEnd, HANDLE_FLAG_INHERIT, 0);
    return true;
}

// A launcher waiting for its request, and what it was started with.
struct Standby {
    std::wstring environment;  // this process's, when it was started
    HANDLE process = nullptr;
    HANDLE request = nullptr;  // the write end of its input
    HANDLE output = nullptr;   // the read end of its output

    ~Standby()
    {
        for (HANDLE handle : {request, output, process}) {
            if (handle) { CloseHandle(handle); }  // a launcher whose input closes unasked ends
        }
    }

    // Starts the launcher; process stays null when it cannot.
    void Start(const std::string& launcher)
    {
        HANDLE input = nullptr, outputEnd = nullptr;
        if (!MakePipe(input, request, true)) { return; }
        if (!MakePipe(output, outputEnd, false)) {
            CloseHandle(input);
            return;
        }
        std::wstring block = environment;
        block.pop_back();  // the block's last NUL, put back after the variable
        block += Wide(kStandbyVariable) + L"=1" + std::wstring(2, L'\0');
        PROCESS_INFORMATION started{};
        // kforge's folder, so that no build folder is held by a waiting launcher.
        const bool ok =
            StartHidden("\"" + launcher + "\"", input, outputEnd, block.data(), AppPath().c_str(), started);
        CloseHandle(input);
        CloseHandle(outputEnd);
        process = ok ? started.hProcess : nullptr;
    }

    // Sends the run's request; true when the launcher took it.
    bool Run(const std::string& command)
    {
        if (WaitForSingleObject(process, 0) != WAIT_TIMEOUT || environment != EnvironmentBlock()) { return false; }
        std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
        folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
        const std::wstring text = folder + L'\0' + Wide(command) + L'\0';
        const DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        DWORD written = 0;
        const bool sent = WriteFile(request, text.data(), size, &written, nullptr) && written == size;
        CloseHandle(request);
        request = nullptr;
        return sent;
    }
};

// A standby being started on its thread; its fields are the thread's until
// the thread has ended.
struct PendingStandby {
    std::string launcher;
    Standby standby;
    HANDLE thread = nullptr;

    ~PendingStandby() { Finish(); }

    void Finish()
    {
        if (!thread) { return; }
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        thread = nullptr;
    }
};

// One standby a launcher: the one for its next run.
std::map<std::string, std::unique_ptr<PendingStandby>>& Standbys()
{
    static std::map<std::string, std::unique_ptr<PendingStandby>> standbys;
    return standbys;
}

DWORD WINAPI StartStandby(void* pending)
{
    auto* standby = static_cast<PendingStandby*>(pending);
    standby->standby.Start(standby->launcher);
    return 0;
}

// The standby for command's launcher taken out of the list; null when
// there is none. Every standby's start has ended first: while one runs, its
// pipe ends are inheritable, and a process started meanwhile would inherit
// them and keep that standby's output open.
std::unique_ptr<PendingStandby> TakeStandby(const std::string& command)
{
    for (auto& [launcher, pending] : Standbys()) { pending->Finish(); }
    auto found = Standbys().find(LauncherFor(command));
    if (found == Standbys().end()) { return nullptr; }
    std::unique_ptr<PendingStandby> pending = std::move(found->second);
    Standbys().erase(found);
    return pending;
}

}  // namespace

bool StartToolProcess(const std::string& command, ToolProcess& started)
{
    std::unique_ptr<PendingStandby> pending = TakeStandby(command);
    if (pending && pending->standby.process && pending->standby.Run(command)) {
        started.output = std::exchange(pending->standby.output, nullptr);
        started.process = std::exchange(pending->standby.process, nullptr);
        return true;
    }
    HANDLE writeEnd = nullptr;
    if (!MakePipe(started.output, writeEnd, false)) { return false; }
    PROCESS_INFORMATION process{};
    if (StartHidden(command, nullptr, writeEnd, nullptr, nullptr, process)) { started.process = process.hProcess; }
    CloseHandle(writeEnd);  // the pipe closes when the child's copies do
    return true;
}

void PrepareStandby(const std::string& command)
{
    const std::string launcher = LauncherFor(command);
    if (launcher.empty() || Standbys().count(launcher)) { return; }
    auto pending = std::make_unique<PendingStandby>();
    pending->launcher = launcher;
    pending->standby.environment = EnvironmentBlock();
    pending->thread = CreateThread(nullptr, 0, StartStandby, pending.get(), 0, nullptr);
    if (pending->thread) { Standbys()[launcher] = std::move(pending); }
}

}  // namespace kforge
