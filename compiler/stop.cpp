// stop.cpp: the signal handler that ends a stopped run's tools and rebuild
// processes and removes its scratch folders and temporary files. The
// handler uses only calls that are safe in a signal handler: the lists it
// reads change only while the stop signals are blocked, and folders are
// removed with raw directory reads.
#include "stop.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace kiln {

namespace {

const int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};

struct group_entry {
    pid_t group;
    started_group kind;
};

std::vector<group_entry> groups;
std::vector<std::string> scratch_folders;
std::vector<std::string> temporary_files;

sigset_t stop_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : stop_signals) sigaddset(&set, signal_number);
    return set;
}

void remove_entry(int folder, const char* name);

// Removes what a folder holds. Two passes: entries removed while the
// folder is read may hide others from the same read.
void empty_folder(int folder)
{
    for (int pass = 0; pass < 2; ++pass) {
        lseek(folder, 0, SEEK_SET);
        alignas(dirent64) char buffer[4096];
        ssize_t length;
        while ((length = getdents64(folder, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const dirent64* entry = reinterpret_cast<const dirent64*>(buffer + at);
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    remove_entry(folder, entry->d_name);
                at += entry->d_reclen;
            }
        }
    }
}

// Removes a file, or a folder with all it holds, without following links.
void remove_entry(int folder, const char* name)
{
    if (unlinkat(folder, name, 0) == 0 || (errno != EISDIR && errno != EPERM)) return;
    int inner = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) return;
    empty_folder(inner);
    close(inner);
    unlinkat(folder, name, AT_REMOVEDIR);
}

void wait_for(pid_t process)
{
    while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A rebuild process stopped in turn ends its own tools; once every process
// has ended, nothing writes into the scratch folders any more.
void stop_run(int signal_number)
{
    int saved_errno = errno;
    for (const group_entry& entry : groups) kill(-entry.group, entry.kind == started_group::tool ? SIGKILL : SIGTERM);
    for (const group_entry& entry : groups) wait_for(entry.group);
    for (const std::string& folder : scratch_folders) remove_entry(AT_FDCWD, folder.c_str());
    for (const std::string& file : temporary_files) unlink(file.c_str());
    signal(signal_number, SIG_DFL);
    raise(signal_number);  // delivered, with its default action, once the handler returns
    errno = saved_errno;
}

template<class T> void erase_value(std::vector<T>& list, const T& value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool operator==(const group_entry& a, const group_entry& b) { return a.group == b.group; }

}  // namespace

void stop_on_signals()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = stop_run;
    action.sa_mask = stop_signal_set();
    for (int signal_number : stop_signals) sigaction(signal_number, &action, nullptr);
}

stop_signals_deferred::stop_signals_deferred()
{
    sigset_t set = stop_signal_set();
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

stop_signals_deferred::~stop_signals_deferred() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void stop_with_parent(pid_t parent)
{
    groups.clear();
    scratch_folders.clear();
    temporary_files.clear();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) raise(SIGTERM);  // the parent ended before the request: stops once let through
    sigset_t set = stop_signal_set();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void register_group(pid_t group, started_group kind)
{
    stop_signals_deferred deferred;
    groups.push_back({group, kind});
}

void unregister_group(pid_t group)
{
    stop_signals_deferred deferred;
    erase_value(groups, group_entry{group, started_group::tool});
}

void register_scratch_folder(const std::string& path)
{
    stop_signals_deferred deferred;
    scratch_folders.push_back(path);
}

void unregister_scratch_folder(const std::string& path)
{
    stop_signals_deferred deferred;
    erase_value(scratch_folders, path);
}

void register_temporary_file(const std::string& path)
{
    stop_signals_deferred deferred;
    temporary_files.push_back(path);
}

void unregister_temporary_file(const std::string& path)
{
    stop_signals_deferred deferred;
    erase_value(temporary_files, path);
}

}  // namespace kiln
