// loader.cpp: the module loader. Finds an imported module's file in the
// current folder or the tool chain's lib folder and reads it.
#include "loader.h"
#include "module_file.h"

#include <sys/stat.h>

#include <fstream>
#include <memory>

namespace kiln {

namespace {

// True when `older` was last written strictly before `newer`.
bool older_than(const std::string& older, const std::string& newer)
{
    struct stat a, b;
    // If either file cannot be stat'ed the answer is false, so a missing source or module file
    // never makes a module stale.
    if (stat(older.c_str(), &a) != 0 || stat(newer.c_str(), &b) != 0) return false;
    // Seconds decide first; nanoseconds only break a tie within the same second, and equal times
    // give false.
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
}

// Set by find_modules_being_built_in and read by locate_module; while it is empty, every lookup
// goes to the files on disk.
std::vector<std::string> modules_being_built;

}  // namespace

void find_modules_being_built_in(const std::vector<std::string>& module_files)
{
    modules_being_built = module_files;
}

module_location locate_module(const std::string& name, const std::string& basedir)
{
    module_location location;
    // A module in this list wins over any file on disk, matched case-insensitively by stem, and
    // counts as current with no timestamp check.
    for (const std::string& module_file : modules_being_built)
        if (equal_nocase(stem_of(module_file), name)) {
            location.found = module_location::state::current;
            location.module_file = module_file;
            return location;
        }
    std::string kmd = find_module_file(name + ".kmd");
    std::string source = find_module_file(name + ".kln");
    if (file_exists(source)) location.source = source;
    if (file_exists(kmd)) {
        location.module_file = kmd;
        // A module file with no source beside it is never stale.
        bool stale = !location.source.empty() && older_than(kmd, source);
        location.found = stale ? module_location::state::stale : module_location::state::current;
    } else if (!location.source.empty()) {
        location.found = module_location::state::unbuilt;
    } else {
        // Reached only when neither file is in the current folder; the prefix stays set even when
        // no lib file exists, so the not-found message in load_module names the lib path.
        location.prefix = basedir + "lib/";
        location.module_file = find_module_file(location.prefix + name + ".kmd");
        if (file_exists(location.module_file)) location.found = module_location::state::library;
    }
    return location;
}

import_chain::mark::mark(import_chain& chain, const std::string& name) : chain_(chain)
{
    for (const std::string& busy : chain_.names_)
        if (equal_nocase(busy, name)) throw "circular reference to module '" + name + "'";
    chain_.names_.push_back(name);
}

module* load_module(const std::string& name, std::vector<module*>& loaded, bool apistring,
                    const std::string& basedir, import_chain& chain)
{
    // The mark comes before the lookup, so a circular import throws before any file is opened; its
    // destructor pops the name whether this call returns or throws.
    import_chain::mark mark(chain, name);
    module_location found = locate_module(name, basedir);
    if (found.found == module_location::state::not_found)
        throw "module '" + found.prefix + name + ".kmd' not found";
    if (found.found == module_location::state::unbuilt) throw "module '" + name + "' not found";
    std::ifstream file(found.module_file, std::ios::binary);
    if (!file) throw "module '" + name + "' not found";
    // The unique_ptr frees the module if reading throws, so only a complete module joins loaded.
    std::unique_ptr<module> m(new module(stem_of(found.module_file)));
    m->prefix = found.prefix;
    // Each import passed to this callback that is not yet in loaded is loaded first, recursively,
    // on the same chain.
    module_file_context context{loaded, apistring, [&](const std::string& import) {
                                    if (!find_module_in(loaded, import))
                                        load_module(import, loaded, apistring, basedir, chain);
                                }};
    read_module_file(file, *m, context);
    loaded.push_back(m.release());
    return loaded.back();
}

}  // namespace kiln
