// cpp_declarations.cpp: the C++ declarations that a module shows its
// importers: each public symbol's declaration by its kind, the module's
// namespace block in an importer's C++ file, and the header of -h.
#include "cpp_declarations.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace kiln {

namespace {

// A string constant is defined once, by its own module (translate_const),
// and only declared here: defined in every importer, each module would
// construct and destroy a string of its own for every text it imports.
// Whole numbers become "const int" (C++ needs a type word); other numbers,
// the negative whole ones included, "const double". So do whole numbers
// beyond int, which a fractional source value can round to (10000000000.5
// is stored as the single-precision text 10000000000.000000).
void emit_constant(const constant_symbol& k, std::ostream& out)
{
    if (k.is_string) {
        out << "extern const string " << k.cpp_name(false) << ";\n";
        return;
    }
    double number = number_of(k.value);
    bool whole = number == std::fabs(std::trunc(number)) && number <= INT32_MAX;
    out << "const " << (whole ? "int " : "double ") << k.cpp_name(false) << " = " << k.value << ";\n";
}

void emit_variable(const variable_symbol& v, std::ostream& out)
{
    out << "extern " << v.type_text() << " " << v.cpp_name(false) << ";\n";
}

void emit_procedure(const procedure_symbol& p, std::ostream& out)
{
    if (p.generic) {
        std::string n = p.cpp_name(false);
        out << "\t\t\tvirtual void " << n << "(kln::string& x);\n"
            << "\t\t\tvirtual void " << n << "(kln::apistring& x);\n"
            << "\t\t\tvirtual void " << n << "(kln::ref<kln::object>& x);\n"
            << "\t\t\ttemplate<class T> void " << n << "(kln::ref<T>& x) { kln::ref<kln::object> y = x; " << n
            << "(y); }\n"
            << "\t\t\ttemplate<class T> void " << n << "(T& x) { " << n << "(&x, sizeof(T)); }\n"
            << "\t\t\tvirtual void " << n << "(void*, int);\n";
        return;
    }
    if (p.c_linkage) out << "extern \"C\" ";
    out << (p.result_type ? value_type_text(p.result_type) : "void") << " ";
    if (!p.is_method && !p.c_linkage) out << "__stdcall ";
    out << p.cpp_name(false) << "(";
    for (size_t i = 0; i < p.parameters.size(); ++i) {
        if (i) out << ", ";
        out << p.parameters[i]->type_text() << (p.parameters[i]->by_reference ? "&" : "");
    }
    out << ");\n";
}

void emit_record(const record_symbol& r, std::ostream& out)
{
    if (r.builtin == builtin_kind::event || r.builtin == builtin_kind::any) return;
    out << "\nstruct " << r.cpp_name(false) << "\n{";
    for (const variable_symbol* field : r.fields) {
        out << "\n\t" << record_field_type_text(*field) << " " << field->cpp_name(false);
        for (int d = 0; field->dimension_count && d < 5 && field->dimensions[d]; ++d)
            out << "[" << field->dimensions[d] << "]";
        out << ";";
    }
    out << "\n};\n\n";
}

void emit_property(const variable_symbol& property, std::ostream& out)
{
    out << "\n";
    if (property.has_getter)
        out << "\t\t\tvirtual " << value_type_text(property.type) << " " << property.cpp_name(false)
            << "();\n";
    if (property.has_setter)
        out << "\t\t\tvirtual void " << property.cpp_name(false) << "(" << value_type_text(property.type)
            << ");\n";
}

// A class without a base (OBJECT, or a built-in class of the run-time) has
// its body in the run-time library.
void emit_class(const class_symbol& cls, std::ostream& out)
{
    if (!cls.base_class) return;
    std::string own = cls.cpp_name(false);
    std::string base = cls.base_class->cpp_name(true);
    out << "\nclass " << own << ": public " << base << "\n{\n"
        << "public: " << own << "(bool init = true): " << base
        << "(false) { if (init) { __refcnt++; Initialize(); __refcnt--; } }\n"
        << "virtual bool __isbase(const type_info& ti) { return (typeid(" << cls.cpp_name(true)
        << ") == ti) || " << base << "::__isbase(ti); }\n"
        << "virtual kln::string ClassName() { return \"" << (cls.module ? cls.module->name : "") << "."
        << cls.name << "\"; }\n";
    for (const variable_symbol* member : cls.data_members) {
        if (member->has_getter || member->has_setter)
            emit_property(*member, out);
        else
            out << member->type_text() << " " << member->cpp_name(false) << ";\n";
    }
    for (const procedure_symbol* method : cls.methods) {
        if (equal_nocase(method->name, "ClassName")) continue;
        if (!method->generic) out << "virtual ";
        emit_procedure(*method, out);
    }
    out << "};\n";
}

bool is_public(const symbol* s) { return s && s->visibility == vis_public; }

void emit_block_head(const module& m, std::ostream& out)
{
    out << "namespace " << m.name << "\n{\n\n";
    if (m.has_initialization) out << "struct initialization { initialization(); };\n";
    if (m.has_finalization) out << "struct finalization { ~finalization(); };\n";
    out << "\n";
    for (const symbol* s : m.types)
        if (is_public(s) && s->kind == symbol_kind::class_ &&
            !is_builtin(static_cast<const type_symbol*>(s), builtin_kind::object))
            out << "class " << s->cpp_name(false) << ";\n";
}

void emit_identifiers(const module& m, std::ostream& out)
{
    for (const symbol* s : m.identifiers)
        if (is_public(s)) emit_declaration(*s, out);
    out << "\n}";
}

// From here on `type`, one of module m's own, is spelled with its module
// qualifier (Module::Name), as an importer of m spells it.
void qualify_as_imported(symbol& type, module& m) { type.module = &m; }

}  // namespace

void emit_declaration(const symbol& s, std::ostream& out)
{
    switch (s.kind) {
        case symbol_kind::constant:
            return emit_constant(static_cast<const constant_symbol&>(s), out);
        case symbol_kind::variable:
            return emit_variable(static_cast<const variable_symbol&>(s), out);
        case symbol_kind::procedure:
            return emit_procedure(static_cast<const procedure_symbol&>(s), out);
        case symbol_kind::record:
            return emit_record(static_cast<const record_symbol&>(s), out);
        case symbol_kind::class_:
            return emit_class(static_cast<const class_symbol&>(s), out);
        case symbol_kind::type:
        case symbol_kind::alias:
            return;
    }
}

void emit_namespace_block(const module& m, std::ostream& out)
{
    emit_block_head(m, out);
    for (const symbol* s : m.types)
        if (is_public(s)) emit_declaration(*s, out);
    emit_identifiers(m, out);
}

void write_header(module& m, std::string file_name)
{
    if (file_name.empty()) file_name = m.name + ".h";
    whole_file_writer file(host_path(file_name));
    if (!file.is_open()) throw "Error opening header file";
    std::ostringstream out;
    emit_block_head(m, out);
    for (symbol* s : m.types) {
        if (!is_public(s)) continue;
        qualify_as_imported(*s, m);
        emit_declaration(*s, out);
    }
    emit_identifiers(m, out);
    if (!file.finish(out.str())) throw "Error writing header file";
}

}  // namespace kiln
