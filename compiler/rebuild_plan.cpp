// rebuild_plan.cpp: the plan of the rebuilds of stale imports, in the
// order the translation of the module named on the command line would
// meet them, from the imports that the scan finds (import_scan.h).
#include "compiler.h"
#include "import_scan.h"
#include "module_file.h"
#include "rebuilds.h"

#include <fstream>

namespace kiln {

namespace {

// The loads of one translation, as the compiler of its module would make
// them.
struct translation {
    std::string module;
    bool debug;
    std::vector<std::string> loaded;  // the modules loaded so far, after the module itself

    bool has_loaded(const std::string& name) const
    {
        if (equal_nocase(name, module)) return true;
        for (const std::string& earlier : loaded)
            if (equal_nocase(name, earlier)) return true;
        return false;
    }
};

// Walks the loads of the top module's translation and of every nested one
// that a stale import would start, exactly as they would happen, and lists
// the rebuilds in the order they would end. The walk ends where a
// translation would fail: the failing rebuild is the plan's last job.
class rebuild_planner {
public:
    explicit rebuild_planner(const std::string& basedir) : basedir_(basedir) {}

    std::vector<rebuild_job> jobs;

    void plan_translation(translation& t, const source_imports& found, import_chain& chain)
    {
        for (const import_site& site : found.sites) {
            if (ended_) return;
            if (t.has_loaded(site.name)) continue;
            try {
                plan_load(site.name, t, site, chain);
            } catch (const std::string& message) {
                throw parse_error{message, t.module, site.line, site.column};
            }
        }
        if (!found.complete) ended_ = true;
    }

private:
    std::string basedir_;
    bool ended_ = false;  // a translation fails where the walk stopped

    const rebuild_job* job_of(const std::string& name) const
    {
        for (const rebuild_job& job : jobs)
            if (equal_nocase(job.module, name)) return &job;
        return nullptr;
    }

    // One module_load of translation t: its rebuild when stale, then the
    // modules its module file imports.
    void plan_load(const std::string& name, translation& t, const import_site& site, import_chain& chain)
    {
        import_chain::mark mark(chain, name);
        std::vector<std::string> imports;
        if (!imports_of(name, t, site, chain, imports)) {
            ended_ = true;
            return;
        }
        for (const std::string& import : imports) {
            if (ended_) return;
            if (!t.has_loaded(import))
                plan_load(import, t, site, chain);
        }
        t.loaded.push_back(name);
    }

    // The import list of the module file that loading `name` reads, after
    // planning its rebuild when it is stale or missing. False when the load
    // fails.
    bool imports_of(const std::string& name, translation& t, const import_site& site, import_chain& chain,
                    std::vector<std::string>& imports)
    {
        if (const rebuild_job* done = job_of(name)) {
            imports = predicted_imports_.at(size_t(done - jobs.data()));
            return true;
        }
        module_location where = locate_module(name, basedir_);
        switch (where.found) {
            case module_location::state::stale:
                imports = plan_rebuild(stem_of(where.module_file), t.debug, where.source, t, site, chain);
                return true;
            case module_location::state::unbuilt:
                imports = plan_rebuild(stem_of(where.source), false, where.source, t, site, chain);
                return true;
            case module_location::state::current:
            case module_location::state::library:
                return read_imports(where.module_file, imports);
            default:
                return false;
        }
    }

    // The job's module file will list what its translation loads.
    std::vector<std::string> plan_rebuild(const std::string& module, bool debug, const std::string& source,
                                          const translation& importer, const import_site& site,
                                          import_chain& chain)
    {
        translation nested{capitalize(module), debug, {}};
        plan_translation(nested, scan_file_imports(source, nested.module), chain);
        rebuild_job job{module, debug, importer.module, site.line, site.column, {}};
        for (const std::string& read : nested.loaded)
            if (const rebuild_job* needed = job_of(read)) job.needs.push_back(size_t(needed - jobs.data()));
        jobs.push_back(job);
        predicted_imports_.push_back(nested.loaded);
        return nested.loaded;
    }

    static bool read_imports(const std::string& module_file, std::vector<std::string>& imports)
    {
        std::ifstream file(module_file, std::ios::binary);
        return reads_without_error(
            [&] { read_module_imports(file, [&](const std::string& import) { imports.push_back(import); }); });
    }

    std::vector<std::vector<std::string>> predicted_imports_;  // per job: its module file's import list
};

}  // namespace

void session::rebuild_stale_imports(const compiler& top, bool debug)
{
    rebuild_planner planner(basedir);
    translation t{top.this_module.name, debug, {}};
    import_chain chain(t.module);
    lexer source(top.lex.source());  // the text that the compiler read
    planner.plan_translation(t, scan_imports(source, t.module, false), chain);
    run_rebuilds(planner.jobs, rebuild_limit, *this);
}

}  // namespace kiln
