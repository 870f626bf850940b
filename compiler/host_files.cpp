// host_files.cpp: the mapping of the compiler's file names onto the host
// file system, and files written whole.
#include "host_files.h"
#include "names.h"
#include "stop.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace kiln {

namespace {

// The first entry of `folder` (in byte order) whose name equals `name`
// ignoring case, or "" when there is none.
std::string find_nocase(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir))
        if (equal_nocase(entry->d_name, name)) matches.push_back(entry->d_name);
    closedir(dir);
    if (matches.empty()) return "";
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

// Only a regular file counts: a folder opens as an empty stream, and
// opening a named pipe would wait for a writer.
bool file_exists(const std::string& path)
{
    std::string host = host_path(path);
    struct stat status;
    if (stat(host.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    std::ifstream file(host, std::ios::binary);
    return file.is_open();
}

std::string exe_path()
{
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return "";
        if (size_t(length) < buffer.size()) return std::string(buffer.data(), size_t(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string host_path(const std::string& path)
{
    if (equal_nocase(path, "nul")) return "/dev/null";
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string find_module_file(const std::string& path)
{
    std::string result = host_path(path);
    if (result.empty() || access(result.c_str(), F_OK) == 0) return result;
    size_t slash = result.rfind('/');
    std::string folder = slash == std::string::npos ? "" : result.substr(0, slash + 1);
    std::string found = find_nocase(folder, result.substr(folder.size()));
    return found.empty() ? result : folder + found;
}

// --- files written whole -----------------------------------------------------------

namespace {

// The file a name stands for: a link's target when it resolves.
std::string file_behind(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

bool has_type(const std::string& path, mode_t type)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

bool is_device_or_pipe(const std::string& path)
{
    return has_type(path, S_IFCHR) || has_type(path, S_IFBLK) || has_type(path, S_IFIFO);
}

// A new temporary file beside `target`, created with the permissions a new
// file gets; its name goes into `name`. -1 when it cannot be created.
int create_temporary_beside(const std::string& target, std::string& name)
{
    static unsigned counter = 0;
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string base = target.substr(folder.size());
    for (;;) {
        name = folder + temporary_file_prefix + base + "." + std::to_string(getpid()) + "." + std::to_string(counter++);
        int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
}

bool write_all(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(size_t(written));
    }
    return true;
}

}  // namespace

// The temporary file is registered before it exists, so that a stop at any
// moment removes it.
whole_file_writer::whole_file_writer(const std::string& path) : target_(file_behind(path))
{
    if (has_type(target_, S_IFDIR)) return;
    if (is_device_or_pipe(target_)) {
        descriptor_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        return;
    }
    stop_signals_deferred deferred;
    descriptor_ = create_temporary_beside(target_, temporary_);
    if (descriptor_ >= 0)
        register_temporary_file(temporary_);
    else
        temporary_.clear();
}

whole_file_writer::~whole_file_writer() { discard(); }

void whole_file_writer::discard()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (temporary_.empty()) return;
    unlink(temporary_.c_str());
    unregister_temporary_file(temporary_);
    temporary_.clear();
}

bool whole_file_writer::finish(std::string_view text)
{
    if (descriptor_ < 0) return false;
    bool written = write_all(descriptor_, text);
    written = ::close(descriptor_) == 0 && written;
    descriptor_ = -1;
    if (written && !temporary_.empty()) {
        written = std::rename(temporary_.c_str(), target_.c_str()) == 0;
        if (written) {
            unregister_temporary_file(temporary_);
            temporary_.clear();
        }
    }
    discard();
    return written;
}

void write_whole_file(const std::string& path, std::string_view text, const char* open_error,
                      const char* write_error)
{
    whole_file_writer file(path);
    if (!file.is_open()) throw open_error;
    if (!file.finish(text)) throw write_error;
}

}  // namespace kiln
