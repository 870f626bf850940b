// import_scan.h: the imports of a module's source, read before its
// translation with the lexer alone (import_scan.cpp).
#pragma once

#include "lexer.h"

#include <string>
#include <vector>

namespace kiln {

// One module a translation loads, with where its lexer then stands.
struct import_site {
    std::string name;
    int line;
    int column;
};

struct source_imports {
    std::vector<import_site> sites;  // in load order: System first, then each USING name
    // False when the translation fails before or at the last site found,
    // or cannot open the source: it meets no further import.
    bool complete = true;
};

// The imports of the source that `lex` reads, as the module frame meets
// them; incomplete when the scan stops at an error. `to_the_end`: the scan
// reads the whole source and so also finds the errors after the last
// import, which fail the translation of an import and so end its
// importer's translation. Otherwise it ends where no USING follows.
source_imports scan_imports(lexer& lex, const std::string& module_name, bool to_the_end);

// The imports of the source file `source`, scanned to the end; incomplete
// when it cannot be opened or its scan stops at an error.
source_imports scan_file_imports(const std::string& source, const std::string& module_name);

}  // namespace kiln
