/*
 * Maps each command key of the docking host to an action held in a table of closures, built once
 * in the constructor, that capture this. Dispatch runs the action of the first entry whose key
 * matches. Run and RunWithTool bind plain member functions, while the other factories bake their
 * argument into the closure: templates, saving, edit commands, toggles, neighbours and builds.
 * Each action returns Flow: Refresh lets Dispatch refresh the main window's command state, and
 * Ended skips that. The IDE is reached only through the main window and the two host adapters the
 * dispatcher owns.
 */
#include "CommandDispatcher.h"

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>

#include "AppPath.h"
#include "CodeEdit.h"
#include "Dialogs.h"
#include "DockKeys.h"
#include "FileExists.h"
#include "IDocument.h"
#include "MainWindow.h"
#include "NewProjectDialog.h"
#include "NowText.h"
#include "ProcessStart.h"
#include "ProjectPropertiesDialog.h"
#include "Registry.h"
#include "RunDialog.h"
#include "SettingsDialog.h"
#include "SolutionFile.h"
#include "SourceTemplates.h"
#include "Texts.h"

namespace kforge {

namespace {

constexpr const char* kDefaultTitle = "Kiln Forge";
constexpr const char* kSupportAddress = "mailto:support@kilnforge.example";
constexpr const char* kHelpCollections =
    "SOFTWARE\\Microsoft\\HTML Help Collections\\Developer Collections\\0x0409";
// Text and pattern pairs separated by embedded NULs; Open Project copies it without the array's
// own terminator by taking sizeof minus one.
const char kProjectFilter[] = "Kiln Files (*.ksl)\0*.ksl\0All Files (*.*)\0*.*";
constexpr int kGoToArgument = -1;  // Go To's second argument

}  // namespace

// Members initialise in declaration order, so both hosts exist before MakeTable builds closures
// that use them; since the closures capture this, the dispatcher must not be copied or moved once
// built.
CommandDispatcher::CommandDispatcher(MainWindow& main)
    : main_(main), newProjectHost_(main), buildHost_(main), table_(MakeTable())
{
}

CommandDispatcher::~CommandDispatcher() = default;

// Several keys share one action: the three open keys all run Open with the clicked tool, and
// kToolRes maps to Nothing, so it only refreshes.
std::vector<CommandDispatcher::Entry> CommandDispatcher::MakeTable()
{
    using D = CommandDispatcher;
    return {
        {keys::kFileProject, Run(&D::NewProject)},
        {keys::kFileFile, NewFromTemplate(Template::Application, false)},
        {keys::kProjectNew, NewFromTemplate(Template::Application, true)},
        {keys::kFileLib, NewFromTemplate(Template::Library, false)},
        {keys::kProjectSave, Run(&D::SaveProject)},
        {keys::kFileOpen, RunWithTool(&D::Open)},
        {keys::kFileOpen2, RunWithTool(&D::Open)},
        {keys::kProjectFile, RunWithTool(&D::Open)},
        {keys::kProjectRemove, Run(&D::RemoveFromProject)},
        {keys::kProjectOpen, RunWithTool(&D::OpenProject)},
        {keys::kFileSave, Save(false)},
        {keys::kFileSaveAs, Save(true)},
        {keys::kFileSaveAll, Run(&D::SaveAll)},
        {keys::kFilePrint, Run(&D::Print)},
        {keys::kFilePage, Run(&D::PageSetup)},
        {keys::kFileMruList, RunWithTool(&D::OpenRecent)},
        {keys::kProjectList, RunWithTool(&D::OpenRecent)},
        {keys::kFileExit, Run(&D::Exit)},
        {keys::kEditUndo, Edit(CodeEdit::kCmdUndo)},
        {keys::kEditRedo, Edit(CodeEdit::kCmdRedo)},
        {keys::kEditCut, Edit(CodeEdit::kCmdCut)},
        {keys::kEditCopy, Edit(CodeEdit::kCmdCopy)},
        {keys::kEditPaste, Edit(CodeEdit::kCmdPaste)},
        {keys::kEditDelete, Edit(CodeEdit::kCmdDelete)},
        {keys::kEditFind, Edit(CodeEdit::kCmdFind)},
        {keys::kEditNext, Edit(CodeEdit::kCmdFindNext)},
        {keys::kEditReplace, Edit(CodeEdit::kCmdReplace)},
        {keys::kEditGoTo, Run(&D::GoTo)},
        {keys::kEditSelAll, Edit(CodeEdit::kCmdSelectAll)},
        {keys::kViewOutput, TogglePane(keys::kOutputPane)},
        {keys::kViewProject, TogglePane(keys::kProjectPane)},
        {keys::kViewHelp, TogglePane(keys::kHelpPane)},
        {keys::kViewTask, TogglePane(keys::kTaskPane)},
        {keys::kViewStatus, ToggleBar(keys::kStatusBar)},
        {keys::kViewToolbar, ToggleBar(keys::kStandardBar)},
        {keys::kViewPrevious, ActivateNeighbour(-1)},
        {keys::kViewNext, ActivateNeighbour(1)},
        {keys::kProjectOptions, Run(&D::ProjectOptions)},
        {keys::kBuildBuild, Build(BuildBuild)},
        {keys::kBuildAll, Build(BuildAll)},
        {keys::kBuildExecute, Build(BuildExecute)},
        {keys::kBuildClean, Build(BuildClean)},
        {keys::kToolReg, Run(&D::RegistryEditor)},
        {keys::kToolRun, Run(&D::RunDialog)},
        {keys::kToolRes, Run(&D::Nothing)},
        {keys::kToolCmd, Run(&D::CommandPrompt)},
        {keys::kToolSettings, Run(&D::Settings)},
        {keys::kHelpSupport, Run(&D::Support)},
        {keys::kHelpIndex, Run(&D::HelpIndex)},
        {keys::kHelpApi, Run(&D::PlatformHelp)},
    };
}

// Fits a member that needs no tool into the Action signature by ignoring the tool argument.
CommandDispatcher::Action CommandDispatcher::Run(Flow (CommandDispatcher::*action)())
{
    return [this, action](Tool&) { return (this->*action)(); };
}

CommandDispatcher::Action CommandDispatcher::RunWithTool(Flow (CommandDispatcher::*action)(Tool&))
{
    return [this, action](Tool& tool) { return (this->*action)(tool); };
}

void CommandDispatcher::Dispatch(Tool& tool)
{
    const std::string key = tool.Key();
    for (const Entry& entry : table_) {
        if (key != entry.key) { continue; }
        // The break stops at the first match, so a key listed twice would only ever run its first
        // entry.
        if (entry.action(tool) == Flow::Ended) { return; }
        break;
    }
    main_.UpdateUI(false);
}

// ---- files and the solution

CommandDispatcher::Flow CommandDispatcher::NewProject()
{
    // Modal: it returns only after the dialog closes, with newProjectHost_ as the dialog's view of
    // the IDE.
    NewProjectDialog dialog(newProjectHost_);
    dialog.ShowModal(main_.Hwnd());
    return Flow::Refresh;
}

CommandDispatcher::Action CommandDispatcher::NewFromTemplate(Template source, bool addToProject)
{
    return [this, source, addToProject](Tool&) {
        // A blank editor is created first; the template text and the key then go to whatever
        // window is active afterwards, and nothing more happens if that is not an editor.
        const std::string name = std::to_string(main_.NewDocument(""));
        std::shared_ptr<DocWindow> active = main_.Dock().ActiveWindow();
        CodeEdit* editor = main_.ActiveEditor();
        if (!active || !editor) { return Flow::Refresh; }
        // The chosen template is filled with the current time text from NowText.
        editor->SetText(source == Template::Library ? LibrarySource(NowText()) : ApplicationSource(NowText()));
        main_.UpdateUI(false);
        const std::string key = main_.DocumentKeyFor(name);
        active->SetKey(key);
        // Only the Project New entry adds the new key to the Project Explorer, as a blank item.
        if (addToProject && main_.Explorer()) { main_.Explorer()->AddBlankItem(key); }
        return Flow::Refresh;
    };
}

CommandDispatcher::Flow CommandDispatcher::SaveProject()
{
    main_.SaveProject();
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::Open(Tool& tool)
{
    main_.OpenFile(&tool, std::string());
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::RemoveFromProject()
{
    if (main_.Explorer()) { main_.Explorer()->RemoveCurrentFileItem(); }
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::OpenProject(Tool& tool)
{
    // The solution filter replaces the default open filter for this command only.
    main_.OpenFile(&tool, std::string(kProjectFilter, sizeof kProjectFilter - 1));
    return Flow::Refresh;
}

CommandDispatcher::Action CommandDispatcher::Save(bool saveAs)
{
    return [this, saveAs](Tool&) {
        main_.SaveFile(saveAs);
        return Flow::Refresh;
    };
}

// Each file document is saved as the "FileSave" command saves it, in turn,
// up to a save that fails; the document that was active is active again at
// the end.
CommandDispatcher::Flow CommandDispatcher::SaveAll()
{
    // This is the active window's index rather than its id, which is what Item takes at the end to
    // bring that window back.
    const int activeIndex = main_.GetActiveDocumentId();
    bool saved = true;
    for (const std::shared_ptr<DocWindow>& window : main_.Dock().Windows().Snapshot()) {
        // Panes, windows without a form and the window at index 0 are skipped; a Start Page found
        // by its caption gets its key back before the file-key test.
        if (window->IsPane() || !window->Form() || window->Index() == 0) { continue; }
        if (window->Caption() == keys::kStartPageCaption) { window->SetKey(keys::kStartPageKey); }
        if (IsFileItemKey(window->Key())) {
            // Each file is activated first because SaveFile works on the active window; a save
            // that returns false stops the loop and skips the solution save.
            window->Activate();
            saved = main_.SaveFile(false);
            if (!saved) { break; }
        }
    }
    if (saved) { main_.SaveProject(); }
    // Nothing is reactivated when Item yields no window for the saved index.
    if (std::shared_ptr<DocWindow> previous = main_.Dock().Windows().Item(activeIndex)) {
        previous->Activate();
    }
    return Flow::Refresh;
}

// The system's default printer, without a dialog; nothing prints when
// there is none.
CommandDispatcher::Flow CommandDispatcher::Print()
{
    CodeEdit* editor = main_.ActiveEditor();
    if (!editor) { return Flow::Refresh; }
    PRINTDLGA print{};
    print.lStructSize = sizeof print;
    print.hwndOwner = main_.Hwnd();
    // PD_RETURNDEFAULT returns the default printer's settings without showing the dialog, and
    // PD_RETURNDC asks for a device context to print on.
    print.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (PrintDlgA(&print) && print.hDC) {
        editor->PrintContents(print.hDC);
        DeleteDC(print.hDC);
    }
    // PrintDlg may allocate these global handles; each non-null one is freed whether or not
    // printing happened.
    if (print.hDevMode) { GlobalFree(print.hDevMode); }
    if (print.hDevNames) { GlobalFree(print.hDevNames); }
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::PageSetup()
{
    ShowMessage(main_.Hwnd(), " Not implemented !", kDefaultTitle, MB_OK);
    return Flow::Refresh;
}

// A listed file that is gone leaves the list; any other opens, and the
// open refreshes the command state itself.
CommandDispatcher::Flow CommandDispatcher::OpenRecent(Tool& tool)
{
    const std::string path = Trim(tool.ClickedEntryText());
    if (!FileExists(path, FileKind::Normal)) {
        tool.RemoveClickedEntry();
        return Flow::Refresh;
    }
    main_.OpenFile(&tool, std::string(), path);
    return Flow::Ended;
}

CommandDispatcher::Flow CommandDispatcher::Exit()
{
    // Posted rather than sent, so the close request runs after this command returns, through the
    // main window's WM_CLOSE handling.
    PostMessageA(main_.Hwnd(), WM_CLOSE, 0, 0);
    return Flow::Refresh;
}

// ---- editing and the view

CommandDispatcher::Action CommandDispatcher::Edit(int commandId)
{
    return [this, commandId](Tool&) {
        if (CodeEdit* editor = main_.ActiveEditor()) { editor->ExecuteCmd(commandId); }
        return Flow::Refresh;
    };
}

CommandDispatcher::Flow CommandDispatcher::GoTo()
{
    if (CodeEdit* editor = main_.ActiveEditor()) { editor->ExecuteCmd(CodeEdit::kCmdGoToLine, kGoToArgument); }
    return Flow::Refresh;
}

CommandDispatcher::Action CommandDispatcher::TogglePane(const char* pane)
{
    return [this, pane](Tool&) {
        // Flips the pane's own visibility; a key the dock does not know is ignored.
        if (Pane* found = main_.Dock().Panes(pane)) { found->SetVisible(!found->Visible()); }
        return Flow::Refresh;
    };
}

// The tool's check state follows the bar.
CommandDispatcher::Action CommandDispatcher::ToggleBar(const char* bar)
{
    return [this, bar](Tool& tool) {
        CommandBar* found = main_.Dock().CommandBars(bar);
        if (!found) { return Flow::Refresh; }
        found->SetVisible(!found->Visible());
        // State 1 checks the tool and 0 unchecks it; the state is read back from the bar after the
        // flip, so the check shows what the bar really did.
        tool.SetState(found->Visible() ? 1 : 0);
        return Flow::Refresh;
    };
}

CommandDispatcher::Action CommandDispatcher::ActivateNeighbour(int step)
{
    return [this, step](Tool&) {
        // Previous is step -1 and Next is +1 from the active window's index; when Item yields no
        // window at that index nothing changes.
        if (std::shared_ptr<DocWindow> window = main_.Dock().Windows().Item(main_.GetActiveDocumentId() + step)) {
            window->Activate();
        }
        return Flow::Refresh;
    };
}

CommandDispatcher::Flow CommandDispatcher::ProjectOptions()
{
    ProjectPropertiesDialog dialog(main_);
    dialog.ShowModal(main_.Hwnd());
    return Flow::Refresh;
}

CommandDispatcher::Action CommandDispatcher::Build(BuildCommand command)
{
    return [this, command](Tool&) {
        // Only a build that ends early skips the refresh; every other outcome refreshes the
        // command state.
        return RunBuildCommand(buildHost_, command) == BuildOutcome::EndedEarly ? Flow::Ended : Flow::Refresh;
    };
}

// ---- tools and help

CommandDispatcher::Flow CommandDispatcher::RegistryEditor()
{
    StartProcess("regedit.exe", SW_SHOWNORMAL);
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::RunDialog()
{
    ShowRunDialog();
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::Nothing() { return Flow::Refresh; }

CommandDispatcher::Flow CommandDispatcher::CommandPrompt()
{
    // If starting cmd.exe returns 0, a second program name, command, is tried.
    if (StartProcess("cmd.exe", SW_SHOWNORMAL) == 0) { StartProcess("command", SW_SHOWNORMAL); }
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::Settings()
{
    SettingsDialog dialog(main_.Values());
    dialog.ShowModal(main_.Hwnd());
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::Support()
{
    ShellExecuteA(main_.Hwnd(), "open", kSupportAddress, "", "", SW_SHOW);
    return Flow::Refresh;
}

CommandDispatcher::Flow CommandDispatcher::HelpIndex()
{
    // The help file is looked for in the program's folder from AppPath.
    ShellExecuteA(main_.Hwnd(), "open", (AppPath() + "\\kiln.chm").c_str(), "", "", SW_SHOW);
    return Flow::Refresh;
}

// The first collection of the platform help, in the help viewer.
CommandDispatcher::Flow CommandDispatcher::PlatformHelp()
{
    // EnumRegKeys yields one subkey name of the collections key, whose Filename value is
    // lower-cased and handed to hh.exe minimised; an empty lookup still starts hh.exe with no
    // file.
    const std::string collection = EnumRegKeys(HKEY_LOCAL_MACHINE, kHelpCollections);
    const std::string file = LowerCase(
        GetRegValue(HKEY_LOCAL_MACHINE, std::string(kHelpCollections) + "\\" + collection, "Filename"));
    StartProcess("hh.exe " + file, SW_SHOWMINIMIZED);
    return Flow::Refresh;
}

}  // namespace kforge
