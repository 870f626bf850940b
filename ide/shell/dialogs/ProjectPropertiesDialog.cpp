/*
 * Shows the modal Project Properties dialog, laid out in twips. It holds configuration and
 * start-up combo boxes, a tree of property pages whose selection fills a property list, a
 * description area for the current row, and a build batch field. OnLoad creates the controls,
 * fills the pages and the start-up list from the host's explorer items, and loads the build batch
 * from the host's values. It sets loading_ meanwhile so that start-up checks stay quiet. Only
 * Accept writes back; Cancel and closing the window leave the values as they were.
 */
#include "ProjectPropertiesDialog.h"

#include "Dialogs.h"
#include "Gdi.h"
#include "PropertyPages.h"
#include "Texts.h"
#include "WindowText.h"

namespace kforge {

namespace {

// The layout is in twips, like the client area of 9270 by 6060 twips.
constexpr int kClientWidth = 9270;
constexpr int kClientHeight = 6060;
// Used as the mask colour when the page tree's image strip is loaded.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);
constexpr DWORD kPageTreeLines = 0x50000000;  // child and visible: no buttons, no lines
// Item data of the [None] row, and the result when nothing is selected; explorer indexes count up
// from 0, so they never equal it.
constexpr LPARAM kNoFile = -1;

const char kUnsavedWarning[] = " File must be saved before select it !    ";
// Pairs of description and pattern, each NUL-ended, for the open dialog's filter.
const char kBatchFilter[] =
    "Executable Files (*.exe, *.com, *.bat)\0*.exe; *.com; *.bat\0All Files (*.*)\0*.*\0";

RECT Twips(int left, int top, int width, int height)
{
    // Each edge is converted on its own, so right is left plus width converted: Twips(120, 600,
    // 2700, 4560) gives edges at 120 and 2820 twips across, 600 and 5160 down.
    return RECT{TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(left + width),
                TwipsToPixelsY(top + height)};
}

void AddComboRow(HWND combo, const std::string& text, LPARAM data)
{
    const LRESULT row = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // A failed add, CB_ERR or CB_ERRSPACE, both negative, gets no item data.
    if (row >= 0) { SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(row), data); }
}

// The item data of the combo box's selected row; kNoFile without one.
LPARAM SelectedData(HWND combo)
{
    const LRESULT row = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return row == CB_ERR ? kNoFile : SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
}

}  // namespace

ProjectPropertiesDialog::ProjectPropertiesDialog(IProjectPropertiesHost& host)
    : ModalDialog(" Project Properties", TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight)),
      host_(host)
{
}

ProjectPropertiesDialog::~ProjectPropertiesDialog()
{
    if (boldFont_) { DeleteObject(boldFont_); }
}

void ProjectPropertiesDialog::OnLoad()
{
    // While this is set, StartupChanged ignores selection changes, so filling the start-up list
    // cannot raise the unsaved-file warning.
    loading_ = true;
    CreateControls();
    LoadPages();
    LoadStartupFiles();
    // Row 0 is Debug.
    SendMessageA(configuration_, CB_SETCURSEL, 0, 0);
    SetWindowTextA(buildBatch_, host_.Values().solutionBuildBatch.c_str());
    loading_ = false;
}

void ProjectPropertiesDialog::OnUnload()
{
    pages_.reset();
    properties_.reset();
}

void ProjectPropertiesDialog::CreateControls()
{
    // Made once for the bold labels; the destructor deletes it.
    if (!boldFont_) { boldFont_ = MakeFont("Tahoma", 8, true, false); }
    constexpr DWORD kCombo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    AddLabel("Configuration:", Twips(120, 165, 1260, 255), -1, false);
    configuration_ = AddControl("COMBOBOX", "", kCombo, Twips(1440, 120, 2040, 2400), kConfigurationId);
    AddComboRow(configuration_, "Debug", 0);
    AddComboRow(configuration_, "Release", 1);
    AddLabel("Startup:", Twips(3660, 165, 660, 255), -1, false);
    startup_ = AddControl("COMBOBOX", "", kCombo, Twips(4380, 120, 4770, 2400), kStartupId);

    pages_ = std::make_unique<Tree>(Hwnd(), kPagesId, Twips(120, 600, 2700, 4560));
    // Picking a page sets the title label to the page's text and replaces the list's rows with
    // that page's rows.
    pages_->onAfterSelChanged = [this](const std::string& text, const std::string& key, int) {
        SetWindowTextA(pageTitle_, text.c_str());
        FillPage(key);
    };
    pageTitle_ = AddLabel("Settings", Twips(2940, 600, 6210, 255), kPageTitleId, true);
    properties_ = std::make_unique<PropList>(Hwnd(), kPropertiesId, Twips(2940, 900, 6210, 2940));
    // A row change copies that row's name and description into the labels below the list.
    properties_->onRowChanged = [this](int row) { ShowRow(row); };
    rowName_ = AddLabel("Description", Twips(2940, 3960, 6210, 255), kRowNameId, true);
    rowDescription_ = AddLabel("", Twips(2940, 4260, 6210, 900), kRowDescriptionId, false);
    AddControl("STATIC", "", SS_ETCHEDHORZ, Twips(120, 5340, 9030, 30), -1);

    AddControl("BUTTON", "OK", WS_TABSTOP | BS_PUSHBUTTON, Twips(5310, 5520, 1200, 375), kOkId);
    AddControl("BUTTON", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, Twips(6630, 5520, 1200, 375), kCancelId);
    AddControl("BUTTON", "Help", WS_TABSTOP | BS_PUSHBUTTON, Twips(7950, 5520, 1200, 375), kHelpId);

    // Below the client area.
    AddControl("EDIT", "Project1", WS_TABSTOP | ES_AUTOHSCROLL, Twips(120, 6435, 1800, 315), kProjectNameId,
               WS_EX_CLIENTEDGE);
    buildBatch_ = AddControl("EDIT", "", WS_TABSTOP | ES_AUTOHSCROLL, Twips(120, 6840, 8400, 315),
                             kBuildBatchId, WS_EX_CLIENTEDGE);
    AddControl("BUTTON", "...", WS_TABSTOP | BS_PUSHBUTTON, Twips(8640, 6840, 510, 315), kBrowseId);
}

HWND ProjectPropertiesDialog::AddLabel(const std::string& text, const RECT& rect, int id, bool bold)
{
    HWND label = AddControl("STATIC", text, SS_LEFT | SS_NOPREFIX, rect, id);
    if (bold) { SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE); }
    return label;
}

void ProjectPropertiesDialog::LoadPages()
{
    HIMAGELIST images = pages_->LoadList("tree1", kMaskColour, -1, 48, 16);
    pages_->DeleteAllItems();
    pages_->SetHImageList(images);
    pages_->SetSingleSel(true);
    pages_->SetLines(kPageTreeLines);
    for (const PropertyPage& page : PropertyPages()) {
        pages_->AddItem(page.parent, 0, page.key, page.text, page.image, page.selectedImage);
        // The first page's rows are filled as soon as its item is added, so the list is not empty
        // before any selection change.
        if (page.key == kFirstPropertyPage) { FillPage(page.key); }
    }
    pages_->SelectItem(kFirstPropertyPage);
}

// Rows start from scratch: whatever the user typed into the last page's
// rows is gone.
void ProjectPropertiesDialog::FillPage(const std::string& pageKey)
{
    properties_->Clear();
    const std::vector<PageRow>& rows = PropertyPageRows(pageKey);
    for (const PageRow& row : rows) {
        properties_->AddRow(row.name, row.kind);
        // The row just added is the last one; if the list gives back no row, it gets no
        // description.
        if (PropRow* added = properties_->Row(properties_->RowCount() - 1)) {
            added->SetDescription(row.description);
        }
    }
    // Values go in a second pass, once every row of the page exists, matched to the rows by index.
    for (size_t i = 0; i < rows.size(); ++i) {
        PropRow* added = properties_->Row(static_cast<int>(i));
        if (!added) { continue; }
        for (const std::string& value : rows[i].values) { added->Values().Add(value); }
    }
}

void ProjectPropertiesDialog::LoadStartupFiles()
{
    SendMessageA(startup_, CB_RESETCONTENT, 0, 0);
    // Row 0 is [None]; the file rows follow in explorer order, since the combo is not sorted.
    AddComboRow(startup_, "[None]", kNoFile);
    int selected = 0;
    int row = 0;
    const int count = host_.ExplorerItemCount();
    for (int i = 0; i < count; ++i) {
        const TreeNode item = host_.ExplorerItemNode(i);
        if (!StartsWith(item.key, "file")) { continue; }
        // Item data is the explorer index, not the combo row, because other items are skipped: a
        // file at explorer item 3 may be combo row 1.
        AddComboRow(startup_, item.text, i);
        ++row;
        // The row whose tag equals the stored start-up becomes selected; with no match, [None]
        // stays selected.
        if (item.tag == host_.Values().solutionStartup) { selected = row; }
    }
    SendMessageA(startup_, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void ProjectPropertiesDialog::ShowRow(int row)
{
    // A change can come before the list exists or for a row it does not have; either way the
    // labels stay as they are.
    const PropRow* current = properties_ ? properties_->Row(row) : nullptr;
    if (!current) { return; }
    SetWindowTextA(rowName_, current->Name().c_str());
    SetWindowTextA(rowDescription_, current->Description().c_str());
}

// A file never saved has no path to start: it cannot be the start-up file.
void ProjectPropertiesDialog::StartupChanged()
{
    if (loading_) { return; }
    const LPARAM index = SelectedData(startup_);
    if (index == kNoFile) { return; }
    const TreeNode item = host_.ExplorerItemNode(static_cast<int>(index));
    // A file item with an empty tag has never been saved; the selection is cleared, so Accept
    // would store an empty start-up.
    if (StartsWith(item.key, "file") && item.tag.empty()) {
        ShowMessage(Hwnd(), kUnsavedWarning, "Warning !", MB_ICONHAND);
        SendMessageA(startup_, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void ProjectPropertiesDialog::BrowseBuildBatch()
{
    const std::string path =
        ShowOpen(Hwnd(), std::string(kBatchFilter, sizeof kBatchFilter - 1), "Open File ...", OFN_EXPLORER);
    // An empty or blank result leaves the field unchanged.
    if (!Trim(path).empty()) { SetWindowTextA(buildBatch_, path.c_str()); }
}

void ProjectPropertiesDialog::Accept()
{
    ShellValues& values = host_.Values();
    values.solutionBuildBatch = Trim(WindowText(buildBatch_));
    // Explorer item 0 takes the solution name from the values.
    host_.RenameExplorerItem(0, values.solutionName);
    const LPARAM index = SelectedData(startup_);
    // No selection, or the [None] row, stores an empty start-up; otherwise the chosen explorer
    // item's tag is stored.
    values.solutionStartup =
        index == kNoFile ? "" : host_.ExplorerItemNode(static_cast<int>(index)).tag;
    EndModal(IDOK);
}

// IDOK and IDCANCEL, which Enter and Escape send, do nothing here.
void ProjectPropertiesDialog::OnCommand(int id, int notifyCode, HWND)
{
    if (id == kStartupId && notifyCode == CBN_SELCHANGE) {
        StartupChanged();
    } else if (id == kBrowseId && notifyCode == BN_CLICKED) {
        BrowseBuildBatch();
    } else if (id == kOkId && notifyCode == BN_CLICKED) {
        Accept();
    } else if (id == kCancelId && notifyCode == BN_CLICKED) {
        EndModal(IDCANCEL);
    }
}

// Closing the window cancels, just like the Cancel button.
void ProjectPropertiesDialog::OnClose() { EndModal(IDCANCEL); }

}  // namespace kforge
