/*
 * Tests the build commands against FakeEnvironment, a BuildEnvironment that answers from maps and
 * sets a test fills in and records each request as one text line in log. A test sets settings,
 * files, exit codes and a BuildContext, runs one of BuildBuild, BuildExecute, BuildAll or
 * BuildClean, then compares either the whole log or the lines that Lines picks by prefix. Log
 * lines appear in call order, so the full expected logs also fix the order a command must keep:
 * deleting the scratch files, clearing output, writing texts, changing folder, deleting old error
 * files, running tools, removing copies and starting the program.
 */
#include "BuildCommands.h"

#include <gtest/gtest.h>

#include "Paths.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kforge {
namespace {

using Log = std::vector<std::string>;

// Records every request of the build commands as one line, and answers from
// the settings, files and exit codes a test gives it.
class FakeEnvironment : public BuildEnvironment {
public:
    // Read by Setting; a name that is not present reads as the empty string, so a test switches a
    // step off simply by leaving its setting out.
    std::map<std::string, std::string> settings;
    std::set<std::string> normalFiles;
    // Read by ReadTextFile with the same empty-string fallback; the tests use it to give the
    // compiler and linker error files their content.
    std::map<std::string, std::string> fileTexts;
    std::set<std::string> openDocuments;   // files that SaveBuildFile finds open
    std::map<std::string, int> exitCodes;  // by command template; 0 when not given
    bool activeDocumentChanged = false;    // the active document has unsaved changes
    bool saveWorks = true;                 // saving them succeeds
    std::set<std::string> failingWrites;   // documents whose text cannot be written (by the source path)
    // One line per request, in call order; messages carry title, flags and bracketed text, and
    // tools carry the bracketed template and then the file.
    Log log;

    std::string Setting(const std::string& name) override
    {
        auto found = settings.find(name);
        return found == settings.end() ? "" : found->second;
    }
    void RemoveFile(const std::string& path) override { log.push_back("delete " + path); }
    void RemoveMatching(const std::string& folder, const std::string& pattern) override
    {
        log.push_back("delete " + folder + " " + pattern);
    }
    void CreateFolder(const std::string& path) override { log.push_back("mkdir " + path); }
    void CopyOver(const std::string& from, const std::string& to) override
    {
        log.push_back("copy " + from + " " + to);
    }
    void SetCurrentFolder(const std::string& path) override
    {
        current_ = path;
        log.push_back("cd " + path);
    }
    std::string CurrentFolder() override { return current_; }
    std::string ReadTextFile(const std::string& path) override
    {
        auto found = fileTexts.find(path);
        return found == fileTexts.end() ? "" : found->second;
    }
    bool IsNormalFile(const std::string& path) override { return normalFiles.count(path) > 0; }
    void ClearOutput() override { log.push_back("clear"); }
    // The exit code is looked up by the command template, not by the file, so one entry makes that
    // tool fail for whatever file it is given.
    int RunToolCommand(const std::string& commandTemplate, const std::string& file) override
    {
        log.push_back("tool [" + commandTemplate + "] " + file);
        return ExitCode(commandTemplate);
    }
    int ExecCmd(const std::string& command) override
    {
        log.push_back("exec [" + command + "]");
        return ExitCode(command);
    }
    // A path not in openDocuments returns NotOpen and logs nothing. In the solution test this is
    // why Main.kln gets a "save build file" line while Util.kln, which is not open, is copied from
    // disk instead.
    BuildFileWrite SaveBuildFile(const std::string& path) override
    {
        if (openDocuments.count(path) == 0) return BuildFileWrite::NotOpen;
        log.push_back("save build file " + path);
        return failingWrites.count(path) ? BuildFileWrite::Failed : BuildFileWrite::Written;
    }
    bool SaveActiveDocumentAs(const std::string& path) override
    {
        log.push_back("save document " + path);
        return failingWrites.count(path) == 0;
    }
    // Logs nothing and succeeds when there are no changes. Otherwise it logs the save and clears
    // the changed flag only when saveWorks is set, so a failed save leaves the document still
    // marked as changed.
    bool SaveActiveDocumentChanges() override
    {
        if (!activeDocumentChanged) return true;
        log.push_back("save active document");
        activeDocumentChanged = !saveWorks;
        return saveWorks;
    }
    void ShowMessage(const std::string& text, const std::string& title, unsigned flags) override
    {
        log.push_back("message " + title + " " + std::to_string(flags) + " [" + text + "]");
    }
    void StartProgram(const std::string& path) override { log.push_back("start " + path); }

    // The log lines that begin with prefix.
    Log Lines(const std::string& prefix) const
    {
        Log lines;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

private:
    // A command that has no entry exits with 0, so every tool succeeds unless a test says
    // otherwise.
    int ExitCode(const std::string& command) const
    {
        auto found = exitCodes.find(command);
        return found == exitCodes.end() ? 0 : found->second;
    }
    std::string current_;
};

// No solution and no active file, so the commands fall back to the scratch document in appFolder;
// "Win32 Release" selects the first parameter set.
BuildContext Context()
{
    BuildContext context;
    context.appFolder = "C:\\Kiln";
    context.configuration = "Win32 Release";
    return context;
}

void UseCompilerAndLinker(FakeEnvironment& env)
{
    // The pattern shown by the configuration tests: Param0 and LinkParam0 serve "Win32 Release",
    // and Param1 and LinkParam1 serve "Win32 Debug". Tool lines show the program names in lower
    // case, so "KLN" appears as "kln" and "Link.EXE" as "link.exe".
    env.settings = {{"UseCompiler", "True"},      {"CompilerPath", "KLN"},    {"Param0", "-r %FILE%"},
                    {"Param1", "-d %FILE%"},      {"UseLinker", "true"},      {"LinkerPath", "Link.EXE"},
                    {"LinkParam0", "%FILE%.obj"}, {"LinkParam1", "-v %FILE%"}};
}

// With no file name, the document is saved under the scratch name in appFolder and the tools run
// there. The scratch .kln is then deleted a second time before the scratch .exe starts.
TEST(BuildBuild, AnUnnamedDocumentIsBuiltAsTheScratchFileInTheIdesFolder)
{
    FakeEnvironment env;
    UseCompilerAndLinker(env);
    EXPECT_EQ(BuildBuild(Context(), env), BuildOutcome::Completed);
    EXPECT_EQ(env.log, (Log{
                           "delete C:\\Kiln\\b31415926.kln",
                           "delete C:\\Kiln\\b31415926.exe",
                           "clear",
                           "save document C:\\Kiln\\b31415926.kln",
                           "cd C:\\Kiln",
                           "delete C:\\Kiln\\bcc32.err",
                           "delete C:\\Kiln\\ilink32.err",
                           "tool [kln -r %FILE%] C:\\Kiln\\b31415926.kln",
                           "tool [link.exe %FILE%.obj] C:\\Kiln\\b31415926.kln",
                           "delete C:\\Kiln\\b31415926.kln",
                           "start C:\\Kiln\\b31415926.exe",
                       }));
}

// The build runs in a Release folder under the solution's folder and uses only the solution's
// files; the active file elsewhere is ignored. After the tools finish, every *.kln in Release is
// removed, and the program named after the startup file is started.
TEST(BuildBuild, ASolutionIsBuiltInItsReleaseFolderFromOpenTextsAndFilesOnDisk)
{
    FakeEnvironment env;
    UseCompilerAndLinker(env);
    env.openDocuments = {"C:\\p\\Main.kln"};
    BuildContext context = Context();
    context.solutionPath = "C:\\p\\Demo.ksl";
    context.startup = "C:\\p\\Main.kln";
    context.activeFileName = "C:\\elsewhere\\Other.kln";
    context.projectFiles = {"C:\\p\\Main.kln", "C:\\p\\lib\\Util.kln"};
    EXPECT_EQ(BuildBuild(context, env), BuildOutcome::Completed);
    EXPECT_EQ(env.log, (Log{
                           "delete C:\\Kiln\\b31415926.kln",
                           "delete C:\\Kiln\\b31415926.exe",
                           "clear",
                           "cd C:\\p",
                           "mkdir C:\\p\\Release",
                           "save build file C:\\p\\Main.kln",
                           "copy C:\\p\\lib\\Util.kln C:\\p\\Release\\Util.kln",
                           "cd C:\\p\\Release",
                           "delete C:\\p\\Release\\bcc32.err",
                           "delete C:\\p\\Release\\ilink32.err",
                           "tool [kln -r %FILE%] C:\\p\\Release\\Main.kln",
                           "tool [link.exe %FILE%.obj] C:\\p\\Release\\Main.kln",
                           "delete C:\\p\\Release *.kln",
                           "delete C:\\Kiln\\b31415926.kln",
                           "start C:\\p\\Release\\Main.exe",
                       }));
}

// "Win32 Debug" swaps in the second parameter set for both the compiler and the linker.
TEST(BuildBuild, TheConfigurationChoosesTheParameterSet)
{
    FakeEnvironment env;
    UseCompilerAndLinker(env);
    BuildContext context = Context();
    context.activeFileName = "C:\\w\\Hello.kln";
    context.configuration = "Win32 Debug";
    BuildBuild(context, env);
    EXPECT_EQ(env.Lines("tool"),
              (Log{"tool [kln -d %FILE%] C:\\w\\Hello.kln", "tool [link.exe -v %FILE%] C:\\w\\Hello.kln"}));
}

// The loop runs once with the compiler switched on and once with it off; in both runs an unknown
// configuration ends the command with no tool run and no program started.
TEST(BuildBuild, AnUnknownConfigurationEndsTheCommandBeforeTheFirstConfiguredStep)
{
    for (bool compilerOn : {true, false}) {
        FakeEnvironment env;
        UseCompilerAndLinker(env);
        if (!compilerOn) env.settings["UseCompiler"] = "False";
        BuildContext context = Context();
        context.activeFileName = "C:\\w\\Hello.kln";
        context.configuration = "Win64 Release";
        EXPECT_EQ(BuildBuild(context, env), BuildOutcome::EndedEarly);
        EXPECT_TRUE(env.Lines("tool").empty()) << compilerOn;
        EXPECT_TRUE(env.Lines("start").empty()) << compilerOn;
    }
}

// Only two tools run. The resource compiler runs on Hello.rc because that file exists, though no
// setting names it, and the processor runs because its switch is "TRUE"; "True " and "yes" produce
// no tool lines. The processor path contains a space, so it is shown quoted as well as lowercased.
TEST(BuildBuild, StepsRunOnlyWhenSwitchedOnOrWhenAResourceScriptExists)
{
    FakeEnvironment env;
    env.settings = {{"UseCompiler", "True "},  {"UseLinker", "yes"},
                    {"UseProcessor", "TRUE"},  {"ProcPath", "C:\\Tools\\Pre P.exe"},
                    {"ProcParam", "%FULL%"},   {"ResPath", "RC"},
                    {"ResParam0", "-r %FILE%"}};
    env.normalFiles = {"C:\\w\\Hello.rc"};
    BuildContext context = Context();
    context.activeFileName = "C:\\w\\Hello.kln";
    EXPECT_EQ(BuildBuild(context, env), BuildOutcome::Completed);
    EXPECT_EQ(env.Lines("tool"), (Log{"tool [rc -r %FILE%] C:\\w\\Hello.rc",
                                      "tool [\"c:\\tools\\pre p.exe\" %FULL%] C:\\w\\Hello.kln"}));
    EXPECT_EQ(env.Lines("start"), (Log{"start C:\\w\\Hello.exe"}));
}

// The error files are looked for in the document's folder, C:\w. The third case puts its "Error"
// line directly after an empty first line at the very start of the text, and it produces no
// message.
TEST(BuildBuild, AnErrorFileWithAnErrorLineStopsTheBuildWithItsMessage)
{
    struct Case {
        const char* file;
        std::string text;
        Log messages;
    } cases[] = {
        {"C:\\w\\bcc32.err",
         "Kiln bcc32\r\nError Hello.cpp 3: x\r\n",
         {"message Build 16 [  C++ compiler occurred some errors, see Output from compiler !   ]"}},
        {"C:\\w\\ilink32.err",
         "Kiln ilink32\r\nError ilink32: unresolved external\r\n",
         {"message Build 16 [  C++ linker occurred some errors, see Output from linker !   ]"}},
        {"C:\\w\\bcc32.err", "\r\nError at the very start does not count\r\n", {}},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        UseCompilerAndLinker(env);
        env.fileTexts[c.file] = c.text;
        BuildContext context = Context();
        context.activeFileName = "C:\\w\\Hello.kln";
        BuildOutcome outcome = BuildBuild(context, env);
        EXPECT_EQ(env.Lines("message"), c.messages) << c.file;
        // A build completes and starts one program exactly when no message is expected, and ends
        // early and starts nothing otherwise.
        EXPECT_EQ(outcome == BuildOutcome::Completed, c.messages.empty()) << c.file;
        EXPECT_EQ(env.Lines("start").size(), c.messages.empty() ? 1u : 0u) << c.file;
    }
}

// The compiler exits with 2, so the linker line never appears and the command ends early.
TEST(BuildBuild, AFailedToolEndsTheToolStepsAndStartsNothing)
{
    FakeEnvironment env;
    UseCompilerAndLinker(env);
    env.exitCodes["kln -r %FILE%"] = 2;
    BuildContext context = Context();
    context.solutionPath = "C:\\p\\Demo.ksl";
    context.startup = "C:\\p\\Main.kln";
    EXPECT_EQ(BuildBuild(context, env), BuildOutcome::EndedEarly);
    EXPECT_EQ(env.Lines("tool"), (Log{"tool [kln -r %FILE%] C:\\p\\Release\\Main.kln"}));
    // The copies are still removed.
    EXPECT_EQ(env.Lines("delete C:\\p\\Release *"), (Log{"delete C:\\p\\Release *.kln"}));
    EXPECT_TRUE(env.Lines("start").empty());
}

// kNotStarted is not treated like a failing exit code: the linker still runs, and the program is
// started.
TEST(BuildBuild, AToolThatCannotStartLetsTheNextStepRun)
{
    FakeEnvironment env;
    UseCompilerAndLinker(env);
    env.exitCodes["kln -r %FILE%"] = kNotStarted;
    BuildContext context = Context();
    context.activeFileName = "C:\\w\\Hello.kln";
    EXPECT_EQ(BuildBuild(context, env), BuildOutcome::Completed);
    EXPECT_EQ(env.Lines("tool").size(), 2u);
    EXPECT_EQ(env.Lines("start"), (Log{"start C:\\w\\Hello.exe"}));
}

// Execute starts the program Build made: in Release for a solution, beside
// the document, or the scratch program; when it is not there, a message
// names it and nothing starts.
TEST(BuildExecute, StartsTheProgramThatBuildMadeOrSaysItIsMissing)
{
    // The program path is chosen per context. A solution gives Release\Main.exe whatever the
    // active file is, a document gives its own name with .exe beside it (hello.c becomes
    // hello.exe), and no document gives the scratch .exe.
    BuildContext solution = Context();
    solution.solutionPath = "C:\\p\\Demo.ksl";
    solution.startup = "C:\\p\\Main.kln";
    solution.activeFileName = "C:\\w\\Other.kln";
    BuildContext document = Context();
    document.activeFileName = "C:\\w\\hello.c";
    const std::pair<BuildContext, const char*> cases[] = {
        {solution, "C:\\p\\Release\\Main.exe"},
        {document, "C:\\w\\hello.exe"},
        {Context(), "C:\\Kiln\\b31415926.exe"},
    };
    for (const auto& [context, program] : cases) {
        FakeEnvironment built;
        built.normalFiles = {program};
        EXPECT_EQ(BuildExecute(context, built), BuildOutcome::Completed) << program;
        EXPECT_EQ(built.log, (Log{"delete C:\\Kiln\\b31415926.kln", std::string("start ") + program}));

        FakeEnvironment missing;
        // The only normal file here contains "\\..\\", so it never equals program, and the fake
        // compares paths as exact strings; the program therefore counts as missing.
        missing.normalFiles = {GetPath(program) + "\\..\\" + GetFileName(program)};
        EXPECT_EQ(BuildExecute(context, missing), BuildOutcome::EndedEarly) << program;
        EXPECT_EQ(missing.Lines("start"), Log{}) << program;
        EXPECT_EQ(missing.Lines("message"),
                  (Log{"message Execute 16 [Cannot run " + std::string(program) +
                       "\r\nThe program does not exist; build it first.]"}));
    }
}

// A document text that the build must write first and cannot (its Release
// copy, the scratch file) ends the build before any tool runs.
TEST(BuildBuild, ATextThatCannotBeWrittenEndsTheBuild)
{
    // Main.kln is open and its write fails, while Notes.kln is not open and would be copied. The
    // empty copy log shows that the write failure ends the build before any copy happens.
    BuildContext solution = Context();
    solution.solutionPath = "C:\\p\\Demo.ksl";
    solution.startup = "C:\\p\\Main.kln";
    solution.projectFiles = {"C:\\p\\Main.kln", "C:\\p\\Notes.kln"};
    const std::pair<BuildContext, const char*> cases[] = {
        {solution, "C:\\p\\Main.kln"},
        {Context(), "C:\\Kiln\\b31415926.kln"},
    };
    for (const auto& [context, failing] : cases) {
        FakeEnvironment env;
        UseCompilerAndLinker(env);
        env.openDocuments = {failing};
        env.failingWrites = {failing};
        EXPECT_EQ(BuildBuild(context, env), BuildOutcome::EndedEarly) << failing;
        EXPECT_EQ(env.Lines("tool"), Log{}) << failing;
        EXPECT_EQ(env.Lines("copy"), Log{}) << failing;
        EXPECT_EQ(env.Lines("start"), Log{}) << failing;
    }
}

// A named document with unsaved changes is saved before Build and Execute
// use its file; when the save fails nothing runs and nothing starts. A
// solution build writes the open texts itself, and an unnamed document goes
// to the scratch file, so neither saves the document.
TEST(BuildBuild, AChangedDocumentIsSavedBeforeItIsBuiltOrRun)
{
    using Command = BuildOutcome (*)(const BuildContext&, BuildEnvironment&);
    BuildContext named = Context();
    named.activeFileName = "C:\\w\\Hello.kln";
    BuildContext solution = named;
    solution.solutionPath = "C:\\p\\Demo.ksl";
    solution.startup = "C:\\p\\Main.kln";
    struct Case {
        const char* what;
        Command command;
        BuildContext context;
        bool saveWorks;
        int saves;
        BuildOutcome outcome;
        int started;
    };
    // saves counts "save active document" lines. The unnamed and solution rows expect 0 even
    // though the document is marked changed and saving would fail.
    const Case cases[] = {
        {"Build, saved", BuildBuild, named, true, 1, BuildOutcome::Completed, 1},
        {"Build, save fails", BuildBuild, named, false, 1, BuildOutcome::EndedEarly, 0},
        {"Execute, saved", BuildExecute, named, true, 1, BuildOutcome::Completed, 1},
        {"Execute, save fails", BuildExecute, named, false, 1, BuildOutcome::EndedEarly, 0},
        {"Build, unnamed", BuildBuild, Context(), false, 0, BuildOutcome::Completed, 1},
        {"Build, solution", BuildBuild, solution, false, 0, BuildOutcome::Completed, 1},
        {"Execute, solution", BuildExecute, solution, false, 0, BuildOutcome::Completed, 1},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        UseCompilerAndLinker(env);
        env.activeDocumentChanged = true;
        env.saveWorks = c.saveWorks;
        // Both programs are marked as existing, so the Execute rows depend only on whether the
        // save worked.
        env.normalFiles = {"C:\\w\\Hello.exe", "C:\\p\\Release\\Main.exe"};
        EXPECT_EQ(c.command(c.context, env), c.outcome) << c.what;
        EXPECT_EQ(env.Lines("save active document").size(), static_cast<size_t>(c.saves)) << c.what;
        EXPECT_EQ(env.Lines("start").size(), static_cast<size_t>(c.started)) << c.what;
        // The log lines are compared by their positions: the save must come before the first tool
        // line.
        if (c.saves == 1 && c.command == BuildBuild) {
            const Log tools = env.Lines("tool");
            EXPECT_EQ(tools.size(), c.saveWorks ? 2u : 0u) << c.what;
            if (!tools.empty()) {
                auto saved = std::find(env.log.begin(), env.log.end(), "save active document");
                auto firstTool = std::find(env.log.begin(), env.log.end(), tools.front());
                EXPECT_LT(saved, firstTool) << c.what << ": saved before the tools ran";
            }
        }
    }
}

// The command clears output, changes to the batch's folder and runs the batch path quoted, because
// it contains a space. The scratch deletions follow, with the .kln deleted twice, and the program
// beside the active document is started.
TEST(BuildAll, RunsTheBatchInItsFolderThenStartsTheProgram)
{
    FakeEnvironment env;
    BuildContext context = Context();
    context.buildBatch = "C:\\My Projects\\build all.bat";
    context.activeFileName = "C:\\w\\Hello.kln";
    EXPECT_EQ(BuildAll(context, env), BuildOutcome::Completed);
    EXPECT_EQ(env.log, (Log{
                           "clear",
                           "cd C:\\My Projects",
                           "exec [\"C:\\My Projects\\build all.bat\"]",
                           "delete C:\\Kiln\\b31415926.kln",
                           "delete C:\\Kiln\\b31415926.exe",
                           "delete C:\\Kiln\\b31415926.kln",
                           "start C:\\w\\Hello.exe",
                       }));
}

// Without buildBatch, make.bat in the document's folder runs unquoted. With no document there is
// neither an exec line nor a cd line.
TEST(BuildAll, WithoutABatchTheDocumentsMakeBatRunsAndWithoutADocumentNothing)
{
    FakeEnvironment env;
    BuildContext context = Context();
    context.activeFileName = "C:\\w\\Hello.kln";
    BuildAll(context, env);
    EXPECT_EQ(env.Lines("exec"), (Log{"exec [C:\\w\\make.bat]"}));

    FakeEnvironment none;
    BuildAll(Context(), none);
    EXPECT_TRUE(none.Lines("exec").empty());
    EXPECT_TRUE(none.Lines("cd").empty());
}

TEST(BuildAll, AFailedBatchEndsTheCommandBeforeTheProgramStarts)
{
    FakeEnvironment env;
    // Exit codes are keyed by the exact exec command, here the unquoted make.bat path.
    env.exitCodes["C:\\w\\make.bat"] = 1;
    BuildContext context = Context();
    context.activeFileName = "C:\\w\\Hello.kln";
    EXPECT_EQ(BuildAll(context, env), BuildOutcome::EndedEarly);
    EXPECT_TRUE(env.Lines("start").empty());
}

// With the solution file present, Clean deletes *.kmd and *.lib in its folder and then the scratch
// .exe.
TEST(BuildClean, DeletesTheSolutionsModulesAndLibrariesOnlyWhenItsFileExists)
{
    FakeEnvironment env;
    env.normalFiles = {"C:\\p\\Demo.ksl"};
    BuildContext context = Context();
    context.solutionPath = "C:\\p\\Demo.ksl";
    BuildClean(context, env);
    EXPECT_EQ(env.log, (Log{"delete C:\\p *.kmd", "delete C:\\p *.lib", "delete C:\\Kiln\\b31415926.exe"}));

    // The same context is reused, with only solutionPath changed; an empty or missing solution
    // file leaves the log completely empty.
    for (const char* solution : {"", "C:\\p\\Missing.ksl"}) {
        FakeEnvironment nothing;
        context.solutionPath = solution;
        BuildClean(context, nothing);
        EXPECT_TRUE(nothing.log.empty()) << solution;
    }
}

}  // namespace
}  // namespace kforge
