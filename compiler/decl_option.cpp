// decl_option.cpp: the OPTION statement. It writes no C++; it sets the
// switches that later declarations and the build driver read.
#include "compiler.h"

namespace kiln {

namespace {

// The optional ON/OFF word after CONSOLE, DLL or APISTRING. An option that
// stands alone means ON, and the end of the statement stays current.
bool read_on_off(compiler& c)
{
    c.next();
    if (c.at_end_of_statement()) return true;
    bool on = c.is_word("ON");
    if (!on && !c.is_word("OFF")) throw "ON or OFF expected";
    c.next();
    return on;
}

// CONSOLE or DLL: ON chooses that program; OFF leaves a windowed program
// where that program was chosen, and any other choice as it was.
void choose_program(compiler& c, build_target program)
{
    if (read_on_off(c))
        c.target = program;
    else if (c.target == program)
        c.target = build_target::windowed_program;
}

// RESOURCE "file": the name as the lexer gives it, without its quotes.
void read_resource_file(compiler& c)
{
    c.next();
    if (c.lex.kind != token_kind::string_or_directive || c.lex.text[0] != '"') throw "resource file expected";
    c.resource_file = c.lex.text.substr(1, c.lex.text.size() - 2);
    if (!file_exists(c.resource_file)) throw "resource file not found";
    c.next();
}

}  // namespace

void translate_option(compiler& c)
{
    c.next();
    if (c.is_word("CONSOLE")) {
        choose_program(c, build_target::console_program);
    } else if (c.is_word("DLL")) {
        choose_program(c, build_target::dll);
    } else if (c.is_word("APISTRING")) {
        c.apistring = read_on_off(c);
    } else if (c.is_word("RESOURCE")) {
        read_resource_file(c);
    } else {
        if (c.is_word("EXPLICIT"))
            c.explicit_option = true;
        else if (c.is_word("BYREF") || c.is_word("VBDLL"))
            c.byref_default = true;
        else if (c.is_word("BYVAL"))
            c.byref_default = false;
        else if (c.is_word("LIBRARY"))
            c.library_option = true;
        else
            throw "unknown option";
        c.next();
    }
}

}  // namespace kiln
