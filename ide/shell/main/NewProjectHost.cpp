/*
 * Adapts the New Project dialog's calls onto the main window. Each window call looks up the
 * docking host's DocWindow by Id, document calls go on to the IDocument it holds, and tree and
 * solution calls go to the Project Explorer. No state is kept here beyond the main-window
 * reference, so every call sees the IDE as it is at that moment. Unknown Ids are tolerated
 * everywhere: setters and actions do nothing, and getters return an empty string, false or -1.
 * Calls that reach the Project Explorer do nothing until start-up has made it.
 */
#include "NewProjectHost.h"

#include "CodeEdit.h"
#include "DockKeys.h"
#include "IDocument.h"
#include "MainWindow.h"

namespace kforge {

ShellValues& NewProjectHost::Values() { return main_.Values(); }

std::shared_ptr<DocWindow> NewProjectHost::Window(int id) const { return main_.WindowById(id); }

IDocument* NewProjectHost::Document(int id) const
{
    // A missing window and one without a form both give null, so each document call below covers
    // both cases with one check.
    std::shared_ptr<DocWindow> window = Window(id);
    return window ? window->Form() : nullptr;
}

std::vector<int> NewProjectHost::DocumentWindows()
{
    std::vector<int> ids;
    // Panes and windows without a form are left out, so only document Ids are returned.
    for (const std::shared_ptr<DocWindow>& window : main_.Dock().Windows().Snapshot()) {
        if (!window->IsPane() && window->Form()) { ids.push_back(window->Id()); }
    }
    return ids;
}

int NewProjectHost::ActiveWindow()
{
    // Gives -1 when no window is active.
    std::shared_ptr<DocWindow> active = main_.Dock().ActiveWindow();
    return active ? active->Id() : -1;
}

std::string NewProjectHost::WindowCaption(int window)
{
    std::shared_ptr<DocWindow> found = Window(window);
    return found ? found->Caption() : std::string();
}

void NewProjectHost::SetWindowCaption(int window, const std::string& caption)
{
    if (std::shared_ptr<DocWindow> found = Window(window)) { found->SetCaption(caption); }
}

std::string NewProjectHost::WindowKey(int window)
{
    std::shared_ptr<DocWindow> found = Window(window);
    return found ? found->Key() : std::string();
}

void NewProjectHost::SetWindowKey(int window, const std::string& key)
{
    if (std::shared_ptr<DocWindow> found = Window(window)) { found->SetKey(key); }
}

void NewProjectHost::Activate(int window)
{
    if (std::shared_ptr<DocWindow> found = Window(window)) { found->Activate(); }
}

void NewProjectHost::Close(int window)
{
    if (std::shared_ptr<DocWindow> found = Window(window)) { found->Close(); }
}

bool NewProjectHost::IsEditor(int window)
{
    IDocument* document = Document(window);
    return document && document->IsEditor();
}

std::string NewProjectHost::FileName(int window)
{
    IDocument* document = Document(window);
    return document ? document->FileName() : std::string();
}

void NewProjectHost::SetFileName(int window, const std::string& path)
{
    if (IDocument* document = Document(window)) { document->SetFileName(path); }
}

bool NewProjectHost::DocChanged(int window)
{
    IDocument* document = Document(window);
    return document && document->DocChanged();
}

void NewProjectHost::SetModuleLabel(int window, const std::string& text)
{
    if (IDocument* document = Document(window)) { document->SetModuleLabel(text); }
}

void NewProjectHost::SetEditorText(int window, const std::string& text)
{
    IDocument* document = Document(window);
    // Only a document with an editor takes the text; any other document ignores it.
    if (document && document->Editor()) { document->Editor()->SetText(text); }
}

// A document whose file is written is no longer changed.
bool NewProjectHost::SaveEditorText(int window, const std::string& path)
{
    // False for an unknown Id or a failed write; WriteDocument has already reported the failure,
    // naming the path.
    IDocument* document = Document(window);
    if (!document || !main_.WriteDocument(*document, path)) { return false; }
    document->SetDocChanged(false);
    return true;
}

// The Id that MainWindow::NewDocument returns is not passed on.
void NewProjectHost::NewDocument(const std::string& path) { main_.NewDocument(path); }

// Saves the active document under its own name; only a never-saved document brings up the save
// dialog.
bool NewProjectHost::SaveFile() { return main_.SaveFile(false); }

void NewProjectHost::UpdateUI(bool projectTools) { main_.UpdateUI(projectTools); }

void NewProjectHost::InitializeProject() { main_.InitializeProject(); }

void NewProjectHost::AddMruItem(const std::string& listKey, const std::string& text)
{
    main_.AddMruItem(listKey, text);
}

bool NewProjectHost::CheckFile(const std::string& path)
{
    // False while the Project Explorer does not exist yet, the same answer as for a file it does
    // not list.
    return main_.Explorer() && main_.Explorer()->CheckFile(path);
}

void NewProjectHost::SaveSolution(const std::string& path)
{
    // ProjectExplorer::SaveSolution reports a failed write itself; its result is not passed on.
    if (main_.Explorer()) { main_.Explorer()->SaveSolution(path); }
}

void NewProjectHost::AddItem(const std::string& relativeKey, int relation, const std::string& key,
                             const std::string& text, int image)
{
    // Adds straight to the explorer's tree, placed by relation to the item keyed relativeKey.
    if (main_.Explorer()) { main_.Explorer()->Tree1()->AddItem(relativeKey, relation, key, text, image); }
}

void NewProjectHost::RenameItem(int index, const std::string& text)
{
    if (main_.Explorer()) { main_.Explorer()->Tree1()->RenameItem(index, text); }
}

void NewProjectHost::RenameItem(const std::string& key, const std::string& text)
{
    if (main_.Explorer()) { main_.Explorer()->Tree1()->RenameItem(key, text); }
}

void NewProjectHost::SetItemTag(const std::string& key, const std::string& tag)
{
    if (main_.Explorer()) { main_.Explorer()->Tree1()->SetItemTag(key, tag); }
}

}  // namespace kforge
