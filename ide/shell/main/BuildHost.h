#pragma once
// The build commands' view of the IDE, answered by the main window, its
// docking host and the Project Explorer.

#include "IBuildHost.h"

namespace kforge {

class MainWindow;

class BuildHost : public IBuildHost {
public:
    explicit BuildHost(MainWindow& main) : main_(main) {}

    HWND Owner() override;
    const ShellValues& Values() override;
    IDocument* ActiveDocument() override;
    std::vector<IDocument*> FileDocuments() override;
    std::string Configuration() override;
    std::vector<std::string> ProjectFilePaths() override;
    OutputPane& Output() override;
    void BringOutputForward() override;
    void RunCommand(const std::string& key) override;
    bool WriteDocument(IDocument& document, const std::string& path) override;

private:
    MainWindow& main_;
};

}  // namespace kforge
