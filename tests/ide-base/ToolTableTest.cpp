/*
 * Tests ToolTable: that its tool keys and command ids map to each other both ways, and that the
 * static shortcut lookup gives each key and Ctrl combination its tool.
 */
#include "ToolTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using kforge::ToolTable;

namespace {

// Every tool has one command id and the id gives the tool back; so does
// every entry of a list; ids outside both ranges name no tool.
TEST(ToolTable, CommandIdsNameTheirToolsBothWays)
{
    const ToolTable table;
    const auto& keys = table.Keys();
    ASSERT_FALSE(keys.empty());
    // A repeated key would make two tools share one command id, and the round trip to index i
    // would fail.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "a key twice";
    for (const char* key : {"FileMruList", "ProjectList", "Edit", "ProjectTree", "BuildPage", "FileOpen2"}) {
        EXPECT_NE(table.CommandId(key), 0u) << key;
    }
    EXPECT_EQ(table.CommandId("NoSuchTool"), 0u);
    // A tool's own command id gives entry -1. The entry ids, checked at the first and the last
    // entry, give the tool and the entry number.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto tool = table.CommandOf(table.CommandId(keys[i]));
        ASSERT_TRUE(tool) << keys[i];
        EXPECT_EQ(tool->tool, i);
        EXPECT_EQ(tool->entry, -1);
        for (std::size_t entry : {std::size_t{0}, std::size_t{ToolTable::kEntriesPerTool - 1}}) {
            const auto clicked = table.CommandOf(table.EntryCommandId(keys[i], entry));
            ASSERT_TRUE(clicked) << keys[i] << " entry " << entry;
            EXPECT_EQ(clicked->tool, i);
            EXPECT_EQ(clicked->entry, static_cast<int>(entry));
        }
    }
    const unsigned count = static_cast<unsigned>(keys.size());
    // These are the ids just outside each range: before kFirstToolId, one past the last tool,
    // before kFirstEntryId, and one past the count*kEntriesPerTool entry ids.
    for (unsigned id : {0u, ToolTable::kFirstToolId - 1, ToolTable::kFirstToolId + count,
                        ToolTable::kFirstEntryId - 1, ToolTable::kFirstEntryId + count * ToolTable::kEntriesPerTool}) {
        EXPECT_FALSE(table.CommandOf(id)) << id;
    }
}

TEST(ToolTable, ShortcutsRunTheirTools)
{
    struct Case {
        unsigned key;
        bool control;
        bool shortcut;
        const char* tool;  // null with shortcut: close the active document
    };
    // F5 alone builds and Ctrl+F5 executes. F4 and N are shortcuts only with Ctrl, and Ctrl+X is
    // none.
    const Case cases[] = {{kforge::kKeyF4, true, true, nullptr},  {'N', true, true, "FileFile"},
                          {'O', true, true, "FileOpen"},          {'S', true, true, "FileSave"},
                          {kforge::kKeyF5, false, true, "BuildBuild"}, {kforge::kKeyF5, true, true, "BuildExecute"},
                          {kforge::kKeyF4, false, false, nullptr}, {'N', false, false, nullptr},
                          {'X', true, false, nullptr}};
    for (const Case& c : cases) {
        const kforge::ToolShortcut* shortcut = ToolTable::ShortcutOf(c.key, c.control);
        ASSERT_EQ(shortcut != nullptr, c.shortcut) << c.key << " control " << c.control;
        if (!shortcut) { continue; }
        // A null tool is compared as an empty name, so both sides can be null.
        EXPECT_EQ(shortcut->tool ? std::string(shortcut->tool) : "", c.tool ? std::string(c.tool) : "") << c.key;
    }
}

}  // namespace
