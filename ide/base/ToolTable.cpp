/*
 * Builds the tool-key table once from the menu bar, popup and tool-bar specs, so the order of
 * those specs fixes every command id. It maps each key to a tool id and to ids for the entries of
 * its list, and maps an id back to a tool and entry. A fixed table of six shortcuts is looked up
 * by key and Control state.
 */
#include "ToolTable.h"

#include <algorithm>

#include "DockKeys.h"
#include "DockMenus.h"

namespace kforge {

namespace {

// The Control flag must match exactly, so F5 and Ctrl+F5 run different tools.
constexpr ToolShortcut kShortcuts[] = {{kKeyF4, true, nullptr},         {'N', true, keys::kFileFile},
                                       {'O', true, keys::kFileOpen},     {'S', true, keys::kFileSave},
                                       {kKeyF5, false, keys::kBuildBuild}, {kKeyF5, true, keys::kBuildExecute}};

void AddKey(const std::string& key, std::vector<std::string>& keys)
{
    // Separators (empty key) and keys already in the table are skipped, so a key in both a menu
    // and the tool bar gets one id.
    if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) { keys.push_back(key); }
}

void CollectKeys(const std::vector<MenuItemSpec>& items, std::vector<std::string>& keys)
{
    for (const MenuItemSpec& item : items) {
        AddKey(item.key, keys);
        // Depth first: an item's key is placed before the keys of its submenu.
        CollectKeys(item.items, keys);
    }
}

}  // namespace

ToolTable::ToolTable()
{
    for (const MenuSpec& menu : MenuBarSpec()) { CollectKeys(menu.items, keys_); }
    for (const MenuSpec& popup : PopupSpecs()) {
        keys_.push_back(popup.key);
        CollectKeys(popup.items, keys_);
    }
    for (const ToolButtonSpec& button : ToolBarSpec()) { AddKey(button.key, keys_); }
}

unsigned ToolTable::CommandId(const std::string& key) const
{
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    // The key at place 2 gets 1002; an unknown key gets 0.
    return found == keys_.end() ? 0 : kFirstToolId + static_cast<unsigned>(found - keys_.begin());
}

unsigned ToolTable::EntryCommandId(const std::string& key, std::size_t index) const
{
    // The tool at place 2, entry 3: 20000 + 2 × 16 + 3 = 20035.
    return kFirstEntryId + (CommandId(key) - kFirstToolId) * kEntriesPerTool + static_cast<unsigned>(index);
}

std::optional<ToolCommand> ToolTable::CommandOf(unsigned id) const
{
    // 1002 gives tool 2 with entry -1.
    if (id >= kFirstToolId && id < kFirstToolId + keys_.size()) { return ToolCommand{id - kFirstToolId, -1}; }
    // 20035 gives (35 / 16, 35 % 16) = tool 2, entry 3. Ids below 20000 outside the tool range, or
    // past the last tool's entries, give none.
    if (id < kFirstEntryId || (id - kFirstEntryId) / kEntriesPerTool >= keys_.size()) { return std::nullopt; }
    return ToolCommand{(id - kFirstEntryId) / kEntriesPerTool, static_cast<int>((id - kFirstEntryId) % kEntriesPerTool)};
}

const ToolShortcut* ToolTable::ShortcutOf(unsigned key, bool control)
{
    // Returns a pointer into the static table, so it stays valid; the first match wins.
    for (const ToolShortcut& shortcut : kShortcuts) {
        if (shortcut.key == key && shortcut.control == control) { return &shortcut; }
    }
    return nullptr;
}

}  // namespace kforge
