// menu-waiter SECONDS
//
// Runs under Wine beside a program whose menu a test opens with the
// keyboard: waits up to SECONDS until a popup menu (a visible window of the
// menu class "#32768") is shown. Exit status 0 when one is, 1 when none
// appeared, 2 for a bad command line. Used through tests/harness/winmenu.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

BOOL CALLBACK find_popup_menu(HWND window, LPARAM data)
{
    char name[64];
    if (!IsWindowVisible(window) || !GetClassNameA(window, name, sizeof name) || std::strcmp(name, "#32768") != 0)
        return TRUE;
    *reinterpret_cast<bool*>(data) = true;
    return FALSE;
}

bool popup_menu_shown()
{
    bool shown = false;
    EnumWindows(find_popup_menu, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: menu-waiter SECONDS\n");
        return 2;
    }
    DWORD deadline = GetTickCount() + static_cast<DWORD>(std::atoi(argv[1])) * 1000;
    while (!popup_menu_shown()) {
        if (static_cast<LONG>(GetTickCount() - deadline) >= 0) {
            std::fprintf(stderr, "menu-waiter: no popup menu appeared\n");
            return 1;
        }
        Sleep(20);
    }
    return 0;
}
