// What kforge and a standby launcher say to each other. kforge starts the
// launcher of a tool ahead of the tool's next run, with kStandbyVariable set
// in its environment, its output on the pipe the run's output is read from
// and its standard input on a pipe of its own. For the run it writes the
// request to that pipe and closes it: the run's current folder, a NUL, the
// run's whole command line, a NUL, in UTF-16. The launcher then runs its
// tool as if it had been started with that command line in that folder;
// the variable does not reach the tool.
#pragma once

namespace kforge {

constexpr const char* kStandbyVariable = "KILN_LAUNCHER_STANDBY";

}  // namespace kforge
