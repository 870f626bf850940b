/*
 * Every dialog in the IDE goes through Answer. The public functions build a DialogRequest with
 * Request, and Answer either passes it to the installed DialogHandler or shows the real Win32
 * message box, common file dialog or shell folder browser. Two values are shared across calls: the
 * handler and lastDefaultExt. ShowSave sets lastDefaultExt and Request copies it into every later
 * request, so a later open dialog, or a handler, sees the extension the last save dialog used.
 */
#include "Dialogs.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <utility>

namespace kforge {

namespace {

// When non-empty, Answer returns this handler's answer and no window is shown.
DialogHandler dialogHandler;
// The file dialogs' shared record keeps the last default extension.
std::string lastDefaultExt;

// The size in bytes, including the ending NUL, that the file dialog is given both for the chosen
// path and for its title.
constexpr size_t kFileBufferLength = 255;

std::string ShowFileDialog(const DialogRequest& request)
{
    // The dialog reads the filter as NUL-ended pairs closed by an empty string. Adding two NULs
    // closes the list even when the caller's text ends its last pair with a single NUL, for
    // example "Text\0*.txt\0" followed by "\0\0".
    std::string filter = request.text + std::string(2, '\0');
    std::string file(kFileBufferLength, '\0');
    std::string fileTitle(kFileBufferLength, '\0');
    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.hwndOwner = request.owner;
    record.hInstance = GetModuleHandleA(nullptr);
    record.lpstrFilter = filter.c_str();
    record.lpstrFile = file.data();
    record.nMaxFile = static_cast<DWORD>(file.size());
    record.lpstrFileTitle = fileTitle.data();
    record.nMaxFileTitle = static_cast<DWORD>(fileTitle.size());
    record.lpstrInitialDir = "";
    record.lpstrTitle = request.title.c_str();
    record.Flags = request.flags;
    // An empty default extension is passed as null, so nothing is appended to a name typed without
    // one.
    record.lpstrDefExt = request.defaultExt.empty() ? nullptr : request.defaultExt.c_str();
    const BOOL chosen =
        request.kind == DialogKind::Save ? GetSaveFileNameA(&record) : GetOpenFileNameA(&record);
    // The dialog writes a NUL-ended path into the padded buffer, so the string is built from
    // c_str() to drop the trailing padding. A cancelled or failed dialog gives "".
    return chosen ? std::string(file.c_str()) : std::string();  // up to the first NUL
}

std::string ShowFolderDialog(const DialogRequest& request)
{
    BROWSEINFOA browse{};
    browse.hwndOwner = request.owner;
    browse.lpszTitle = "C:\\";
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    // Null when the browser is cancelled.
    LPITEMIDLIST items = SHBrowseForFolderA(&browse);
    if (!items) { return std::string(); }
    // The buffer is zeroed so it holds a NUL-ended string whatever SHGetPathFromIDListA writes
    // into it.
    char path[MAX_PATH + 1] = {};
    SHGetPathFromIDListA(items, path);
    // The shell allocates the item list with the COM task allocator, so it is freed with
    // CoTaskMemFree once the path has been read.
    CoTaskMemFree(items);
    return path;
}

// Every request carries lastDefaultExt, including message and folder requests, which ignore it.
DialogRequest Request(DialogKind kind, HWND owner, const std::string& text, const std::string& title,
                      UINT flags)
{
    DialogRequest request;
    request.kind = kind;
    request.owner = owner;
    request.text = text;
    request.title = title;
    request.flags = flags;
    request.defaultExt = lastDefaultExt;
    return request;
}

// An installed handler takes precedence over every kind of dialog. Without one, the default answer
// button is IDCANCEL and the path is "" unless the dialog fills them in.
DialogAnswer Answer(const DialogRequest& request)
{
    if (dialogHandler) { return dialogHandler(request); }
    DialogAnswer answer;
    switch (request.kind) {
        case DialogKind::Message:
            answer.button =
                MessageBoxA(request.owner, request.text.c_str(), request.title.c_str(), request.flags);
            break;
        case DialogKind::Open:
        case DialogKind::Save:
            answer.path = ShowFileDialog(request);
            break;
        case DialogKind::Folder:
            answer.path = ShowFolderDialog(request);
            break;
    }
    return answer;
}

}  // namespace

void SetDialogHandler(DialogHandler handler) { dialogHandler = std::move(handler); }

int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT flags)
{
    return Answer(Request(DialogKind::Message, owner, text, title, flags)).button;
}

void ReportFailedSave(HWND owner, const std::string& path, const FileWrite& failure)
{
    // The path and the failure's reason go on separate lines, for example "Cannot save C:\a.txt",
    // a CRLF, then the reason text.
    ShowMessage(owner, "Cannot save " + path + "\r\n" + failure.reason, "Save", MB_OK | MB_ICONHAND);
}

std::string ShowOpen(HWND owner, const std::string& filter, const std::string& title, UINT flags)
{
    return Answer(Request(DialogKind::Open, owner, filter, title, flags)).path;
}

std::string ShowSave(HWND owner, const std::string& filter, const std::string& title, UINT flags,
                     const std::string& defaultExt)
{
    // This is set before Request reads it, so this dialog and every later request share the
    // extension.
    lastDefaultExt = defaultExt;
    return Answer(Request(DialogKind::Save, owner, filter, title, flags)).path;
}

// A folder request carries no text, no title and flags of 0; ShowFolderDialog uses only the owner.
std::string BrowseForFolder(HWND owner) { return Answer(Request(DialogKind::Folder, owner, "", "", 0)).path; }

}  // namespace kforge
