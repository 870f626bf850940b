/*
 * Runs one editor document window. Create builds the module label panel, the two navigator combo
 * boxes, the icon and the CodeEdit child. LoadFile then picks a syntax file by extension, applies
 * it through LoadSettings and opens the text. Editor events arrive through the ICodeEditEvents
 * overrides: caret moves parse the current line for a call tip and refresh the host's status, key
 * and mouse events rebuild the procedure list when the caret changes line, and the keyword list
 * fills the completion list. BuildProcList caches its scan by the editor's text version, and its
 * updating_ flag keeps OnSelChange from parsing while the lists are refilled.
 */
#include "EditorDoc.h"

#include <algorithm>
#include <sstream>

#include "AppPath.h"
#include "CallScanner.h"
#include "Dialogs.h"
#include "FileExists.h"
#include "Gdi.h"
#include "Hourglass.h"
#include "Language.h"
#include "LanguageRegistry.h"
#include "MessagePump.h"
#include "Paths.h"
#include "ProcScanner.h"
#include "Registry.h"
#include "SyntaxHelpers.h"
#include "Texts.h"

namespace kforge {

namespace {

// Control ids passed as each child's HMENU; OnMessage tells the procedure list apart by its window
// handle, not by these ids.
constexpr int kEditorId = 100, kPictureId = 101, kLabelId = 102, kObjectListId = 103, kProcListId = 104,
              kImageId = 105;
// Layout in twips.
constexpr int kTopBand = 360, kComboTop = 30, kImageSize = 240;
// Label prefix: LoadFile shows it alone until a file opens, then appends the module name to it.
constexpr const char* kModuleLabel = "Module :   ";
constexpr const char* kNotFoundText = "  Search text is not found. ";
constexpr const char* kMessageTitle = "Kiln Forge";
constexpr const char* kListFont = "Tahoma";
constexpr COLORREF kMarginColor = 13160660;  // RGB 212, 208, 200
constexpr COLORREF kDividerColor = 4210752;  // RGB 64, 64, 64
// Slots whose font style LoadSettings resets to 0, one SetFontStyle call per entry.
constexpr int kEditorFontStyles[] = {5, 2, 11, 1, 3, 4, 6, 10, 9, 8, 7, 0};

// Creates a child at zero size with the given id; Layout gives every child its real place once
// Create has built them all.
HWND MakeChild(HWND parent, const char* className, const char* text, DWORD style, int id)
{
    return CreateWindowExA(0, className, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                           nullptr);
}

// Twips to pixels along x; Py does the same along y, so a layout written in twips follows the
// display's resolution.
int Px(int twips) { return TwipsToPixelsX(twips); }

int Py(int twips) { return TwipsToPixelsY(twips); }

}  // namespace

EditorDoc::EditorDoc(IDocumentHost* host) : host_(host) {}

// Frees the completion list's image list and the font made in Create; picicon_ is loaded with
// LR_SHARED, so it is not destroyed here.
EditorDoc::~EditorDoc()
{
    DestroyImageList(listImages_);
    if (font_) { DeleteObject(font_); }
}

// Returns false when the window or the editor can't be created, otherwise what LetMessagesRun
// returns; the label is made a child of picture1_, so it moves with that panel.
bool EditorDoc::Create(HWND parent, const RECT& rect)
{
    WindowSpec spec;
    spec.className = "KEditorDoc";
    spec.classStyle = CS_HREDRAW | CS_VREDRAW;
    spec.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    spec.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    spec.rect = rect;
    spec.parent = parent;
    if (!Window::Create(spec)) { return false; }
    font_ = MakeFont("Tahoma", 8.25, false, false);
    picture1_ = MakeChild(Hwnd(), "STATIC", "", WS_VISIBLE, kPictureId);
    label1_ = CreateWindowExA(0, "STATIC", "Module : ", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 0, 0,
                              picture1_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLabelId)),
                              GetModuleHandleA(nullptr), nullptr);
    // The object list is created without WS_VISIBLE, so only the procedure list shows.
    combo1_ = MakeChild(Hwnd(), "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, kObjectListId);
    combo2_ = MakeChild(Hwnd(), "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL,
                        kProcListId);
    image1_ = MakeChild(Hwnd(), "STATIC", "", WS_VISIBLE | SS_ICON | SS_REALSIZECONTROL, kImageId);
    picicon_ = static_cast<HICON>(LoadImageA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                             LR_SHARED));
    SendMessageA(image1_, STM_SETICON, reinterpret_cast<WPARAM>(picicon_), 0);
    // The label and both combo boxes share the one font_, which the destructor deletes once.
    for (HWND child : {label1_, combo1_, combo2_}) {
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), 0);
    }
    // Each list starts with one placeholder entry selected, the same entries BuildProcList puts
    // back when it rebuilds.
    for (HWND combo : {combo1_, combo2_}) {
        SendMessageA(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(combo == combo1_ ? "(General)" : "(Declarations)"));
        SendMessageA(combo, CB_SETCURSEL, 0, 0);
    }
    panelLook_.Attach(picture1_);
    procListLook_.Attach(combo2_);
    // SetEvents hands this object to the editor, so the ICodeEditEvents overrides receive its
    // events from here on.
    if (!editor_.Create(Hwnd(), kEditorId, RECT{0, 0, 0, 0})) { return false; }
    editor_.SetEvents(this);
    // loaded_ turns on every file and build command reported through IDocument.
    loaded_ = true;
    RECT client{};
    GetClientRect(Hwnd(), &client);
    // First layout from the current client size; later sizes arrive through WM_SIZE.
    Layout(client.right, client.bottom);
    return LetMessagesRun();
}

// ---- syntax and settings

std::string EditorDoc::SyntaxFileFor(const std::string& path)
{
    // An empty path (a new document) gets the default syntax file; otherwise the trimmed extension
    // is looked up as a value name under kSyntaxKey, and that value names the file in the syntax
    // folder.
    if (path.empty()) { return AppPath() + "\\syntax\\kln.syn"; }
    const std::string ext = Trim(GetFileExt(path));
    return AppPath() + "\\syntax\\" + GetRegValue(HKEY_LOCAL_MACHINE, kSyntaxKey, ext);
}

// Resets the editor's look, reads the syntax definition from path, copies its fields into a
// Language registered under the syntax's name, and selects that language by name.
void EditorDoc::LoadSettings(const std::string& path)
{
    Language language;
    editor_.SetFont("Courier New CE", 10);
    editor_.SetShowWhitespace(false);
    editor_.SetShowLeftMargin(true);
    // The margin and divider colors are fixed; only the slots in the table below follow the syntax
    // file.
    editor_.SetColor(1, kMarginColor);
    editor_.SetColor(27, kMarginColor);
    editor_.SetColor(29, kDividerColor);
    syntax_ = LoadSyntax(path);
    editor_.SetNormalizeCase(syntax_.autocase);
    editor_.SetAutoIndentMode(syntax_.autoindent ? 2 : 0);
    editor_.SetTabSize(syntax_.indentsize);
    // Pairs of editor color slot and syntax color; several slots share the keyword color or the
    // text color.
    const std::pair<int, uint32_t> colors[] = {
        {14, syntax_.commentcolor}, {8, syntax_.keywordcolor},   {22, syntax_.keywordcolor},
        {6, syntax_.numbercolor},   {10, syntax_.operatorcolor}, {16, syntax_.stringcolor},
        {24, syntax_.attribcolor},  {18, syntax_.textcolor},     {20, syntax_.textcolor},
        {4, syntax_.textcolor},     {12, syntax_.textcolor}};
    for (const auto& slot : colors) { editor_.SetColor(slot.first, slot.second); }
    for (int slot : kEditorFontStyles) { editor_.SetFontStyle(slot, 0); }
    language.caseSensitive = syntax_.casesensitive;
    language.escapeChar = syntax_.escapechar;
    language.keywords = syntax_.keywords;
    language.blockStart = syntax_.multilinecommentstart;
    language.blockEnd = syntax_.multilinecommentend;
    language.operators = syntax_.operators;
    language.scopeStart = syntax_.syntaxstart;
    language.scopeEnd = syntax_.syntaxend;
    language.lineComment = syntax_.singlelinecomment;
    language.stringDelimiters = SplitChars(syntax_.stringdelimeters);
    language.style = syntax_.langstyle;
    language.attributes = syntax_.attributes;
    // keywords2 receives the same keyword list as keywords.
    language.keywords2 = syntax_.keywords;
    language.terminator = syntax_.terminatorchar;
    // Registered before SetLanguage, which selects the language by this name.
    LanguageRegistry::Register(syntax_.name, language);
    editor_.SetLanguage(syntax_.name);
    editor_.SetColorSyntax(true);
}

// ---- file and names

void EditorDoc::LoadFile(const std::string& path)
{
    Hourglass hourglass;
    LoadSettings(SyntaxFileFor(path));
    SetModuleLabel(kModuleLabel);
    const std::string file = Trim(path);
    fileName_ = file;
    // When LetMessagesRun returns false, the load stops before the file is opened, with fileName_
    // already set.
    if (!LetMessagesRun()) { return; }
    // An empty path leaves the editor empty, the label at its bare prefix and moduleName_ as it
    // was.
    if (!file.empty()) {
        const bool opened = editor_.OpenFile(file);
        // existingFile tells a failed open of a present file from a path with no file yet; the
        // latter keeps its name and goes on like a successful open, so it gets a module name and a
        // procedure list.
        const DWORD attributes = GetFileAttributesA(file.c_str());
        const bool existingFile =
            attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        if (!opened && existingFile) {
            // An unreadable file stays unnamed: a save must not overwrite it.
            fileName_.clear();
            moduleName_.clear();
        } else {
            // The navigator is built from whatever text the editor holds after the open.
            BuildProcList();
            if (!LetMessagesRun()) { return; }
            moduleName_ = GetFileName(file);
            SetModuleLabel(kModuleLabel + moduleName_);
        }
    }
    // The label is shown on every path that reaches here, named or not.
    ShowWindow(label1_, SW_SHOW);
}

void EditorDoc::SetFileName(const std::string& path)
{
    // Settings load only while the document has no name, so renaming a named document keeps the
    // syntax it already uses even when the extension changes.
    if (fileName_.empty()) { LoadSettings(SyntaxFileFor(path)); }
    fileName_ = Trim(path);
}

void EditorDoc::SetModuleLabel(const std::string& text) { SetWindowTextA(label1_, text.c_str()); }

// Reads the label back; a caption longer than 511 bytes comes back cut short.
std::string EditorDoc::ModuleLabel() const
{
    char text[512] = {};
    GetWindowTextA(label1_, text, sizeof text);
    return text;
}

std::string EditorDoc::CurrentPosition() const
{
    const Range sel = editor_.GetSel(true);
    return std::to_string(sel.startLine) + "/" + std::to_string(sel.startCol);
}

// Caret line and total line count, e.g. "12/40".
std::string EditorDoc::CurrentLine() const
{
    return std::to_string(editor_.GetSel(true).startLine) + "/" + std::to_string(editor_.GetLineCount());
}

// The argument file the syntax definition names, taken under the application folder.
std::string EditorDoc::ArgumentFilePath() const { return AppPath() + "\\" + syntax_.argumentfile; }

// ---- call tips

void EditorDoc::ParseLine(const std::string& line, int col, const std::string& escape)
{
    // Only the first character of escape is used; an empty escape passes '\0'.
    const char escapeByte = escape.empty() ? '\0' : escape[0];
    // ScanOpenCall finds the call whose argument list is open at col; no call clears the tip and
    // runs no tip command.
    const std::optional<CallFrame> call = ScanOpenCall(line, col, escapeByte, syntax_.stringdelimeters);
    if (!call) {
        tipArgument_ = -1;
        return;
    }
    // argNo counts from 1 and the tip's argument index from 0: the caret in the second argument
    // gives tipArgument_ 1.
    tipArgument_ = call->argNo - 1;
    // The argument text is padded with a space on each side; a name absent from the argument file
    // leaves only blanks, which turns the tip off.
    tipText_ = " " + GetArguments(call->name, ArgumentFilePath()) + " ";
    if (Trim(tipText_).empty()) { tipArgument_ = -1; }
    // Runs even when the text was blank; OnCodeTipSetup then closes the tip because tipArgument_
    // is -1.
    editor_.ExecuteCmd(CodeEdit::kCmdCodeTip);
}

int EditorDoc::OnCodeTipWanted()
{
    // Returns 4 only while no completion list is open, a call was found and the syntax has
    // keywords, and 0 otherwise.
    return !listOpen_ && tipArgument_ != -1 && !syntax_.keywords.empty() ? 4 : 0;
}

void EditorDoc::OnCodeTipSetup(CodeTip& tip)
{
    tip.SetFontName(kListFont);
    if (tipArgument_ != -1) {
        tip.SetText(tipText_);
        tip.SetArgument(tipArgument_);
    } else {
        tip.Close();
    }
}

// ---- editor events

void EditorDoc::OnSelChange()
{
    // Parsing is skipped while the left button is held (OnMouseUp calls this again on release),
    // while BuildProcList refills the lists, and when the argument file is absent.
    if (!syntax_.keywords.empty() && !leftButtonDown_ && !updating_ && FileExists(ArgumentFilePath(), FileKind::Any)) {
        const Range sel = editor_.GetSel(true);
        ParseLine(editor_.GetLine(sel.startLine), sel.startCol, syntax_.escapechar);
    }
    // The status text follows every selection change, parsed or not.
    if (host_) { host_->SetStatus1(PositionStatus()); }
}

// The caret's line and column counted from 1, as kln's error lines and the
// Go To dialog count them (CurrentPosition keeps the editor's own numbers).
std::string EditorDoc::PositionStatus() const
{
    const Range sel = editor_.GetSel(true);
    return "Position : " + std::to_string(sel.startLine + 1) + "/" + std::to_string(sel.startCol + 1);
}

bool EditorDoc::OnNotify(int code)
{
    // Only the not-found notice is handled; false leaves every other code to the editor.
    if (code != CodeEdit::kNotifyNotFound) { return false; }
    ShowMessage(Hwnd(), kNotFoundText, kMessageTitle, MB_ICONEXCLAMATION | MB_OK);
    return true;
}

void EditorDoc::OnKeyDown(int vk, int)
{
    // Escape, Tab, Enter and the four arrow keys (VK_LEFT to VK_DOWN) ask the host to refresh its
    // command states.
    if (vk == VK_ESCAPE || vk == VK_TAB || vk == VK_RETURN || (vk >= VK_LEFT && vk <= VK_DOWN)) {
        if (host_) { host_->UpdateUI(false); }
    }
    // Remembered so that OnKeyUp can tell whether the key moved the caret to another line.
    lastCaretLine_ = CaretLine();
}

void EditorDoc::OnKeyUp(int, int)
{
    // The navigator is rebuilt only on a line change; BuildProcList itself skips the rescan when
    // the text is unchanged.
    if (CaretLine() != lastCaretLine_) { BuildProcList(); }
}

bool EditorDoc::OnKeyPress(int ch, int shift)
{
    // 27, 9 and 13 are the character codes of Escape, Tab and Enter.
    if ((ch == 27 || ch == 9 || ch == 13) && host_) { host_->UpdateUI(false); }
    // With a completion list open, a space (shift other than 2) commits the selected entry and
    // true is returned; with nothing selected, false lets the space through.
    if (activeList_ && shift != 2 && ch == ' ') {
        if (!activeList_->HasSelection()) { return false; }  // the list is cancelled, the space typed
        chosenItemText_ = activeList_->GetItemText(activeList_->GetSelectedIndex());
        CommitChoice(*activeList_);
        return true;
    }
    return false;
}

void EditorDoc::OnMouseDown(int button, int, int, int)
{
    // leftButtonDown_ holds OnSelChange's parsing back until OnMouseUp.
    leftButtonDown_ = button == 1;
    lastCaretLine_ = CaretLine();
}

void EditorDoc::OnMouseUp(int button, int, int x, int y)
{
    // Only a press of the left button reaches this block, which replays OnSelChange with the flag
    // cleared so that the final caret gets its call tip.
    if (leftButtonDown_) {
        if (host_) { host_->UpdateUI(false); }
        leftButtonDown_ = false;
        OnSelChange();
        if (CaretLine() != lastCaretLine_) { BuildProcList(); }
    }
    // A right click that HitTest reports as over text opens the host's edit menu.
    if (button == 2 && editor_.HitTest(x, y, 24) == CodeEdit::kHitText && host_) { host_->ShowEditPopup(); }
}

// ---- completion list

bool EditorDoc::OnCodeListWanted(CodeList& list)
{
    // No list without keywords; otherwise the keywords, one per line, fill it with one shared
    // icon, and the entry matching the word at the caret is preselected.
    if (syntax_.keywords.empty()) { return false; }
    list.SetFontName(kListFont);
    listOpen_ = true;
    // The image list from an earlier opening is destroyed before its replacement, so at most one
    // exists at a time.
    DestroyImageList(listImages_);
    listImages_ = CreateImageList(-1, 3, 3);
    AddImageIcon(listImages_, picicon_);
    list.SetImageList(listImages_);
    std::istringstream words(syntax_.keywords);
    for (std::string word; std::getline(words, word, '\n');) {
        // Empty lines, including the one after a trailing newline, add no entries.
        if (!word.empty()) { list.AddItem(word, 0); }
    }
    list.Select(list.FindString(editor_.GetCurrentWord(), true));
    // activeList_ lets OnKeyPress commit with the space key; a commit or a cancel clears it.
    activeList_ = &list;
    return true;
}

void EditorDoc::OnCodeListCommit(CodeList& list)
{
    // A chosenItemText_ that is already set means OnKeyPress picked the entry; otherwise the
    // list's selection is taken.
    if (chosenItemText_.empty() && list.HasSelection()) {
        chosenItemText_ = list.GetItemText(list.GetSelectedIndex());
    }
    CommitChoice(list);
}

// Replaces the word at the caret with the chosen entry; without a choice
// only closes the list.
void EditorDoc::CommitChoice(CodeList& list)
{
    // The choice is trimmed and chosenItemText_ cleared at once, so a later commit never reuses
    // it.
    const std::string choice = Trim(chosenItemText_);
    chosenItemText_.clear();
    if (!choice.empty()) {
        const std::string word = editor_.GetCurrentWord();
        if (!word.empty()) {
            Range sel = editor_.GetSel(true);
            const std::string text = editor_.GetLine(sel.startLine);
            // Scans back from the selection's end, capped at the line length, for the nearest
            // start of the current word and puts the caret there: word "pri" on the line "  pri"
            // with endCol 5 fails at p 5 and 4 and matches at p 3, giving column 2.
            for (int p = std::min<int>(sel.endCol, static_cast<int>(text.size())); p >= 1; --p) {
                if (text.compare(static_cast<size_t>(p - 1), word.size(), word) == 0) {
                    sel.startCol = sel.endCol = p - 1;
                    sel.endLine = sel.startLine;
                    editor_.SetSel(sel, true);
                    break;
                }
            }
            editor_.ExecuteCmd(CodeEdit::kCmdSelectWordEnd);
        }
        // With no word at the caret, the choice is inserted at the current selection.
        editor_.ReplaceSel(choice);
    }
    // The list state below is reset even when nothing was chosen.
    editor_.ExecuteCmd(CodeEdit::kCmdListCommitShow);
    list.Close();
    activeList_ = nullptr;
    listOpen_ = false;
    // Releases any window-update lock, then repaints the editor at once.
    LockWindowUpdate(nullptr);
    UpdateWindow(editor_.Hwnd());
}

void EditorDoc::OnCodeListCancel(CodeList&)
{
    // Clears the same state as CommitChoice, without touching the text.
    listOpen_ = false;
    activeList_ = nullptr;
}

std::string EditorDoc::OnCodeListHover(CodeList& list)
{
    // The hover text is the selected entry's argument text, "" when the argument file has none.
    return GetArguments(list.GetItemText(list.GetSelectedIndex()), ArgumentFilePath());
}

// ---- procedure navigator

// The text is scanned and the lists filled again only when the text changed
// since the last scan; otherwise the lists hold what a scan would put there
// and only the preselection follows the caret.
void EditorDoc::BuildProcList()
{
    // updating_ keeps OnSelChange from parsing while the combo selections change, and is cleared
    // on both exits.
    updating_ = true;
    const int caretLine = editor_.GetSel(true).startLine;
    // Same text version: only the preselection follows the caret, and a preselect below 0 falls
    // back to (Declarations) at index 0.
    if (procScan_ && procScan_->textVersion == editor_.TextVersion()) {
        SendMessageA(combo1_, CB_SETCURSEL, 0, 0);
        const int preselect = PreselectLine(procScan_->entries, procScan_->lineCount, caretLine);
        SendMessageA(combo2_, CB_SETCURSEL, static_cast<WPARAM>(std::max(preselect, 0)), 0);
        updating_ = false;
        return;
    }
    // combo2_'s drawing stays locked during the refill and is released at the end.
    LockWindowUpdate(combo2_);
    const std::string text = editor_.Text();
    // The cache keeps the text version, the scanned procedures and the CR/LF line count that
    // PreselectLine needs.
    procScan_ = ProcScan{editor_.TextVersion(), ScanProcedures(text), static_cast<int>(SplitCrLfLines(text).size())};
    const std::vector<ProcEntry>& entries = procScan_->entries;
    const int lineCount = procScan_->lineCount;
    SendMessageA(combo1_, CB_RESETCONTENT, 0, 0);
    SendMessageA(combo2_, CB_RESETCONTENT, 0, 0);
    SendMessageA(combo1_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("(General)"));
    SendMessageA(combo2_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("(Declarations)"));
    // Each entry's item data is its line, (Declarations) getting 0; OnProcListCommand jumps to
    // that line.
    SendMessageA(combo2_, CB_SETITEMDATA, 0, 0);
    SendMessageA(combo1_, CB_SETCURSEL, 0, 0);
    SendMessageA(combo2_, CB_SETCURSEL, 0, 0);
    for (const ProcEntry& entry : entries) {
        const LRESULT index =
            SendMessageA(combo2_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text.c_str()));
        // An entry whose add fails (negative index) gets no line.
        if (index >= 0) { SendMessageA(combo2_, CB_SETITEMDATA, static_cast<WPARAM>(index), entry.line); }
    }
    const int preselect = PreselectLine(entries, lineCount, caretLine);
    // Only a preselection past (Declarations) overrides the selection of 0 set above.
    if (preselect > 0) { SendMessageA(combo2_, CB_SETCURSEL, static_cast<WPARAM>(preselect), 0); }
    updating_ = false;
    LockWindowUpdate(nullptr);
    UpdateWindow(combo2_);
}

void EditorDoc::OnProcListCommand(int code)
{
    // Jumps happen only while the list is armed, from CBN_SETFOCUS, which also rebuilds it, until
    // CBN_KILLFOCUS.
    switch (code) {
        case CBN_SETFOCUS:
            BuildProcList();
            procListArmed_ = true;
            break;
        case CBN_SELCHANGE: {
            if (!procListArmed_) { break; }
            const LRESULT index = SendMessageA(combo2_, CB_GETCURSEL, 0, 0);
            // CB_ERR means nothing is selected, so there is no line to go to.
            if (index == CB_ERR) { break; }
            const auto line =
                static_cast<int>(SendMessageA(combo2_, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
            editor_.ExecuteCmd(CodeEdit::kCmdGoToLine, line);
            break;
        }
        case CBN_KILLFOCUS:
            procListArmed_ = false;
            break;
    }
}

// ---- window

void EditorDoc::Layout(int width, int height)
{
    // width and height arrive in pixels; w and h are the same sizes in twips, the unit of the
    // layout constants.
    const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const int w = width * tx, h = height * ty;
    // The editor's frame below the top band, in pixels: height 400 px at 15 twips per pixel gives
    // h 6000, a top of Py(360) = 24 and a bottom of 24 + Py(5625) = 399.
    shape1_ = {0, Py(kTopBand), width, Py(kTopBand) + std::max(Py(h - kTopBand - 15), 0)};
    // The editor is inset 15 twips inside that frame on each side, its sizes clamped at 0.
    MoveWindow(editor_.Hwnd(), shape1_.left + Px(15), shape1_.top + Py(15),
               std::max<int>(shape1_.right - shape1_.left - Px(30), 0),
               std::max<int>(shape1_.bottom - shape1_.top - Py(30), 0), TRUE);
    // Half of the width in twips left after 750, never below 0: 600 px at 15 twips per pixel gives
    // w 9000 and half 4125.
    const int half = std::max((w - 750) / 2, 0);
    RECT comboRect{};
    MoveWindow(combo1_, Px(225), Py(kComboTop), Px(half), 200, TRUE);
    GetWindowRect(combo1_, &comboRect);
    // The panel and its label take the combo's resulting height less 60 twips, clamped at 0.
    const int comboHeight = comboRect.bottom - comboRect.top;
    MoveWindow(picture1_, Px(225), Py(kComboTop + 30), Px(half), std::max(comboHeight - Py(60), 0), TRUE);
    MoveWindow(label1_, 0, 0, Px(half), std::max(comboHeight - Py(60), 0), TRUE);
    // The icon sits 625 twips past half, and the procedure list 150 twips after the icon, narrower
    // than half by the icon and 300 twips.
    const int imageLeft = half + 625;
    MoveWindow(image1_, Px(imageLeft), Py(kComboTop) + 2, Px(kImageSize), Py(kImageSize), TRUE);
    MoveWindow(combo2_, Px(imageLeft + kImageSize + 150), Py(kComboTop),
               Px(std::max(half - kImageSize - 300, 0)), 200, TRUE);
    // Erases the whole window so that Paint redraws the frame at its new place.
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void EditorDoc::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Hwnd(), &paint);
    // Only the frame around shape1_ is drawn; the erase fills the rest with the class brush.
    FrameRect(dc, &shape1_, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(Hwnd(), &paint);
}

LRESULT EditorDoc::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_SIZE:
            Layout(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SETFOCUS:
            // Focus given to the document goes straight on to the editor.
            SetFocus(editor_.Hwnd());
            return 0;
        case WM_COMMAND:
            // Only procedure-list notifications are acted on; every WM_COMMAND returns 0.
            if (reinterpret_cast<HWND>(lParam) == combo2_) { OnProcListCommand(HIWORD(wParam)); }
            return 0;
    }
    return Window::OnMessage(msg, wParam, lParam);
}

}  // namespace kforge
