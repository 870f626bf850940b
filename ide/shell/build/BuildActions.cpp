/*
 * RunBuildCommand copies the host's shared values, the active document's name, the trimmed
 * configuration and the project files into a BuildContext, then runs the chosen command with a
 * ShellBuildEnvironment built on the same host and document.
 */
#include "BuildActions.h"

#include "AppPath.h"
#include "IDocument.h"
#include "ShellBuildEnvironment.h"
#include "Texts.h"

namespace kforge {

namespace {

// What the build reads of the host when the command starts.
BuildContext ContextOf(IBuildHost& host, IDocument* active)
{
    BuildContext context;
    const ShellValues& values = host.Values();
    context.appFolder = AppPath();
    context.solutionPath = values.solutionPath;
    context.startup = values.solutionStartup;
    context.buildBatch = values.solutionBuildBatch;
    context.activeFileName = active ? active->FileName() : std::string();
    context.configuration = Trim(host.Configuration());
    context.projectFiles = host.ProjectFilePaths();
    return context;
}

}  // namespace

BuildOutcome RunBuildCommand(IBuildHost& host, BuildCommand command)
{
    // The active document is read once, so the context and the environment see the same one.
    IDocument* active = host.ActiveDocument();
    ShellBuildEnvironment environment(host, active);
    return command(ContextOf(host, active), environment);
}

}  // namespace kforge
