#include "BuildCommands.h"

#include "Paths.h"
#include "Texts.h"
#include "BuildRules.h"
#include "CommandTemplate.h"

#include <optional>

namespace kforge {

const char* const kCompilerErrorsMessage =
    "  C++ compiler occurred some errors, see Output from compiler !   ";
const char* const kLinkerErrorsMessage = "  C++ linker occurred some errors, see Output from linker !   ";
const char* const kBuildMessageTitle = "Build";
const char* const kExecuteMessageTitle = "Execute";

std::string ScratchSource(const std::string& appFolder) { return appFolder + "\\b31415926.kln"; }
std::string ScratchProgram(const std::string& appFolder) { return appFolder + "\\b31415926.exe"; }

namespace {

bool IsSolutionBuild(const BuildContext& context) { return !context.startup.empty(); }

std::string ReleaseFolder(const BuildContext& context) { return GetPath(context.solutionPath) + "\\Release"; }

// The file whose program Execute starts: the start-up file, else the active
// document's file, else the scratch program.
std::string ProgramSource(const BuildContext& context)
{
    for (const std::string& candidate : {context.startup, context.activeFileName})
        if (!candidate.empty()) return candidate;
    return ScratchProgram(context.appFolder);
}

// The program Build makes of ProgramSource: beside it, or in the Release
// folder for a solution build.
std::string BuiltProgram(const BuildContext& context)
{
    std::string program = ProgramSource(context);
    if (IsSolutionBuild(context)) program = ReleaseFolder(context) + "\\" + GetFileName(program);
    return ExecutableFor(program);
}

// A tool that could not be started lets the next step run; one that ran and
// failed ends the tool steps.
bool StepFailed(int exitCode) { return exitCode != 0 && exitCode != kNotStarted; }

// Writes the solution's files into its Release folder (an open document's
// text, else the file from disk): the copy of the start-up file is the
// target. None when an open document's text could not be written.
std::optional<std::string> PrepareSolutionTarget(const BuildContext& context, BuildEnvironment& env)
{
    std::string release = ReleaseFolder(context);
    env.SetCurrentFolder(GetPath(context.solutionPath));
    env.CreateFolder(release);
    for (const std::string& file : context.projectFiles) {
        BuildFileWrite written = env.SaveBuildFile(file);
        if (written == BuildFileWrite::Failed) return std::nullopt;
        if (written == BuildFileWrite::NotOpen) env.CopyOver(file, release + "\\" + GetFileName(file));
    }
    return release + "\\" + GetFileName(context.startup);
}

// A single named document is built and run as the editor shows it: its
// unsaved changes are saved first. False when they could not be saved.
bool SaveShownDocument(const BuildContext& context, BuildEnvironment& env)
{
    return IsSolutionBuild(context) || context.activeFileName.empty() || env.SaveActiveDocumentChanges();
}

// None when the document's text could not be saved.
std::optional<std::string> ChooseTarget(const BuildContext& context, BuildEnvironment& env)
{
    if (!SaveShownDocument(context, env)) return std::nullopt;
    if (IsSolutionBuild(context)) return PrepareSolutionTarget(context, env);
    if (!context.activeFileName.empty()) return context.activeFileName;
    std::string scratch = ScratchSource(context.appFolder);
    if (!env.SaveActiveDocumentAs(scratch)) return std::nullopt;
    return scratch;
}

// The tool steps in their folder. Ends early (none) when a step that is
// switched on finds a configuration it does not know; otherwise whether a
// step failed.
std::optional<bool> RunToolSteps(const std::string& target, const std::string& configuration,
                                 BuildEnvironment& env)
{
    auto setting = [&env](const char* name) { return LowerCase(env.Setting(name)); };
    std::string base = GetPath(target) + "\\" + GetFileTitle(target);
    if (env.IsNormalFile(base + ".rc") &&
        StepFailed(
            env.RunToolCommand(ToolCommand(setting("ResPath"), env.Setting("ResParam0")), base + ".rc")))
        return true;
    if (IsSettingOn(setting("UseProcessor")) &&
        StepFailed(env.RunToolCommand(ToolCommand(setting("ProcPath"), env.Setting("ProcParam")), target)))
        return true;
    struct ConfiguredStep {
        const char* use;
        const char* path;
        const char* parameters;
    };
    for (const ConfiguredStep& step : {ConfiguredStep{"UseCompiler", "CompilerPath", "Param"},
                                       ConfiguredStep{"UseLinker", "LinkerPath", "LinkParam"}}) {
        if (!IsSettingOn(setting(step.use))) continue;
        std::optional<int> index = ConfigurationIndex(configuration);
        if (!index) return std::nullopt;
        std::string parameters = env.Setting(step.parameters + std::to_string(*index));
        if (StepFailed(env.RunToolCommand(ToolCommand(setting(step.path), parameters), target))) return true;
    }
    return false;
}

// The error files of the folder the tools ran in; shows the message of the
// first that reports errors.
bool ErrorFilesReportErrors(BuildEnvironment& env)
{
    std::string folder = env.CurrentFolder();
    for (const auto& [file, message] : {std::pair{"\\bcc32.err", kCompilerErrorsMessage},
                                        std::pair{"\\ilink32.err", kLinkerErrorsMessage}}) {
        if (HasErrorLine(env.ReadTextFile(folder + file))) {
            env.ShowMessage(message, kBuildMessageTitle, kBuildMessageFlags);
            return true;
        }
    }
    return false;
}

// Build All's program: the scratch source goes, the program starts.
BuildOutcome StartChosenProgram(const BuildContext& context, BuildEnvironment& env)
{
    std::string program = ProgramSource(context);
    env.RemoveFile(ScratchSource(context.appFolder));
    env.StartProgram(ExecutableFor(program));
    return BuildOutcome::Completed;
}

}  // namespace

std::string MissingProgramMessage(const std::string& program)
{
    return "Cannot run " + program + "\r\nThe program does not exist; build it first.";
}

BuildOutcome BuildBuild(const BuildContext& context, BuildEnvironment& env)
{
    env.RemoveFile(ScratchSource(context.appFolder));
    env.RemoveFile(ScratchProgram(context.appFolder));
    env.ClearOutput();
    std::optional<std::string> chosen = ChooseTarget(context, env);
    if (!chosen) return BuildOutcome::EndedEarly;
    std::string target = *chosen;
    std::string folder = GetPath(target);
    env.SetCurrentFolder(folder);
    // Error files of an earlier build must not decide this one.
    env.RemoveFile(folder + "\\bcc32.err");
    env.RemoveFile(folder + "\\ilink32.err");

    std::optional<bool> stepFailed = RunToolSteps(target, context.configuration, env);
    if (!stepFailed) return BuildOutcome::EndedEarly;
    if (IsSolutionBuild(context)) env.RemoveMatching(ReleaseFolder(context), "*.kln");
    if (ErrorFilesReportErrors(env) || *stepFailed) return BuildOutcome::EndedEarly;

    std::string program = BuiltProgram(context);
    env.RemoveFile(ScratchSource(context.appFolder));
    env.StartProgram(program);
    return BuildOutcome::Completed;
}

BuildOutcome BuildAll(const BuildContext& context, BuildEnvironment& env)
{
    env.ClearOutput();
    std::string batch = context.buildBatch;
    if (batch.empty() && !context.activeFileName.empty()) batch = GetPath(context.activeFileName) + "\\make.bat";
    if (!batch.empty()) {
        env.SetCurrentFolder(GetPath(batch));
        if (StepFailed(env.ExecCmd(QuoteIfBlank(batch)))) return BuildOutcome::EndedEarly;
    }
    env.RemoveFile(ScratchSource(context.appFolder));
    env.RemoveFile(ScratchProgram(context.appFolder));
    return StartChosenProgram(context, env);
}

// Starts what Build made; a program that is not there is named in a message.
BuildOutcome BuildExecute(const BuildContext& context, BuildEnvironment& env)
{
    if (!SaveShownDocument(context, env)) return BuildOutcome::EndedEarly;
    std::string program = BuiltProgram(context);
    env.RemoveFile(ScratchSource(context.appFolder));
    if (!env.IsNormalFile(program)) {
        env.ShowMessage(MissingProgramMessage(program), kExecuteMessageTitle, kBuildMessageFlags);
        return BuildOutcome::EndedEarly;
    }
    env.StartProgram(program);
    return BuildOutcome::Completed;
}

BuildOutcome BuildClean(const BuildContext& context, BuildEnvironment& env)
{
    const std::string& solution = context.solutionPath;
    if (solution.empty() || !env.IsNormalFile(solution)) return BuildOutcome::Completed;
    env.RemoveMatching(GetPath(solution), "*.kmd");
    env.RemoveMatching(GetPath(solution), "*.lib");
    env.RemoveFile(ScratchProgram(context.appFolder));
    return BuildOutcome::Completed;
}

}  // namespace kforge
