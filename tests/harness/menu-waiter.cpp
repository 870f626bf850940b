// menu-waiter SECONDS [CLASS]
//
// Runs under Wine beside a program whose menu a test opens: waits up to
// SECONDS until a popup menu (a visible window of the menu class "#32768")
// is shown, or with CLASS a visible top-level window of that class (a combo
// box's open list is a "ComboLBox"). Exit status 0 when one is, 1 when none
// appeared, 2 for a bad command line. Used through tests/harness/winmenu.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Search {
    const char* class_name;
    bool shown;
};

BOOL CALLBACK find_popup(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    char name[64];
    if (!IsWindowVisible(window) || !GetClassNameA(window, name, sizeof name) ||
        std::strcmp(name, search->class_name) != 0)
        return TRUE;
    search->shown = true;
    return FALSE;
}

bool popup_shown(const char* class_name)
{
    Search search{class_name, false};
    EnumWindows(find_popup, reinterpret_cast<LPARAM>(&search));
    return search.shown;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: menu-waiter SECONDS [CLASS]\n");
        return 2;
    }
    const char* class_name = argc == 3 ? argv[2] : "#32768";
    DWORD deadline = GetTickCount() + static_cast<DWORD>(std::atoi(argv[1])) * 1000;
    while (!popup_shown(class_name)) {
        if (static_cast<LONG>(GetTickCount() - deadline) >= 0) {
            std::fprintf(stderr, "menu-waiter: no popup of class %s appeared\n", class_name);
            return 1;
        }
        Sleep(20);
    }
    return 0;
}
