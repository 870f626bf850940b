// frame.cpp: the outer level of a module. Writes the head of the C++ file,
// loads System, hands each module-level declaration to its translator,
// and writes the default sections, the program's start-up block and the end.
#include "compiler.h"
#include "outer_level.h"

namespace kiln {

namespace {

void translate_declare(compiler& c, visibility_level visibility)
{
    c.next();
    std::string_view word = c.lex.text;
    if (equal_nocase(word, "BUILTIN")) {
        translate_builtin(c, visibility);
    } else if (equal_nocase(word, "INITIALIZATION")) {
        c.this_module.has_initialization = true;
        c.next();
    } else if (equal_nocase(word, "FINALIZATION")) {
        c.this_module.has_finalization = true;
        c.next();
    } else if (equal_nocase(word, "CLASS")) {
        translate_class_forward(c, visibility);
    } else {
        translate_procedure(c, visibility, true, nullptr);
    }
}

// A declaration, after its visibility word if it has one. Each translator
// starts on its word and returns on the token after its declaration.
void translate_declaration(compiler& c)
{
    visibility_level visibility = vis_private;
    const outer_word* word = find_outer_word(c.lex.text);
    if (word && (*word == outer_word::kw_public || *word == outer_word::kw_private)) {
        visibility = *word == outer_word::kw_public ? vis_public : vis_private;
        c.next();
        word = find_outer_word(c.lex.text);
    }
    if (!word) {
        if (c.lex.kind != token_kind::end_of_statement)
            translate_dim(c, visibility);  // a declaration without DIM
        return;
    }
    switch (*word) {
        case outer_word::kw_option: return translate_option(c);
        case outer_word::kw_const: return translate_const(c, visibility);
        case outer_word::kw_enum: return translate_enum(c, visibility);
        case outer_word::kw_initialization: return translate_initialization(c);
        case outer_word::kw_finalization: return translate_finalization(c);
        case outer_word::kw_declare: return translate_declare(c, visibility);
        case outer_word::kw_sub:
        case outer_word::kw_function:
        case outer_word::kw_export: return translate_procedure(c, visibility, false, nullptr);
        case outer_word::kw_property: return translate_property_body(c);
        case outer_word::kw_dim: return translate_dim(c, visibility);
        case outer_word::kw_type: return translate_type(c, visibility);
        case outer_word::kw_class: return translate_class(c, visibility);
        case outer_word::kw_using: return translate_using(c);
        case outer_word::kw_alias: return translate_alias(c);
        case outer_word::kw_cpp: return translate_cpp_block(c);
        case outer_word::kw_kln: return;  // left for the end-of-statement check
        case outer_word::kw_public:       // a second visibility word, or INTERFACE
        case outer_word::kw_private:      // after the head: a declaration without DIM
        case outer_word::kw_interface: return translate_dim(c, visibility);
    }
}

void open_output(compiler& c, const std::string& path)
{
    c.output.open(path);
    if (!c.output) throw "Error opening output file";
}

// INTERFACE [NOSKIP]: only the declarations count; the C++ file is written
// by hand, and without NOSKIP nothing is built.
void translate_interface_head(compiler& c)
{
    open_output(c, host_path("nul"));
    c.interface_module = true;
    c.abort_build = !read_interface_head(c.lex);
}

void write_file_head(compiler& c)
{
    open_output(c, host_path(c.output_folder + without_extension(c.this_module.name) + ".cpp"));
    if (c.debug) c.output << "#define __KLN_DEBUG\n";
    c.output << "#include \"" << c.run.basedir << "lib/core/core.h\"\n"
             << "\nnamespace kln\n{\nnamespace " << c.this_module.name << "\n{\n\n";
}

void translate_declarations(compiler& c)
{
    while (!(c.lex.kind == token_kind::end_of_statement && c.lex.at_eof())) {
        if (c.lex.kind != token_kind::end_of_statement) {
            translate_declaration(c);
            c.expect_end_of_statement();
        }
        c.output << c.indent_text();
        c.next();
    }
}

void write_default_sections(compiler& c)
{
    module& m = c.this_module;
    if (!m.has_initialization) {
        c.output << "\nstruct initialization { initialization(); };" << c.indent_text()
                 << "initialization::initialization()";
        emit_dll_loader(c);
        c.output << c.indent_text();
        m.has_initialization = true;
    }
    if (!m.has_finalization) {
        c.output << "\nstruct finalization { ~finalization(); };" << c.indent_text()
                 << "finalization::~finalization()";
        emit_dll_unloader(c);
        c.output << c.indent_text();
        m.has_finalization = true;
    }
}

// The program's start-up block: constructing it initialises every module
// in load order, deleting it finalises them in reverse.
void write_program_block(compiler& c)
{
    c.output << "\n\nstruct __init_and_final\n{\n";
    for (const module* m : c.loaded_modules) {
        if (m->has_initialization)
            c.output << "\t" << m->name << "::initialization __init_" << m->name << ";\n";
        if (m->has_finalization) c.output << "\t" << m->name << "::finalization __final_" << m->name << ";\n";
    }
    c.output << "} *__init_and_final_ptr;\n\n"
             << "extern \"C\" void __init_all() { __init_and_final_ptr = new __init_and_final; }\n"
             << "extern \"C\" void __final_all() { delete __init_and_final_ptr; }\n";
}

}  // namespace

void translate_module(compiler& c)
{
    c.next();
    c.abort_build = false;
    if (is_outer_word(c.lex.text, outer_word::kw_interface))
        translate_interface_head(c);
    else
        write_file_head(c);
    if (!equal_nocase(c.this_module.name, "SYSTEM")) c.load_import("System");
    c.output << c.indent_text();
    translate_declarations(c);
    check_module_classes(c);
    c.check_type_names_against_modules();
    write_default_sections(c);
    if (!c.library) write_program_block(c);
    c.output << "\n\n}\n}";
    c.output.close();
    if (!c.output) throw "Error writing output file";
}

// "#CPP" … "#KLN": each raw line is copied, followed by an empty line.
void translate_cpp_block(compiler& c)
{
    c.output << c.indent_text();
    read_verbatim_block(c.lex, [&](const std::string& line) {
        c.output << line << c.indent_text() << c.indent_text();
    });
}

}  // namespace kiln
