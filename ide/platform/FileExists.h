#pragma once
// Whether a path names an existing file, in the sense each caller needs:
// the one place where the IDE asks the file system that question.

#include <windows.h>

#include <string>

namespace kforge {

enum class FileKind {
    Any,     // a file or a folder (PathFileExistsA)
    File,    // a file, not a folder
    Normal,  // a file a plain listing shows: read-only and archive files
             // count; folders, hidden and system files do not. A search, so
             // a wild-card pattern matches its files too.
};

bool FileExists(const std::string& path, FileKind kind);

// Whether the attributes are those of a normal file as FileKind::Normal says.
bool IsNormalFile(DWORD attributes);

}  // namespace kforge
