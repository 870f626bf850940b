/*
 * A code editor window built around a Scintilla engine child window. Create registers the engine's
 * classes once, makes the outer "KCodeEdit" window with the engine inside it, and takes the
 * engine's direct function so that Call reaches the engine without the message queue. It then
 * subclasses the engine so that keys and mouse input reach this class first. Text enters through
 * LoadBuffer, and editing, search and replace run on Scintilla targets. The engine's notifications
 * come back through OnMessage and OnEngineNotify: they drive StyleNeeded, which colours lines with
 * a SourceStyler, and ReportChange and ReportSelChange, which pass changes to the ICodeEditEvents
 * host. Host callbacks can destroy the editor, so each handler takes an AliveToken before a
 * callback and checks it afterwards.
 */
#include "CodeEdit.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "AtomicFile.h"
#include "Boundary.h"
#include "EditText.h"
#include "Gdi.h"
#include "GoToDialog.h"
#include "ICodeEditEvents.h"
#include "LanguageRegistry.h"
#include "SearchDialog.h"
#include "SourceStyler.h"
#include "Texts.h"

namespace kforge {

namespace {

// Width in pixels of margin 0 while the left margin is shown.
constexpr int kMarginWidth = 16;
constexpr int kCaretSlop = 80;  // pixels kept free right of the caret: fewer horizontal scrolls
// The styles whose foreground colour ApplyColors sets. Each value is both a Scintilla style number
// and the key of its colour slot in colors_.
constexpr int kTextStyles[] = {kStylePlain, kStyleNumber,   kStyleKeyword,  kStyleOperator,
                               12,          kStyleComment,  kStyleString,   18,
                               20,          kStyleKeyword2, kStyleAttribute};

// Bit 1 is Shift, 2 is Ctrl and 4 is Alt; a negative GetKeyState result means the key is held.
// Ctrl+Shift gives 3, so a test such as shift == 2 means Ctrl alone.
int ShiftMask()
{
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

bool IsNavigationKey(WPARAM vk)
{
    return (vk >= VK_PRIOR && vk <= VK_DOWN);  // PgUp, PgDn, End, Home, the arrows
}

// A missing path or a folder fails before any open is attempted. The file is read whole in binary
// mode, so its line ends reach ToCrLf untranslated. Only a stream error (bad), not reaching the
// end, makes the read fail.
bool ReadBytes(const std::string& path, std::string& bytes)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) { return false; }
    std::ifstream in(path, std::ios::binary);
    if (!in) { return false; }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

// list_ is given a reference to this editor.
CodeEdit::CodeEdit() : list_(*this) {}

CodeEdit::~CodeEdit()
{
    // The registry listener captures this, so it is removed first; otherwise a later registry
    // change could call SetLanguage on a destroyed editor.
    if (registryListener_) { LanguageRegistry::RemoveListener(registryListener_); }
    subclasser_.UnSubclass();
    if (hoverTip_) { DestroyWindow(hoverTip_); }
    if (font_) { DeleteObject(font_); }
}

bool CodeEdit::RegisterEngine()
{
    // The function-local static runs Scintilla_RegisterClasses once per process and keeps its
    // result. A failed registration is not retried, and every later Create fails at once.
    static const bool registered = Scintilla_RegisterClasses(GetModuleHandleA(nullptr)) != 0;
    return registered;
}

// Steps run in order and the first failure returns false: engine classes, the outer window, the
// engine child at 0,0 sized to rect, the direct function, the settings, the registry listener, and
// the subclassing.
bool CodeEdit::Create(HWND parent, int id, const RECT& rect)
{
    if (!RegisterEngine()) { return false; }
    WindowSpec spec;
    spec.className = "KCodeEdit";
    spec.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    spec.rect = rect;
    spec.parent = parent;
    spec.menuOrId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
    if (!Window::Create(spec)) { return false; }
    engine_ = CreateWindowExA(0, "Scintilla", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0,
                              rect.right - rect.left, rect.bottom - rect.top, Hwnd(), nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!engine_) { return false; }
    // Until these are set, Call returns 0 for every message.
    direct_ = reinterpret_cast<SciFnDirect>(SendMessageA(engine_, SCI_GETDIRECTFUNCTION, 0, 0));
    directPointer_ = static_cast<sptr_t>(SendMessageA(engine_, SCI_GETDIRECTPOINTER, 0, 0));
    // Code page 0 treats the text as single bytes, so every position and column in this class is a
    // byte offset.
    Call(SCI_SETCODEPAGE, 0);
    // CRLF line ends match ToCrLf, which LoadBuffer and Paste apply, so the whole buffer keeps one
    // kind of line end.
    Call(SCI_SETEOLMODE, SC_EOL_CRLF);
    Call(SCI_SETPASTECONVERTENDINGS, 1);
    // Only inserts and deletes raise SCN_MODIFIED, which OnEngineNotify turns into ReportChange.
    Call(SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT);
    // The engine's own menu is off; WM_CONTEXTMENU is also swallowed in SubclassBefore, and right
    // clicks go to the host through OnMouseDown.
    Call(SCI_USEPOPUP, SC_POPUP_NEVER);
    Call(SCI_SETUSETABS, 1);
    Call(SCI_SETTABINDENTS, 0);
    Call(SCI_SETBACKSPACEUNINDENTS, 0);
    Call(SCI_SETMARGINWIDTHN, 1, 0);
    Call(SCI_SETXCARETPOLICY, CARET_SLOP | CARET_EVEN, kCaretSlop);
    // The horizontal scroll width starts at 1 pixel and grows as wider lines are drawn.
    Call(SCI_SETSCROLLWIDTHTRACKING, 1);
    Call(SCI_SETSCROLLWIDTH, 1);
    Call(SCI_SETMOUSEWHEELCAPTURES, 1);
    // List items are separated by newlines and an item's type follows the 0x1F byte. Custom order
    // keeps the host's order. Case is ignored when matching, and the list stays open when nothing
    // matches or the caret returns to the word's start.
    Call(SCI_AUTOCSETSEPARATOR, '\n');
    Call(SCI_AUTOCSETTYPESEPARATOR, '\x1F');
    Call(SCI_AUTOCSETORDER, SC_ORDER_CUSTOM);
    Call(SCI_AUTOCSETIGNORECASE, 1);
    Call(SCI_AUTOCSETAUTOHIDE, 0);
    Call(SCI_AUTOCSETCANCELATSTART, 0);
    Call(SCI_AUTOCSETDROPRESTOFWORD, 0);
    Call(SCI_CALLTIPUSESTYLE, 0);
    Call(SCI_SETPRINTWRAPMODE, SC_WRAP_NONE);
    Call(SCI_SETPRINTCOLOURMODE, SC_PRINT_COLOURONWHITE);
    Call(SCI_STYLESETBACK, STYLE_DEFAULT, GetSysColor(COLOR_WINDOW));
    Call(SCI_SETSELFORE, 1, GetSysColor(COLOR_HIGHLIGHTTEXT));
    Call(SCI_SETSELBACK, 1, GetSysColor(COLOR_HIGHLIGHT));
    SetTabSize(4);
    SetFont("Courier New", 10);
    // When the registry reports a change to the language this editor uses, the styler is rebuilt
    // from the new definition. Other languages are ignored.
    registryListener_ = LanguageRegistry::AddListener([this](const std::string& name) {
        if (name == languageName_) { SetLanguage(name); }
    });
    subclasser_.Subclass(engine_, this);
    // These messages reach SubclassBefore before the engine's own procedure, which runs only where
    // this class calls CallOrigWndProc.
    for (UINT msg : {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                     WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_CONTEXTMENU}) {
        subclasser_.AddMsg(msg, Subclasser::kBefore);
    }
    // Clears any styling so the first paint asks StyleNeeded for everything it shows.
    Restyle();
    return true;
}

sptr_t CodeEdit::Call(unsigned msg, uptr_t wParam, sptr_t lParam) const
{
    return direct_ ? direct_(directPointer_, msg, wParam, lParam) : 0;
}

// ---- positions

sptr_t CodeEdit::Length() const { return Call(SCI_GETLENGTH); }

int CodeEdit::GetLineCount() const { return static_cast<int>(Call(SCI_GETLINECOUNT)); }

// Keeps line within the document. In a 10-line document, 50 becomes 9 and -3 becomes 0. The max
// keeps the upper bound at 0 should the count be 0.
int CodeEdit::ClampLine(int line) const { return std::clamp(line, 0, std::max(GetLineCount() - 1, 0)); }

sptr_t CodeEdit::LineStart(int line) const { return Call(SCI_POSITIONFROMLINE, ClampLine(line)); }

sptr_t CodeEdit::LineEndPos(int line) const { return Call(SCI_GETLINEENDPOSITION, ClampLine(line)); }

// The column is kept within the line's text, excluding its line end. For a line spanning 40 to 45,
// column 10 gives 45 and column -1 gives 40.
sptr_t CodeEdit::PositionOf(int line, int col) const
{
    const sptr_t start = LineStart(line);
    return std::clamp<sptr_t>(start + std::max(col, 0), start, LineEndPos(line));
}

int CodeEdit::LineOf(sptr_t pos) const { return static_cast<int>(Call(SCI_LINEFROMPOSITION, pos)); }

std::string CodeEdit::TextRange(sptr_t start, sptr_t end) const
{
    if (end <= start) { return std::string(); }
    // The range pointer points at the engine's bytes, which Scintilla may move on the next edit,
    // so they are copied at once.
    const char* bytes = reinterpret_cast<const char*>(Call(SCI_GETRANGEPOINTER, start, end - start));
    return bytes ? std::string(bytes, static_cast<size_t>(end - start)) : std::string();
}

// ---- text and files

std::string CodeEdit::Text() const { return TextRange(0, Length()); }

// quiet_ silences ReportChange's host event and ReportSelChange while the buffer is replaced. The
// open list or tip is cancelled, and emptying the undo buffer and setting the save point make the
// loaded text count as unmodified and impossible to undo. The caret ends at 0.
void CodeEdit::LoadBuffer(const std::string& bytes)
{
    ++quiet_;
    Call(SCI_CANCEL);
    Call(SCI_CLEARALL);
    const std::string text = ToCrLf(bytes);
    Call(SCI_APPENDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
    Call(SCI_EMPTYUNDOBUFFER);
    Call(SCI_SETSAVEPOINT);
    Call(SCI_GOTOPOS, 0);
    --quiet_;
}

void CodeEdit::SetText(const std::string& text)
{
    // Unlike OpenFile, SetText reports the new text as a change and forces a selection report.
    LoadBuffer(text);
    ReportChange();
    ReportSelChange(true);
}

bool CodeEdit::OpenFile(const std::string& path)
{
    std::string bytes;
    const bool read = ReadBytes(path, bytes);
    // A file that cannot be read leaves the editor empty, and the call returns false.
    LoadBuffer(read ? bytes : std::string());
    // The load itself is no change: the next report compares with this state.
    changedSinceReport_ = false;
    // The caret is at 0 after the load, so the next non-forced selection report stays silent until
    // something moves.
    reportedAnchor_ = reportedCaret_ = 0;
    return read;
}

// The flag is ignored; the buffer is written as it stands, with CRLF line ends.
FileWrite CodeEdit::SaveFile(const std::string& path, bool) const { return WriteFileAtomically(path, Text()); }

bool CodeEdit::PrintContents(HDC printer)
{
    if (!printer) { return false; }
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "kforge";
    // A memory device context has no document: it gets the first page, as
    // a preview does.
    const bool document = StartDocA(printer, &doc) > 0;
    // A failed StartDocA on anything other than a memory device context ends printing with false.
    if (!document && GetObjectType(printer) != OBJ_MEMDC) { return false; }
    // Each page is the device's full printable area in device pixels, and the range runs from 0 to
    // the end of the text.
    const int width = GetDeviceCaps(printer, HORZRES), height = GetDeviceCaps(printer, VERTRES);
    Sci_RangeToFormatFull range{};
    range.hdc = range.hdcTarget = printer;
    range.rc = {0, 0, width, height};
    range.rcPage = range.rc;
    range.chrg.cpMax = Length();
    bool printed = true;
    do {
        if (document && StartPage(printer) <= 0) {
            printed = false;
            break;
        }
        // With 1 the engine draws the page and returns the position after the last character that
        // fit, which becomes the next page's start.
        const sptr_t next = Call(SCI_FORMATRANGEFULL, 1, reinterpret_cast<sptr_t>(&range));
        if (document) { EndPage(printer); }
        // Stops when a page made no progress, so a page that cannot hold a single character does
        // not loop forever.
        if (next <= range.chrg.cpMin) { break; }  // nothing more fits
        range.chrg.cpMin = next;
    } while (document && range.chrg.cpMin < range.chrg.cpMax);
    // Calling with 0 frees the data the engine kept while formatting.
    Call(SCI_FORMATRANGEFULL, 0, 0);
    if (document) { EndDoc(printer); }
    return printed;
}

// ---- settings

void CodeEdit::SetFont(const std::string& face, double points)
{
    // The face is asked for with a fixed pitch: the engine then gets the
    // monospace face the system gives for it.
    HFONT font = MakeFont(face, points, false, true);
    LOGFONTA described{};
    GetObjectA(font, sizeof described, &described);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    // The name the system actually chose for the requested face, which can differ from face, is
    // what the engine is told to use.
    char actual[LF_FACESIZE] = {};
    GetTextFaceA(screen, LF_FACESIZE, actual);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // font_ owns a single HFONT. The one it replaces is deleted here, and the destructor deletes
    // the last.
    if (font_) { DeleteObject(font_); }
    font_ = font;
    Call(SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<sptr_t>(actual));
    // Scintilla takes sizes in hundredths of a point: 10 points becomes 1000, 10.5 becomes 1050.
    Call(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, static_cast<sptr_t>(points * SC_FONT_SIZE_MULTIPLIER));
    // STYLECLEARALL copies the default style to every style, which wipes the per-style colours, so
    // ApplyColors puts them back.
    Call(SCI_STYLECLEARALL);
    ApplyColors();
}

void CodeEdit::SetColorSyntax(bool on)
{
    colorSyntax_ = on;
    Restyle();
}

void CodeEdit::SetShowLeftMargin(bool on)
{
    // Margin 0 becomes a plain coloured strip, 16 pixels wide or hidden at 0.
    Call(SCI_SETMARGINTYPEN, 0, SC_MARGIN_COLOUR);
    Call(SCI_SETMARGINWIDTHN, 0, on ? kMarginWidth : 0);
    Call(SCI_SETMARGINLEFT, 0, 0);
    ApplyColors();
}

void CodeEdit::SetShowWhitespace(bool on)
{
    Call(SCI_SETVIEWWS, on ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE);
    Call(SCI_SETWHITESPACESIZE, 1);
    Call(SCI_SETTABDRAWMODE, SCTD_LONGARROW);
}

// A size below 1 becomes 4 and one above 32 becomes 32; for example 0 gives 4 and 40 gives 32.
void CodeEdit::SetTabSize(int size) { Call(SCI_SETTABWIDTH, size < 1 ? 4 : std::min(size, 32)); }

int CodeEdit::TabSize() const { return static_cast<int>(Call(SCI_GETTABWIDTH)); }

void CodeEdit::SetLanguage(const std::string& name)
{
    // The name is kept even when the registry has no such language. The text is then plain, and
    // the registry listener restyles once that name is reported.
    languageName_ = name;
    std::shared_ptr<const Language> language = LanguageRegistry::Find(name);
    styler_ = language ? std::make_unique<SourceStyler>(*language) : nullptr;
    Restyle();
}

void CodeEdit::SetColor(int slot, COLORREF color)
{
    colors_[slot] = color;
    ApplyColors();
}

COLORREF CodeEdit::GetColor(int slot) const
{
    auto found = colors_.find(slot);
    // A slot never set gives 0.
    return found == colors_.end() ? 0 : found->second;
}

void CodeEdit::SetFontStyle(int slot, int value) { fontStyles_[slot] = value; }

int CodeEdit::GetFontStyle(int slot) const
{
    auto found = fontStyles_.find(slot);
    return found == fontStyles_.end() ? 0 : found->second;
}

void CodeEdit::ApplyColors()
{
    // Each style takes the colour stored under the same number in colors_.
    for (int style : kTextStyles) { Call(SCI_STYLESETFORE, style, GetColor(style)); }
    Call(SCI_SETMARGINBACKN, 0, GetColor(1));
    // The divider between the margin and the text.
    Call(SCI_SETMARGINWIDTHN, 2, Call(SCI_GETMARGINWIDTHN, 0) ? 1 : 0);
    Call(SCI_SETMARGINTYPEN, 2, SC_MARGIN_COLOUR);
    Call(SCI_SETMARGINBACKN, 2, GetColor(29));
}

// ---- colouring

void CodeEdit::Restyle()
{
    // Clearing the styles and moving the styled end to 0 makes the engine raise SCN_STYLENEEDED
    // again for everything it paints. The invalidate forces that paint.
    Call(SCI_CLEARDOCUMENTSTYLE);
    Call(SCI_STARTSTYLING, 0);
    InvalidateRect(engine_, nullptr, FALSE);
}

void CodeEdit::StyleNeeded(sptr_t endPos)
{
    int line = LineOf(Call(SCI_GETENDSTYLED));
    const int lastLine = LineOf(endPos);
    int state = line > 0 ? static_cast<int>(Call(SCI_GETLINESTATE, line - 1)) : kInCode;
    std::vector<unsigned char> styles;
    for (; line <= lastLine; ++line) {
        const sptr_t start = Call(SCI_POSITIONFROMLINE, line);
        const sptr_t end = Call(SCI_GETLINEENDPOSITION, line);
        const sptr_t next = Call(SCI_POSITIONFROMLINE, line + 1);
        const size_t length = static_cast<size_t>(end - start);
        // The style bytes cover the line and its line end, all starting plain. The max covers the
        // last line, where the next line's start does not lie past this line's end.
        styles.assign(static_cast<size_t>(std::max(next, end) - start), kStylePlain);
        // An empty line passes its state on unchanged, so a construct left open above stays open
        // below it. Without a styler, or with colouring off, the state falls back to kInCode.
        if (styler_ && colorSyntax_ && length) {
            const char* bytes = reinterpret_cast<const char*>(Call(SCI_GETRANGEPOINTER, start, length));
            state = styler_->StyleLine(bytes, length, state, styles.data());
        } else if (!styler_ || !colorSyntax_) {
            state = kInCode;
        }
        // The lines after this one are styled when they are needed, from
        // the state stored here.
        Call(SCI_SETLINESTATE, line, state);
        Call(SCI_STARTSTYLING, start);
        Call(SCI_SETSTYLINGEX, styles.size(), reinterpret_cast<sptr_t>(styles.data()));
    }
}

// ---- queries and editing

bool CodeEdit::CanUndo() const { return Call(SCI_CANUNDO) != 0; }

bool CodeEdit::CanRedo() const { return Call(SCI_CANREDO) != 0; }

// Cut and copy need a non-empty selection.
bool CodeEdit::CanCut() const { return Call(SCI_GETSELECTIONEMPTY) == 0; }

bool CodeEdit::CanCopy() const { return CanCut(); }

bool CodeEdit::CanPaste() const { return IsClipboardFormatAvailable(CF_TEXT) != 0; }

// Start is the anchor and end is the caret unless normalized puts the smaller first: anchor 50 and
// caret 42 give start 42 and end 50. Columns are byte offsets from each line's start.
Range CodeEdit::GetSel(bool normalized) const
{
    sptr_t anchor = Call(SCI_GETANCHOR), caret = Call(SCI_GETCURRENTPOS);
    if (normalized && anchor > caret) { std::swap(anchor, caret); }
    Range range;
    range.startLine = LineOf(anchor);
    range.startCol = static_cast<int>(anchor - LineStart(range.startLine));
    range.endLine = LineOf(caret);
    range.endCol = static_cast<int>(caret - LineStart(range.endLine));
    return range;
}

void CodeEdit::SetSel(const Range& range, bool ensureVisible)
{
    // Lines and columns out of range are clamped by PositionOf. The report is forced even when
    // nothing moved.
    Call(SCI_SETANCHOR, PositionOf(range.startLine, range.startCol));
    Call(SCI_SETCURRENTPOS, PositionOf(range.endLine, range.endCol));
    if (ensureVisible) { Call(SCI_SCROLLCARET); }
    ReportSelChange(true);
}

std::string CodeEdit::GetLine(int line) const
{
    // Out-of-range lines give "", and the line end is never included.
    if (line < 0 || line >= GetLineCount()) { return std::string(); }
    return TextRange(LineStart(line), LineEndPos(line));
}

// Extends from the caret over word bytes in both directions within its line. A caret between two
// spaces gives "".
std::string CodeEdit::GetCurrentWord() const
{
    const sptr_t caret = Call(SCI_GETCURRENTPOS);
    const int line = LineOf(caret);
    const sptr_t lineStart = LineStart(line);
    const std::string text = GetLine(line);
    size_t start = static_cast<size_t>(caret - lineStart), end = start;
    while (start > 0 && IsWordByte(text[start - 1])) { --start; }
    while (end < text.size() && IsWordByte(text[end])) { ++end; }
    return text.substr(start, end - start);
}

void CodeEdit::ReplaceSel(const std::string& text)
{
    // The selection is emptied, then text is added at the caret, which ends after it; both steps
    // are one undo step.
    Call(SCI_BEGINUNDOACTION);
    Call(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(""));
    Call(SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.data()));
    Call(SCI_ENDUNDOACTION);
    ReportSelChange(true);
}

// Points outside the engine's client area are kHitNone. Otherwise x is compared with the summed
// widths of margins 0 to 2: with 16, 0 and 1, x 10 is in the margin and x 20 is in the text.
int CodeEdit::HitTest(int x, int y, int) const
{
    RECT client{};
    GetClientRect(engine_, &client);
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) { return kHitNone; }
    int margins = 0;
    for (int margin = 0; margin < 3; ++margin) {
        margins += static_cast<int>(Call(SCI_GETMARGINWIDTHN, margin));
    }
    return x < margins ? kHitMargin : kHitText;
}

// Commands that break out of the switch end with a forced selection report. Go to line reports
// through GoToLine, the code tip does not report, and unknown commands do nothing.
void CodeEdit::ExecuteCmd(int cmd, int arg)
{
    switch (cmd) {
        case kCmdUndo:
            Call(SCI_UNDO);
            break;
        case kCmdRedo:
            Call(SCI_REDO);
            break;
        case kCmdCut:
            CopySelection(true);
            break;
        case kCmdCopy:
            CopySelection(false);
            break;
        case kCmdPaste:
            Paste();
            break;
        case kCmdDelete:
            Call(SCI_CLEAR);
            break;
        case kCmdSelectAll:
            Call(SCI_SELECTALL);
            break;
        case kCmdFind:
            RunFindDialog();
            break;
        case kCmdFindNext:
            // Once any search has run, Find Next repeats the last spec without a dialog; before
            // that it opens the Find dialog.
            if (searched_) {
                FindText(lastSearch_);
            } else {
                RunFindDialog();
            }
            break;
        case kCmdReplace:
            RunReplaceDialog();
            break;
        case kCmdGoToLine:
            // A negative arg opens the dialog; any other value is a 0-based line.
            if (arg < 0) {
                RunGoToDialog();
            } else {
                GoToLine(arg);
            }
            return;
        case kCmdCodeTip:
            ShowCodeTip();
            return;
        case kCmdSelectWordEnd: {
            const sptr_t caret = Call(SCI_GETCURRENTPOS);
            // Selects from the caret to the end of its word; the 1 limits the move to word
            // characters.
            Call(SCI_SETSEL, caret, Call(SCI_WORDENDPOSITION, caret, 1));
            break;
        }
        case kCmdListCommitShow:
            Call(SCI_SCROLLCARET);
            break;
        default:
            return;
    }
    ReportSelChange(true);
}

void CodeEdit::CopySelection(bool cut)
{
    // An empty selection leaves the clipboard as it was.
    if (!CanCut()) { return; }
    Call(cut ? SCI_CUT : SCI_COPY);
}

void CodeEdit::Paste()
{
    // The clipboard's CF_TEXT is read here instead of through the engine's paste. Its text is
    // converted to CRLF and replaces the selection in one undo step. Empty clipboard text leaves
    // the selection in place.
    if (!OpenClipboard(Hwnd())) { return; }
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;  // up to the first NUL
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!text.empty()) {
        const std::string normalized = ToCrLf(text);
        Call(SCI_BEGINUNDOACTION);
        Call(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(""));
        Call(SCI_ADDTEXT, normalized.size(), reinterpret_cast<sptr_t>(normalized.data()));
        Call(SCI_ENDUNDOACTION);
        Call(SCI_SCROLLCARET);
    }
}

void CodeEdit::GoToLine(int line)
{
    Call(SCI_GOTOLINE, ClampLine(line));
    ReportSelChange(true);
}

// ---- searching

bool CodeEdit::Search(const SearchSpec& spec, sptr_t from, sptr_t to)
{
    // Searches in [from, to); a from past to makes Scintilla search backwards, which FindText uses
    // for the up direction. A match is selected and scrolled into view.
    Call(SCI_SETSEARCHFLAGS,
         (spec.matchCase ? SCFIND_MATCHCASE : 0) | (spec.wholeWord ? SCFIND_WHOLEWORD : 0));
    Call(SCI_SETTARGETRANGE, from, to);
    if (Call(SCI_SEARCHINTARGET, spec.what.size(), reinterpret_cast<sptr_t>(spec.what.c_str())) < 0) {
        return false;
    }
    Call(SCI_SETSEL, Call(SCI_GETTARGETSTART), Call(SCI_GETTARGETEND));
    Call(SCI_SCROLLRANGE, Call(SCI_GETTARGETSTART), Call(SCI_GETTARGETEND));
    return true;
}

// The spec is remembered even when empty, so Find Next repeats it. The search wraps around the
// document. Down with a selection of 100 to 105 in 500 bytes searches 105 to 500, then 0 to 105.
// Up searches back from 100 to 0, then from 500 back to 100. When nothing is found, the host can
// take the not-found notice; otherwise the editor beeps.
bool CodeEdit::FindText(const SearchSpec& spec)
{
    lastSearch_ = spec;
    searched_ = true;
    bool found = false;
    if (!spec.what.empty()) {
        const sptr_t start = Call(SCI_GETSELECTIONSTART), end = Call(SCI_GETSELECTIONEND);
        found = spec.up ? Search(spec, start, 0) || Search(spec, Length(), start)
                        : Search(spec, end, Length()) || Search(spec, 0, end);
    }
    if (!found && !Notify(kNotifyNotFound)) { MessageBeep(0); }
    ReportSelChange(true);
    return found;
}

bool CodeEdit::ReplaceOnce(const SearchSpec& spec)
{
    const std::string selected = TextRange(Call(SCI_GETSELECTIONSTART), Call(SCI_GETSELECTIONEND));
    // The selection must equal the search text exactly (ignoring case unless matchCase); whole
    // word is not checked here. When it does not match, the call only finds the next match.
    const bool matches = !spec.what.empty() &&
                         (spec.matchCase ? selected == spec.what : EqualsIgnoreCase(selected, spec.what));
    if (matches) {
        Call(SCI_TARGETFROMSELECTION);
        Call(SCI_REPLACETARGET, spec.with.size(), reinterpret_cast<sptr_t>(spec.with.data()));
        // The caret moves after the replacement, so the search that follows starts past it and
        // cannot match inside the new text.
        Call(SCI_SETSEL, Call(SCI_GETTARGETEND), Call(SCI_GETTARGETEND));
    }
    return FindText(spec);
}

int CodeEdit::ReplaceAllText(const SearchSpec& spec)
{
    int count = 0;
    // All replacements form one undo step. Each search restarts at the end of the last
    // replacement, so the inserted text is never searched again: replacing "a" with "aa" in "aa"
    // gives "aaaa" and a count of 2.
    if (!spec.what.empty()) {
        Call(SCI_BEGINUNDOACTION);
        Call(SCI_SETSEARCHFLAGS,
             (spec.matchCase ? SCFIND_MATCHCASE : 0) | (spec.wholeWord ? SCFIND_WHOLEWORD : 0));
        sptr_t from = 0;
        for (;;) {
            Call(SCI_SETTARGETRANGE, from, Length());
            if (Call(SCI_SEARCHINTARGET, spec.what.size(), reinterpret_cast<sptr_t>(spec.what.c_str())) < 0) {
                break;
            }
            Call(SCI_REPLACETARGET, spec.with.size(), reinterpret_cast<sptr_t>(spec.with.data()));
            from = Call(SCI_GETTARGETEND);
            ++count;
        }
        Call(SCI_ENDUNDOACTION);
    }
    if (count == 0 && !Notify(kNotifyNotFound)) { MessageBeep(0); }
    ReportSelChange(true);
    return count;
}

void CodeEdit::RunFindDialog()
{
    SearchSpec spec = lastSearch_;
    const Range sel = GetSel(true);
    // The dialog starts with the selected text when the selection is within one line and not
    // empty; otherwise it starts with the word at the caret.
    spec.what = sel.startLine == sel.endLine && (sel.startCol != sel.endCol)
                    ? GetLine(sel.startLine).substr(sel.startCol, sel.endCol - sel.startCol)
                    : GetCurrentWord();
    SearchDialog(*this, spec, false).Run(Hwnd());
    // Focus goes back to the engine after the modal dialog closes.
    SetFocus(engine_);
}

void CodeEdit::RunReplaceDialog()
{
    SearchSpec spec = lastSearch_;
    spec.what = GetCurrentWord();
    SearchDialog(*this, spec, true).Run(Hwnd());
    SetFocus(engine_);
}

void CodeEdit::RunGoToDialog()
{
    // The dialog works in 1-based lines, showing the caret's line plus one. A result below 1 does
    // nothing; any other result is turned back into a 0-based line.
    const int line = GoToDialog::Run(Hwnd(), GetSel(false).endLine + 1, GetLineCount());
    SetFocus(engine_);
    if (line > 0) { GoToLine(line - 1); }
}

// ---- events

bool CodeEdit::Notify(int code) { return events_ && events_->OnNotify(code); }

void CodeEdit::ReportChange()
{
    // textVersion_ counts every change, including changes made while quiet_ is set; the host hears
    // of a change only outside quiet_. changedSinceReport_ makes the next selection report go out
    // even when the caret has not moved.
    changedSinceReport_ = true;
    ++textVersion_;
    if (events_ && !quiet_) { events_->OnChange(); }
}

void CodeEdit::ReportSelChange(bool force)
{
    const sptr_t anchor = Call(SCI_GETANCHOR), caret = Call(SCI_GETCURRENTPOS);
    // Everything is suppressed while quiet_ is set. A non-forced report is also skipped when the
    // text has not changed and the anchor and caret match the last report.
    if (quiet_ || (!force && !changedSinceReport_ && anchor == reportedAnchor_ && caret == reportedCaret_)) {
        return;
    }
    reportedAnchor_ = anchor;
    reportedCaret_ = caret;
    changedSinceReport_ = false;
    // This is cleared before the host's OnSelChange, so a tip the host shows again from inside
    // that callback, through ShowCodeTip, survives, while any other active tip is cancelled.
    tipRequested_ = false;
    // The host's callback can destroy this editor, so the token is checked before this object is
    // used again.
    auto alive = AliveToken();
    if (events_) { events_->OnSelChange(); }
    // A tip that no caret move asked for again is stale.
    if (*alive && !tipRequested_ && Call(SCI_CALLTIPACTIVE)) { Call(SCI_CALLTIPCANCEL); }
}

LRESULT CodeEdit::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_NOTIFY: {
            const auto* note = reinterpret_cast<const SCNotification*>(lParam);
            // Only the engine's own notifications are handled.
            if (note->nmhdr.hwndFrom == engine_) { OnEngineNotify(*note); }
            return 0;
        }
        case WM_SIZE:
            // The engine always fills the outer window's client area.
            if (engine_) { MoveWindow(engine_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); }
            return 0;
        case WM_SETFOCUS:
            if (engine_) { SetFocus(engine_); }
            return 0;
        case WM_COMMAND:
            return 0;  // the engine's focus notices
    }
    return Window::OnMessage(msg, wParam, lParam);
}

void CodeEdit::OnEngineNotify(const SCNotification& note)
{
    switch (note.nmhdr.code) {
        case SCN_STYLENEEDED:
            StyleNeeded(note.position);
            break;
        case SCN_MODIFIED:
            // The event mask limits SCN_MODIFIED to inserts and deletes; the check keeps other
            // kinds out.
            if (note.modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) { ReportChange(); }
            break;
        case SCN_UPDATEUI:
            // Not forced, so the host hears of it only when the text changed or the anchor or
            // caret moved.
            ReportSelChange(false);
            break;
        case SCN_AUTOCSELECTION:
            // A double-click: the host commits, the engine inserts nothing.
            list_.Close();
            CommitCodeList();
            break;
        case SCN_AUTOCCANCELLED:
            // A cancel caused by the editor closing the list itself is not passed on; other
            // cancels reach the host.
            if (!list_.IsClosing() && events_) { events_->OnCodeListCancel(list_); }
            if (hoverTip_) { ShowWindow(hoverTip_, SW_HIDE); }
            break;
        case SCN_AUTOCSELECTIONCHANGE:
            // The hover tip follows the list's highlighted item.
            ShowHoverTip();
            break;
        case SCN_FOCUSOUT:
            if (hoverTip_) { ShowWindow(hoverTip_, SW_HIDE); }
            // Losing focus hides both the hover tip and the call tip.
            Call(SCI_CALLTIPCANCEL);
            break;
    }
}

// ---- keys and mouse

void CodeEdit::SubclassBefore(bool& handled, LRESULT& ret, HWND, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto alive = AliveToken();
    switch (msg) {
        case WM_KEYDOWN:
            // The host sees the key before the engine does. If the host closed the editor, the key
            // goes no further.
            if (events_) { events_->OnKeyDown(static_cast<int>(wParam), ShiftMask()); }
            if (!*alive) { break; }
            handled = OnKeyDownMsg(wParam);
            if (!handled) {
                handled = true;
                ret = subclasser_.CallOrigWndProc(msg, wParam, lParam);
            }
            if (*alive) { ReportSelChange(false); }
            break;
        case WM_KEYUP:
            handled = true;
            // Key releases go to the engine first and to the host afterwards.
            ret = subclasser_.CallOrigWndProc(msg, wParam, lParam);
            if (events_) { events_->OnKeyUp(static_cast<int>(wParam), ShiftMask()); }
            break;
        case WM_CHAR:
            handled = true;
            // The character of the Enter or Tab that committed the list is swallowed once.
            if (skipChar_ && wParam == skipChar_) {
                skipChar_ = 0;
                break;
            }
            // A host that returns true consumes the character, and the engine never sees it.
            if (events_ && events_->OnKeyPress(static_cast<int>(wParam), ShiftMask())) { break; }
            if (!*alive) { break; }
            if (!OnCharMsg(wParam)) { ret = subclasser_.CallOrigWndProc(msg, wParam, lParam); }
            if (*alive) { ReportSelChange(false); }
            break;
        case WM_CONTEXTMENU:
            // The engine's context menu is suppressed.
            handled = true;
            break;
        default:
            OnMouseMsg(msg, wParam, lParam, handled, ret);
            break;
    }
}

// Keys the layer handles itself; true when the engine must not see the key.
bool CodeEdit::OnKeyDownMsg(WPARAM vk)
{
    const int shift = ShiftMask();
    // ctrl means Ctrl alone (mask 2), so Ctrl+Shift+F is not taken as Find.
    const bool ctrl = shift == 2;
    // The skip is reset on every key press, so only the character that directly follows the
    // committing key is swallowed.
    skipChar_ = 0;
    if (list_.IsOpen() && (vk == VK_RETURN || vk == VK_TAB) && shift == 0) {
        // The key's character that follows is consumed with it.
        skipChar_ = vk == VK_RETURN ? '\r' : '\t';
        CommitCodeList();
        return true;
    }
    if (ctrl) {
        switch (vk) {
            case 'F':
                ExecuteCmd(kCmdFind);
                return true;
            case 'H':
                ExecuteCmd(kCmdReplace);
                return true;
            case 'G':
                ExecuteCmd(kCmdGoToLine, -1);
                return true;
            case VK_SPACE:
                RequestCodeList();
                return true;
            case 'V':
                // Ctrl+V uses Paste, with its CRLF conversion, rather than the engine's own paste.
                ExecuteCmd(kCmdPaste);
                return true;
        }
    }
    if (vk == VK_F3 && shift == 0) {
        ExecuteCmd(kCmdFindNext);
        return true;
    }
    // Enter and Tab insert through their characters, after OnKeyPress.
    if ((vk == VK_RETURN || vk == VK_TAB) && shift == 0) { return true; }
    // Moving the caret away finishes the word before it, so its keyword spelling is applied first;
    // the engine still moves the caret, because this returns false.
    if (IsNavigationKey(vk) && !list_.IsOpen()) { NormalizeWordBeforeCaret(); }
    return false;
}

// Characters the layer inserts itself; true when the engine must not see it.
bool CodeEdit::OnCharMsg(WPARAM ch)
{
    const int shift = ShiftMask();
    // Mask bits 2 and 4 are Ctrl and Alt.
    if (shift & 6) { return true; }  // Ctrl or Alt held: no text
    if (ch == '\r') {
        InsertNewLine();
        return true;
    }
    if (ch == '\t') {
        // The case fix and the tab form one undo step.
        Call(SCI_BEGINUNDOACTION);
        NormalizeWordBeforeCaret();
        Call(SCI_TAB);
        Call(SCI_ENDUNDOACTION);
        return true;
    }
    // Other control characters are dropped.
    if (ch < 32) { return true; }
    // Word characters reach the engine unchanged and the list stays open while the word grows.
    if (IsWordByte(static_cast<char>(ch))) { return false; }
    // A non-word character ends the word. The list is cancelled, and the case fix and the
    // character itself form one undo step.
    if (list_.IsOpen()) { CancelCodeList(); }
    Call(SCI_BEGINUNDOACTION);
    NormalizeWordBeforeCaret();
    subclasser_.CallOrigWndProc(WM_CHAR, ch, 0);
    Call(SCI_ENDUNDOACTION);
    return true;
}

void CodeEdit::OnMouseMsg(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled, LRESULT& ret)
{
    // The casts through short keep points left of or above the window negative.
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    const int shift = ShiftMask();
    auto alive = AliveToken();
    // Buttons are 1 for left, 2 for right and 4 for middle.
    int button = 0;
    bool down = false;
    switch (msg) {
        case WM_LBUTTONDOWN:
            button = 1;
            down = true;
            break;
        case WM_RBUTTONDOWN:
            button = 2;
            down = true;
            break;
        case WM_MBUTTONDOWN:
            button = 4;
            down = true;
            break;
        case WM_LBUTTONUP:
            button = 1;
            break;
        case WM_RBUTTONUP:
            button = 2;
            break;
        case WM_MBUTTONUP:
            button = 4;
            break;
        case WM_LBUTTONDBLCLK:
            // Double clicks go only to the engine; the host gets no mouse event for them.
            handled = true;
            ret = subclasser_.CallOrigWndProc(msg, wParam, lParam);
            ReportSelChange(false);
            return;
        default:
            return;
    }
    handled = true;
    if (down) {
        // The word is finished before a left click moves the caret away from it.
        if (button == 1) { NormalizeWordBeforeCaret(); }
        if (events_) { events_->OnMouseDown(button, shift, x, y); }
        if (!*alive) { return; }
        // A right click leaves the caret where it is.
        if (button == 2) {
            SetFocus(engine_);
        } else {
            ret = subclasser_.CallOrigWndProc(msg, wParam, lParam);
        }
        if (*alive) { ReportSelChange(false); }
        return;
    }
    // A right button release does not reach the engine either, matching its press.
    if (button != 2) { ret = subclasser_.CallOrigWndProc(msg, wParam, lParam); }
    if (events_) { events_->OnMouseUp(button, shift, x, y); }
    if (*alive) { ReportSelChange(false); }
}

// ---- case and indentation

void CodeEdit::NormalizeWordBeforeCaret()
{
    // Runs only when case normalising is on and the language is case-insensitive. The word runs
    // back from the caret over word bytes, stopping at its line's start.
    if (!normalizeCase_ || !styler_ || styler_->CaseSensitive()) { return; }
    const sptr_t caret = Call(SCI_GETCURRENTPOS);
    const sptr_t lineStart = LineStart(LineOf(caret));
    sptr_t start = caret;
    while (start > lineStart && IsWordByte(static_cast<char>(Call(SCI_GETCHARAT, start - 1)))) { --start; }
    if (start == caret) { return; }
    // Styles the text up to the caret so the word's style is current. Words inside comments and
    // strings are left as typed.
    Call(SCI_COLOURISE, 0, caret);
    const int style = static_cast<int>(Call(SCI_GETSTYLEAT, start));
    if (style == kStyleComment || style == kStyleString) { return; }
    const std::string word = TextRange(start, caret);
    // An empty result means the word is not a keyword.
    const std::string spelling = styler_->KeywordSpelling(word);
    if (spelling.empty() || spelling == word) { return; }
    // The anchor and the caret are set back to the positions they had before the replacement.
    const sptr_t anchor = Call(SCI_GETANCHOR);
    Call(SCI_SETTARGETRANGE, start, caret);
    Call(SCI_REPLACETARGET, spelling.size(), reinterpret_cast<sptr_t>(spelling.data()));
    Call(SCI_SETSEL, anchor, caret);
}

void CodeEdit::InsertNewLine()
{
    Call(SCI_BEGINUNDOACTION);
    NormalizeWordBeforeCaret();
    // The indent comes from the caret's line before the break is inserted. The case fix, the new
    // line and the indent form one undo step, so one Undo removes all three.
    const std::string indent =
        autoIndentMode_ ? LeadingIndent(GetLine(GetSel(false).endLine)) : std::string();
    Call(SCI_NEWLINE);
    if (!indent.empty()) { Call(SCI_ADDTEXT, indent.size(), reinterpret_cast<sptr_t>(indent.data())); }
    Call(SCI_ENDUNDOACTION);
}

// ---- completion list and tips

void CodeEdit::RequestCodeList()
{
    // The list is reset and the host fills it. If the host returns false, nothing is shown.
    list_.Reset();
    if (!events_ || !events_->OnCodeListWanted(list_)) { return; }
    const sptr_t caret = Call(SCI_GETCURRENTPOS);
    sptr_t start = caret;
    while (start > LineStart(LineOf(caret)) &&
           IsWordByte(static_cast<char>(Call(SCI_GETCHARAT, start - 1)))) {
        --start;
    }
    // Show gets the length of the word before the caret: with "pri" typed before the caret it gets
    // 3.
    list_.Show(static_cast<int>(caret - start));
}

void CodeEdit::CommitCodeList()
{
    auto alive = AliveToken();
    // The host inserts the chosen item. The list is closed afterwards only if the host left it
    // open and the editor still exists.
    if (events_) { events_->OnCodeListCommit(list_); }
    if (*alive && list_.IsOpen()) { list_.Close(); }
    if (*alive && hoverTip_) { ShowWindow(hoverTip_, SW_HIDE); }
}

void CodeEdit::CancelCodeList()
{
    if (events_) { events_->OnCodeListCancel(list_); }
    list_.Close();
    if (hoverTip_) { ShowWindow(hoverTip_, SW_HIDE); }
}

void CodeEdit::ShowHoverTip()
{
    // The popup is created on first use, owned by the engine and never activated. Empty text hides
    // it.
    const std::string text = events_ ? events_->OnCodeListHover(list_) : std::string();
    if (!hoverTip_) {
        hoverTip_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "STATIC", "",
                                    WS_POPUP | WS_BORDER | SS_LEFT, 0, 0, 0, 0, engine_, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        SendMessageA(hoverTip_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    }
    if (text.empty()) {
        ShowWindow(hoverTip_, SW_HIDE);
        return;
    }
    // Beside the caret line's list: right of the caret by the list's width.
    const sptr_t caret = Call(SCI_GETCURRENTPOS);
    POINT at{static_cast<LONG>(Call(SCI_POINTXFROMPOSITION, 0, caret)) + 260,
             static_cast<LONG>(Call(SCI_POINTYFROMPOSITION, 0, caret) + Call(SCI_TEXTHEIGHT, 0))};
    ClientToScreen(engine_, &at);
    HDC dc = GetDC(hoverTip_);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hoverTip_, dc);
    SetWindowTextA(hoverTip_, text.c_str());
    // The popup is sized to the text's extent plus 8 by 4 pixels of padding.
    SetWindowPos(hoverTip_, HWND_TOPMOST, at.x, at.y, size.cx + 8, size.cy + 4,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CodeEdit::ShowCodeTip()
{
    // Set first, so that a selection report raised during the host's callbacks keeps the tip.
    tipRequested_ = true;
    auto alive = AliveToken();
    const int kind = events_ ? events_->OnCodeTipWanted() : 0;
    if (!*alive) { return; }
    // Only the host's answer of 4 goes on to build a tip; any other answer cancels the tip that is
    // showing.
    if (kind != 4) {
        Call(SCI_CALLTIPCANCEL);
        return;
    }
    tip_.Begin();
    if (events_) { events_->OnCodeTipSetup(tip_); }
    if (!*alive) { return; }
    // A tip the host closed, or one with no text, cancels the tip that is showing.
    if (tip_.Closed() || tip_.Text().empty()) {
        Call(SCI_CALLTIPCANCEL);
        return;
    }
    if (!tip_.FontName().empty()) {
        Call(SCI_STYLESETFONT, STYLE_CALLTIP, reinterpret_cast<sptr_t>(tip_.FontName().c_str()));
    }
    Call(SCI_CALLTIPSHOW, Call(SCI_GETCURRENTPOS), reinterpret_cast<sptr_t>(tip_.Text().c_str()));
    // The span ArgumentSpan finds for the current argument within the tip's text is highlighted.
    const auto span = ArgumentSpan(tip_.Text(), tip_.Argument());
    Call(SCI_CALLTIPSETHLT, span.first, span.second);
}

}  // namespace kforge
