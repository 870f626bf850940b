/*
 * Tests the start-up rules: cleaning the path given on the command line, finding the syntax file
 * with a file-existence predicate, and reading window placement values through a lookup callback
 * that returns text by name.
 */
#include "StartupRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using kforge::CommandLinePath;
using kforge::ReadPlacement;
using kforge::ResolveSyntaxFilePath;

namespace {

TEST(StartupRules, TheCommandLineLosesBlanksAndOnePairOfQuotes)
{
    // Outer blanks are trimmed, then one enclosing quote pair is removed and the inside trimmed
    // again. A quote without a partner stays, and only the outermost pair goes.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"  C:\\a.kln  ", "C:\\a.kln"},
        {"\"C:\\My Files\\a.kln\"", "C:\\My Files\\a.kln"},
        {"  \" C:\\a.kln \"  ", "C:\\a.kln"},
        {"\"\"C:\\a.kln\"\"", "\"C:\\a.kln\""},  // only one pair
        {"\"C:\\a.kln", "\"C:\\a.kln"},          // no closing quote
        {"\"", "\""}};
    for (const auto& c : cases) { EXPECT_EQ(CommandLinePath(c.first), c.second) << "[" << c.first << "]"; }
}

TEST(StartupRules, TheSyntaxFileSettingResolvesInTheProgramFolder)
{
    const std::string app = "C:\\Kiln";
    const std::set<std::string> files = {"C:\\Kiln\\kln.syn", "C:\\Kiln\\mine.syn", "D:\\syn\\other.syn",
                                         "C:\\Kiln\\syntax\\kln.syn"};
    const auto exists = [&files](const std::string& path) { return files.count(path) != 0; };
    // An empty or blank setting, or a file the predicate does not find, falls back to kln.syn in
    // the program folder. Relative names join the program folder, and absolute paths are used as
    // given.
    const std::pair<const char*, const char*> cases[] = {
        {"", "C:\\Kiln\\kln.syn"},
        {"   ", "C:\\Kiln\\kln.syn"},
        {"mine.syn", "C:\\Kiln\\mine.syn"},  // a bare name lies in the program folder
        {"syntax\\kln.syn", "C:\\Kiln\\syntax\\kln.syn"},
        {"D:\\syn\\other.syn", "D:\\syn\\other.syn"},
        {"D:\\syn\\missing.syn", "C:\\Kiln\\kln.syn"},  // a missing file falls back
        {"gone.syn", "C:\\Kiln\\kln.syn"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveSyntaxFilePath(c.first, app, exists), c.second) << c.first;
    }
}

TEST(StartupRules, PlacementValuesThatAreNotNumbersAreLeftOut)
{
    const std::map<std::string, std::string> stored = {
        {"Main.State", "2"}, {"Main.Top", " 1500 "}, {"Main.Left", "abc"}, {"Main.Width", "12000"}};
    // The lookup returns an empty string for a missing name. Values are trimmed and parsed as
    // numbers, and anything else leaves its field empty. Here left and height are missing, so
    // there is no rectangle.
    const auto placement = ReadPlacement([&stored](const std::string& name) {
        auto found = stored.find(name);
        return found == stored.end() ? std::string() : found->second;
    });
    EXPECT_EQ(placement.state, 2);
    EXPECT_EQ(placement.top, 1500);
    EXPECT_FALSE(placement.left);
    EXPECT_EQ(placement.width, 12000);
    EXPECT_FALSE(placement.height);
    EXPECT_FALSE(placement.HasRectangle());
}

}  // namespace
