/*
 * Builds and runs the docking host that fills a frame's client area under its menu bar, laying out
 * the tool bar, the status strip, the three pane sides with their splitters and a tabbed centre of
 * documents. Tools come from the ToolTable, and every change to a tool is pushed into both the
 * menus and the tool bar. Menu, accelerator, button and popup commands all funnel through
 * RunCommandId to IDockEvents. The constructor builds tools, panes and bars; Create then makes the
 * windows and subclasses the frame, and Relayout does nothing until SetLayoutReady(true).
 * Documents enter and leave through DocWindow and DocWindows, and each closing path is guarded
 * against handlers that close documents or destroy the host.
 */
#include "DockHost.h"

#include <algorithm>

#include "DockKeys.h"
#include "IDocument.h"

namespace kforge {

namespace {

static_assert(kKeyF4 == VK_F4 && kKeyF5 == VK_F5, "the tool table's shortcuts name Win32's key codes");

constexpr int kSplitter = 6;  // a raised bar between a side and the centre
// Least size of a shown side, and least room a side must leave to the centre along its axis; when
// the frame is too small for both, Clamp lets kMinSide win.
constexpr int kMinSide = 40;
constexpr int kMinCentre = 80;

struct PaneSpec {
    const char* key;
    const char* caption;
    DockSide side;
};

// In their default tab order: Project Explorer and Help right, Output and
// Task List bottom.
constexpr PaneSpec kPanes[] = {{keys::kOutputPane, "Output", DockSide::Bottom},
                               {keys::kProjectPane, "Project Explorer", DockSide::Right},
                               {keys::kHelpPane, "Help", DockSide::Right},
                               {keys::kTaskPane, "Task List", DockSide::Bottom}};

// Left, right, bottom. The bottom side shows ten lines of the Output pane
// under its caption, view selector and pane tabs.
constexpr std::array<int, kDockSideCount> kDefaultSideSize = {200, 230, 250};
// Tools whose entry lists go into the saved layout; ApplyLayout ignores lists stored under any
// other key.
const char* const kMruTools[] = {keys::kFileMruList, keys::kProjectList};
// Each of these tools shows the CommandMenus popup of the same key from its onShowPopup.
const char* const kPopupTools[] = {keys::kEditPopup, keys::kProjectTreePopup};

// The upper bound is raised to low first, so an inverted range yields low: Clamp(300, 40, 20) is
// 40, while Clamp(300, 40, 150) is 150.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

}  // namespace

// The tools must exist before the bars, because ShowBarStates looks up the view tools by key.
DockHost::DockHost() : docTabs_(true), sideSize_(kDefaultSideSize), windows_(*this)
{
    CreateTools();
    CreatePanes();
    for (const char* key : {keys::kStatusBar, keys::kStandardBar}) {
        auto bar = std::make_unique<CommandBar>(key);
        // Showing or hiding a bar changes the room left for sides and centre, so every change lays
        // the host out again.
        bar->onChanged = [this] { Relayout(); };
        bars_[key] = std::move(bar);
    }
    ShowBarStates();
}

DockHost::~DockHost()
{
    // Detaches the documents that may outlive the host, so they no longer reach back into it.
    for (const auto& window : windows_.windows_) { window->host_ = nullptr; }
    frameSubclass_.UnSubclass();
    // The menu is destroyed only while the frame still exists and still carries the bar set in
    // Create; once it is taken off the frame, nothing else would free it.
    if (bar_ && IsWindow(frame_) && GetMenu(frame_) == bar_) {
        SetMenu(frame_, nullptr);
        DestroyMenu(bar_);
    }
}

void DockHost::ShowBarStates()
{
    // A state of 1 shows the view tool checked; this keeps the View menu and the bars in step
    // after the constructor or ApplyLayout.
    Tools(keys::kViewStatus)->SetState(bars_[keys::kStatusBar]->Visible() ? 1 : 0);
    Tools(keys::kViewToolbar)->SetState(bars_[keys::kStandardBar]->Visible() ? 1 : 0);
}

void DockHost::CreateTools()
{
    for (const std::string& key : table_.Keys()) {
        auto tool = std::make_unique<Tool>(key);
        // Every change to a tool is pushed at once into its menu items and its tool bar button.
        tool->onChanged = [this](Tool& changed) { ApplyTool(changed); };
        tools_.push_back(std::move(tool));
    }
    for (const char* key : kPopupTools) {
        Tools(key)->onShowPopup = [this, key] { ShowPopup(key); };
    }
    // The build page tool reads its text from the tool bar's combo box, so no copy of that text is
    // kept.
    Tools(keys::kBuildPage)->onReadText = [this] { return toolBar_.ComboText(); };
}

void DockHost::CreatePanes()
{
    for (const PaneSpec& spec : kPanes) {
        auto pane = std::make_unique<Pane>(spec.key, spec.caption, spec.side);
        pane->onVisibleChanged = [this](Pane& changed) { OnPaneShown(changed); };
        pane->onHostedChanged = [this](Pane&) {
            RefreshSides();
            Relayout();
        };
        panes_.push_back(std::move(pane));
    }
    // Each side starts with the first of its panes in kPanes order in front, so Bottom gets Output
    // and Right gets Project Explorer; Left stays empty because no pane starts there.
    for (const auto& pane : panes_) {
        std::string& current = sideCurrent_[static_cast<int>(pane->Side())];
        if (current.empty()) { current = pane->Key(); }
    }
}

bool DockHost::Create(HWND frame, IDockEvents* events)
{
    frame_ = frame;
    events_ = events;
    RECT client{};
    GetClientRect(frame, &client);
    WindowSpec spec;
    spec.className = "KDockHost";
    spec.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    spec.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    spec.rect = client;
    spec.parent = frame;
    // The child windows are made before the menus, because CreateChildren builds the tool bar
    // buttons from the same command ids.
    if (!Window::Create(spec) || !CreateChildren()) { return false; }
    if (!menus_.Build(
            [this](const std::string& key) { return CommandId(key); },
            [this](const std::string& key, std::size_t index) { return EntryCommandId(key, index); }) ||
        !SetMenu(frame, menus_.Bar())) {
        return false;
    }
    // The handle is kept so the destructor can tell whether the frame still carries this bar.
    bar_ = menus_.Bar();
    menus_.ReleaseBar();  // the frame destroys it with itself
    // Brings the new menus and buttons in line with each tool's enabled and checked state.
    for (const auto& tool : tools_) { ApplyTool(*tool); }
    if (!frameSubclass_.Subclass(frame, this)) { return false; }
    // Commands are taken before the frame's own procedure sees them; sizes are handled after, once
    // the frame has its new client area.
    frameSubclass_.AddMsg(WM_COMMAND, Subclasser::kBefore);
    frameSubclass_.AddMsg(WM_SIZE, Subclasser::kAfter);
    FitToFrame();  // the menu bar took its height from the client area
    RefreshSides();
    return true;
}

bool DockHost::CreateChildren()
{
    if (!toolBar_.Create(Hwnd(), [this](const std::string& key) { return CommandId(key); }) ||
        !status_.Create(Hwnd()) || !docTabs_.Create(Hwnd())) {
        return false;
    }
    for (PaneSite& site : sites_) {
        if (!site.Create(Hwnd())) { return false; }
        // Closing a pane tab hides the pane and choosing a tab shows it; both reach OnPaneShown
        // through onVisibleChanged.
        site.onClosePane = [](Pane& pane) { pane.SetVisible(false); };
        site.onSelectPane = [](Pane& pane) { pane.SetVisible(true); };
    }
    docTabs_.onSelect = [this](int index) {
        // The tab index is checked against tabWindows_, which RefreshTabs rebuilds in the strip's
        // order.
        if (index < static_cast<int>(tabWindows_.size())) { tabWindows_[index]->Activate(); }
    };
    docTabs_.onClose = [this](int index) {
        if (index < static_cast<int>(tabWindows_.size())) { RequestClose(*tabWindows_[index], kCloseByUser); }
    };
    for (int side = 0; side < kDockSideCount; ++side) {
        DockSplitter& splitter = splitters_[side];
        if (!splitter.Create(Hwnd(), static_cast<DockSide>(side))) { return false; }
        // Each drag starts from the size stored when it began, so ResizeSide adds the full growth
        // to that size and never to a size the drag has already changed.
        splitter.onDragStart = [this, side] { dragStartSize_ = sideSize_[side]; };
        splitter.onDrag = [this, side](int growth) { ResizeSide(static_cast<DockSide>(side), growth); };
    }
    return true;
}

void DockHost::SetLayoutReady(bool ready)
{
    ready_ = ready;
    if (ready) {
        // Relayout returns early while ready_ is false, so the host is laid out before it is
        // shown.
        Relayout();
        ShowWindow(Hwnd(), SW_SHOW);
    } else {
        ShowWindow(Hwnd(), SW_HIDE);
    }
}

CommandBar* DockHost::CommandBars(const std::string& key)
{
    auto found = bars_.find(key);
    return found == bars_.end() ? nullptr : found->second.get();
}

Tool* DockHost::Tools(const std::string& key)
{
    for (const auto& tool : tools_) {
        if (tool->Key() == key) { return tool.get(); }
    }
    return nullptr;
}

Pane* DockHost::Panes(const std::string& key)
{
    for (const auto& pane : panes_) {
        if (pane->Key() == key) { return pane.get(); }
    }
    return nullptr;
}

std::shared_ptr<DocWindow> DockHost::ActiveWindow() const
{
    for (const auto& window : windows_.windows_) {
        if (window.get() == active_) { return window; }
    }
    return nullptr;
}

// ---- commands

// An entry's id past the end of its list runs nothing.
bool DockHost::RunCommandId(UINT id)
{
    // An id the table does not know returns false, so the caller passes the message on.
    const std::optional<ToolCommand> command = table_.CommandOf(id);
    if (!command) { return false; }
    Tool& tool = *tools_[command->tool];
    // A negative entry is the tool's own command; otherwise the entry must lie within the tool's
    // current list.
    const bool listed = command->entry < 0 || static_cast<std::size_t>(command->entry) < tool.Entries().Count();
    // A disabled tool or an entry past its list still returns true, so the message counts as
    // handled but runs nothing.
    if (tool.Enabled() && listed) { RaiseCommand(tool, command->entry); }
    return true;
}

void DockHost::RaiseCommand(Tool& tool, int entry)
{
    if (!events_) { return; }
    // The clicked entry is set only for the handler's call and put back to -1 afterwards, unless
    // the token reports false, in which case the host is no longer touched.
    auto alive = AliveToken();
    tool.SetClickedEntry(entry);
    events_->OnCommand(tool);
    if (*alive) { tool.SetClickedEntry(-1); }
}

void DockHost::ApplyTool(Tool& tool)
{
    menus_.Apply(tool);
    // The build page tool has no button; its enabled state goes to the combo box instead.
    if (tool.Key() == keys::kBuildPage) {
        toolBar_.EnableCombo(tool.Enabled());
    } else {
        toolBar_.SetButton(CommandId(tool.Key()), tool.Enabled(), tool.State() != 0);
    }
}

void DockHost::ShowPopup(const std::string& key)
{
    HMENU popup = menus_.Popup(key);
    POINT cursor{};
    if (!popup || !GetCursorPos(&cursor)) { return; }
    SetForegroundWindow(frame_);
    // With TPM_RETURNCMD the chosen id is returned instead of being posted, and 0 means the menu
    // was dismissed; the id then runs like a menu item.
    const UINT id = static_cast<UINT>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                     cursor.x, cursor.y, 0, Hwnd(), nullptr));
    if (id != 0) { RunCommandId(id); }
}

bool DockHost::TranslateKey(const MSG& msg)
{
    // Only key presses aimed at the frame or one of its child windows are looked at.
    if (msg.message != WM_KEYDOWN || !frame_ || (msg.hwnd != frame_ && !IsChild(frame_, msg.hwnd))) {
        return false;
    }
    // A negative GetKeyState means the Ctrl key is held down as this message is read.
    const ToolShortcut* shortcut =
        ToolTable::ShortcutOf(static_cast<unsigned>(msg.wParam), GetKeyState(VK_CONTROL) < 0);
    if (!shortcut) { return false; }
    // A shortcut without a tool closes the active document; it is still consumed when no document
    // is active.
    if (!shortcut->tool) {
        if (active_) { RequestClose(*active_, kCloseByUser); }
    } else if (Tool* tool = Tools(shortcut->tool); tool->Enabled()) {
        RaiseCommand(*tool, -1);
    }
    return true;
}

// ---- documents

void DockHost::AdoptDocument(DocWindow& window)
{
    // A document's form becomes a child of the host and stays hidden until ActivateDocument shows
    // it.
    if (window.Form()) {
        AdoptChild(window.Form()->Hwnd(), Hwnd());
        ShowWindow(window.Form()->Hwnd(), SW_HIDE);
    }
}

void DockHost::ActivateDocument(DocWindow& window)
{
    window.visible_ = true;
    // Activating the active document again only refreshes the tabs, because visible_ may have just
    // become true.
    if (active_ == &window) {
        RefreshTabs();
        return;
    }
    if (active_ && active_->Form()) { ShowWindow(active_->Form()->Hwnd(), SW_HIDE); }
    active_ = &window;
    RefreshTabs();
    // The layout runs before the new form shows, so it already has the centre's size when it
    // appears.
    Relayout();
    if (window.Form()) { ShowWindow(window.Form()->Hwnd(), SW_SHOW); }
    if (events_) { events_->OnDocumentActivated(window); }
}

void DockHost::RequestClose(DocWindow& window, int mode)
{
    if (window.state_ != DocWindow::State::Open) { return; }
    // The shared pointer keeps the window alive while the handler runs, even if the handler drops
    // it from the list.
    std::shared_ptr<DocWindow> keep = windows_.Item(window.Index());
    bool cancel = false;
    if (events_) {
        auto alive = AliveToken();
        window.state_ = DocWindow::State::Closing;  // a Close() from the handler waits for the answer
        events_->OnDocumentClosing(window, mode, cancel);
        // The state goes back to Open before RemoveDocument, which returns early for any other
        // state.
        if (!*alive) { return; }
        window.state_ = DocWindow::State::Open;
    }
    if (!cancel) { RemoveDocument(window, mode); }
}

void DockHost::RemoveDocument(DocWindow& window, int mode)
{
    // A second close of the same document, even from within a handler, is dropped here.
    if (window.state_ != DocWindow::State::Open) { return; }
    std::shared_ptr<DocWindow> keep = windows_.Item(window.Index());
    window.state_ = DocWindow::State::Closing;
    const int index = window.Index();
    const bool wasActive = active_ == &window;
    // The removed document's index is read before it leaves the list, because Successor needs it.
    windows_.Remove(window);
    window.visible_ = false;
    if (window.Form()) { ShowWindow(window.Form()->Hwnd(), SW_HIDE); }
    DocWindow* next = nullptr;
    if (wasActive) {
        active_ = nullptr;
        // The successor is chosen now, while the list still matches the index that was read above.
        next = Successor(index);
    }
    RefreshTabs();
    auto alive = AliveToken();
    if (events_) { events_->OnDocumentDestroyed(window, mode); }
    window.state_ = DocWindow::State::Closed;
    window.host_ = nullptr;
    if (!*alive) { return; }
    // The Destroyed handler may have closed or detached the successor; in that case only the
    // layout runs.
    if (next && next->IsOpen() && next->host_) {
        ActivateDocument(*next);
    } else {
        Relayout();
    }
}

DocWindow* DockHost::Successor(int removedIndex) const
{
    // The scan treats removedIndex - 1 as the list position the removed window held.
    const auto& list = windows_.windows_;
    // After the removal the next window sits at the removed one's index.
    for (int i = removedIndex - 1; i < static_cast<int>(list.size()); ++i) {
        if (i >= 0 && list[i]->visible_) { return list[i].get(); }
    }
    for (int i = std::min(removedIndex - 2, static_cast<int>(list.size()) - 1); i >= 0; --i) {
        if (list[i]->visible_) { return list[i].get(); }
    }
    return nullptr;
}

void DockHost::RefreshTabs()
{
    // Only visible documents get tabs; current stays -1 when the active document is hidden or
    // absent.
    tabWindows_.clear();
    std::vector<std::string> captions;
    int current = -1;
    for (const auto& window : windows_.windows_) {
        if (!window->visible_) { continue; }
        if (window.get() == active_) { current = static_cast<int>(tabWindows_.size()); }
        tabWindows_.push_back(window.get());
        captions.push_back(window->Caption());
    }
    docTabs_.SetTabs(captions, current);
}

// ---- panes and layout

bool DockHost::InFront(const Pane& pane) const
{
    const int side = static_cast<int>(pane.Side());
    // A pane in front of its side still counts as hidden while Relayout has that side's site
    // hidden.
    return pane.Visible() && sideCurrent_[side] == pane.Key() && IsWindowVisible(sites_[side].Hwnd());
}

void DockHost::OnPaneShown(Pane& pane)
{
    std::string& current = sideCurrent_[static_cast<int>(pane.Side())];
    if (pane.Visible()) {
        current = pane.Key();
    } else if (current == pane.Key()) {
        current.clear();
    }
    RefreshSides();
    Relayout();
}

void DockHost::RefreshSides()
{
    for (int side = 0; side < kDockSideCount; ++side) {
        std::vector<Pane*> shown;
        int current = -1;
        for (const auto& pane : panes_) {
            if (static_cast<int>(pane->Side()) != side) { continue; }
            if (!pane->Visible()) {
                // A hidden pane's window is moved into its side's site and hidden, so it never
                // shows in another parent.
                if (pane->Hosted()) {
                    AdoptChild(pane->Hosted(), sites_[side].Hwnd());
                    ShowWindow(pane->Hosted(), SW_HIDE);
                }
                continue;
            }
            if (pane->Key() == sideCurrent_[side]) { current = static_cast<int>(shown.size()); }
            shown.push_back(pane.get());
        }
        // When the current key names no shown pane, the first shown pane is put in front and
        // recorded.
        if (current < 0 && !shown.empty()) {
            current = 0;
            sideCurrent_[side] = shown.front()->Key();
        }
        // SetPanes runs only once the site window exists, which is not yet the case when the
        // constructor calls this.
        if (sites_[side].Hwnd()) { sites_[side].SetPanes(shown, current); }
    }
}

bool DockHost::SideInUse(int side) const
{
    return std::any_of(panes_.begin(), panes_.end(), [side](const std::unique_ptr<Pane>& pane) {
        return pane->Visible() && static_cast<int>(pane->Side()) == side;
    });
}

void DockHost::Relayout()
{
    if (!ready_ || !Hwnd()) { return; }
    RECT area{};
    GetClientRect(Hwnd(), &area);
    const int width = area.right;
    const bool toolBarShown = bars_[keys::kStandardBar]->Visible();
    const bool statusShown = bars_[keys::kStatusBar]->Visible();
    ShowWindow(toolBar_.Hwnd(), toolBarShown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(status_.Hwnd(), statusShown ? SW_SHOWNA : SW_HIDE);
    if (toolBarShown) {
        MoveWindow(toolBar_.Hwnd(), 0, 0, width, toolBar_.Height(), TRUE);
        area.top = toolBar_.Height();
    }
    if (statusShown) {
        status_.Place(width, area.bottom);
        area.bottom -= status_.Height();
    }
    std::array<RECT, kDockSideCount> bars{};
    // Bottom is placed first and so spans the full width; Right and then Left share the height
    // above it and its splitter.
    constexpr int order[] = {static_cast<int>(DockSide::Bottom), static_cast<int>(DockSide::Right),
                             static_cast<int>(DockSide::Left)};
    for (int side : order) {
        HWND site = sites_[side].Hwnd();
        if (!SideInUse(side)) {
            ShowWindow(site, SW_HIDE);
            continue;
        }
        RECT rect = area;
        RECT& splitter = bars[side];
        if (side == static_cast<int>(DockSide::Bottom)) {
            // For example, with 600 pixels of height and a size of 250, the bottom site gets 250
            // (the limit is 600 - 80), its top is 350, its splitter covers 344 to 350, and the
            // centre ends at 344.
            const int size = Clamp(sideSize_[side], kMinSide, area.bottom - area.top - kMinCentre);
            rect.top = area.bottom - size;
            splitter = {area.left, rect.top - kSplitter, area.right, rect.top};
            area.bottom = splitter.top;
        } else if (side == static_cast<int>(DockSide::Right)) {
            const int size = Clamp(sideSize_[side], kMinSide, area.right - area.left - kMinCentre);
            rect.left = area.right - size;
            splitter = {rect.left - kSplitter, area.top, rect.left, area.bottom};
            area.right = splitter.left;
        } else {
            const int size = Clamp(sideSize_[side], kMinSide, area.right - area.left - kMinCentre);
            rect.right = area.left + size;
            splitter = {rect.right, area.top, rect.right + kSplitter, area.bottom};
            area.left = splitter.right;
        }
        MoveWindow(site, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        ShowWindow(site, SW_SHOWNA);
    }
    // An unused side keeps an empty rectangle, and that rectangle is passed to its splitter.
    for (int side = 0; side < kDockSideCount; ++side) { splitters_[side].Place(bars[side]); }
    const bool tabs = !tabWindows_.empty();
    MoveWindow(docTabs_.Hwnd(), area.left, area.top, area.right - area.left, TabStrip::PreferredHeight(),
               TRUE);
    ShowWindow(docTabs_.Hwnd(), tabs ? SW_SHOWNA : SW_HIDE);
    documentArea_ = area;
    // The tab strip sits at the top of the centre, and the document area starts below it only
    // while there are tabs.
    if (tabs) { documentArea_.top += TabStrip::PreferredHeight(); }
    if (active_ && active_->Form()) {
        MoveWindow(active_->Form()->Hwnd(), documentArea_.left, documentArea_.top,
                   documentArea_.right - documentArea_.left, documentArea_.bottom - documentArea_.top, TRUE);
    }
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

std::vector<std::uint8_t> DockHost::GetLayout() const
{
    DockLayout layout;
    for (const auto& pane : panes_) { layout.panes.push_back({pane->Key(), pane->Side(), pane->Visible()}); }
    layout.sideSize = sideSize_;
    layout.sideCurrent = sideCurrent_;
    // The map is const here, so at() is used; both bars are created in the constructor.
    layout.statusBarVisible = bars_.at(keys::kStatusBar)->Visible();
    layout.toolBarVisible = bars_.at(keys::kStandardBar)->Visible();
    for (const char* key : kMruTools) {
        for (const auto& tool : tools_) {
            if (tool->Key() == key) { layout.mruLists.push_back({key, tool->Entries().Entries()}); }
        }
    }
    layout.buildPage = toolBar_.ComboText();
    return EncodeDockLayout(layout);
}

void DockHost::SetLayout(const std::vector<std::uint8_t>& bytes)
{
    if (std::optional<DockLayout> layout = DecodeDockLayout(bytes)) { ApplyLayout(*layout); }
}

void DockHost::ApplyLayout(const DockLayout& layout)
{
    // The panes the layout names come first, in its order; the others keep theirs.
    std::vector<std::unique_ptr<Pane>> ordered;
    for (const PanePlacement& placement : layout.panes) {
        // A placement whose key is unknown, or a second placement of the same key, finds no pane
        // and is skipped.
        auto found = std::find_if(
            panes_.begin(), panes_.end(),
            [&placement](const std::unique_ptr<Pane>& pane) { return pane && pane->Key() == placement.key; });
        if (found == panes_.end()) { continue; }
        (*found)->Restore(placement.side, placement.visible);
        ordered.push_back(std::move(*found));
        panes_.erase(found);
    }
    // Panes the layout does not name follow in their previous relative order.
    for (auto& rest : panes_) { ordered.push_back(std::move(rest)); }
    panes_ = std::move(ordered);
    for (int side = 0; side < kDockSideCount; ++side) {
        // A size of zero or less keeps the current size.
        if (layout.sideSize[side] > 0) { sideSize_[side] = layout.sideSize[side]; }
        // The current key is taken as stored; RefreshSides falls back to the first shown pane when
        // it names none.
        sideCurrent_[side] = layout.sideCurrent[side];
    }
    for (const MruLayout& list : layout.mruLists) {
        if (std::find(std::begin(kMruTools), std::end(kMruTools), list.toolKey) == std::end(kMruTools)) {
            continue;
        }
        Tools(list.toolKey)->Entries().Replace(list.entries);
    }
    bars_[keys::kStatusBar]->SetVisible(layout.statusBarVisible);
    bars_[keys::kStandardBar]->SetVisible(layout.toolBarVisible);
    ShowBarStates();
    // An empty build page leaves the combo box's current text.
    if (!layout.buildPage.empty()) { toolBar_.SelectComboText(layout.buildPage); }
    RefreshSides();
    Relayout();
}

// ---- splitters

void DockHost::ResizeSide(DockSide side, int growth)
{
    const int index = static_cast<int>(side);
    // Only the lower limit applies here; Relayout then limits the size to what the centre can
    // spare.
    sideSize_[index] = std::max(kMinSide, dragStartSize_ + growth);
    Relayout();
    // The side keeps the size it shows, so a drag past the limit stores no
    // size that a later drag would first have to undo.
    RECT site{};
    GetWindowRect(sites_[index].Hwnd(), &site);
    sideSize_[index] = side == DockSide::Bottom ? site.bottom - site.top : site.right - site.left;
}

void DockHost::Paint(HDC dc)
{
    // Only the empty centre is painted; an active form covers the document area itself.
    if (!active_ || !active_->Form()) { FillRect(dc, &documentArea_, GetSysColorBrush(COLOR_APPWORKSPACE)); }
}

// ---- messages

LRESULT DockHost::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_SIZE:
            Relayout();
            return 0;
        case WM_PAINT:
            AnswerPaint(Hwnd(), [this](HDC dc) { Paint(dc); });
            return 0;
        case WM_COMMAND:
            // Only messages with no control window or from the tool bar are treated as tool
            // commands; the rest go to the base class.
            if (lParam == 0 || reinterpret_cast<HWND>(lParam) == toolBar_.Hwnd()) {
                if (RunCommandId(LOWORD(wParam))) { return 0; }
            }
            break;
    }
    return Window::OnMessage(msg, wParam, lParam);
}

void DockHost::SubclassBefore(bool& handled, LRESULT& ret, HWND, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Menu items and accelerators come to the frame with no control window.
    if (msg == WM_COMMAND && lParam == 0 && HIWORD(wParam) <= 1 && RunCommandId(LOWORD(wParam))) {
        handled = true;
        ret = 0;
    }
}

void DockHost::SubclassAfter(LRESULT&, HWND, UINT msg, WPARAM, LPARAM)
{
    if (msg == WM_SIZE) { FitToFrame(); }
}

void DockHost::FitToFrame()
{
    RECT client{};
    GetClientRect(frame_, &client);
    // Makes the host cover the frame's whole client area, which begins below the menu bar.
    MoveWindow(Hwnd(), 0, 0, client.right, client.bottom, TRUE);
}

}  // namespace kforge
