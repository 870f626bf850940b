#pragma once
// What the tests read of a docking host from outside: where its tabs,
// buttons, splitters and pane boxes are on the screen, its bars' and sides'
// windows, the sides' sizes and shown panes, and the status text.

#include <windows.h>

#include <string>

#include "DockHost.h"

namespace kforge {

class DockProbe {
public:
    explicit DockProbe(const DockHost& dock) : dock_(dock) {}

    // In screen pixels.
    RECT TabRect(int index, bool closeBox) const;
    // The document tabs' scroll arrow; empty while all tabs fit.
    RECT TabScrollRect(bool towardsEnd) const;
    RECT ButtonRect(const std::string& key) const;
    RECT SplitterRect(DockSide side) const;
    RECT PaneCloseRect(DockSide side) const;
    RECT PaneTabRect(DockSide side, int index) const;

    HWND ToolBarWindow() const { return dock_.Bar().Hwnd(); }
    HWND StatusWindow() const { return dock_.Status().Hwnd(); }
    HWND SideWindow(DockSide side) const { return dock_.Site(side).Hwnd(); }
    // The size and the shown pane's key (empty for none) that the layout keeps.
    int SideSize(DockSide side) const;
    std::string SideCurrent(DockSide side) const;
    std::string StatusText() const { return dock_.Status().Text(0); }

private:
    const DockHost& dock_;
};

}  // namespace kforge
