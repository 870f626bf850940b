/*
 * Runs a file-based test link for the main window: a hidden message-only window ticks every 50 ms,
 * takes new lines from the commands file once the main window has started, and writes each verb's
 * results and then "done N" to the results file. Verbs act on the dock, editors, project tree,
 * task list, menus and dialogs, or report their state as text lines. Dialogs the program asks for
 * go through Answer, which writes what was asked and consumes answers queued earlier by "answer"
 * commands. Commands that open modal dialogs go through "post", which defers them to a posted
 * message so ticks, and thus answers, keep running meanwhile.
 */
#include "TestChannel.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "CodeEdit.h"
#include "DockMenus.h"
#include "DockProbe.h"
#include "IDocument.h"
#include "MainWindow.h"
#include "Texts.h"

namespace kforge {

namespace {

// The variable names a folder holding the commands and results files; unset or empty turns the
// link off.
constexpr const char* kEnvironmentName = "KFORGE_TEST_CHANNEL";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMilliseconds = 50;
constexpr UINT kRunLaterMessage = WM_APP + 1;

// Line ends and NULs made visible, so one result stays on one line.
std::string Shown(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

const char* KindName(DialogKind kind)
{
    switch (kind) {
        case DialogKind::Message:
            return "message";
        case DialogKind::Open:
            return "open";
        case DialogKind::Save:
            return "save";
        case DialogKind::Folder:
            return "folder";
    }
    return "?";
}

int ButtonOf(const std::string& word)
{
    static const std::pair<const char*, int> kButtons[] = {
        {"yes", IDYES}, {"no", IDNO}, {"ok", IDOK}, {"cancel", IDCANCEL}};
    for (const auto& button : kButtons) {
        if (word == button.first) { return button.second; }
    }
    // Any word not in the table answers as Cancel.
    return IDCANCEL;
}

// Word i of a command, or "" when it has fewer words.
std::string Word(const std::vector<std::string>& words, std::size_t i)
{
    return i < words.size() ? words[i] : std::string();
}

// Word i of a command read as a number (0 when missing or not a number).
int Number(const std::vector<std::string>& words, std::size_t i) { return std::atoi(Word(words, i).c_str()); }

// The text after the first n words of a line.
std::string AfterWords(const std::string& line, int n)
{
    // For "dialog-set 12 some text" and n = 2 the loop stops on the space at index 13 and returns
    // "some text", inner spaces kept as typed. With fewer than n words, or nothing after the nth,
    // it returns "".
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find_first_not_of(' ', at);
        at = line.find(' ', at);
        if (at == std::string::npos) { return ""; }
    }
    return line.substr(at + 1);
}

}  // namespace

std::unique_ptr<TestChannel> TestChannel::FromEnvironment(MainWindow& main)
{
    const char* folder = std::getenv(kEnvironmentName);
    if (!folder || !*folder) { return nullptr; }
    auto channel = std::make_unique<TestChannel>(main, folder);
    // When the window could not be created, Hwnd() is null and the channel is destroyed here, so
    // callers get null for both a missing variable and a failed start.
    return channel->Hwnd() ? std::move(channel) : nullptr;
}

// The commands and results files are "commands" and "results" inside the folder.
TestChannel::TestChannel(MainWindow& main, const std::string& folder)
    : main_(main), channel_(folder + "\\commands", folder + "\\results")
{
    WindowSpec spec;
    spec.className = "KForgeTestChannel";
    // HWND_MESSAGE makes a message-only window: never shown, it only receives timer and posted
    // messages.
    spec.parent = HWND_MESSAGE;
    // On failure no dialog handler or timer is set and Hwnd() stays null, which FromEnvironment
    // checks.
    if (!Create(spec)) { return; }
    SetDialogHandler([this](const DialogRequest& request) { return Answer(request); });
    SetTimer(Hwnd(), kTimerId, kTickMilliseconds, nullptr);
    // "ready" is the first result, written only after the timer is set, so a test can wait for it
    // before sending commands.
    channel_.WriteResult("ready");
}

TestChannel::~TestChannel()
{
    // The handler is cleared before the window goes, so no dialog asked later calls Answer on a
    // destroyed channel.
    SetDialogHandler(nullptr);
    if (Hwnd()) { DestroyWindow(Hwnd()); }
}

DialogAnswer TestChannel::Answer(const DialogRequest& request)
{
    // Every dialog writes one line "asked KIND|TITLE|TEXT|EXT|" followed by the answer used or
    // "unanswered".
    std::string line = std::string("asked ") + KindName(request.kind) + "|" + request.title + "|" +
                       Shown(request.text) + "|" + request.defaultExt;
    DialogAnswer answer;
    if (answers_.empty()) {
        channel_.WriteResult(line + "|unanswered");
        // With no queued answer the default DialogAnswer goes back.
        return answer;
    }
    // Answers are used in the order they were queued, one per dialog.
    const std::string given = answers_.front();
    answers_.pop_front();
    channel_.WriteResult(line + "|" + given);
    // Message boxes take a button word; other dialogs take "path X", which gives X and OK; any
    // other word leaves the default answer.
    if (request.kind == DialogKind::Message) {
        answer.button = ButtonOf(given);
    } else if (StartsWith(given, "path ")) {
        answer.path = given.substr(5);
        answer.button = IDOK;
    }
    return answer;
}

// Commands wait for the end of the start-up, whose pumps let ticks in: the
// default solution is open by then.
void TestChannel::Tick()
{
    // running_ keeps a tick that arrives while a command pumps messages from running the queue
    // again; commands also wait until the main window reports it has started.
    if (running_ || !main_.Started()) { return; }
    running_ = true;
    // The token tells whether this channel still exists after a command; if a command destroyed
    // it, the loop returns at once without touching members.
    auto alive = AliveToken();
    for (const std::string& line : channel_.TakeNewCommands()) {
        const std::vector<std::string> words = SplitWords(line);
        // Blank lines take no number, so "done N" counts only real commands.
        if (words.empty()) { continue; }
        ++commandCount_;
        // Copied before Run so the number written is this command's.
        const int number = commandCount_;
        Run(words, line);
        if (!*alive) { return; }
        // "done N" follows the command's own results, so a test reads results up to its done line.
        channel_.WriteResult("done " + std::to_string(number));
    }
    running_ = false;
}

// The link's verbs. A verb gets the command's words (the verb first) and
// its whole line; a verb needing more words than it got is unknown.
void TestChannel::Run(const std::vector<std::string>& words, const std::string& line)
{
    using Words = std::vector<std::string>;
    // The minimum word count includes the verb itself, so 1 means no argument is required and
    // missing arguments read as "" or 0 through Word and Number.
    struct Verb {
        const char* name;
        std::size_t words;  // at least
        void (*run)(TestChannel& self, const Words& words, const std::string& line);
    };
    // "entry" and "dialog-pick" need 3 words because they read w[1] directly instead of through
    // Word.
    static const Verb kVerbs[] = {
        {"command", 1,
         [](TestChannel& t, const Words& w, const std::string&) { t.main_.RunCommand(Word(w, 1)); }},
        {"post", 1, [](TestChannel& t, const Words& w, const std::string&) { t.RunLater(Word(w, 1)); }},
        {"entry", 3,
         [](TestChannel& t, const Words& w, const std::string&) { t.ClickEntry(w[1], Number(w, 2)); }},
        {"answer", 1,
         [](TestChannel& t, const Words&, const std::string& l) { t.answers_.push_back(AfterWords(l, 1)); }},
        {"state", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             // "state" passes only the keys after the verb.
             t.WriteStates(Words(w.begin() + 1, w.end()));
         }},
        {"windows", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteWindows(); }},
        {"tree", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteTree(); }},
        {"values", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteValues(); }},
        {"text", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteText(); }},
        {"entries", 1,
         [](TestChannel& t, const Words& w, const std::string&) { t.WriteEntries(Word(w, 1)); }},
        {"panes", 1, [](TestChannel& t, const Words&, const std::string&) { t.WritePanes(); }},
        {"toolbar", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteToolBar(); }},
        {"button", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             // A DockProbe is built for each call; it holds only a reference to the dock.
             t.WriteScreenRect(DockProbe(t.main_.Dock()).ButtonRect(Word(w, 1)));
         }},
        {"tab", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             // A second word "close" asks for the tab's close box instead of the whole tab.
             t.WriteScreenRect(DockProbe(t.main_.Dock()).TabRect(Number(w, 1), Word(w, 2) == "close"));
         }},
        {"tab-scroll", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             t.WriteScreenRect(DockProbe(t.main_.Dock()).TabScrollRect(Word(w, 1) == "end"));
         }},
        {"output-lines", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteOutputLines(); }},
        {"cursor", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteCursor(); }},
        {"type", 1,
         [](TestChannel& t, const Words&, const std::string& l) {
             // The text after the verb is typed whole, spaces included.
             if (!t.TypeText(AfterWords(l, 1))) { t.channel_.WriteResult("no editor"); }
         }},
        {"close", 1,
         [](TestChannel& t, const Words&, const std::string&) {
             // As the tab's close box does.
             if (std::shared_ptr<DocWindow> active = t.main_.Dock().ActiveWindow()) {
                 // Hiding the active window counts as closing it; with no active window nothing
                 // happens and nothing is written.
                 active->SetVisible(false);
             }
         }},
        {"close-window", 1,
         [](TestChannel& t, const Words&, const std::string& l) {
             // As the close box of the top-level window with that caption does.
             HWND window = FindWindowA(nullptr, AfterWords(l, 1).c_str());
             // Only a top-level window with exactly that caption is found; the close is posted, so
             // it runs later from the message loop.
             if (!window || !PostMessageA(window, WM_CLOSE, 0, 0)) { t.channel_.WriteResult("no window"); }
         }},
        {"select-item", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             if (!t.SelectTreeItem(Word(w, 1))) { t.channel_.WriteResult("no item " + Word(w, 1)); }
         }},
        {"selection", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteSelection(); }},
        {"tasks", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteTasks(); }},
        {"keys-after-poll", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             if (!t.KeysAfterPoll(Words(w.begin() + 1, w.end()))) { t.channel_.WriteResult("keys not sent"); }
         }},
        {"menu", 1, [](TestChannel& t, const Words&, const std::string&) { t.WriteMenu(); }},
        {"end-menu", 1, [](TestChannel&, const Words&, const std::string&) { EndMenu(); }},
        {"status", 1,
         [](TestChannel& t, const Words&, const std::string&) {
             t.channel_.WriteResult("status " + DockProbe(t.main_.Dock()).StatusText());
         }},
        {"dialog-set", 1,
         [](TestChannel& t, const Words& w, const std::string& l) {
             HWND control = t.DialogControl(Number(w, 1));
             // The text is everything after the control id, spaces kept.
             if (!control || !SetWindowTextA(control, AfterWords(l, 2).c_str())) {
                 t.channel_.WriteResult("no control " + Word(w, 1));
             }
         }},
        {"dialog-pick", 3,
         [](TestChannel& t, const Words& w, const std::string&) {
             if (!t.PickDialogRow(Number(w, 1), Number(w, 2))) {
                 t.channel_.WriteResult("no control " + w[1]);
             }
         }},
        {"dialog-click", 1,
         [](TestChannel& t, const Words& w, const std::string&) {
             if (!t.ClickDialogButton(Number(w, 1))) { t.channel_.WriteResult("no control " + Word(w, 1)); }
         }},
    };
    for (const Verb& verb : kVerbs) {
        // A verb whose name matches but which got too few words is passed over, so the line ends
        // as "unknown".
        if (words[0] == verb.name && words.size() >= verb.words) {
            verb.run(*this, words, line);
            return;
        }
    }
    channel_.WriteResult("unknown " + words[0]);
}

// A command that shows a modal dialog runs from the message loop, so the
// link goes on answering while the dialog shows.
void TestChannel::RunLater(const std::string& key)
{
    // Each key pairs with one posted message, and OnMessage takes one key per message, so posted
    // commands run in the order given.
    laterCommands_.push_back(key);
    PostMessageA(Hwnd(), kRunLaterMessage, 0, 0);
}

void TestChannel::ClickEntry(const std::string& key, int index)
{
    Tool* tool = main_.Dock().Tools(key);
    // An unknown key does nothing and writes no result.
    if (!tool) { return; }
    // The clicked entry index is set only for this one command run, then reset to -1.
    tool->SetClickedEntry(index);
    main_.RunCommand(key);
    tool->SetClickedEntry(-1);
}

void TestChannel::WriteStates(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        Tool* tool = main_.Dock().Tools(key);
        // Writes "state KEY ENABLED STATE" with ENABLED 0 or 1, or "state KEY none" for an unknown
        // key.
        channel_.WriteResult(
            "state " + key + " " +
            (tool ? std::to_string(tool->Enabled() ? 1 : 0) + " " + std::to_string(tool->State())
                  : std::string("none")));
    }
}

void TestChannel::WriteWindows()
{
    std::shared_ptr<DocWindow> active = main_.Dock().ActiveWindow();
    for (const std::shared_ptr<DocWindow>& window : main_.Dock().Windows().Snapshot()) {
        IDocument* document = window->Form();
        // One line per window: "window INDEX|KEY|CAPTION|FILE|changed or unchanged|active or
        // empty"; a window with no document has an empty file and counts as unchanged.
        channel_.WriteResult("window " + std::to_string(window->Index()) + "|" + window->Key() + "|" +
                             window->Caption() + "|" + (document ? document->FileName() : "") + "|" +
                             (document && document->DocChanged() ? "changed" : "unchanged") + "|" +
                             (window == active ? "active" : ""));
    }
}

void TestChannel::WriteTree()
{
    ProjectExplorer* explorer = main_.Explorer();
    if (!explorer) { return; }
    // Writes one "item" line per tree entry, then "current" with the selected key; nothing at all
    // when there is no explorer.
    for (int i = 0; i < explorer->Tree1()->ItemCount(); ++i) {
        const TreeNode node = explorer->Tree1()->GetItemNode(i);
        channel_.WriteResult("item " + std::to_string(i) + "|" + node.key + "|" + node.text + "|" + node.tag +
                             "|" + std::to_string(node.image));
    }
    channel_.WriteResult("current " + explorer->Tree1()->ItemKey());
}

void TestChannel::WriteValues()
{
    const ShellValues& values = main_.Values();
    channel_.WriteResult("values " + values.solutionName + "|" + values.solutionPath + "|" +
                         values.solutionStartup + "|" + values.solutionBuildBatch + "|" +
                         std::to_string(values.documentCounter));
}

void TestChannel::WriteText()
{
    CodeEdit* editor = main_.ActiveEditor();
    channel_.WriteResult(editor ? "text " + Shown(editor->Text()) : std::string("no editor"));
}

void TestChannel::WriteEntries(const std::string& key)
{
    Tool* tool = main_.Dock().Tools(key);
    if (!tool) { return; }
    const std::vector<MruEntry>& entries = tool->Entries().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries are numbered from 0 in the tool's list order.
        channel_.WriteResult("entry " + std::to_string(i) + "|" + entries[i].caption);
    }
}

void TestChannel::WritePanes()
{
    for (const char* key : {"frmOutput", "frmProject", "frmHelp", "frmTask"}) {
        Pane* pane = main_.Dock().Panes(key);
        // A pane or bar that is missing prints 0, the same as a hidden one.
        channel_.WriteResult(std::string("pane ") + key + " " + (pane && pane->Visible() ? "1" : "0"));
    }
    for (const char* key : {"StatusBar", "StandartBar"}) {
        CommandBar* bar = main_.Dock().CommandBars(key);
        channel_.WriteResult(std::string("bar ") + key + " " + (bar && bar->Visible() ? "1" : "0"));
    }
}

// Each button's key, picture, whether its caption shows and whether it is
// enabled; then the number of pictures the bar has for enabled and for
// disabled buttons.
void TestChannel::WriteToolBar()
{
    HWND bar = DockProbe(main_.Dock()).ToolBarWindow();
    for (const ToolButtonSpec& spec : ToolBarSpec()) {
        // Specs of other kinds have no button to query and are skipped.
        if (spec.kind != ToolButtonKind::Button) { continue; }
        TBBUTTONINFOA info{};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_IMAGE | TBIF_STYLE | TBIF_STATE;
        // TB_GETBUTTONINFO returns -1 when no button has that command id, which prints "none".
        if (SendMessageA(bar, TB_GETBUTTONINFOA, main_.Dock().CommandId(spec.key),
                         reinterpret_cast<LPARAM>(&info)) < 0) {
            channel_.WriteResult("button " + spec.key + " none");
            continue;
        }
        channel_.WriteResult("button " + spec.key + " " + std::to_string(info.iImage) + " " +
                             (info.fsStyle & BTNS_SHOWTEXT ? "text" : "picture") + " " +
                             (info.fsState & TBSTATE_ENABLED ? "enabled" : "disabled"));
    }
    const auto count = [bar](UINT message) {
        const auto list = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, message, 0, 0));
        // A bar without that image list counts as 0 pictures.
        return std::to_string(list ? ImageList_GetImageCount(list) : 0);
    };
    channel_.WriteResult("pictures " + count(TB_GETIMAGELIST) + " " + count(TB_GETDISABLEDIMAGELIST));
}

void TestChannel::WriteScreenRect(const RECT& rect)
{
    channel_.WriteResult("screen " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                         std::to_string(rect.right) + " " + std::to_string(rect.bottom));
}

// How many whole lines of text the Output pane's box shows.
void TestChannel::WriteOutputLines()
{
    HWND box = main_.Output().Edit();
    RECT format{};
    // EM_GETRECT gives the formatting rectangle, the area the box draws text in.
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    HDC dc = GetDC(box);
    // The box's own font is selected so the metrics match the shown text; the old object is
    // restored before the DC is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    // Integer division counts only whole lines: a 100-pixel rectangle with 16-pixel lines gives 6.
    // A zero height gives 0 instead of dividing by zero.
    const int lines = metrics.tmHeight > 0 ? (format.bottom - format.top) / metrics.tmHeight : 0;
    channel_.WriteResult("output-lines " + std::to_string(lines));
}

// The shape of the mouse cursor: "resize-up-down", "resize-left-right" or "other".
void TestChannel::WriteCursor()
{
    // LoadCursor with a system cursor id returns the shared cursor handle, so comparing handles
    // identifies the shape.
    const HCURSOR cursor = GetCursor();
    const char* shape =
        cursor == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZENS))   ? "resize-up-down"
        : cursor == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEWE)) ? "resize-left-right"
                                                                               : "other";
    channel_.WriteResult(std::string("cursor ") + shape);
}

// As if typed at the caret: the editor reports the change as a user's.
bool TestChannel::TypeText(const std::string& text)
{
    CodeEdit* editor = main_.ActiveEditor();
    if (!editor) { return false; }
    // A command line carries no line ends, so each two-character backslash-n becomes CRLF.
    editor->ReplaceSel(ReplaceAll(text, "\\n", "\r\n"));
    return true;
}

// Selects the item and writes where it shows on the screen, for a test
// that clicks it as a user does.
bool TestChannel::SelectTreeItem(const std::string& key)
{
    ProjectExplorer* explorer = main_.Explorer();
    // Fails when there is no explorer or the tree is empty.
    if (!explorer || explorer->Tree1()->ItemCount() == 0) { return false; }
    explorer->Tree1()->SelectItem(key);
    HWND view = explorer->Tree1()->TreeWindow();
    // The caret item is read back after SelectItem, so the rectangle is that of the item the tree
    // actually selected.
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageA(view, TVM_GETNEXTITEM, TVGN_CARET, 0));
    RECT rect{};
    // TRUE asks for the rectangle of the item's text only, not the whole row.
    if (!item || !TreeView_GetItemRect(view, item, &rect, TRUE)) { return false; }
    MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    WriteScreenRect(rect);
    return true;
}

void TestChannel::WriteSelection()
{
    CodeEdit* editor = main_.ActiveEditor();
    if (!editor) {
        channel_.WriteResult("no editor");
        return;
    }
    const Range range = editor->GetSel(true);
    channel_.WriteResult("selection " + std::to_string(range.startLine) + " " +
                         std::to_string(range.startCol) + " " + std::to_string(range.endLine) + " " +
                         std::to_string(range.endCol));
}

void TestChannel::WriteTasks()
{
    ListCtl* list = main_.Tasks() ? main_.Tasks()->Tasks() : nullptr;
    // Nothing is written when there is no tasks pane or list.
    if (!list) { return; }
    for (int i = 0; i < list->ListCount(); ++i) {
        channel_.WriteResult("task " + std::to_string(i) + "|" + list->List(i));
    }
}

// A tick of the open-request poll posted to the main window, then keys
// posted to the window with the focus, all at once: the poll runs first and
// meets the keys in the queue. A key is a key name (F5, Down, ...), posted
// as its key-down and key-up, or one letter or digit, posted as the
// character typed.
bool TestChannel::KeysAfterPoll(const std::vector<std::string>& keys)
{
    static const std::pair<const char*, WORD> kNamedKeys[] = {
        {"F4", VK_F4}, {"F5", VK_F5}, {"Down", VK_DOWN}, {"Up", VK_UP}, {"Return", VK_RETURN}};
    HWND focus = GetFocus();
    // The poll timer message is posted before any key, so it is ahead of them in the queue; with
    // nothing focused no message is posted.
    if (!focus || !PostMessageA(main_.Hwnd(), WM_TIMER, MainWindow::kPollTimerId, 0)) { return false; }
    for (const std::string& key : keys) {
        // A single letter or digit is posted as WM_CHAR as typed, case kept, with repeat count 1
        // in lParam.
        if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
            if (!PostMessageA(focus, WM_CHAR, static_cast<WPARAM>(key[0]), 1)) { return false; }
            continue;
        }
        const auto named = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                        [&](const auto& entry) { return key == entry.first; });
        // An unknown name returns false, but keys before it are already posted.
        if (named == std::end(kNamedKeys)) { return false; }
        // lParam carries repeat count 1 in bits 0–15 and the scan code from bit 16; the key-up
        // also sets bits 30 and 31, previous state and transition, as a real key release does.
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(named->second, MAPVK_VK_TO_VSC)) << 16;
        if (!PostMessageA(focus, WM_KEYDOWN, named->second, 1 | scan) ||
            !PostMessageA(focus, WM_KEYUP, named->second, 1 | scan | (LPARAM{3} << 30))) {
            return false;
        }
    }
    return true;
}

// "menu 1 N" while a menu's loop runs, N the highlighted entry of the open
// menu of the menu bar (-1 for none); "menu 0" otherwise.
void TestChannel::WriteMenu()
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GUI_INMENUMODE is set while this thread runs a menu loop.
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &info) || !(info.flags & GUI_INMENUMODE)) {
        channel_.WriteResult("menu 0");
        return;
    }
    int highlighted = -1;
    HMENU bar = GetMenu(main_.Hwnd());
    for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        // Only the highlighted menu-bar item's popup is searched; the last highlighted entry found
        // wins.
        if (!popup || !(GetMenuState(bar, i, MF_BYPOSITION) & MF_HILITE)) { continue; }
        for (int j = 0; j < GetMenuItemCount(popup); ++j) {
            if (GetMenuState(popup, j, MF_BYPOSITION) & MF_HILITE) { highlighted = j; }
        }
    }
    channel_.WriteResult("menu 1 " + std::to_string(highlighted));
}

HWND TestChannel::DialogControl(int id) const
{
    // GetLastActivePopup returns the owner itself when it has no popup, so that case gives null
    // and controls are never looked up on the main window.
    HWND dialog = GetLastActivePopup(main_.Hwnd());
    return dialog && dialog != main_.Hwnd() ? GetDlgItem(dialog, id) : nullptr;
}

// As a user's choice in the list: the row selected, then the dialog told.
bool TestChannel::PickDialogRow(int id, int row)
{
    HWND combo = DialogControl(id);
    // CB_SETCURSEL sends no CBN_SELCHANGE itself, so the dialog is told by the posted WM_COMMAND;
    // an out-of-range row gives CB_ERR and false.
    if (!combo || SendMessageA(combo, CB_SETCURSEL, row, 0) == CB_ERR) { return false; }
    return PostMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(combo)) != FALSE;
}

// As a click: the dialog gets the button's notification from its loop.
bool TestChannel::ClickDialogButton(int id)
{
    HWND button = DialogControl(id);
    // Posted instead of sent, so the button's handler runs in the dialog's own loop after this
    // command returns.
    return button && PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(button));
}

LRESULT TestChannel::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Only this channel's timer id runs a tick; other timers go to the base class.
    if (msg == WM_TIMER && wParam == kTimerId) {
        Tick();
        return 0;
    }
    // A run-later message with an empty queue falls through to Window::OnMessage.
    if (msg == kRunLaterMessage && !laterCommands_.empty()) {
        const std::string key = laterCommands_.front();
        laterCommands_.pop_front();
        main_.RunCommand(key);
        return 0;
    }
    return Window::OnMessage(msg, wParam, lParam);
}

}  // namespace kforge
