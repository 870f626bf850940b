// session.cpp: what the runs of kln share: the lock of the current folder,
// with the clean-up of what a stopped run left there, and the number of
// rebuilds that may run side by side. The plan of the rebuilds is
// rebuild_plan.cpp's.
#include "host_files.h"
#include "rebuilds.h"
#include "session.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace kiln {

namespace {

// The cores this process may run on (a CPU set or pinning leaves fewer than
// the machine has), else the machine's online cores.
int usable_core_count()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) return CPU_COUNT(&cores);
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? int(online) : 1;
}

}  // namespace

// The lock is the folder's own (flock), so it leaves no file behind and is
// let go when the run ends in any way. The side-by-side jobs share it.
void hold_current_folder()
{
    int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        std::cout << "   Waiting for another build in this folder to end...\n" << std::flush;
        while (flock(folder, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(".", ignored)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(scratch_prefix, 0) == 0 || name.rfind(temporary_file_prefix, 0) == 0)
            std::filesystem::remove_all(entry.path(), ignored);
    }
}

int rebuild_limit_from_environment()
{
    const char* text = std::getenv("KLN_JOBS");
    char* end = nullptr;
    long limit = text ? std::strtol(text, &end, 10) : 0;
    if (text && *text && *end == '\0' && limit > 0) return int(std::min(limit, 1024L));
    return usable_core_count();
}

}  // namespace kiln
