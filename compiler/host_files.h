// host_files.h: the compiler's file names on the host file system, and
// files written whole (host_files.cpp).
#pragma once

#include <string>
#include <string_view>

#include "file_names.h"

namespace kiln {

// Whether `path` names a regular file that can be opened.
bool file_exists(const std::string& path);
std::string exe_path();  // the running program's own file

// Every file name that the compiler opens, writes, removes or hands to a
// tool goes through host_path: '\' becomes '/' and "nul" becomes /dev/null.
// The name is kept exactly, so that a file differing only in case (a user's
// hello.cpp beside Hello.kln) is never written over or removed.
std::string host_path(const std::string& path);

// The host path of a source or module file to read: the exact name if it
// exists, otherwise the first folder entry (in byte order) that equals it
// ignoring case, otherwise the exact name.
std::string find_module_file(const std::string& path);

// A file written whole: the text goes to a temporary file beside it
// (".kln-write-<name>.<process>.<n>"), which then takes its place, so that
// a write that fails or is stopped leaves the old file or none, never a
// part. A name that is a device or a pipe ("nul", a link to /dev/full) is
// written in place; a link to a file has that file replaced.
const char* const temporary_file_prefix = ".kln-write-";
class whole_file_writer {
public:
    explicit whole_file_writer(const std::string& path);  // the host path of the file
    ~whole_file_writer();                                  // unfinished: the old file stays
    whole_file_writer(const whole_file_writer&) = delete;
    whole_file_writer& operator=(const whole_file_writer&) = delete;
    bool is_open() const { return descriptor_ >= 0; }  // false: the file cannot be created
    // Writes the text and puts the file in place; false when that failed.
    bool finish(std::string_view text);

private:
    void discard();
    std::string target_;     // the file replaced
    std::string temporary_;  // "" when written in place
    int descriptor_ = -1;
};

// Writes a file whole; throws `open_error` when it cannot be created and
// `write_error` when the text cannot be written.
void write_whole_file(const std::string& path, std::string_view text, const char* open_error,
                      const char* write_error);

}  // namespace kiln
