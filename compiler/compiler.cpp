// compiler.cpp: the compiler object of one module, its scopes and the
// look-ups of types and identifiers across the loaded modules.
#include "compiler.h"
#include "cpp_declarations.h"
#include "module_file.h"

namespace kiln {

namespace {

bool is_identifier_text(const std::string& name)
{
    if (name.empty()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
    }
    return true;
}

// The module's source file; a folder of that name is none, and the open fails.
std::string source_path(const std::string& name)
{
    std::string path = find_module_file(with_default_extension(capitalize(name), ".kln"));
    return file_exists(path) ? path : "";
}

type_symbol* as_type(symbol* s) { return s ? static_cast<type_symbol*>(s->resolve()) : nullptr; }

}  // namespace

compiler::compiler(const std::string& name, session& run, const std::string& module_name)
    : compiler(source_path(name), name, run, module_name)
{
}

// Without a given module name the module takes the spelling of the source
// file found, so that a name typed in another case (kln -l kapp for
// KApp.kln) still names the same namespace and .kmd, .lib and .cpp files.
compiler::compiler(const std::string& source, const std::string& name, session& run,
                   const std::string& module_name)
    : input(source, std::ios::binary),
      lex(input),
      this_module(module_name.empty() ? capitalize(without_extension(source.empty() ? name : source)) : module_name),
      run(run)
{
    if (!input.is_open()) throw "Error opening input file";
    const std::string& own_name = this_module.name;
    if (is_reserved_word(own_name) || !is_identifier_text(own_name))
        throw "Error: illegal module name '" + own_name + "'";
    loaded_modules.push_back(&this_module);
    // Room made once for the names a large module declares: adding them
    // then never regrows these lists or rebuilds their name index during
    // the translation. A capacity, not a limit: both lists grow beyond it.
    this_module.identifiers.reserve(100000);
    this_module.types.reserve(10000);
    add_main_procedure();
}

compiler::~compiler()
{
    for (size_t i = 1; i < loaded_modules.size(); ++i) delete loaded_modules[i];
}

void compiler::compile(bool library, bool debug)
{
    this->library = library;
    this->debug = debug;
    // A module file that its importers could not read is an error of this
    // module, found at its end.
    try {
        translate_module(*this);
        if (library) module_file_text = kiln::module_file_text(this_module, loaded_modules);
    } catch (const char* message) {
        throw parse_error{message, this_module.name, lex.line, lex.column};
    } catch (const std::string& message) {
        throw parse_error{message, this_module.name, lex.line, lex.column};
    }
    if (library || library_option) target = build_target::library;
}

std::string error_line_of_current_exception()
{
    try {
        throw;
    } catch (const parse_error& e) {
        return "Error in '" + e.module + "' at " + std::to_string(e.line) + "," + std::to_string(e.column) + ": " +
               e.message;
    } catch (const reported_error& e) {
        return e.line;
    } catch (const tool_failure& failure) {
        return "Error: " + failure.tool + " failed";
    } catch (const std::string& message) {
        return message;
    } catch (const char* message) {
        return message;
    } catch (const std::exception& e) {
        return std::string("Error: internal compiler error (") + e.what() + ")";
    } catch (...) {
        return "Error: internal compiler error";
    }
}

void compiler::put_module_file_in_place() const
{
    if (library) write_module_file(output_folder + this_module.name, module_file_text);
}

build_request compiler::to_build() const
{
    build_request request;
    request.module = this_module.name;
    request.target = target;
    request.run_no_tool = abort_build;
    request.keep_source = interface_module;
    request.has_module_file = library;
    request.debug = debug;
    request.no_exceptions = run.no_exceptions;
    request.basedir = run.basedir;
    for (size_t i = 1; i < loaded_modules.size(); ++i)
        request.libraries.push_back(loaded_modules[i]->prefix + loaded_modules[i]->name + ".lib");
    request.resource_file = resource_file;
    request.folder = output_folder;
    return request;
}

// One text per level, built once and kept in place for the run.
const std::string& compiler::indent_text() const
{
    static std::vector<std::unique_ptr<const std::string>> texts;
    size_t level = size_t(indent > 0 ? indent : 0);
    while (texts.size() <= level)
        texts.push_back(std::make_unique<const std::string>("\n" + std::string(texts.size(), '\t')));
    return *texts[level];
}

type_symbol* compiler::find_type(std::string_view name, module* m)
{
    if (!m) return find_type_in(loaded_modules, name, apistring);
    return as_type(named_list_find(m->types, type_lookup_name(name, apistring)));
}

type_symbol* compiler::require_type(std::string_view name, module* m)
{
    if (type_symbol* type = find_type(name, m)) return type;
    throw "undefined type";
}

type_symbol* compiler::literal_type(bool number)
{
    type_found& found = literal_types_[number];
    if (!found.type || found.types != this_module.types.size() || found.modules != loaded_modules.size() ||
        found.apistring != apistring)
        found = {require_type(number ? "DOUBLE" : "STRING"), this_module.types.size(), loaded_modules.size(),
                 apistring};
    return found.type;
}

symbol* compiler::find_identifier(std::string_view name, module* m)
{
    return m ? named_list_find(m->identifiers, name) : find_identifier_in(loaded_modules, name);
}

symbol* compiler::require_identifier(std::string_view name, module* m)
{
    if (symbol* s = find_identifier(name, m)) return s;
    throw "undeclared identifier '" + std::string(name) + "'";
}

module* compiler::find_module(std::string_view name) const { return find_module_in(loaded_modules, name); }

void compiler::load_import(const std::string& name)
{
    if (find_module(name)) return;
    size_t first_new = loaded_modules.size();
    import_chain chain(this_module.name);
    load_module(name, loaded_modules, apistring, run.basedir, chain);
    // The text is inside "namespace kln { namespace M {". Each module's
    // declarations are a namespace block of their own beside M's, written
    // where the load happens so that they precede the code using them: M's
    // block is closed before it and reopened after it.
    for (size_t i = first_new; i < loaded_modules.size(); ++i) {
        output << "\n}\n\n";
        emit_namespace_block(*loaded_modules[i], output);
        output << "\n\nnamespace " << this_module.name << "\n{\n\n";
    }
}

void compiler::check_new_type_name(std::string_view name) const
{
    if (is_builtin_type_name(name) || find_module(name))
        throw "duplicate identifier '" + std::string(name) + "'";
    check_reserved_word(name);
}

void compiler::check_type_names_against_modules() const
{
    for (const symbol* type : this_module.types) {
        bool is_struct = type->kind == symbol_kind::record || type->kind == symbol_kind::class_;
        if (is_struct && find_module(type->name)) throw "duplicate identifier '" + type->name + "'";
    }
}

void compiler::push_scope()
{
    this_module.identifiers.push_marker();
    ++scope_level;
}

void compiler::pop_scope()
{
    this_module.identifiers.pop_to_marker();
    --scope_level;
    while (!body.barriers.empty() && body.barriers.back().scope_level > scope_level) body.barriers.pop_back();
}

void compiler::add_jump_barrier(barrier_name name)
{
    if (body.kind == body_kind::none) return;
    body.barriers.push_back({int(body.barrier_names.size()), scope_level});
    body.barrier_names.push_back(name);
}

// Every module declares the C-linkage entry Main that the start-up object
// calls; a module-level SUB Main defines it.
void compiler::add_main_procedure()
{
    auto* main_procedure = new procedure_symbol("Main", vis_public, false, false, nullptr);
    main_procedure->c_linkage = true;
    this_module.identifiers.push_back(main_procedure);
}

scratch_text::scratch_text(compiler& c) : c_(c)
{
    if (c.scratch_in_use == c.scratch_texts.size())
        c.scratch_texts.push_back(std::make_unique<text_stream>());
    stream_ = c.scratch_texts[c.scratch_in_use++].get();
}

scratch_text::~scratch_text()
{
    stream_->reset();
    --c_.scratch_in_use;
}

void compiler::expect_end_of_statement()
{
    if (lex.kind != token_kind::end_of_statement) throw "end of statement expected";
}

}  // namespace kiln
