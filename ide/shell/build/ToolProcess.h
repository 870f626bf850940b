#pragma once
// Starting a tool command as a hidden process with its output on a pipe,
// and the standby launchers that make the next run of a tool chain
// program start sooner.

#include <windows.h>

#include <string>

namespace kforge {

// A started command: the read end of the pipe its output goes to, and its
// process (null when it did not start; the pipe then closes at once).
struct ToolProcess {
    HANDLE output = nullptr;
    HANDLE process = nullptr;
};

// Starts command (a full command line) hidden, in the current folder, with
// its standard output on a new pipe, no input and a null error handle. A
// standby launcher waiting for the command's program in an unchanged
// environment runs it; otherwise CreateProcess starts it. False when no
// pipe could be made (nothing started).
bool StartToolProcess(const std::string& command, ToolProcess& started);

// After a run of command: when its program is one of the tool chain's
// launchers beside kforge (the program word "kln", "bcc32", "ilink32" or
// "tlib", with or without ".exe", which CreateProcess finds in kforge's own
// folder first), starts, on a thread of its own, a launcher of that
// program in standby for the next run (StandbyRequest.h). A standby that
// is never used ends with kforge.
void PrepareStandby(const std::string& command);

}  // namespace kforge
