// rebuilds.cpp: runs the planned rebuilds of stale imports, one after
// another in place, or side by side, each in a process and a scratch folder
// of its own whose files and output join the current folder and the run's
// output in the planned order.
#include "compiler.h"
#include "loader.h"
#include "module_file.h"
#include "rebuilds.h"
#include "stop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

namespace kiln {

namespace {

namespace fs = std::filesystem;

// Compiles the job's module as a library and builds it, writing its files
// into `folder` ("" for the current folder); `translated`, when given,
// learns of the translated module before its build begins.
void rebuild(const rebuild_job& job, const std::string& folder, session& run,
             const std::function<void(const compiler&)>& translated = nullptr)
{
    // An error text from outside the nested translation (its source cannot
    // be opened, its name is illegal, its module file cannot be written)
    // surfaces in the importer's translation, at the import.
    try {
        compiler nested(job.module, run, capitalize(job.module));
        nested.output_folder = folder;
        nested.compile(true, job.debug);
        if (translated) translated(nested);
        build(nested.to_build());
        nested.put_module_file_in_place();
    } catch (const char* message) {
        throw parse_error{message, job.importer, job.line, job.column};
    } catch (const std::string& message) {
        throw parse_error{message, job.importer, job.line, job.column};
    }
}

void flush_output()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

void copy_to(const fs::path& file, std::ostream& out)
{
    std::ifstream in(file, std::ios::binary);
    if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    out.flush();
}

// The module files of the side-by-side jobs, each written as soon as its
// module is translated, so that the jobs that import it can translate and
// compile while its library is still being built. They lie in a scratch
// folder of the run, never under their own names in the current folder:
// there a module file appears only with its complete library.
class translated_modules {
public:
    translated_modules()
    {
        std::string pattern = std::string(scratch_prefix) + "modules.XXXXXX";
        stop_signals_deferred deferred;
        if (!mkdtemp(&pattern[0])) throw "Error creating a build folder for the rebuilds";
        folder_ = fs::absolute(pattern);
        register_scratch_folder(folder_);
    }
    ~translated_modules()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        unregister_scratch_folder(folder_);
    }
    translated_modules(const translated_modules&) = delete;
    translated_modules& operator=(const translated_modules&) = delete;

    std::string file_of(const rebuild_job& job) const { return folder_ / (capitalize(job.module) + ".kmd"); }

private:
    fs::path folder_;
};

// One job running side by side. Its process writes the module's files into
// `files`, which starts with copies of the current folder's (the
// librarian updates an existing library), and its output, error output and
// error line into files beside it. Once its module is translated it writes
// the module file for its importers (`module_file`) and reports so through
// a pipe, whose end also tells when the process has ended; it reads the
// module files of `being_built` (the jobs translated before it started)
// from where those jobs wrote them.
class side_job {
public:
    side_job(const rebuild_job& job, session& run, const std::string& module_file,
             const std::vector<std::string>& being_built)
        : job_(job)
    {
        std::string pattern = scratch_prefix + capitalize(job.module) + ".XXXXXX";
        {
            stop_signals_deferred deferred;
            if (!mkdtemp(&pattern[0])) throw "Error creating a build folder for module '" + job.module + "'";
            scratch_ = fs::absolute(pattern);
            register_scratch_folder(scratch_);
        }
        fs::create_directory(files());
        for (const std::string& name : library_build_files(capitalize(job.module))) seed(name);
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) throw "Error starting the rebuild of module '" + job.module + "'";
        flush_output();
        pid_t parent = getpid();
        stop_signals_deferred deferred;
        pid_ = fork();
        if (pid_ < 0) {
            close(report[0]);
            close(report[1]);
            throw "Error starting the rebuild of module '" + job.module + "'";
        }
        if (pid_ == 0) {
            close(report[0]);
            find_modules_being_built_in(being_built);
            run_child(parent, run, module_file, report[1]);
        }
        close(report[1]);
        report_ = report[0];
        setpgid(pid_, pid_);
        register_group(pid_, started_group::rebuild);
    }

    // A job still running is stopped, and ends its tools before it ends.
    ~side_job()
    {
        if (pid_ > 0 && !finished_) {
            kill(-pid_, SIGTERM);
            int status;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        if (pid_ > 0) unregister_group(pid_);
        if (report_ >= 0) close(report_);
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
        unregister_scratch_folder(scratch_);
    }

    side_job(const side_job&) = delete;
    side_job& operator=(const side_job&) = delete;

    int report() const { return report_; }
    bool translated() const { return translated_; }
    bool finished() const { return finished_; }

    // Reads what the pipe has: the report that the module is translated, or
    // its end, after which the process is waited for. True when the process
    // has ended.
    bool read_report()
    {
        char byte;
        ssize_t length = read(report_, &byte, 1);
        if (length > 0) translated_ = true;
        if (length != 0) return false;
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        unregister_group(pid_);
        close(report_);
        report_ = -1;
        finished_ = true;
        succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return true;
    }

    // Prints the job's output and removes the files its build removed. A job
    // that succeeded then moves its files into the current folder, its
    // module file last, which makes the library current; one that failed
    // moves none and throws its error.
    void commit()
    {
        copy_to(scratch_ / "output", std::cout);
        copy_to(scratch_ / "errors", std::cerr);
        std::string module_file = capitalize(job_.module) + ".kmd";
        for (const std::string& name : library_build_files(capitalize(job_.module)))
            if (!fs::exists(files() / name)) std::remove(name.c_str());
        if (succeeded_) {
            for (const fs::directory_entry& entry : fs::directory_iterator(files()))
                if (entry.path().filename() != module_file) fs::rename(entry.path(), entry.path().filename());
            if (fs::exists(files() / module_file)) fs::rename(files() / module_file, module_file);
            return;
        }
        std::ifstream error_file(scratch_ / "error-line", std::ios::binary);
        std::string line;
        if (!std::getline(error_file, line)) line = "Error: internal compiler error";
        throw reported_error{line};
    }

private:
    const rebuild_job& job_;
    fs::path scratch_;
    pid_t pid_ = -1;
    int report_ = -1;  // the pipe's end that the parent reads
    bool translated_ = false;
    bool finished_ = false;
    bool succeeded_ = false;

    fs::path files() const { return scratch_ / "files"; }

    // A copy with the original's time, so that an untouched file goes back
    // as it was.
    void seed(const std::string& name)
    {
        std::error_code error;
        if (!fs::is_regular_file(name, error)) return;
        fs::copy_file(name, files() / name);
        fs::last_write_time(files() / name, fs::last_write_time(name));
    }

    [[noreturn]] void run_child(pid_t parent, session& run, const std::string& module_file, int report)
    {
        setpgid(0, 0);
        stop_with_parent(parent);
        redirect(STDOUT_FILENO, scratch_ / "output");
        redirect(STDERR_FILENO, scratch_ / "errors");
        int status = 0;
        try {
            rebuild(job_, files().string() + "/", run, [&](const compiler& nested) {
                write_module_file(without_extension(module_file), nested.module_file_text);
                if (write(report, "t", 1) != 1) throw "Error reporting the translation of module '" + job_.module + "'";
            });
        } catch (...) {
            std::ofstream(scratch_ / "error-line", std::ios::binary) << error_line_of_current_exception() << "\n";
            status = 1;
        }
        flush_output();
        _exit(status);
    }

    static void redirect(int descriptor, const fs::path& file)
    {
        int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (opened < 0) _exit(1);
        dup2(opened, descriptor);
        close(opened);
    }
};

// Waits until a running job reports its module translated or ends.
void wait_for_a_report(std::vector<std::unique_ptr<side_job>>& started, int& running)
{
    std::vector<pollfd> reports;
    std::vector<side_job*> reporters;
    for (auto& job : started)
        if (job && !job->finished()) {
            reports.push_back({job->report(), POLLIN, 0});
            reporters.push_back(job.get());
        }
    if (poll(reports.data(), reports.size(), -1) < 0) {
        if (errno == EINTR) return;
        throw "Error waiting for a rebuild";
    }
    for (size_t i = 0; i < reports.size(); ++i)
        if (reports[i].revents && reporters[i]->read_report()) --running;
}

// Starts each job once the jobs it needs are translated, up to `limit` at a
// time, and commits the jobs in list order as they finish.
void run_side_by_side(const std::vector<rebuild_job>& jobs, int limit, session& run)
{
    translated_modules modules;
    std::vector<std::unique_ptr<side_job>> started(jobs.size());
    std::vector<bool> translated(jobs.size());
    std::vector<std::string> being_built;  // the module files of the translated jobs
    size_t committed = 0;
    int running = 0;
    while (committed < jobs.size()) {
        for (size_t i = committed; i < jobs.size() && running < limit; ++i) {
            bool ready = !started[i];
            for (size_t needed : jobs[i].needs) ready = ready && translated[needed];
            if (!ready) continue;
            started[i].reset(new side_job(jobs[i], run, modules.file_of(jobs[i]), being_built));
            ++running;
        }
        if (started[committed] && started[committed]->finished()) {
            started[committed]->commit();
            started[committed++].reset();
            continue;
        }
        wait_for_a_report(started, running);
        for (size_t i = committed; i < jobs.size(); ++i)
            if (started[i] && started[i]->translated() && !translated[i]) {
                translated[i] = true;
                being_built.push_back(modules.file_of(jobs[i]));
            }
    }
}

}  // namespace

void run_rebuilds(const std::vector<rebuild_job>& jobs, int limit, session& run)
{
    if (limit > 1 && jobs.size() > 1) {
        run_side_by_side(jobs, limit, run);
        return;
    }
    for (const rebuild_job& job : jobs) rebuild(job, "", run);
}

}  // namespace kiln
