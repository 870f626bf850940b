// outer_level.h: the grammar of a module's outer level that both of its
// readers share, the module frame (frame.cpp) and the import scan
// (import_scan.cpp): the module head, the words that begin an outer-level
// statement, and the verbatim block (outer_level.cpp).
#pragma once

#include "lexer.h"

namespace kiln {

// The words that begin a statement at a module's outer level.
enum class outer_word {
    kw_option,
    kw_const,
    kw_enum,
    kw_initialization,
    kw_finalization,
    kw_declare,
    kw_sub,
    kw_function,
    kw_export,
    kw_property,
    kw_dim,
    kw_type,
    kw_class,
    kw_using,
    kw_alias,
    kw_cpp,  // "#CPP": a verbatim block
    kw_kln,  // "#KLN": a verbatim block's end, out of place
    kw_public,
    kw_private,
    kw_interface,  // the module head
};
const size_t outer_word_count = size_t(outer_word::kw_interface) + 1;

// The outer-level word that `text` spells (ignoring case), or null.
const outer_word* find_outer_word(std::string_view text);
inline bool is_outer_word(std::string_view text, outer_word word)
{
    const outer_word* found = find_outer_word(text);
    return found && *found == word;
}

// Whether the statement that `word` begins is a block that "END" and the
// same word close (SUB ... END SUB). DECLARE SUB is none.
bool opens_block(outer_word word);

// On "INTERFACE", the first token of a module: reads the head
// INTERFACE [NOSKIP] with the end of its statement, and stands on the
// token after. Whether NOSKIP was given.
bool read_interface_head(lexer& lex);

// On "#CPP": reads the raw lines up to the line "#KLN", which the lexer must
// not read as tokens, and hands each to `each_line`; the lexer then stands
// on the end of the "#KLN" line. A source that ends first is an error.
template<class Each> void read_verbatim_block(lexer& lex, Each each_line)
{
    for (;;) {
        lex.read_rest_of_line();
        if (equal_nocase(lex.line_text, "#KLN")) return;
        if (lex.at_eof()) throw "unexpected end of file";
        each_line(lex.line_text);
    }
}

}  // namespace kiln
