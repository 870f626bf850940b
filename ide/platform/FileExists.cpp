/*
 * Answers "does it exist" in three ways: PathFileExistsA for any path, the attribute bits for
 * anything but a folder, and a FindFirstFileA search for normal files, which lets a wild-card
 * pattern succeed when any of its matches is normal.
 */
#include "FileExists.h"

#include <shlwapi.h>

namespace kforge {

namespace {

bool NormalFileFound(const std::string& pattern)
{
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) { return false; }
    bool normal = false;
    // The search stops at the first normal match, so a hidden file listed before a plain one still
    // gives true.
    do {
        normal = IsNormalFile(found.dwFileAttributes);
    } while (!normal && FindNextFileA(search, &found));
    FindClose(search);
    return normal;
}

}  // namespace

bool IsNormalFile(DWORD attributes)
{
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool FileExists(const std::string& path, FileKind kind)
{
    switch (kind) {
        case FileKind::Any:
            return PathFileExistsA(path.c_str()) != FALSE;
        case FileKind::File: {
            const DWORD attributes = GetFileAttributesA(path.c_str());
            return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        }
        case FileKind::Normal:
            return NormalFileFound(path);
    }
    return false;
}

}  // namespace kforge
