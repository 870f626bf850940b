/*
 * Carries out the whole-or-nothing writes declared in AtomicFile.h. ReplaceFileWith picks an
 * unused name beside the target and creates it empty. It lets a caller's callback fill that file,
 * then renames it over the target; on failure it removes it and returns the reason.
 * WriteFileAtomically and EditFileAtomically both wrap it with a callback.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace kforge {

namespace {

// A name counts as taken only when it opens for reading.
bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

// The system's words for the last failed file operation of the C++ library.
std::string LastErrorText(const char* otherwise)
{
    // Callers set errno to 0 before their file operations, so a nonzero value here came from those
    // operations; with none, the fallback text is returned.
    return errno != 0 ? std::generic_category().message(errno) : std::string(otherwise);
}

// A name beside path that no file has yet: path & "." & a random number & ".tmp".
std::string TemporaryNameFor(const std::string& path)
{
    // Seeded once per process; "a.txt" may become "a.txt.483920.tmp", the number always below
    // 1000000.
    static std::mt19937 numbers{std::random_device{}()};
    for (;;) {
        std::string name = path + "." + std::to_string(numbers() % 1000000) + ".tmp";
        if (!Exists(name)) return name;
    }
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

}  // namespace

FileWrite ReplaceFileWith(const std::string& path, const std::function<bool(const std::string& temporary)>& write)
{
    const std::string temporary = TemporaryNameFor(path);
    errno = 0;
    // Creating the temporary empty first means write always gets an existing file; the reason is
    // taken before remove can change errno.
    if (!WriteBytes(temporary, std::string()) || !write(temporary)) {
        FileWrite failed = FileWrite::Failed(LastErrorText("The file could not be written."));
        std::remove(temporary.c_str());
        return failed;
    }
    std::error_code error;
    // std::filesystem::rename puts the temporary in place of an existing file in one step.
    std::filesystem::rename(temporary, path, error);
    if (!error) return FileWrite{};
    std::remove(temporary.c_str());
    return FileWrite::Failed(error.message());
}

FileWrite WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    return ReplaceFileWith(path, [&](const std::string& temporary) { return WriteBytes(temporary, bytes); });
}

FileWrite EditFileAtomically(const std::string& path, const std::function<bool(const std::string& copy)>& edit)
{
    std::string bytes;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::none) return FileWrite::Failed(error.message());
    if (std::filesystem::exists(status)) {
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (in.is_open()) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) return FileWrite::Failed(LastErrorText("The file could not be read."));
    }
    // The copy starts as the old bytes, or empty when path did not exist, so edit changes the
    // current content.
    return ReplaceFileWith(path, [&](const std::string& copy) { return WriteBytes(copy, bytes) && edit(copy); });
}

}  // namespace kforge
