#pragma once
// What the build commands ask of the IDE around them: the shared values,
// the documents, the configuration chosen in the tool bar, the project's
// files, the Output pane and the save command; answered by the main window
// and its docking host.

#include <windows.h>

#include <string>
#include <vector>

#include "ShellValues.h"

namespace kforge {

class IDocument;
class OutputPane;

class IBuildHost {
public:
    virtual ~IBuildHost() = default;

    // The main window: the owner of the build's message boxes and tool runs.
    virtual HWND Owner() = 0;
    virtual const ShellValues& Values() = 0;
    // The document of the active document window; null for none.
    virtual IDocument* ActiveDocument() = 0;
    // The documents of the file document windows (keys "file" & n), in the
    // docking host's order.
    virtual std::vector<IDocument*> FileDocuments() = 0;
    // The text of the tool bar's configuration combo "BuildPage".
    virtual std::string Configuration() = 0;
    // The file paths of the Project Explorer's file items, in tree order.
    virtual std::vector<std::string> ProjectFilePaths() = 0;
    virtual OutputPane& Output() = 0;
    // Shows the Output pane in front of the other panes of its side.
    virtual void BringOutputForward() = 0;
    // Runs the command of the tool with that key as if the user chose it.
    virtual void RunCommand(const std::string& key) = 0;
    // Writes the document's text to path; a failure is reported, naming path.
    virtual bool WriteDocument(IDocument& document, const std::string& path) = 0;
};

}  // namespace kforge
