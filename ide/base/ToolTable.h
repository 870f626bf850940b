#pragma once
// The docking host's tools as a table: the tool keys of the menus, the
// popups and the tool bar, the WM_COMMAND ids of their menu items and
// buttons and of the entries of MRU lists, and the shortcut keys. A tool's
// command id is kFirstToolId plus its place in the table; entry i of a
// tool's list has kFirstEntryId + place * kEntriesPerTool + i, so the two
// ranges never meet while a list keeps at most kEntriesPerTool entries.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kforge {

// A tool chosen by command id: its place in the table and the entry of its
// list (-1: the tool itself).
struct ToolCommand {
    std::size_t tool;
    int entry;
};

// A shortcut: a key by its virtual-key code (letters by their capitals) with
// or without Control, and the tool it runs (null: close the active document).
struct ToolShortcut {
    unsigned key;
    bool control;
    const char* tool;
};

// The virtual-key codes of the function keys that shortcuts use.
inline constexpr unsigned kKeyF4 = 0x73;
inline constexpr unsigned kKeyF5 = 0x74;

class ToolTable {
public:
    static constexpr unsigned kFirstToolId = 1000;
    static constexpr unsigned kFirstEntryId = 20000;
    static constexpr unsigned kEntriesPerTool = 16;

    // The tools of MenuBarSpec, PopupSpecs (each popup's own key before its
    // items) and ToolBarSpec, each once, in the order they first appear.
    ToolTable();

    const std::vector<std::string>& Keys() const { return keys_; }
    // 0 for an unknown key.
    unsigned CommandId(const std::string& key) const;
    unsigned EntryCommandId(const std::string& key, std::size_t index) const;
    // The tool and entry of a command id; none for an id of neither range.
    std::optional<ToolCommand> CommandOf(unsigned id) const;

    // Ctrl+F4 closes the active document; Ctrl+N, Ctrl+O, Ctrl+S, F5 and
    // Ctrl+F5 run their tools. Null for any other key.
    static const ToolShortcut* ShortcutOf(unsigned key, bool control);

private:
    std::vector<std::string> keys_;
};

}  // namespace kforge
