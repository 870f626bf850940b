// outer_level.cpp: the words of a module's outer level and its head.
#include "outer_level.h"

namespace kiln {

const outer_word* find_outer_word(std::string_view text)
{
    using w = outer_word;
    // Built once, on the first call; the lookup ignores case, so "sub" and "Sub" both give kw_sub,
    // and a word not in the table gives null.
    static const nocase_word_map<outer_word> words = {
        {"OPTION", w::kw_option},
        {"CONST", w::kw_const},
        {"ENUM", w::kw_enum},
        {"INITIALIZATION", w::kw_initialization},
        {"FINALIZATION", w::kw_finalization},
        {"DECLARE", w::kw_declare},
        {"SUB", w::kw_sub},
        {"FUNCTION", w::kw_function},
        {"EXPORT", w::kw_export},
        {"PROPERTY", w::kw_property},
        {"DIM", w::kw_dim},
        {"TYPE", w::kw_type},
        {"CLASS", w::kw_class},
        {"USING", w::kw_using},
        {"ALIAS", w::kw_alias},
        {"#CPP", w::kw_cpp},
        {"#KLN", w::kw_kln},
        {"PUBLIC", w::kw_public},
        {"PRIVATE", w::kw_private},
        {"INTERFACE", w::kw_interface},
    };
    return words.find(text);
}

bool opens_block(outer_word word)
{
    // Only words whose statement is closed by END and the same word return true; DECLARE, DIM,
    // CONST and the other one-line statements fall to false.
    switch (word) {
        case outer_word::kw_sub:
        case outer_word::kw_function:
        case outer_word::kw_property:
        case outer_word::kw_class:
        case outer_word::kw_type:
        case outer_word::kw_enum:
        case outer_word::kw_initialization:
        case outer_word::kw_finalization:
            return true;
        default:
            return false;
    }
}

bool read_interface_head(lexer& lex)
{
    // Steps off "INTERFACE"; the next token is either NOSKIP or must already end the statement,
    // else the head is rejected.
    lex.next_token();
    bool noskip = equal_nocase(lex.text, "NOSKIP");
    if (noskip) lex.next_token();
    if (lex.kind != token_kind::end_of_statement) throw "end of statement expected";
    // Moves past the end of the statement so the caller starts on the module's first real
    // statement.
    lex.next_token();
    return noskip;
}

}  // namespace kiln
