/*
 * Runs the IDE's top-level frame. Start creates the frame and the docking host, restores layout
 * and placement, and adds the Start Page, Project Explorer and panes. It then opens the default
 * solution and starts a timer that polls the registry for files another start asked to open.
 * forms_ owns each document form by window id, while the docking host holds the windows and calls
 * back on activation, closing and destruction. Opening, saving and the close request offer unsaved
 * editors for saving before anything closes. Unload stores layout and placement and ends the
 * message loop.
 */
#include "MainWindow.h"

#include <climits>
#include <utility>

#include "AppPath.h"
#include "BuildCommands.h"
#include "CodeEdit.h"
#include "Dialogs.h"
#include "DockKeys.h"
#include "EditorDoc.h"
#include "FileExists.h"
#include "Gdi.h"
#include "LayoutStore.h"
#include "MessagePump.h"
#include "Paths.h"
#include "Registry.h"
#include "SavePrompt.h"
#include "SettingsRules.h"
#include "SolutionFile.h"
#include "StartPage.h"
#include "StartupRules.h"
#include "Texts.h"
#include "WindowIcons.h"

namespace kforge {

namespace {

constexpr const char* kCaption = "  Kiln Forge 2004";
constexpr const char* kInstanceMutex = "MERIDAX.KilnForge.Instance";
constexpr UINT kPollMilliseconds = 250;
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;
constexpr const char* kModuleLabel = "Module :   ";
// Save dialogs warn before overwriting an existing file.
constexpr UINT kSaveFlags = OFN_EXPLORER | OFN_OVERWRITEPROMPT;

// Dialog filters: pairs of text and pattern, each ended by a NUL.
std::string Filter(std::initializer_list<const char*> parts)
{
    std::string filter;
    // Each part is followed by a NUL, and the NUL that c_str() adds then gives the double NUL that
    // ends a dialog filter.
    for (const char* part : parts) { (filter += part) += '\0'; }
    return filter;
}
const std::string kDefaultOpenFilter = Filter(
    {"Kiln Files (*.kln, *.cpp, *.c, *.h)", "*.kln; *.ksl; *.cpp; *.c; *.h", "All Files (*.*)", "*.*"});
const std::string kSaveFilter = Filter({"Kiln Files (*.kln)", "*.kln", "All Files (*.*)", "*.*"});
const std::string kSaveAsFilter = Filter({"Kiln Files (*.kln)", "*.kln;", "All Files (*.*)", "*.*"});
const std::string kClosingFilter = Filter({"Kiln Files (*.kln)", "*.kln;*.ksp", "All Files (*.*)", "*.*"});
const std::string kSolutionFilter = Filter({"Kiln Solutions (*.ksl)", "*.ksl", "All Files (*.*)", "*.*"});

std::string LayoutFile() { return AppPath() + "\\klay.lay"; }

bool IsFile(const std::string& path) { return FileExists(path, FileKind::File); }

// The path as the starting process sees it: the running instance's current
// folder may be another one.
std::string FullPath(const std::string& path)
{
    if (path.empty()) { return path; }
    char buffer[MAX_PATH * 4] = {};
    // A result of 0 means failure and one at or above the buffer size means the buffer was too
    // small; either way the path comes back as given.
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : path;
}

void Pump(int times)
{
    for (int i = 0; i < times; ++i) { PumpPendingMessages(); }
}

// For example, 100 pixels at 15 twips per pixel gives "1500".
std::string Twips(LONG pixels, int twipsPerPixel) { return std::to_string(pixels * twipsPerPixel); }

}  // namespace

MainWindow::MainWindow() : explorerHost_(*this), dispatcher_(*this) {}

MainWindow::~MainWindow()
{
    // The translator lambda captures this, so it is removed before the window goes away.
    SetShortcutTranslator(nullptr);
    if (instanceMutex_) { CloseHandle(instanceMutex_); }
}

bool MainWindow::Start(const std::string& commandLine)
{
    const std::string file = FullPath(CommandLinePath(commandLine));
    // A named mutex detects a running instance: if it already exists, the file is handed over
    // through the registry's OpenFile value, which the running instance's Poll picks up, and this
    // start ends.
    instanceMutex_ = CreateMutexA(nullptr, FALSE, kInstanceMutex);
    if (instanceMutex_ && GetLastError() == ERROR_ALREADY_EXISTS) {
        SetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, "OpenFile", file);
        PumpPendingMessages();
        return false;
    }
    // A first start leaves its own file there too, so the first Poll opens it.
    if (!file.empty()) { SetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, "OpenFile", file); }
    if (!CreateFrame()) { return false; }
    // Every loop and pump takes the docking host's shortcut keys.
    SetShortcutTranslator([this](const MSG& msg) { return dock_.TranslateKey(msg); });
    SetFormIcon(Hwnd(), "ICON_00", true);
    // values_ is reset before the syntax file path is worked out from the registry value, the
    // program folder and the IsFile check.
    values_ = ShellValues();
    values_.syntaxFilePath = ResolveSyntaxFilePath(
        GetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, "SyntaxFile"), AppPath(), IsFile);
    RestoreLayout();
    RestorePlacement();
    ShowStartPage();
    explorer_ = std::make_unique<ProjectExplorer>(explorerHost_);
    if (explorer_->Create(dock_.Hwnd(), RECT{0, 0, 100, 100})) { InitializeProject(); }
    CreatePanes();
    // Each false from LetMessagesRun ends the start at once; the window is shown only here, after
    // the panes exist, with the show command RestorePlacement chose.
    if (!LetMessagesRun()) { return false; }
    ShowWindow(Hwnd(), showCommand_);
    if (!LetMessagesRun(3)) { return false; }
    UpdateWindow(Hwnd());
    if (!LetMessagesRun(3)) { return false; }
    // The default solution opens as the Open command would open it.
    OpenFile(dock_.Tools(keys::kFileOpen), std::string(), DefaultSolutionPath(AppPath()));
    UpdateUI(false);
    values_.solutionPath.clear();  // the default solution counts as none
    // The poll timer starts only after the default solution is open, so a handed-over file opens
    // on top of it.
    SetTimer(Hwnd(), kPollTimerId, kPollMilliseconds, nullptr);
    UpdateUI(false);
    // started_ records whether the last pump came through.
    started_ = LetMessagesRun(2);
    return started_;
}

bool MainWindow::CreateFrame()
{
    // Centres the 800 by 600 frame on the primary screen; a screen 1024 wide gives left 112.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kDesignWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kDesignHeight) / 2;
    WindowSpec spec;
    spec.className = "KForgeMain";
    spec.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    spec.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    spec.title = kCaption;
    spec.rect = {left, top, left + kDesignWidth, top + kDesignHeight};
    // The docking host is created as a child of the frame, and only if the frame was created.
    return Create(spec) && dock_.Create(Hwnd(), this);
}

void MainWindow::RestoreLayout()
{
    LayoutStore store;
    store.Load(LayoutFile());
    // An empty stored layout keeps the dock's own layout; the layout is marked ready either way.
    if (!store.layout.empty()) { dock_.SetLayout(store.layout); }
    dock_.SetLayoutReady(true);
    PumpPendingMessages();
}

void MainWindow::RestorePlacement()
{
    const StoredPlacement stored = ReadPlacement(
        [](const std::string& name) { return GetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, name); });
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(Hwnd(), &placement)) { return; }
    RECT& normal = placement.rcNormalPosition;
    // Each stored value replaces one part of the normal rectangle: top and left move it and keep
    // its size, while width and height move only the right and bottom edges. Stored values are
    // twips, converted to pixels.
    if (stored.top) { OffsetRect(&normal, 0, TwipsToPixelsY(*stored.top) - normal.top); }
    if (stored.left) { OffsetRect(&normal, TwipsToPixelsX(*stored.left) - normal.left, 0); }
    if (stored.width) { normal.right = normal.left + TwipsToPixelsX(*stored.width); }
    if (stored.height) { normal.bottom = normal.top + TwipsToPixelsY(*stored.height); }
    static const int kShowCommands[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
    // Only states 0, 1 and 2 map to a show command; any other value keeps showCommand_ as it was.
    if (stored.state && *stored.state >= 0 && *stored.state <= 2) {
        showCommand_ = kShowCommands[*stored.state];
    }
    placement.showCmd = SW_HIDE;  // shown by the start-up's later step
    SetWindowPlacement(Hwnd(), &placement);
}

void MainWindow::CreatePanes()
{
    const RECT rect{0, 0, 100, 100};
    if (output_.Create(dock_.Hwnd(), rect)) { AttachPane(keys::kOutputPane, output_); }
    // The Project Explorer is attached only if its window was created in Start.
    if (explorer_->Hwnd()) { AttachPane(keys::kProjectPane, *explorer_); }
    help_ = std::make_unique<HelpPane>(dock_.Hwnd(), rect);
    if (help_->Hwnd()) { AttachPane(keys::kHelpPane, *help_); }
    tasks_ = std::make_unique<TaskListPane>(values_);
    if (tasks_->Create(dock_.Hwnd(), rect)) { AttachPane(keys::kTaskPane, *tasks_); }
}

// ---- documents and panes

int MainWindow::NewDocument(const std::string& path)
{
    auto document = std::make_unique<EditorDoc>(this);
    // Nothing is added to the dock when the editor cannot be created.
    if (!document->Create(dock_.Hwnd(), RECT{0, 0, 100, 100})) { return 0; }
    EditorDoc& editor = *document;
    // The window starts as a blank document; forms_ keeps the editor alive under the window's id,
    // while the window is given only its address.
    std::shared_ptr<DocWindow> window = dock_.Windows().Add("", " Blank * ", nullptr, &editor, true, 0);
    forms_[window->Id()] = std::move(document);
    window->SetWindowFlag(false);
    window->SetVisible(true);
    if (window->Form() != &editor) { return 0; }  // closed while it activated
    editor.LoadFile(path);
    // A module name that is not blank replaces the " Blank * " caption, padded with a space on
    // each side.
    if (!Trim(editor.ModuleName()).empty()) { window->SetCaption(" " + editor.ModuleName() + " "); }
    // The window's id, in decimal, becomes the editor's tag.
    editor.SetTag(std::to_string(window->Id()));
    return 0;
}

void MainWindow::ShowStartPage()
{
    auto page = std::make_unique<StartPage>();
    if (!page->Create(dock_.Hwnd())) { return; }
    std::shared_ptr<DocWindow> window = dock_.Windows().Add("", keys::kStartPageCaption, nullptr, page.get(), true, 0);
    forms_[window->Id()] = std::move(page);
    window->SetWindowFlag(false);
    window->SetVisible(true);
    window->SetKey(keys::kStartPageKey);
    // startPageId_ lets OnDocumentClosing refuse to close this window while the IDE runs.
    startPageId_ = window->Id();
}

int MainWindow::GetActiveDocumentId() const
{
    std::shared_ptr<DocWindow> active = dock_.ActiveWindow();
    // Returns -1 when no window is active; otherwise the window's index in the dock's list, not
    // its id.
    return active ? active->Index() : -1;
}

void MainWindow::AttachPane(const std::string& key, Window& window)
{
    if (Pane* pane = dock_.Panes(key)) { pane->SetHosted(window); }
}

void MainWindow::AddMruItem(const std::string& toolKey, const std::string& text)
{
    if (Tool* tool = dock_.Tools(toolKey)) { tool->Entries().Add(text, text, 1); }
}

std::shared_ptr<DocWindow> MainWindow::WindowById(int id)
{
    for (const std::shared_ptr<DocWindow>& window : dock_.Windows().Snapshot()) {
        if (window->Id() == id) { return window; }
    }
    return nullptr;
}

CodeEdit* MainWindow::ActiveEditor() const
{
    std::shared_ptr<DocWindow> active = dock_.ActiveWindow();
    // Null when nothing is active, when the active window has no form, or when its form has no
    // editor.
    return active && active->Form() ? active->Form()->Editor() : nullptr;
}

std::string MainWindow::DocumentKeyFor(const std::string& path)
{
    const std::string listed = explorer_ ? explorer_->FileItemKey(path) : std::string();
    // A path the Project Explorer lists keeps its item key; otherwise a new key is made from the
    // shared document counter.
    return listed.empty() ? NewDocumentKey(values_.documentCounter) : listed;
}

void MainWindow::InitializeProject()
{
    if (explorer_) { explorer_->InitializeProject(); }
}

// ---- opening and saving

void MainWindow::OpenFile(Tool* tool, const std::string& filter, const std::string& path)
{
    const std::string given = Trim(path);
    // An empty path opens the file dialog with the caller's filter or the default one; a cancelled
    // dialog leaves the name empty, which skips OpenSingleFile.
    const std::string file =
        given.empty()
            ? Trim(ShowOpen(Hwnd(), filter.empty() ? kDefaultOpenFilter : filter, "Open File ...", OFN_EXPLORER))
            : given;
    if (OpensAsSolution(file)) {
        // A solution that could not replace the current one also skips the task reload.
        if (!OpenSolution(file)) { return; }
    } else if (!file.empty()) {
        OpenSingleFile(tool, file);
    }
    if (tasks_) { tasks_->LoadTasks(); }
}

void MainWindow::OpenSingleFile(Tool* tool, const std::string& file)
{
    // A file already open under the same name, compared without case, is only brought to the
    // front.
    for (const std::shared_ptr<DocWindow>& window : dock_.Windows().Snapshot()) {
        if (!window->IsPane() && window->Form() && EqualsIgnoreCase(window->Form()->FileName(), file)) {
            window->Activate();
            return;
        }
    }
    NewDocument(file);
    // NewDocument leaves the new editor active, so the key set below goes to it.
    if (BelongsInFileMru(file)) { AddMruItem(keys::kFileMruList, file); }
    UpdateUI(false);
    const bool listed = explorer_ && explorer_->CheckFile(file);
    const std::string key = DocumentKeyFor(file);
    if (std::shared_ptr<DocWindow> active = dock_.ActiveWindow()) { active->SetKey(key); }
    // Only Project File adds an unlisted file to the explorer; a plain open leaves the project
    // alone.
    if (!listed && explorer_ && tool && tool->Key() == keys::kProjectFile) { explorer_->AddFileItem(key, file); }
}

// The old solution's documents are offered for saving while it is still
// the current one; only then does the new one replace it.
bool MainWindow::OpenSolution(const std::string& file)
{
    if (!CloseSolutionDocuments()) { return false; }
    InitializeProject();
    values_.solutionPath = file;
    // The default solution, titled !default in any letter case, stays off the project list tool.
    if (LowerCase(ItemTitle(file)) != "!default") { AddMruItem(keys::kProjectList, file); }
    if (explorer_) { explorer_->LoadSolution(file); }
    return true;
}

// Every document is asked about before any closes, so a failed save leaves
// them all open.
bool MainWindow::CloseSolutionDocuments()
{
    auto alive = AliveToken();
    const std::vector<std::shared_ptr<DocWindow>> windows = dock_.Windows().Snapshot();
    for (const std::shared_ptr<DocWindow>& window : windows) {
        if (window->IsPane() || !window->Form()) { continue; }
        if (window->Caption() == keys::kStartPageCaption) { window->SetKey(keys::kStartPageKey); }
        IDocument* document = window->Form();
        // Unsaved means the window still shows this document and the document has no file name or
        // has changes. It is checked again each round, because a save or a close can change
        // either.
        const auto unsaved = [&] {
            return window->Form() == document &&
                   (document->FileName().empty() || document->DocChanged());
        };
        // Non-editors, windows outside the file keys and saved, unchanged documents are passed
        // over without a question.
        if (!IsFileItemKey(window->Key()) || !document->IsEditor() || !unsaved()) { continue; }
        window->Activate();
        // A cancelled answer or save dialog asks again until the document
        // is saved or the answer is No; a failed save cancels the switch.
        while (*alive && unsaved()) {
            const SaveAnswer answer = AskSaveChanges(Hwnd());
            if (answer == SaveAnswer::No) { break; }
            if (answer == SaveAnswer::Yes && !SaveFile(false)) { return false; }
        }
        // The alive token turns false when the main window goes away during a dialog; then nothing
        // more is touched.
        if (!*alive) { return false; }
    }
    for (const std::shared_ptr<DocWindow>& window : windows) {
        // Nothing closes until every question has been answered; the Start Page, found by its key,
        // stays.
        if (!window->IsPane() && window->Form() && window->Key() != keys::kStartPageKey) { window->Close(); }
    }
    return true;
}

bool MainWindow::SaveFile(bool saveAs)
{
    if (std::shared_ptr<DocWindow> active = dock_.ActiveWindow()) {
        IDocument* document = active->Form();
        if (document && document->IsEditor()) {
            std::string path = document->FileName();
            if (path.empty()) {
                // A document without a file name always gets a save dialog, and Save As asks even
                // when it has one; cancelling gives an empty path, nothing is written, and the
                // solution is still saved.
                path = Trim(ShowSave(Hwnd(), kSaveFilter, "Save File ...", kSaveFlags, "kln"));
            } else if (saveAs) {
                path = Trim(ShowSave(Hwnd(), kSaveAsFilter, "Save File As ...", kSaveFlags, "kln"));
            }
            if (!path.empty() && !SaveDocumentAs(*active, path)) { return false; }
        }
    }
    // The solution is saved even with no active editor, so the result is SaveProject's.
    return SaveProject();
}

bool MainWindow::WriteDocument(IDocument& document, const std::string& path)
{
    CodeEdit* editor = document.Editor();
    if (!editor) { return false; }
    const FileWrite written = editor->SaveFile(path, false);
    // FileWrite tests false on failure; the report gets the path and the result.
    if (!written) { ReportFailedSave(Hwnd(), path, written); }
    return written.done;
}

// The document takes the new name only after its file was written.
bool MainWindow::SaveDocumentAs(DocWindow& window, const std::string& path)
{
    IDocument* document = window.Form();
    if (!document || !WriteDocument(*document, path)) { return false; }
    // From here on the write has succeeded: the changed flag clears, and the name, module label,
    // caption, recent list and explorer item follow the new path.
    document->SetDocChanged(false);
    document->SetFileName(path);
    document->SetModuleLabel(kModuleLabel + GetFileName(path));
    window.SetCaption(" " + GetFileName(path) + " ");
    if (BelongsInFileMru(path)) { AddMruItem(keys::kFileMruList, path); }
    if (explorer_ && !window.Key().empty()) {
        // The explorer item under the window's key is renamed to the file's title and tagged with
        // its path, which ProjectFilePaths later reads.
        explorer_->Tree1()->RenameItem(window.Key(), ItemTitle(path));
        explorer_->Tree1()->SetItemTag(window.Key(), path);
    }
    return true;
}

bool MainWindow::SaveProject()
{
    // Without a solution name there is nothing to save, and that counts as success.
    if (values_.solutionName.empty()) { return true; }
    // The default solution's path is cleared so it is never written over; a save dialog asks for a
    // new path instead.
    if (values_.solutionPath == DefaultSolutionPath(AppPath())) { values_.solutionPath.clear(); }
    if (!values_.solutionPath.empty()) { return !explorer_ || explorer_->SaveSolution(values_.solutionPath); }
    const std::string chosen = Trim(ShowSave(Hwnd(), kSolutionFilter, "Save Solution ...", kSaveFlags, "ksl"));
    // A cancelled dialog, or no explorer, is not a failure: the caller goes on as if the solution
    // were saved.
    if (chosen.empty() || !explorer_) { return true; }
    const std::string path = WithSolutionExtension(chosen);
    if (!explorer_->SaveSolution(path)) { return false; }
    values_.solutionPath = path;
    // Item 0 takes the solution name.
    explorer_->Tree1()->RenameItem(0, values_.solutionName);
    return true;
}

std::vector<std::string> MainWindow::ProjectFilePaths() const
{
    std::vector<std::string> paths;
    if (!explorer_) { return paths; }
    for (const ProjectItem& item : explorer_->Items()) {
        // Only items under a file key whose tag holds a path count; the tag is set when a document
        // is saved under that key.
        if (IsFileItemKey(item.key) && !item.tag.empty()) { paths.push_back(item.tag); }
    }
    return paths;
}

// ---- command state

void MainWindow::UpdateUI(bool projectTools)
{
    using Getter = bool (IDocument::*)() const;
    struct DocumentTool {
        const char* key;
        Getter getter;
    };
    // Each tool's enabled state is read from the active document through a member pointer; without
    // an active document these tools keep their state.
    static const DocumentTool kFileTools[] = {
        {keys::kFileSave, &IDocument::FileSave},         {keys::kFileSaveAs, &IDocument::FileSaveAs},
        {keys::kFileSaveAll, &IDocument::FileSaveAll},   {keys::kBuildBuild, &IDocument::BuildBuild},
        {keys::kBuildExecute, &IDocument::BuildExecute}, {keys::kBuildAll, &IDocument::BuildAll}};
    static const DocumentTool kEditTools[] = {
        {keys::kEditUndo, &IDocument::CanUndo},   {keys::kEditRedo, &IDocument::CanRedo},
        {keys::kEditCut, &IDocument::CanCut},     {keys::kEditCopy, &IDocument::CanCopy},
        {keys::kEditPaste, &IDocument::CanPaste}, {keys::kEditDelete, &IDocument::CanDelete}};
    const auto setEnabled = [this](const char* key, bool enabled) {
        if (Tool* tool = dock_.Tools(key)) { tool->SetEnabled(enabled); }
    };
    std::shared_ptr<DocWindow> active = dock_.ActiveWindow();
    IDocument* document = active ? active->Form() : nullptr;
    const auto follow = [&](const DocumentTool& tool) {
        if (document) { setEnabled(tool.key, (document->*tool.getter)()); }
    };
    // View Options needs at least two windows in the dock.
    setEnabled(keys::kViewOptions, dock_.Windows().Count() >= 2);
    for (const DocumentTool& tool : kFileTools) { follow(tool); }
    // A solution name turns the project tools on whatever the caller passed; New and Open Project
    // are always enabled.
    if (HasSolutionName(values_.solutionName)) { projectTools = true; }
    setEnabled(keys::kProjectNew, true);
    setEnabled(keys::kProjectOpen, true);
    for (const char* key : {keys::kProjectSave, keys::kProjectAdd, keys::kProjectOptions}) { setEnabled(key, projectTools); }
    for (const DocumentTool& tool : kEditTools) { follow(tool); }
}

void MainWindow::ShowEditPopup()
{
    if (Tool* popup = dock_.Tools(keys::kEditPopup)) { popup->ShowPopup(); }
}

// ---- docking host events

void MainWindow::OnCommand(Tool& tool) { dispatcher_.Dispatch(tool); }

void MainWindow::RunCommand(const std::string& key)
{
    if (Tool* tool = dock_.Tools(key)) { dispatcher_.Dispatch(*tool); }
}

// Only an editor document is offered for saving (at a shut-down, before
// any window closes). A Yes that saved nothing, and an answer that is
// neither Yes nor No, keep the document open (and refuse a shut-down).
void MainWindow::OnDocumentClosing(DocWindow& window, int mode, bool& cancel)
{
    // The Start Page stays while the IDE runs.
    if (!window.IsPane() && !shuttingDown_ && window.Id() == startPageId_) {
        cancel = true;
        return;
    }
    IDocument* document = window.Form();
    // Only mode 1 with an editor document goes on to the save offer; other modes and forms close
    // without a question.
    if (mode != 1 || !document || !document->IsEditor()) { return; }
    // During a shut-down savesOffered_ is set once CloseRequest has asked about every document, so
    // none is asked twice.
    if (!savesOffered_ && !OfferToSave(window)) {
        cancel = true;
        return;
    }
    // An editor that closes without ever being saved takes its explorer item with it.
    if (document->FileName().empty() && explorer_ && IsFileItemKey(window.Key())) {
        explorer_->Tree1()->DeleteItem(window.Key());
    }
}

bool MainWindow::OfferToSave(DocWindow& window)
{
    IDocument* document = window.Form();
    // A saved, unchanged editor and any form that is not an editor may close without a question.
    if (!document || !document->IsEditor() || (!document->FileName().empty() && !document->DocChanged())) {
        return true;
    }
    switch (AskSaveChanges(Hwnd())) {
        case SaveAnswer::No:
            return true;
        case SaveAnswer::Yes: {
            const std::string path = ClosingSavePath(*document);
            // A cancelled save dialog gives an empty path and keeps the document open.
            return !path.empty() && SaveDocumentAs(window, path);
        }
        default:
            return false;
    }
}

std::string MainWindow::ClosingSavePath(const IDocument& document)
{
    if (!document.FileName().empty()) { return document.FileName(); }
    return Trim(ShowSave(Hwnd(), kClosingFilter, "Save File ...", kSaveFlags, "kln"));
}

int MainWindow::ExplorerItemCount() const { return explorer_ ? explorer_->Tree1()->ItemCount() : 0; }

TreeNode MainWindow::ExplorerItemNode(int index) const
{
    return explorer_ ? explorer_->Tree1()->GetItemNode(index) : TreeNode{};
}

void MainWindow::RenameExplorerItem(int index, const std::string& text)
{
    if (explorer_) { explorer_->Tree1()->RenameItem(index, text); }
}

void MainWindow::OnDocumentDestroyed(DocWindow& window, int)
{
    // If LetMessagesRun fails, the window is left as it is.
    if (!LetMessagesRun()) { return; }
    if (!window.IsPane() && window.Form()) {
        // The form pointer is cleared before forms_ destroys the form, so the window never points
        // at a freed form.
        window.SetForm(nullptr);
        forms_.erase(window.Id());
    }
    window.Close();
    PumpPendingMessages();
}

void MainWindow::OnDocumentActivated(DocWindow& window)
{
    if (!window.IsPane() && window.Form()) {
        SetFocus(window.Form()->Hwnd());
        UpdateUI(false);
        // The status shows the caret of the document now in front.
        const std::string position = window.Form()->PositionStatus();
        if (!position.empty()) { SetStatus1(position); }
    }
    // Index 0 leaves the Previous and Next tools as they are; otherwise Previous needs an index
    // above 1 and Next one below the count, so index 1 of 3 disables Previous and enables Next.
    if (!LetMessagesRun() || window.Index() == 0) { return; }
    const int index = window.Index();
    const int count = dock_.Windows().Count();
    if (Tool* previous = dock_.Tools(keys::kViewPrevious)) { previous->SetEnabled(index > 1); }
    if (Tool* next = dock_.Tools(keys::kViewNext)) { next->SetEnabled(index < count); }
    PumpPendingMessages();
}

// ---- the open-request poll, closing and unloading

void MainWindow::Poll()
{
    // polling_ stops a timer tick that arrives while this poll pumps messages from starting a
    // second poll.
    if (polling_) { return; }
    polling_ = true;
    const std::string request = Trim(GetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, "OpenFile"));
    if (!LetMessagesRun()) { return; }
    if (!request.empty()) {
        // The request is cleared before opening, so a later tick does not open it again.
        SetRegValue(HKEY_LOCAL_MACHINE, kSettingsKey, "OpenFile", "");
        OpenFile(nullptr, std::string(), request);
        if (!LetMessagesRun()) { return; }
    }
    polling_ = false;
}

// A message box or dialog takes the focus; when the main window is active
// again, the window that had it (else the active document) gets it back, so
// typed keys go on reaching the document.
void MainWindow::KeepFocus()
{
    HWND focus = GetFocus();
    // Only a child of the main window is remembered; focus anywhere else leaves nothing to
    // restore.
    focusBeforeDeactivation_ = focus && IsChild(Hwnd(), focus) ? focus : nullptr;
}

bool MainWindow::RestoreFocus()
{
    HWND target = focusBeforeDeactivation_;
    // The remembered window is dropped if it was destroyed, is no longer a child, or is hidden.
    if (!target || !IsWindow(target) || !IsChild(Hwnd(), target) || !IsWindowVisible(target)) {
        std::shared_ptr<DocWindow> active = dock_.ActiveWindow();
        target = active && active->Form() ? active->Form()->Hwnd() : nullptr;
    }
    if (!target) { return false; }
    SetFocus(target);
    return true;
}

// Every document is asked about before any window closes, so a refused
// shut-down leaves them all open.
bool MainWindow::CloseRequest()
{
    auto alive = AliveToken();
    // shuttingDown_ lets OnDocumentClosing close the Start Page too; the frame stays hidden while
    // the questions run.
    shuttingDown_ = true;
    ShowWindow(Hwnd(), SW_HIDE);
    // If the window is gone after pumping, the close goes ahead.
    if (!LetMessagesRun()) { return true; }
    const auto refuse = [this] {
        shuttingDown_ = savesOffered_ = false;  // the IDE goes on running
        ShowWindow(Hwnd(), SW_SHOW);
        return false;
    };
    for (const std::shared_ptr<DocWindow>& window : dock_.Windows().Snapshot()) {
        if (window->IsPane()) { continue; }
        const bool mayClose = OfferToSave(*window);
        // A window destroyed during the question ends the request with true, touching nothing
        // more.
        if (!*alive) { return true; }
        if (!mayClose) { return refuse(); }
    }
    savesOffered_ = true;
    for (const std::shared_ptr<DocWindow>& window : dock_.Windows().Snapshot()) {
        if (window->IsPane()) { continue; }
        // A window that stays visible after being hidden refuses the shut-down.
        window->SetVisible(false);
        if (!*alive) { return true; }
        if (window->Visible()) { return refuse(); }
        // forms_ drops the form under the window's id, and the window's form pointer is cleared.
        if (window->Form()) {
            forms_.erase(window->Id());
            window->SetForm(nullptr);
        }
    }
    return true;
}

void MainWindow::Unload()
{
    // Runs only once, since both WM_ENDSESSION and WM_DESTROY call it.
    if (unloaded_) { return; }
    unloaded_ = true;
    KillTimer(Hwnd(), kPollTimerId);
    LayoutStore store;
    store.layout = dock_.GetLayout();
    store.Save(LayoutFile());
    SavePlacement();
    // The scratch source and program in the program folder are deleted.
    DeleteFileA(ScratchSource(AppPath()).c_str());
    DeleteFileA(ScratchProgram(AppPath()).c_str());
    Pump(3);
    // The quit message is posted after three pumps, so pending messages are handled first.
    PostQuitMessage(0);
}

void MainWindow::SavePlacement()
{
    // The style bits outlast the close request's hide; the placement's
    // showCmd would read "hidden".
    const LONG_PTR style = GetWindowLongPtrA(Hwnd(), GWL_STYLE);
    const int state = (style & WS_MAXIMIZE) ? 2 : (style & WS_MINIMIZE) ? 1 : 0;
    SetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, "Main.State", std::to_string(state));
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // A maximised or minimised window stores only its state; the normal rectangle is saved, in
    // twips, only for state 0.
    if (state != 0 || !GetWindowPlacement(Hwnd(), &placement)) { return; }
    const RECT& normal = placement.rcNormalPosition;
    SetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, "Main.Top", Twips(normal.top, TwipsPerPixelY()));
    SetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, "Main.Left", Twips(normal.left, TwipsPerPixelX()));
    SetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, "Main.Width",
                Twips(normal.right - normal.left, TwipsPerPixelX()));
    SetRegValue(HKEY_LOCAL_MACHINE, kFormsKey, "Main.Height",
                Twips(normal.bottom - normal.top, TwipsPerPixelY()));
}

LRESULT MainWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_TIMER:
            if (wParam == kPollTimerId) {
                Poll();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // Losing activation remembers the focus. On activation, unless the frame is minimised
            // (high word non-zero), focus is restored, and a successful restore skips default
            // processing.
            if (LOWORD(wParam) == WA_INACTIVE) {
                KeepFocus();
            } else if (!HIWORD(wParam) && RestoreFocus()) {
                return 0;
            }
            break;
        case WM_CLOSE:
            // WM_CLOSE is never passed on, so only DestroyWindow here ends the window; a refused
            // request leaves it open.
            if (CloseRequest()) { DestroyWindow(Hwnd()); }
            return 0;
        case WM_QUERYENDSESSION:
            // The same request answers a system shut-down, and FALSE refuses it.
            return CloseRequest() ? TRUE : FALSE;
        case WM_ENDSESSION:
            // A non-zero wParam means the session really ends.
            if (wParam) { Unload(); }
            return 0;
        case WM_DESTROY:
            Unload();
            return 0;
    }
    return Window::OnMessage(msg, wParam, lParam);
}

}  // namespace kforge
