/*
 * Checks MruList through its public calls. Add puts entries newest first at a 1-based position,
 * and a key equal to another but for case replaces it. Replace loads a stored list, RemoveAt drops
 * one entry, and onChanged fires once per real change. Captions reduces a list to its captions, so
 * each expectation is a single vector of strings.
 */
#include "MruList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kforge::MruList;

namespace {

// Reads captions in Entries order, which is newest first.
std::vector<std::string> Captions(const MruList& list)
{
    std::vector<std::string> captions;
    for (const auto& entry : list.Entries()) { captions.push_back(entry.caption); }
    return captions;
}

TEST(MruList, AddedEntriesComeNewestFirst)
{
    MruList list;
    for (const char* path : {"a.kln", "b.kln", "c.kln"}) { list.Add(path, path, 1); }
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"c.kln", "b.kln", "a.kln"}));
}

TEST(MruList, AKeyThatDiffersOnlyInCaseMovesToTheTopWithItsNewCaption)
{
    MruList list;
    list.Add("C:\\A.kln", "C:\\A.kln", 1);
    list.Add("C:\\b.kln", "C:\\b.kln", 1);
    // "c:\\a.KLN" matches "C:\\A.kln" ignoring case, so the old entry goes and the new one, with
    // its own caption, takes the top: two entries, not three.
    list.Add("c:\\a.KLN", "c:\\a.KLN", 1);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"c:\\a.KLN", "C:\\b.kln"}));
}

TEST(MruList, TheEleventhEntryDropsTheOldest)
{
    MruList list;
    for (int i = 1; i <= 11; ++i) { list.Add("f" + std::to_string(i), "f" + std::to_string(i), 1); }
    // Eleven adds leave f2 to f11, so kCapacity is ten and f1, the oldest, is gone.
    ASSERT_EQ(list.Count(), MruList::kCapacity);
    EXPECT_EQ(list.Entries().front().key, "f11");
    EXPECT_EQ(list.Entries().back().key, "f2");
}

TEST(MruList, PositionsBeyondTheEndAppendAndBelowOnePrepend)
{
    struct Case {
        int position;
        std::vector<std::string> expected;
    };
    // The list starts as x, y. Position 0 acts as 1 and prepends, 2 lands between them, and 3 and
    // 99 both append.
    const Case cases[] = {
        {0, {"new", "x", "y"}}, {2, {"x", "new", "y"}}, {3, {"x", "y", "new"}}, {99, {"x", "y", "new"}}};
    for (const Case& c : cases) {
        MruList list;
        list.Add("y", "y", 1);
        list.Add("x", "x", 1);
        list.Add("new", "new", c.position);
        EXPECT_EQ(Captions(list), c.expected) << "position " << c.position;
    }
}

TEST(MruList, RemoveAtTakesOneEntryAndIgnoresIndexesOutOfRange)
{
    MruList list;
    list.Add("b", "b", 1);
    list.Add("a", "a", 1);
    int changes = 0;
    // Set after the two Adds so only the RemoveAt calls count; index 5 is past the two entries and
    // changes nothing.
    list.onChanged = [&changes] { ++changes; };
    list.RemoveAt(5);
    EXPECT_EQ(changes, 0);
    list.RemoveAt(0);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"b"}));
    EXPECT_EQ(changes, 1);
}

TEST(MruList, ReplaceKeepsTheOrderAndAppliesTheRules)
{
    MruList list;
    list.Add("old", "old", 1);
    int changes = 0;
    list.onChanged = [&changes] { ++changes; };
    std::vector<kforge::MruEntry> stored;
    for (int i = 0; i < 12; ++i) { stored.push_back({"k" + std::to_string(i), "k" + std::to_string(i)}); }
    // "K0" repeats "k0" but for case. Of the 13 entries the duplicate is dropped and the list is
    // cut to kCapacity, keeping k0 to k9, with one onChanged for the whole Replace.
    stored.push_back({"K0", "duplicate"});
    list.Replace(stored);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(list.Count(), MruList::kCapacity);
    EXPECT_EQ(list.Entries().front().caption, "k0");  // the earlier of two equal keys wins
    EXPECT_EQ(list.Entries().back().caption, "k9");
}

}  // namespace
