/*
 * Adapter that answers the build commands' questions by forwarding each one to the main window and
 * its docking host; it holds only a reference to the main window, so that window must outlive it.
 */
#include "BuildHost.h"

#include "DockKeys.h"
#include "IDocument.h"
#include "MainWindow.h"
#include "Texts.h"

namespace kforge {

HWND BuildHost::Owner() { return main_.Hwnd(); }

const ShellValues& BuildHost::Values() { return main_.Values(); }

IDocument* BuildHost::ActiveDocument()
{
    const auto active = main_.Dock().ActiveWindow();
    return active ? active->Form() : nullptr;
}

std::vector<IDocument*> BuildHost::FileDocuments()
{
    std::vector<IDocument*> documents;
    for (const auto& window : main_.Dock().Windows().Snapshot()) {
        // Only document windows with a form and a key starting with "file" count, taken in the
        // dock's window order.
        if (window->IsPane() || !window->Form() || !StartsWith(window->Key(), "file")) { continue; }
        documents.push_back(window->Form());
    }
    return documents;
}

std::string BuildHost::Configuration()
{
    Tool* page = main_.Dock().Tools(keys::kBuildPage);
    // The build page tool's text names the configuration; without that tool the answer is empty.
    return page ? page->Text() : std::string();
}

std::vector<std::string> BuildHost::ProjectFilePaths() { return main_.ProjectFilePaths(); }

OutputPane& BuildHost::Output() { return main_.Output(); }

void BuildHost::BringOutputForward()
{
    Pane* output = main_.Dock().Panes(keys::kOutputPane);
    if (!output) { return; }
    // In front on a shown side already: showing it again would only lay the
    // frame out anew, which costs a build several milliseconds under Wine.
    if (!main_.Dock().InFront(*output)) { output->SetVisible(true); }
}

void BuildHost::RunCommand(const std::string& key) { main_.RunCommand(key); }

bool BuildHost::WriteDocument(IDocument& document, const std::string& path)
{
    return main_.WriteDocument(document, path);
}

}  // namespace kforge
