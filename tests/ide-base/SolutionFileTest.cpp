/*
 * Tests the solution-file rules against MemoryIni, an in-memory INI store whose text, read count
 * and write-failure budget the tests can set and inspect. SaveSolution writes the [Solution]
 * values and a [Files] list of the file items that have paths, relative to the solution's folder
 * where possible. ReadSolution turns these back into full paths, trims them, and skips empty,
 * missing and repeated files. SaveTasks and LoadTasks keep the [Tasks] section in the same file.
 * The last tests cover small helpers for item lookup, name display, the solution extension and the
 * task file's path. Each test builds its own MemoryIni, so no state passes between tests.
 */
#include "SolutionFile.h"

#include "MemoryIni.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace kforge;

namespace {

// The folder C:\work\demo is the base that relative entries resolve against in these tests; for
// example main.kln reads back as C:\work\demo\main.kln.
const std::string demo = "C:\\work\\demo\\demo.ksl";

// The Project Explorer of the Demo solution: fixed items, a library, two
// saved files and one unsaved document.
std::vector<ProjectItem> DemoItems()
{
    // Only file1 and file2 carry paths, so a save of these items writes FilesCount=2. The unsaved
    // file3 and the non-file tags are left out.
    return {{"root", ""},
            {"source", ""},
            {"libs", ""},
            {"libs::System", ""},
            {"file1", "C:\\work\\demo\\main.kln"},
            {"file2", "C:\\work\\demo\\forms\\about.kln"},
            {"file3", ""}};
}

// The fields are name, start-up file and build batch, in that order. The start-up file is written
// relative, as main.kln.
SolutionValues DemoValues() { return {"Demo", "C:\\work\\demo\\main.kln", ""}; }

// The set is captured by value, so the predicate outlives its argument. A path exists only on an
// exact, case-sensitive match with a set entry.
std::function<bool(const std::string&)> ExistingFiles(std::set<std::string> files)
{
    return [files](const std::string& path) { return files.count(path) > 0; };
}

// No file is dropped for being missing, so the read tests see only the parsing and path rules.
const auto everyFileExists = [](const std::string&) { return true; };

}  // namespace

TEST(SolutionFile, ANewSolutionIsWrittenInItsLayout)
{
    MemoryIni ini;
    // The layout uses CRLF line ends, keys in a fixed order, relative paths, and Files entries
    // numbered from 1 in item order.
    SaveSolution(ini, demo, DemoValues(), DemoItems());
    EXPECT_EQ(ini.Text(demo),
              "[Solution]\r\nName=Demo\r\nStartup=main.kln\r\nBuildBatch=\r\nFilesCount=2\r\n"
              "[Files]\r\nFile1=main.kln\r\nFile2=forms\\about.kln\r\n");
}

// Whichever write fails, the file keeps its old text and the save says so;
// once every write succeeds the new text is there whole.
TEST(SolutionFile, ASaveWhoseWriteFailsLeavesTheOldFile)
{
    // The old text also carries a [Tasks] section, so a partial write by either save would show as
    // a change to this text.
    const std::string old = "[Solution]\r\nName=Old\r\nFilesCount=1\r\n[Files]\r\nFile1=old.kln\r\n"
                            "[Tasks]\r\nCount=1\r\nItem0=old task\r\n";
    const std::vector<std::string> tasks = {"one", "two"};
    struct Save {
        const char* name;
        int writes;  // the WriteIni calls a whole save makes
        std::function<FileWrite(MemoryIni&)> run;
    };
    // Each count must match the WriteIni calls of a complete save. If it is too low, a failure
    // point goes untested; if it is too high, the final check with the whole budget fails.
    const Save saves[] = {
        {"solution", 7, [](MemoryIni& ini) { return SaveSolution(ini, demo, DemoValues(), DemoItems()); }},
        {"tasks", 3, [&](MemoryIni& ini) { return SaveTasks(ini, demo, tasks); }},
    };
    for (const Save& save : saves) {
        // A budget of failAfter lets that many writes succeed before the next one fails. A budget
        // of 0 fails the first write, and writes-1 fails the last.
        for (int failAfter = 0; failAfter < save.writes; ++failAfter) {
            MemoryIni ini;
            ini.SetText(demo, old);
            ini.writesBeforeFailure = failAfter;
            EXPECT_FALSE(save.run(ini)) << save.name << " failing after " << failAfter;
            EXPECT_EQ(ini.Text(demo), old) << save.name << " failing after " << failAfter;
        }
        MemoryIni ini;
        ini.SetText(demo, old);
        // With a budget equal to the full write count, every write succeeds, so the save must
        // report success and leave new text.
        ini.writesBeforeFailure = save.writes;
        EXPECT_TRUE(save.run(ini)) << save.name;
        EXPECT_NE(ini.Text(demo), old) << save.name;
    }
}

// The second save rewrites [Solution] in place and rewrites [Files] after [Tasks]. The task
// entries survive the solution save unchanged.
TEST(SolutionFile, ResavingMovesFilesBehindTheTasks)
{
    MemoryIni ini;
    SaveSolution(ini, demo, DemoValues(), DemoItems());
    SaveTasks(ini, demo, {"Check the error handling"});
    SaveSolution(ini, demo, DemoValues(), DemoItems());
    EXPECT_EQ(ini.Text(demo),
              "[Solution]\r\nName=Demo\r\nStartup=main.kln\r\nBuildBatch=\r\nFilesCount=2\r\n"
              "[Tasks]\r\nCount=1\r\nItem0=Check the error handling\r\n"
              "[Files]\r\nFile1=main.kln\r\nFile2=forms\\about.kln\r\n");
}

// With no path-bearing file items, FilesCount becomes 0. The old [Files] section with gone.kln is
// removed, not left stale.
TEST(SolutionFile, ASolutionWithoutSavedFilesHasNoFilesSection)
{
    MemoryIni ini;
    ini.SetText(demo, "[Solution]\r\nName=Old\r\n[Files]\r\nFile1=gone.kln\r\n");
    SaveSolution(ini, demo, {"Demo", "", ""}, {{"root", ""}, {"file1", ""}, {"file2", ""}});
    EXPECT_EQ(ini.Text(demo), "[Solution]\r\nName=Demo\r\nStartup=\r\nBuildBatch=\r\nFilesCount=0\r\n");
}

// The "file" tag prefix is matched case-sensitively, so File9 and libs::System are skipped despite
// their paths, and file8 is skipped for having no path. The rest are numbered in list order, not
// by tag number: file7 becomes File1=b.kln.
TEST(SolutionFile, OnlyFileItemsWithAPathAreWritten)
{
    MemoryIni ini;
    SaveSolution(ini, demo, DemoValues(),
                 {{"libs::System", "C:\\work\\demo\\System.kln"},
                  {"File9", "C:\\work\\demo\\upper.kln"},
                  {"file7", "C:\\work\\demo\\b.kln"},
                  {"file8", ""},
                  {"file4", "C:\\work\\demo\\a.kln"}});
    EXPECT_EQ(ini.Text(demo),
              "[Solution]\r\nName=Demo\r\nStartup=main.kln\r\nBuildBatch=\r\nFilesCount=2\r\n"
              "[Files]\r\nFile1=b.kln\r\nFile2=a.kln\r\n");
}

// Paths are compared by whole folder names. C:\x\proj is not taken as the folder of
// C:\x\proj2\a.kln, so one ".." is needed. A file on another drive stays absolute. Startup and
// BuildBatch take the same stored form as the file entries.
TEST(SolutionFile, PathsAreStoredRelativeWherePossibleAndReadBackInFull)
{
    struct Case {
        std::string solution, file, stored;
    };
    const Case cases[] = {
        {"C:\\proj\\p.ksl", "C:\\proj\\main.kln", "main.kln"},
        {"C:\\proj\\p.ksl", "C:\\proj\\sub\\a.kln", "sub\\a.kln"},
        {"C:\\proj\\sub\\p.ksl", "C:\\proj\\lib\\x.kln", "..\\lib\\x.kln"},
        {"C:\\a\\b\\p.ksl", "C:\\other\\x.kln", "..\\..\\other\\x.kln"},
        {"C:\\proj\\p.ksl", "D:\\x.kln", "D:\\x.kln"},
        {"C:\\x\\proj\\p.ksl", "C:\\x\\proj2\\a.kln", "..\\proj2\\a.kln"},
    };
    for (const Case& c : cases) {
        MemoryIni ini;
        SaveSolution(ini, c.solution, {"P", c.file, c.file}, {{"file1", c.file}});
        EXPECT_EQ(ini.ReadIni(c.solution, "Files", "File1"), c.stored) << c.file;
        EXPECT_EQ(ini.ReadIni(c.solution, "Solution", "Startup"), c.stored) << c.file;
        EXPECT_EQ(ini.ReadIni(c.solution, "Solution", "BuildBatch"), c.stored) << c.file;

        // Each stored form resolves against the solution's folder back to the full path it came
        // from.
        SolutionContents read = ReadSolution(ini, c.solution, everyFileExists);
        EXPECT_EQ(read.files, std::vector<std::string>{c.file}) << c.stored;
        EXPECT_EQ(read.values.startup, c.file) << c.stored;
        EXPECT_EQ(read.values.buildBatch, c.file) << c.stored;
    }
}

// A read followed by a save writes the same text back. For example, ..\shared\main.kln read from
// C:\work\demo becomes C:\work\shared\main.kln and is stored again as ..\shared\main.kln.
// E:\lib\x.kln stays absolute both ways.
TEST(SolutionFile, ReadingThenSavingKeepsTheStoredForms)
{
    const std::string text =
        "[Solution]\r\nName=Demo\r\nStartup=..\\shared\\main.kln\r\nBuildBatch=make.bat\r\n"
        "FilesCount=2\r\n[Files]\r\nFile1=..\\shared\\main.kln\r\nFile2=E:\\lib\\x.kln\r\n";
    MemoryIni ini;
    ini.SetText(demo, text);
    SolutionContents read = ReadSolution(ini, demo, everyFileExists);
    EXPECT_EQ(read.values.startup, "C:\\work\\shared\\main.kln");
    EXPECT_EQ(read.values.buildBatch, "C:\\work\\demo\\make.bat");

    // The read paths are rebuilt as file1, file2 items in read order, so the save numbers them as
    // before.
    std::vector<ProjectItem> items;
    for (const std::string& file : read.files)
        items.push_back({"file" + std::to_string(items.size() + 1), file});
    SaveSolution(ini, demo, read.values, items);
    EXPECT_EQ(ini.Text(demo), text);
}

// The name is not trimmed, FilesCount is read even with no [Files] section, and a missing
// BuildBatch reads as empty. An empty start-up entry is not resolved to the solution's folder.
TEST(SolutionFile, ReadingTakesTheSolutionValues)
{
    MemoryIni ini;
    ini.SetText(demo, "[Solution]\r\nName=  Demo  \r\nStartup=\r\nFilesCount=7\r\n");
    SolutionContents read = ReadSolution(ini, demo, everyFileExists);
    EXPECT_EQ(read.filesCount, 7);
    EXPECT_EQ(read.values.name, "  Demo  ");
    EXPECT_EQ(read.values.startup, "") << "an empty start-up file stays empty";
    EXPECT_EQ(read.values.buildBatch, "");
    EXPECT_TRUE(read.files.empty());
}

// The paths enter the IDE here: their blanks are left behind, and every
// later use takes them as they are.
TEST(SolutionFile, ReadingTrimsThePaths)
{
    MemoryIni ini;
    // Blanks around each stored path are trimmed before it is resolved. For example, " ..\make.bat
    // " from C:\work\demo gives C:\work\make.bat.
    ini.SetText(demo, "[Solution]\r\nStartup=  main.kln  \r\nBuildBatch= ..\\make.bat \r\nFilesCount=2\r\n"
                      "[Files]\r\nFile1=  forms\\about.kln \r\nFile2= E:\\lib\\x.kln\r\n");
    SolutionContents read = ReadSolution(ini, demo, everyFileExists);
    EXPECT_EQ(read.values.startup, "C:\\work\\demo\\main.kln");
    EXPECT_EQ(read.values.buildBatch, "C:\\work\\make.bat");
    EXPECT_EQ(read.files, (std::vector<std::string>{"C:\\work\\demo\\forms\\about.kln", "E:\\lib\\x.kln"}));
}

// "2x" fails as "3a" fails ParseInt32, so trailing text is not cut off. Without a count, File1 is
// not read although it exists.
TEST(SolutionFile, ANonNumericCountKeepsTheCounterAndReadsNoFiles)
{
    for (const char* count : {"", "two", "2x"}) {
        MemoryIni ini;
        ini.SetText(demo,
                    std::string("[Solution]\r\nFilesCount=") + count + "\r\n[Files]\r\nFile1=main.kln\r\n");
        SolutionContents read = ReadSolution(ini, demo, everyFileExists);
        EXPECT_EQ(read.filesCount, std::nullopt) << count;
        EXPECT_TRUE(read.files.empty()) << count;
    }
}

TEST(SolutionFile, ReadingSkipsEmptyMissingAndRepeatedFilesAndGoesOn)
{
    MemoryIni ini;
    ini.SetText(demo,
                "[Solution]\r\nFilesCount=7\r\n[Files]\r\n"
                "File1=main.kln\r\nFile2=   \r\nFile3=gone.kln\r\nFile4=MAIN.KLN\r\n"
                "File5=C:\\work\\demo\\main.kln\r\nFile6=..\\up.kln\r\nFile7=.\\forms\\about.kln\r\n");
    // File2 is blank, and File3 fails the existence check. File4 and File5 name main.kln again,
    // ignoring case and absolute form, and are skipped as repeats although MAIN.KLN exists
    // exactly. The read goes on past each skip, and File7's ".\" resolves away.
    SolutionContents read =
        ReadSolution(ini, demo,
                     ExistingFiles({"C:\\work\\demo\\main.kln", "C:\\work\\demo\\MAIN.KLN",
                                    "C:\\work\\up.kln", "C:\\work\\demo\\forms\\about.kln"}));
    EXPECT_EQ(read.files, (std::vector<std::string>{"C:\\work\\demo\\main.kln", "C:\\work\\up.kln",
                                                    "C:\\work\\demo\\forms\\about.kln"}));
}

TEST(SolutionFile, ReadingStopsAtTheCountAndBridgesGaps)
{
    MemoryIni ini;
    // With FilesCount=3, the missing File2 is passed over, key file3 is found for File3, File4
    // lies beyond the count, and File03 is not taken as number 3.
    ini.SetText(demo,
                "[Solution]\r\nFilesCount=3\r\n[Files]\r\nFile1=a.kln\r\nfile3=c.kln\r\n"
                "File4=d.kln\r\nFile03=zero.kln\r\n");
    SolutionContents read = ReadSolution(ini, demo, everyFileExists);
    EXPECT_EQ(read.files, (std::vector<std::string>{"C:\\work\\demo\\a.kln", "C:\\work\\demo\\c.kln"}));
}

// readCount under 20 shows that a count of 2147483647 does not lead to a read of every key number.
// Files are numbered from 1, and tasks from 0 here only Item1 exists.
TEST(SolutionFile, AHugeCountReadsOnlyTheKeysThatExist)
{
    MemoryIni ini;
    ini.SetText(demo,
                "[Solution]\r\nFilesCount=2147483647\r\n[Files]\r\nFile2=b.kln\r\n"
                "[Tasks]\r\nCount=2147483647\r\nItem1=task\r\n");
    SolutionContents read = ReadSolution(ini, demo, everyFileExists);
    EXPECT_EQ(read.filesCount, 2147483647);
    EXPECT_EQ(read.files, std::vector<std::string>{"C:\\work\\demo\\b.kln"});
    EXPECT_EQ(LoadTasks(ini, demo), std::vector<std::string>{"task"});
    EXPECT_LT(ini.readCount, 20);
}

// A damaged file whose counts and key numbers reach the top of the 32-bit
// range: only the keys that are there are read.
TEST(SolutionFile, KeysNumberedUpToTheCountLimitReadOnlyTheKeysThatExist)
{
    struct Case {
        const char* text;
        std::vector<std::string> files;
        std::vector<std::string> tasks;
    };
    // File2147483647 and Item2147483646 are the last numbers a count of 2147483647 allows, given
    // files start at 1 and tasks at 0. The result is in key-number order, not text order. In the
    // third case, count 2 excludes the top file and count 1 keeps only item0, while FILE2 and
    // item0 match regardless of case.
    const Case cases[] = {
        {"[Solution]\r\nFilesCount=2147483647\r\n[Files]\r\nFile2147483647=\r\n"
         "[Tasks]\r\nCount=2147483647\r\nItem2147483646=\r\n",
         {},
         {}},
        {"[Solution]\r\nFilesCount=2147483647\r\n[Files]\r\nFile2147483647=z.kln\r\nFile1=a.kln\r\n"
         "[Tasks]\r\nCount=2147483647\r\nItem2147483646=last\r\nItem0=first\r\n",
         {"C:\\work\\demo\\a.kln", "C:\\work\\demo\\z.kln"},
         {"first", "last"}},
        {"[Solution]\r\nFilesCount=2\r\n[Files]\r\nFile2147483647=z.kln\r\nFILE2=b.kln\r\n"
         "[Tasks]\r\nCount=1\r\nItem2147483646=last\r\nitem0=first\r\n",
         {"C:\\work\\demo\\b.kln"},
         {"first"}},
    };
    for (const Case& c : cases) {
        MemoryIni ini;
        ini.SetText(demo, c.text);
        EXPECT_EQ(ReadSolution(ini, demo, everyFileExists).files, c.files) << c.text;
        EXPECT_EQ(LoadTasks(ini, demo), c.tasks) << c.text;
        EXPECT_LT(ini.readCount, 20) << c.text;
    }
}

// Only items tagged "file" count, and paths match case-sensitively. An empty path matches nothing.
// FindFileItemKey returns the first matching tag, file2 before file5, and an empty key when
// nothing matches.
TEST(SolutionFile, CheckFileComparesTagsCaseSensitively)
{
    const std::vector<ProjectItem> items = {{"libs::x", "C:\\lib\\x.kln"},
                                            {"file1", "C:\\work\\a.kln"},
                                            {"file2", "C:\\work\\b.kln"},
                                            {"file5", "C:\\work\\b.kln"}};
    EXPECT_TRUE(CheckFile(items, "C:\\work\\a.kln"));
    EXPECT_TRUE(CheckFile(items, "C:\\work\\b.kln"));
    EXPECT_FALSE(CheckFile(items, "C:\\WORK\\a.kln"));
    EXPECT_FALSE(CheckFile(items, "C:\\lib\\x.kln")) << "only file items list files";
    EXPECT_FALSE(CheckFile(items, ""));
    EXPECT_EQ(FindFileItemKey(items, "C:\\work\\b.kln"), "file2");
    EXPECT_EQ(FindFileItemKey(items, "C:\\work\\c.kln"), "");
}

// An empty or all-blank name counts as no name and shows as "Blank" in the root item. The save
// still writes the blanks unchanged.
TEST(SolutionFile, ANameOfBlanksShowsBlankButIsWrittenAsGiven)
{
    EXPECT_FALSE(HasSolutionName("   "));
    EXPECT_FALSE(HasSolutionName(""));
    EXPECT_TRUE(HasSolutionName(" Demo "));
    EXPECT_EQ(RootItemText("   "), "Blank");
    EXPECT_EQ(RootItemText(""), "Blank");
    EXPECT_EQ(RootItemText(" Demo "), " Demo ");
    MemoryIni ini;
    SaveSolution(ini, demo, {"   ", "", ""}, {});
    EXPECT_EQ(ini.ReadIni(demo, "Solution", "Name"), "   ");
}

TEST(SolutionFile, SolutionAndRecentFileTestsDifferInCase)
{
    // Opening as a solution ignores case and trailing blanks. The recent-file test keeps out only
    // a path ending exactly in lowercase ".ksl". WithSolutionExtension leaves any case of ".ksl"
    // as it is and otherwise appends ".ksl" without replacing another extension, so main.kln
    // becomes main.kln.ksl.
    const struct {
        const char* path;
        bool opensAsSolution, belongsInFileMru;
        const char* savedAs;
    } cases[] = {
        {"C:\\a\\demo.ksl", true, false, "C:\\a\\demo.ksl"},
        {"C:\\a\\DEMO.KSL", true, true, "C:\\a\\DEMO.KSL"},
        {"C:\\a\\demo.ksl  ", true, true, "C:\\a\\demo.ksl  .ksl"},
        {"C:\\a\\main.kln", false, true, "C:\\a\\main.kln.ksl"},
        {"C:\\a\\demo", false, true, "C:\\a\\demo.ksl"},
        {"", false, true, ".ksl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpensAsSolution(c.path), c.opensAsSolution) << c.path;
        EXPECT_EQ(BelongsInFileMru(c.path), c.belongsInFileMru) << c.path;
        EXPECT_EQ(WithSolutionExtension(c.path), c.savedAs) << c.path;
    }
}

// An empty solution path falls back to !default.ksl in the given program folder.
TEST(SolutionTasks, TheTaskFileIsTheSolutionElseTheDefault)
{
    EXPECT_EQ(DefaultSolutionPath("C:\\kiln"), "C:\\kiln\\!default.ksl");
    EXPECT_EQ(TaskFile("", "C:\\kiln"), "C:\\kiln\\!default.ksl");
    EXPECT_EQ(TaskFile("C:\\work\\demo.ksl", "C:\\kiln"), "C:\\work\\demo.ksl");
}

// Tasks are trimmed on save, and a blank one is written as an empty entry so item numbers follow
// list positions. The old Count=9 and Item8 are replaced, and [Tasks] moves after [Files]. Loading
// drops empty items.
TEST(SolutionTasks, TasksAreSavedTrimmedAndLoadedWithoutBlanks)
{
    MemoryIni ini;
    ini.SetText(demo, "[Tasks]\r\nCount=9\r\nItem8=old\r\n[Files]\r\nFile1=a.kln\r\n");
    SaveTasks(ini, demo, {"  first  ", "   ", "New Task"});
    EXPECT_EQ(ini.Text(demo),
              "[Files]\r\nFile1=a.kln\r\n"
              "[Tasks]\r\nCount=3\r\nItem0=first\r\nItem1=\r\nItem2=New Task\r\n");
    EXPECT_EQ(LoadTasks(ini, demo), (std::vector<std::string>{"first", "New Task"}));
}

// Loading does not trim, passes over the missing Item1, and stops before Item3 because the count
// is 3.
TEST(SolutionTasks, LoadingKeepsTheTextAsWrittenAndStopsAtTheCount)
{
    MemoryIni ini;
    ini.SetText(demo, "[Tasks]\r\nCount=3\r\nItem0= spaced \r\nItem2=third\r\nItem3=beyond\r\n");
    EXPECT_EQ(LoadTasks(ini, demo), (std::vector<std::string>{" spaced ", "third"}));
}

// A missing, empty, non-numeric or negative count loads nothing even though Item0 exists, and so
// does a file with no text at all.
TEST(SolutionTasks, ACountThatIsNoNumberLoadsNothing)
{
    for (const char* section :
         {"[Tasks]\r\nItem0=a\r\n", "[Tasks]\r\nCount=\r\nItem0=a\r\n", "[Tasks]\r\nCount=one\r\nItem0=a\r\n",
          "[Tasks]\r\nCount=-1\r\nItem0=a\r\n"}) {
        MemoryIni ini;
        ini.SetText(demo, section);
        EXPECT_TRUE(LoadTasks(ini, demo).empty()) << section;
    }
    MemoryIni none;
    EXPECT_TRUE(LoadTasks(none, demo).empty());
}
