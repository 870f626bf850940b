// The one prompt that offers to save a changed or never-saved document, and
// the one message that says a save failed.
#pragma once

#include <windows.h>

#include <string>

#include "AtomicFile.h"
#include "SaveAnswer.h"

namespace kforge {

// "Save changes to this file ?", titled "Save changes", Yes and No, the stop icon.
SaveAnswer AskSaveChanges(HWND owner);

// Says that path could not be written and why, titled "Save", the stop icon.
void ReportFailedSave(HWND owner, const std::string& path, const FileWrite& failure);

}  // namespace kforge
