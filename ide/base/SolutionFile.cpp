/*
 * Reads and writes the .ksl solution file and its task list through an IniStore. Saving goes
 * through EditAtomically: every key is written to a copy, and the copy replaces the file only when
 * the edit returns true. Reading resolves stored relative paths against the solution's folder. It
 * reads numbered keys (File1…, Item0…) by scanning the keys the section actually holds, bounded by
 * the stored count, rather than by probing each number up to that count. Small helpers classify
 * paths and Project Explorer item keys.
 */
#include "SolutionFile.h"

#include "Texts.h"
#include "Paths.h"

#include <algorithm>

namespace kforge {

namespace {

const std::string solutionSection = "Solution";
const std::string filesSection = "Files";
const std::string tasksSection = "Tasks";
const std::string solutionExtension = ".ksl";

// A stored path relative to the solution's folder becomes a full path.
std::string ResolveStoredPath(const std::string& folder, const std::string& value)
{
    // Trimming first turns a value of blanks only into "". A full path comes back trimmed but
    // otherwise unchanged.
    std::string trimmed = Trim(value);
    if (trimmed.empty() || !IsRelativePath(trimmed)) return trimmed;
    // With folder C:\S and value ..\lib\a.k, C:\S\..\lib\a.k is canonicalized to C:\lib\a.k.
    return CanonicalizePath(folder + "\\" + trimmed);
}

// The numbers n from first to first + count - 1 for which the section holds
// the key prefix & n (names compare ignoring case, as in INI files), in
// ascending order. Only the keys the section holds are visited, so a huge
// count or a huge key number in a damaged file costs no more than the keys
// that are there.
std::vector<std::int64_t> NumberedKeysToRead(IniStore& ini, const std::string& file, const std::string& section,
                                             const std::string& prefix, std::int64_t first, std::int32_t count)
{
    std::vector<std::int64_t> numbers;
    // Computed in 64 bits, so first 1 with count 2147483647 gives 2147483647 without overflow. A
    // count of 0 or less makes last smaller than first, so no key qualifies.
    const std::int64_t last = first + count - 1;
    for (const std::string& key : ini.ReadIniKeys(file, section)) {
        // The key must have at least one character after the prefix. The prefix is compared
        // ignoring case, so "file3" matches "File".
        if (key.size() <= prefix.size() || !EqualsIgnoreCase(key.substr(0, prefix.size()), prefix)) {
            continue;
        }
        std::string digits = key.substr(prefix.size());
        std::optional<std::int32_t> number = ParseInt32(digits);
        // Only the canonical spelling matches: prefix & n writes no sign, blank or leading zero.
        if (number && *number >= first && *number <= last && std::to_string(*number) == digits) {
            numbers.push_back(*number);
        }
    }
    // Sorting and dropping repeats lets "FILE2" and "File2" yield a single read. The files then
    // come in number order, not in the order the keys sit in the file.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

bool IsFileItemKey(const std::string& key) { return StartsWith(key, "file"); }

FileWrite SaveSolution(IniStore& ini, const std::string& path, const SolutionValues& values,
                       const std::vector<ProjectItem>& items)
{
    std::string folder = GetPath(path);
    return ini.EditAtomically(path, [&](const std::string& copy) {
        // The && chain stops at the first failed write. FilesCount is set to 0 here and rewritten
        // after the loop.
        bool written = ini.WriteIni(copy, solutionSection, "Name", values.name) &&
                       ini.WriteIni(copy, solutionSection, "Startup", RelativePath(folder, values.startup)) &&
                       ini.WriteIni(copy, solutionSection, "BuildBatch", RelativePath(folder, values.buildBatch)) &&
                       ini.WriteIni(copy, solutionSection, "FilesCount", "0");
        // Deleting and rewriting the section moves it to the end of the file and drops File keys
        // beyond the new count.
        ini.DeleteIniSection(copy, filesSection);
        int count = 0;
        for (const ProjectItem& item : items) {
            if (!written) break;
            // Groups and unsaved documents have no tag and use no number, so the written keys run
            // File1, File2, … without gaps.
            if (!IsFileItemKey(item.key) || item.tag.empty()) continue;
            ++count;
            written = ini.WriteIni(copy, filesSection, "File" + std::to_string(count), RelativePath(folder, item.tag));
        }
        // Three file items, one unsaved, give File1, File2 and FilesCount=2. Returning false makes
        // EditAtomically discard the copy.
        return written && ini.WriteIni(copy, solutionSection, "FilesCount", std::to_string(count));
    });
}

SolutionContents ReadSolution(IniStore& ini, const std::string& path,
                              const std::function<bool(const std::string&)>& fileExists)
{
    std::string folder = GetPath(path);
    SolutionContents contents;
    // Empty when FilesCount is missing or not a number. The count also bounds which File keys are
    // read.
    contents.filesCount = ParseInt32(ini.ReadIni(path, solutionSection, "FilesCount"));
    contents.values.name = ini.ReadIni(path, solutionSection, "Name");
    contents.values.startup = ResolveStoredPath(folder, ini.ReadIni(path, solutionSection, "Startup"));
    contents.values.buildBatch = ResolveStoredPath(folder, ini.ReadIni(path, solutionSection, "BuildBatch"));

    for (std::int64_t i :
         NumberedKeysToRead(ini, path, filesSection, "File", 1, contents.filesCount.value_or(0))) {
        std::string file =
            ResolveStoredPath(folder, ini.ReadIni(path, filesSection, "File" + std::to_string(i)));
        // fileExists is called only for non-empty paths.
        if (file.empty() || !fileExists(file)) continue;
        // C:\A.k and c:\a.K count as the same file; only the first is kept.
        bool listedBefore = std::any_of(contents.files.begin(), contents.files.end(),
                                        [&](const std::string& f) { return EqualsIgnoreCase(f, file); });
        if (!listedBefore) contents.files.push_back(file);
    }
    return contents;
}

std::string FindFileItemKey(const std::vector<ProjectItem>& items, const std::string& path)
{
    for (const ProjectItem& item : items) {
        if (IsFileItemKey(item.key) && item.tag == path) return item.key;
    }
    return "";
}

bool CheckFile(const std::vector<ProjectItem>& items, const std::string& path)
{
    return !FindFileItemKey(items, path).empty();
}

bool HasSolutionName(const std::string& solutionName) { return !Trim(solutionName).empty(); }

std::string RootItemText(const std::string& solutionName)
{
    return HasSolutionName(solutionName) ? solutionName : "Blank";
}

// Because this trims and ignores case while BelongsInFileMru compares exactly, "a.KSL" both opens
// as a solution and enters the recent-files list.
bool OpensAsSolution(const std::string& path) { return EndsWith(LowerCase(Trim(path)), solutionExtension); }

bool BelongsInFileMru(const std::string& path) { return !EndsWith(path, solutionExtension); }

std::string WithSolutionExtension(const std::string& path)
{
    return EndsWith(LowerCase(path), solutionExtension) ? path : path + solutionExtension;
}

std::string DefaultSolutionPath(const std::string& appPath) { return appPath + "\\!default.ksl"; }

std::string TaskFile(const std::string& solutionPath, const std::string& appPath)
{
    return solutionPath.empty() ? DefaultSolutionPath(appPath) : solutionPath;
}

std::vector<std::string> LoadTasks(IniStore& ini, const std::string& file)
{
    std::vector<std::string> tasks;
    // Task keys start at Item0. A missing or non-numeric Count reads no tasks.
    std::optional<std::int32_t> count = ParseInt32(ini.ReadIni(file, tasksSection, "Count"));
    for (std::int64_t i : NumberedKeysToRead(ini, file, tasksSection, "Item", 0, count.value_or(0))) {
        std::string task = ini.ReadIni(file, tasksSection, "Item" + std::to_string(i));
        // A task of blanks only is skipped; the others are kept with their blanks.
        if (!Trim(task).empty()) tasks.push_back(task);
    }
    return tasks;
}

FileWrite SaveTasks(IniStore& ini, const std::string& file, const std::vector<std::string>& tasks)
{
    return ini.EditAtomically(file, [&](const std::string& copy) {
        // Deleting first removes Item keys beyond the new count and puts the section at the end of
        // the file.
        ini.DeleteIniSection(copy, tasksSection);
        bool written = ini.WriteIni(copy, tasksSection, "Count", std::to_string(tasks.size()));
        // The loop stops at the first failed write, and the false result makes EditAtomically
        // discard the copy.
        for (std::size_t i = 0; written && i < tasks.size(); ++i) {
            written = ini.WriteIni(copy, tasksSection, "Item" + std::to_string(i), Trim(tasks[i]));
        }
        return written;
    });
}

}  // namespace kforge
