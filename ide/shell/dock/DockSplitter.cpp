/*
 * A child bar that the docking host lays between a dock side and the centre. A left-button press
 * captures the mouse and remembers the screen point it started at. Each later move reports through
 * onDrag how far the pointer has travelled towards the centre. Place must follow Create, since it
 * moves and shows the created window. The drag ends whenever capture is lost, by a button release
 * or otherwise.
 */
#include "DockSplitter.h"

#include "TabStrip.h"

namespace kforge {

namespace {

// Where the pointer was when the message being handled was sent.
POINT MessagePoint()
{
    // GetMessagePos packs x in the low word and y in the high word; casting each through short
    // keeps negative coordinates on monitors left of or above the primary one.
    const DWORD position = GetMessagePos();
    return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}

}  // namespace

bool DockSplitter::Create(HWND parent, DockSide side)
{
    side_ = side;
    WindowSpec spec;
    spec.className = "KDockSplitter";
    spec.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    spec.style = WS_CHILD | WS_CLIPSIBLINGS;
    spec.parent = parent;
    return Window::Create(spec);
}

void DockSplitter::Place(const RECT& rect)
{
    bounds_ = rect;
    if (IsRectEmpty(&rect)) {
        ShowWindow(Hwnd(), SW_HIDE);
        return;
    }
    MoveWindow(Hwnd(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    ShowWindow(Hwnd(), SW_SHOWNA);
}

int DockSplitter::Growth(POINT screen) const
{
    switch (side_) {
        case DockSide::Bottom:
            // A bottom side grows upwards, so a smaller y is growth: a press at y=500 and a move
            // to y=470 report 30.
            return dragStart_.y - screen.y;
        case DockSide::Right:
            return dragStart_.x - screen.x;
        case DockSide::Left:
            break;
    }
    // Left, and any side the switch does not name, grows as the pointer moves right.
    return screen.x - dragStart_.x;
}

LRESULT DockSplitter::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
        case WM_PAINT:
            AnswerPaint(Hwnd(), [this](HDC dc) {
                RECT bar{};
                GetClientRect(Hwnd(), &bar);
                DrawEdge(dc, &bar, EDGE_RAISED, BF_RECT);
            });
            return 0;
        case WM_SETCURSOR: {
            const bool across = side_ == DockSide::Bottom;
            SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(across ? IDC_SIZENS : IDC_SIZEWE)));
            return TRUE;
        }
        case WM_LBUTTONDOWN:
            dragging_ = true;
            dragStart_ = MessagePoint();
            SetCapture(Hwnd());
            if (onDragStart) { onDragStart(); }
            return 0;
        case WM_MOUSEMOVE:
            if (dragging_ && onDrag) { onDrag(Growth(MessagePoint())); }
            return 0;
        case WM_LBUTTONUP:
            // Release only gives up capture; dragging_ is cleared in WM_CAPTURECHANGED, which also
            // covers capture taken away by another window.
            if (dragging_) { ReleaseCapture(); }
            return 0;
        case WM_CAPTURECHANGED:
            dragging_ = false;
            return 0;
    }
    return Window::OnMessage(msg, wParam, lParam);
}

}  // namespace kforge
