#pragma once
// One splitter of the docking host (window class "KDockSplitter"): the
// raised bar between a dock side and the centre, with the sizing cursor
// across it. A drag with the left button reports how far the pointer has
// moved towards the centre since the button went down, which is how much
// the side grows (negative: it shrinks).

#include <windows.h>

#include <functional>

#include "DockLayout.h"
#include "Window.h"

namespace kforge {

class DockSplitter : public Window {
public:
    DockSplitter() = default;
    bool Create(HWND parent, DockSide side);

    // Shows the bar at rect, in the parent's client pixels; an empty rect
    // hides it.
    void Place(const RECT& rect);
    // Where the bar is in the parent's client pixels; empty while hidden.
    RECT Bounds() const { return bounds_; }

    std::function<void()> onDragStart;
    std::function<void(int growth)> onDrag;

private:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The pointer's travel towards the centre from the drag's start.
    int Growth(POINT screen) const;

    DockSide side_ = DockSide::Left;
    RECT bounds_{};
    bool dragging_ = false;
    POINT dragStart_{};  // in screen pixels: the bar moves while it is dragged
};

}  // namespace kforge
