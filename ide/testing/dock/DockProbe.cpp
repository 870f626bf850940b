/*
 * Finds where the dock host's tabs, toolbar buttons, splitters and pane boxes lie on the screen by
 * mapping each rectangle from its own window's client coordinates, and reads side sizes and shown
 * panes from the host's decoded layout.
 */
#include "DockProbe.h"

namespace kforge {

namespace {

RECT ToScreen(HWND hwnd, RECT rect)
{
    // The RECT is passed as two POINTs, top-left and bottom-right, so both corners are mapped to
    // screen coordinates in one call.
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A layout that fails to decode gives a default DockLayout, so the side queries then read its
// default values instead of failing.
DockLayout LayoutOf(const DockHost& dock) { return DecodeDockLayout(dock.GetLayout()).value_or(DockLayout{}); }

}  // namespace

RECT DockProbe::TabRect(int index, bool closeBox) const
{
    const TabStrip& tabs = dock_.DocumentTabs();
    return ToScreen(tabs.Hwnd(), closeBox ? tabs.CloseBoxRect(index) : tabs.TabRect(index));
}

RECT DockProbe::TabScrollRect(bool towardsEnd) const
{
    const TabStrip& tabs = dock_.DocumentTabs();
    return ToScreen(tabs.Hwnd(), tabs.ScrollArrowRect(towardsEnd));
}

RECT DockProbe::ButtonRect(const std::string& key) const
{
    // The button is found through the command id the dock host gives the key.
    return ToScreen(dock_.Bar().Hwnd(), dock_.Bar().ButtonRect(dock_.CommandId(key)));
}

RECT DockProbe::SplitterRect(DockSide side) const { return ToScreen(dock_.Hwnd(), dock_.Splitter(side).Bounds()); }

RECT DockProbe::PaneCloseRect(DockSide side) const
{
    const PaneSite& site = dock_.Site(side);
    return ToScreen(site.Hwnd(), site.CloseBoxRect());
}

RECT DockProbe::PaneTabRect(DockSide side, int index) const
{
    const PaneSite& site = dock_.Site(side);
    return ToScreen(site.Hwnd(), site.TabRect(index));
}

int DockProbe::SideSize(DockSide side) const { return LayoutOf(dock_).sideSize[static_cast<int>(side)]; }

std::string DockProbe::SideCurrent(DockSide side) const
{
    return LayoutOf(dock_).sideCurrent[static_cast<int>(side)];
}

}  // namespace kforge
