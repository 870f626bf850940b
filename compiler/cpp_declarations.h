// cpp_declarations.h: the C++ declarations that a module shows its
// importers (cpp_declarations.cpp), written from its symbols.
#pragma once

#include "symbols.h"

#include <ostream>

namespace kiln {

// One symbol's declaration, by its kind: a constant, an extern variable, a
// prototype, a struct, a class; nothing for a plain type or an alias.
void emit_declaration(const symbol& s, std::ostream& out);

// The module's namespace block in an importer's C++ file: its sections,
// its public classes declared ahead, its public types, then its public
// identifiers.
void emit_namespace_block(const module& m, std::ostream& out);

// The -h header, in the file `file_name` (the module's name and ".h" when
// empty): the namespace block's text, but each public type of the module
// is qualified as an importer spells it (Module::Name) just before its own
// declaration is written, so that its declaration and all that follow
// spell it qualified; it stays so. Call it after the module's translation.
void write_header(module& m, std::string file_name);

}  // namespace kiln
