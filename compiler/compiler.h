// compiler.h: the compiler object and what translating a module shares.
//
// The compiler reads one Kiln module and writes one C++ translation unit.
// The road of a module, one stage a file (headers in brackets):
//   main.cpp        the driver: command line, the session, error line, exit status
//   session.cpp     what the runs share: the folder lock, the rebuild limit [session.h]
//   import_scan.cpp before translation, the imports found: USING read with the
//                   lexer alone and the outer-level grammar [import_scan.h]
//   rebuild_plan.cpp
//                   the rebuilds of stale imports planned in the order the
//                   translation meets them
//   rebuilds.cpp    the planned rebuilds run, one after another or side by side [rebuilds.h]
//   compiler.cpp    the compiler object: the context of one module's translation,
//                   its scopes, look-ups and imports
//   lexer.cpp       tokens and reserved words [lexer.h]
//   outer_level.cpp the outer level's words, module head and #CPP block,
//                   read by the frame and the import scan [outer_level.h]
//   frame.cpp       outer level of a module, default sections, #CPP
//   decl_*.cpp      DIM and type names, TYPE, CONST/ENUM, OPTION, USING/ALIAS/BUILTIN
//   procedures.cpp, class_*.cpp
//                   SUB and FUNCTION, DLL bindings, classes, properties, sections
//   stmt_*.cpp      block loop and dispatcher, assignments, loops, I/O, TRY/SELECT [stmt.h]
//   expr_*.cpp      expressions, members, containers, call arguments [expr.h]
//   symbols.cpp     symbol kinds, C++ spellings of names and types [symbols.h;
//                   named_list.h the lists that hold them]
//   cpp_declarations.cpp
//                   what a module declares for its importers: namespace block,
//                   -h header [cpp_declarations.h]
//   module_file.cpp the .kmd writer and reader [module_file.h]
//   loader.cpp      finding and reading the module files of imports [loader.h]
//   build.cpp       bcc32, tlib and ilink32, from a build request [build.h]
//   names.cpp       names ignoring case, their hashes, word tables [names.h]
//   text_stream.cpp numbers as texts, the C++ text and output file [text_stream.h]
//   host_files.cpp  file names on the host, files written whole [host_files.h]
//   version.h       the version
//
// Errors are thrown values: a translator throws a message as a `const char*`
// or a std::string; `compiler::compile` turns it into a positioned
// parse_error; main prints it. Look-ups report "not there" by a null result
// (find_…) or by the message a user reads (require_…); the expression
// translator tells what an expression was by its result.
#pragma once

#include "build.h"
#include "host_files.h"
#include "lexer.h"
#include "loader.h"
#include "session.h"
#include "symbols.h"

#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace kiln {

// ---------------------------------------------------------------------------
// Errors

// The one error record that leaves a compilation.
struct parse_error {
    std::string message;
    std::string module;
    int line;
    int column;
};

// An error line written in full by a rebuild that ran in a process of its
// own; printed as it is.
struct reported_error {
    std::string line;
};

// The one line that reports the exception being handled, as kln prints it
// (compiler.cpp).
std::string error_line_of_current_exception();

// Runs `read`; false when it throws a translator's error text.
template<class Read> bool reads_without_error(Read read)
{
    try {
        read();
        return true;
    } catch (const char*) {
        return false;
    } catch (const std::string&) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// DLL bindings: the LIB clause of a DECLARE read by the procedure translator.

struct lib_binding {
    bool active = false;
    std::string lib_expression;    // kln::string("user32")
    std::string entry_expression;  // "Alias" or kln::string("Name")
};

// ---------------------------------------------------------------------------
// Expressions: what a declaration or statement asks of one expression, and
// what the expression turned out to be.

struct expression_request {
    bool want_lvalue = false;      // one assignable operand: an assignment's target, or a call statement
    bool bare_lvalue = false;      // ... that nothing follows (SWAP, INPUT, BYREF arguments)
    bool want_array = false;       // one operand that is a whole dynamic array
    bool want_collection = false;  // one operand that is a whole container
    container_kind wanted_container =
        container_kind::none;        // with want_collection: only this kind (none: either)
    module* first_module = nullptr;  // the first operand names a member of this module,
                                     // whose "Module." has already been read
};

// C++ binding levels of the binary operators an expression writes, from the
// tightest to the loosest.
enum class cpp_level {
    none = 0,
    multiplicative = 5,
    additive,
    shift,
    relational = 9,
    equality,
    bit_and,
    bit_xor,
    bit_or,
    logical_and,
    logical_or
};

struct expression {
    // A value; an assignable target (when one was asked for); or, where a
    // target was asked for, a call or another operand that is none, after
    // which the translation stopped.
    enum class form { value, target, call, not_target };
    form kind = form::value;
    type_symbol* type = nullptr;
    symbol* named = nullptr;              // what a target names: a variable, property or event
    cpp_level loosest = cpp_level::none;  // the loosest binary operator outside parentheses
    int operators = 0;                    // the binary operators outside parentheses
    // What the operands outside parentheses were, for a statement that
    // rewrites the value: what the first operand names when it has no
    // prefix (a variable that is no array, container or property is then
    // its name alone); the first binary operator's source spelling (null
    // for none) and where the second operand's text begins in the
    // expression's text; where the last operand's source text ("…") lies
    // in the expression's text when that operand is one string literal or
    // string constant without a prefix (size 0 otherwise).
    symbol* first_named = nullptr;
    const char* first_operator = nullptr;
    size_t second_operand_at = 0;
    size_t literal_at = 0, literal_size = 0;
};

// ---------------------------------------------------------------------------
// The body being translated: a procedure, a property accessor or a section.

// What EXIT SUB/FUNCTION/PROPERTY return and whether that return is traced.
enum class body_kind { none, sub, function, property_get, property_set, section };

// What a GOTO may not jump into from outside, since C++ refuses to enter
// it: the scope of a local (every local is written with its start value)
// or a block that begins with hidden locals (FOR, FOR EACH, SELECT CASE)
// or is a handler's (TRY, CATCH). Numbered in the order met in the body.
struct jump_barrier {
    int number;
    int scope_level;  // gone when the scope of this level is popped
};

// What a barrier is, for the message: a block's words, or a local (symbols
// live as long as the compilation).
struct barrier_name {
    const char* block;    // "FOR", "TRY", ...; null for a local
    const symbol* local;  // null for a block
};

// A GOTO: where it stands and the barriers around it.
struct jump_site {
    int line;
    int column;
    std::vector<int> inside;  // barrier numbers, ascending
};

struct label_state {
    bool defined = false;
    std::vector<int> inside;               // once defined: the barriers around the label
    std::vector<jump_site> forward_jumps;  // GOTOs met before the label
};

struct body_state {
    body_kind kind = body_kind::none;
    std::string result;                         // PROPERTY GET: the local variable the body returns
    std::map<std::string, label_state> labels;  // by name, in name order
    std::vector<jump_barrier> barriers;         // those around the current statement, oldest first
    std::vector<barrier_name> barrier_names;    // by number, every one met
    int loop_depth = 0;                         // loops around the current statement (EXIT DO/FOR)
    class_symbol* current_class = nullptr;      // a method's or accessor's class; null elsewhere
};

// ---------------------------------------------------------------------------
// Text built aside: a stream that the compiler lends, such as for an
// expression's text before the statement decides how to write it. Lent
// empty and emptied when given back, the streams are constructed once per
// depth of nesting rather than once per use. Lendings nest: the last one
// lent is given back first.

class scratch_text {
public:
    explicit scratch_text(compiler& c);
    ~scratch_text();
    scratch_text(const scratch_text&) = delete;
    scratch_text& operator=(const scratch_text&) = delete;
    text_stream& stream() { return *stream_; }

private:
    compiler& c_;
    text_stream* stream_;
};

// ---------------------------------------------------------------------------
// Recursion limits: a recursive translator counts its depth in the compiler
// of its module, so that hostile input cannot run off the stack.

class depth_guard {
public:
    depth_guard(int& depth, int limit, const char* message) : depth_(depth)
    {
        if (depth_ == limit) throw message;
        ++depth_;
    }
    ~depth_guard() { --depth_; }
    depth_guard(const depth_guard&) = delete;
    depth_guard& operator=(const depth_guard&) = delete;

private:
    int& depth_;
};

// ---------------------------------------------------------------------------
// The compiler object: one per module being translated.

struct compiler {
    std::ifstream input;
    output_file output;
    lexer lex;
    module this_module;
    session& run;                            // the run this compilation belongs to
    std::string resource_file;               // OPTION RESOURCE
    std::vector<module*> loaded_modules;     // entry 0 is &this_module
    std::vector<std::string> library_names;  // LIB expressions, first appearance, no duplicates
    std::string output_folder;               // where M.cpp and M.kmd go: "" or a folder ending in '/'
    std::string module_file_text;            // -l: the M.kmd that put_module_file_in_place writes
    // What the build makes. During the translation, the program that OPTION
    // CONSOLE and OPTION DLL chose (console, windowed or DLL); at its end a
    // library instead when -l or OPTION LIBRARY asked for one.
    build_target target = build_target::console_program;
    bool library = false;         // -l: the module file is written, and no program block
    bool library_option = false;  // OPTION LIBRARY
    bool abort_build = false;
    bool interface_module = false;  // INTERFACE: M.cpp is written by hand and never removed
    bool explicit_option = false;
    bool byref_default = false;
    bool apistring = false;
    bool debug = false;
    body_state body;
    // (class, method) pairs whose `SUB Class.Member` body was translated: an
    // override shares the inherited symbol, so its `defined` byte cannot tell.
    std::set<std::pair<const symbol*, const symbol*>> defined_methods;
    // The streams of scratch_text; the first scratch_in_use of them are lent.
    std::vector<std::unique_ptr<text_stream>> scratch_texts;
    size_t scratch_in_use = 0;
    int indent = 0;
    int scope_level = 0;
    int expression_depth = 0;            // nested expressions
    int statement_depth = 0;             // nested statements and blocks
    int constant_parenthesis_depth = 0;  // parentheses of a constant expression

    // --- compiler.cpp: object, scopes, look-ups
    // Throws the open and illegal-name errors. The module takes the spelling
    // of its source file, unless `module_name` gives it (a rebuilt import
    // keeps the name its importer knows it by).
    compiler(const std::string& name, session& run, const std::string& module_name = "");
    ~compiler();
    void compile(bool library, bool debug);
    // -l: writes M.kmd, once the build has made the library it describes (or
    // at once under -p): a module file counts as current only when its
    // library is complete, so that a build stopped half-way is done again.
    void put_module_file_in_place() const;
    // What the build of the translated module needs (after compile).
    build_request to_build() const;
    const std::string& indent_text() const;  // "\n" + one TAB per indent level
    // Look-ups of types and identifiers in one module (m) or across the
    // loaded modules: find_… returns null when nothing matches, require_…
    // throws "undefined type" or "undeclared identifier '…'".
    type_symbol* find_type(std::string_view name, module* m = nullptr);
    type_symbol* require_type(std::string_view name, module* m = nullptr);
    // The type of a number or string literal: require_type("DOUBLE") or
    // require_type("STRING"), looked up again only after a type or a module
    // was added (neither is ever removed) or APISTRING changed.
    type_symbol* literal_type(bool number);
    symbol* find_identifier(std::string_view name, module* m = nullptr);
    symbol* require_identifier(std::string_view name, module* m = nullptr);
    // The loaded module of that name (ignoring case), or null.
    module* find_module(std::string_view name) const;
    // Loads a module (USING, and System) unless it is loaded already, and
    // writes the namespace blocks of the modules that the load added.
    void load_import(const std::string& name);
    // A class or record becomes a C++ struct in the module's namespace, and
    // generated code reaches every module's symbols as Module::Name: the name
    // of a new one may be no built-in type, no loaded module (whose namespace
    // it would hide) and no reserved word.
    void check_new_type_name(std::string_view name) const;
    // At the end of the module: no class or record is named like a module
    // that a USING after it loaded.
    void check_type_names_against_modules() const;
    void push_scope();
    void pop_scope();  // also ends the jump barriers of the scope
    // A barrier in the current scope of a body (none outside bodies): a
    // block's (block names it) or a local's.
    void add_block_barrier(const char* block) { add_jump_barrier({block, nullptr}); }
    void add_local_barrier(const symbol* local) { add_jump_barrier({nullptr, local}); }
    void add_jump_barrier(barrier_name name);
    void add_main_procedure();
    void next() { lex.next_token(); }
    // Throws "end of statement expected" unless the current token ends the statement.
    void expect_end_of_statement();
    // The current token is the keyword `word` (ignoring case).
    bool is_word(const char* word) const
    {
        return lex.kind == token_kind::identifier && equal_nocase(lex.text, word);
    }
    // The current token is the operator `op` (compared exactly).
    bool is_operator(const char* op) const
    {
        return lex.kind == token_kind::operator_token && lex.text[0] == op[0] && lex.text == op;
    }
    bool at_end_of_statement() const { return lex.kind == token_kind::end_of_statement; }

private:
    struct type_found {
        type_symbol* type = nullptr;
        size_t types = 0, modules = 0;  // sizes of this module's types and of the loaded modules then
        bool apistring = false;
    };
    type_found literal_types_[2];  // a string's, a number's
    // `source` is the host path of the source file found, or "" for none.
    compiler(const std::string& source, const std::string& name, session& run,
             const std::string& module_name);
};

// ---------------------------------------------------------------------------
// The translators: free functions, like the helpers of each stage's file,
// that work on the compiler of the module being translated. A translator of
// a construct starts on its first token and returns on the token after it.

// --- frame.cpp: the outer level
void translate_module(compiler& c);
void translate_cpp_block(compiler& c);  // "#CPP" … "#KLN" verbatim text

// --- decl_dim.cpp: type names and DIM
type_symbol* parse_typename(compiler& c);
void translate_dim(compiler& c, visibility_level visibility);
// --- decl_type.cpp
void translate_type(compiler& c, visibility_level visibility);
// --- decl_const.cpp
std::string eval_constexpr(compiler& c, bool& is_string);
void translate_const(compiler& c, visibility_level visibility);
void translate_enum(compiler& c, visibility_level visibility);
// --- decl_option.cpp
void translate_option(compiler& c);
// --- decl_using.cpp
void translate_using(compiler& c);
void translate_alias(compiler& c);
void translate_builtin(compiler& c, visibility_level visibility);

// --- expr_expression.cpp, expr_members.cpp, expr_containers.cpp, expr_call_args.cpp
// The one entry of the expression translator: writes the expression's
// C++ text to `out`. Asked for a target, it writes the target alone; the
// statement writes the assignment around it.
expression translate_expression(compiler& c, const expression_request& request, text_stream& out);
type_symbol* translate_call_args(compiler& c, procedure_symbol* procedure, bool statement_form,
                                 text_stream& out);
// Writes a value's text that stands beside a C++ operator of level
// `beside`: in parentheses when its own loosest operator binds as loosely
// or more loosely, so that C++ groups it as the source does.
void write_value_beside(compiler& c, std::string_view text, const expression& value, cpp_level beside);
// The text that steps an operand of type t by one: "++" or "--", but
// " += 1" or " -= 1" for a BOOLEAN, on which C++17 has no ++ or --.
const char* step_by_one_text(const type_symbol* t, bool up);

// --- stmt_block.cpp: block loop, dispatcher, END/#CPP/labels/GOTO/EXIT/SWAP/INCR/DECR
bool translate_block(compiler& c);
bool translate_statement(compiler& c);
void translate_exit(compiler& c);
void translate_swap(compiler& c);
void translate_incr(compiler& c);
void translate_decr(compiler& c);
void translate_label(compiler& c);
void translate_goto(compiler& c);
// Starts a procedure, property or section body: sets its kind (and the
// returned variable of a GET body) and clears the labels; end_body
// reports the first label used but never defined.
void begin_body(compiler& c, body_kind kind, const std::string& result_variable = "");
void end_body(compiler& c);
// --- stmt_assign.cpp
void translate_assignment(compiler& c);
// --- stmt_loops.cpp
void translate_if(compiler& c);
void translate_while(compiler& c);
void translate_do(compiler& c);
void translate_for(compiler& c);
void translate_for_each(compiler& c);
// --- stmt_io.cpp
void translate_print(compiler& c);
void translate_input(compiler& c);
void translate_line_input(compiler& c);
void translate_redim(compiler& c);
// --- stmt_exceptions.cpp
void translate_try(compiler& c);
void translate_throw(compiler& c);
void translate_raise(compiler& c);
void translate_select(compiler& c);

// --- procedures.cpp
void translate_procedure(compiler& c, visibility_level visibility, bool declaration, class_symbol* cls);
// The members of the class and its bases, visible by their bare names in a body.
void add_class_members_to_scope(compiler& c, class_symbol* cls, const symbol* except = nullptr);

// --- class_dll.cpp: DECLARE … LIB and EXPORT
// Current token LIB: reads the clause, records the library name.
void translate_lib_clause(compiler& c, lib_binding& binding, const std::string& procedure_name,
                          class_symbol* cls);
// Writes the stub body that replaces the ";" of a LIB declaration.
void emit_lib_stub(compiler& c, const procedure_symbol& procedure, const lib_binding& binding);
// EXPORT: refuses what cannot cross the DLL boundary.
void check_export_signature(const procedure_symbol& procedure);
// Writes the exported entry of an EXPORT procedure: the C-linkage function
// that foreign callers and bindings call, with texts as `char*`, which runs
// the procedure through the DLL start-up object.
void emit_export_entry(compiler& c, const procedure_symbol& procedure);
// --- class_class.cpp
void translate_class(compiler& c, visibility_level visibility);
void translate_class_forward(compiler& c, visibility_level visibility);
// At the end of the module: every forward-declared class was defined.
void check_module_classes(compiler& c);
// --- class_property.cpp
void translate_property_member(compiler& c, visibility_level visibility, class_symbol* cls);
void translate_property_body(compiler& c);
// --- class_sections.cpp
void translate_initialization(compiler& c);
void translate_finalization(compiler& c);
void emit_dll_loader(compiler& c);
void emit_dll_unloader(compiler& c);

}  // namespace kiln
