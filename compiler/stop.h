// stop.h: what a run stopped by a signal leaves behind: nothing (stop.cpp).
//
// A run of kln that is stopped (Ctrl-C, SIGTERM, SIGHUP, or, for the
// process of a side-by-side rebuild, the end of the kln that started it)
// ends the tools and rebuild processes it started, removes its scratch
// folders and the temporary files of writes not yet complete, and then ends
// by the signal. What the run has registered here is all it removes or ends.
// Registering blocks the stop signals, so the handler always sees whole entries.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

namespace kiln {

// Makes SIGINT, SIGTERM and SIGHUP stop the run as above.
void stop_on_signals();

// Holds the stop signals back while it lives: a process started and its
// registration happen as one step for the handler. A process started
// meanwhile begins with the signals held back too (a tool is started
// without them, stop_with_parent lets them through).
class stop_signals_deferred {
public:
    stop_signals_deferred();
    ~stop_signals_deferred();
    stop_signals_deferred(const stop_signals_deferred&) = delete;
    stop_signals_deferred& operator=(const stop_signals_deferred&) = delete;

private:
    sigset_t previous_;
};

// In the process of a side-by-side rebuild, just after its fork from
// `parent` under a stop_signals_deferred: forgets what the parent
// registered, makes the parent's end stop this process, and lets the stop
// signals through.
void stop_with_parent(pid_t parent);

// A process group that a run started, ended when the run is stopped: a
// tool's (killed), or a rebuild process's (stopped in turn, and waited for,
// since it ends its own tools).
enum class started_group { tool, rebuild };
void register_group(pid_t group, started_group kind);
void unregister_group(pid_t group);

// A scratch folder removed when the run is stopped.
void register_scratch_folder(const std::string& path);
void unregister_scratch_folder(const std::string& path);

// A temporary file removed when the run is stopped.
void register_temporary_file(const std::string& path);
void unregister_temporary_file(const std::string& path);

}  // namespace kiln
