// import_scan.cpp: the USING statements of a module's source, found before
// its translation. The scan reads the outer level with the grammar that the
// module frame reads it with (outer_level.h), skipping the blocks it opens.
#include "import_scan.h"
#include "compiler.h"
#include "outer_level.h"

#include <cstring>
#include <fstream>

namespace kiln {

namespace {

void skip_verbatim_block(lexer& lex)
{
    read_verbatim_block(lex, [](const std::string&) {});
}

// Reads the names of one USING statement, whose keyword is the token.
void scan_using(lexer& lex, source_imports& found)
{
    do {
        lex.next_token();
        if (lex.kind != token_kind::identifier) throw "identifier expected";
        found.sites.push_back({capitalize(lex.text), lex.line, lex.column});
        lex.next_token();
    } while (lex.kind == token_kind::operator_token && lex.text == ",");
    if (lex.kind != token_kind::end_of_statement) throw "end of statement expected";
}

// The words that may stand before a statement's own word: the visibility,
// and EXPORT before SUB or FUNCTION.
bool is_prefix_word(outer_word word)
{
    return word == outer_word::kw_public || word == outer_word::kw_private || word == outer_word::kw_export;
}

// A statement at the module's outer level, from its first token: a USING,
// or the head of a block (SUB, CLASS ...), which the scan then stays in.
void scan_module_statement(lexer& lex, source_imports& found, std::string& block)
{
    const outer_word* word = find_outer_word(lex.text);
    while (word && is_prefix_word(*word)) {
        lex.next_token();
        word = find_outer_word(lex.text);
    }
    if (!word) return;
    if (*word == outer_word::kw_cpp)
        skip_verbatim_block(lex);
    else if (*word == outer_word::kw_using)
        scan_using(lex, found);
    else if (opens_block(*word))
        block = lex.text;
}

// The imports of a module's source as the module frame meets them: the
// INTERFACE head, System, then USING at the start of a statement at the
// outer level. An error that ends the translation ends the scan there; so
// does the lexer's passing `last_using`, after which no USING begins.
void scan_source(lexer& lex, const std::string& module_name, size_t last_using, source_imports& found)
{
    lex.next_token();
    if (is_outer_word(lex.text, outer_word::kw_interface)) read_interface_head(lex);
    if (!equal_nocase(module_name, "SYSTEM")) found.sites.push_back({"System", lex.line, lex.column});
    bool statement_start = true;
    std::string block;  // the outer-level block the scan is in, ended by END and its word
    while (!(lex.kind == token_kind::end_of_statement && lex.at_eof())) {
        if (is_outer_word(lex.text, outer_word::kw_cpp)) {
            skip_verbatim_block(lex);
        } else if (statement_start && block.empty()) {
            scan_module_statement(lex, found, block);
        } else if (statement_start && equal_nocase(lex.text, "END")) {
            lex.next_token();
            if (equal_nocase(lex.text, block)) block.clear();
        }
        statement_start = lex.kind == token_kind::end_of_statement;
        if (lex.position() > last_using) return;
        lex.next_token();
    }
}

// The index of the last `c` before index `end` of `text`, or npos.
size_t last_before(std::string_view text, char c, size_t end)
{
    const void* found = memrchr(text.data(), c, end);
    return found ? size_t(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

// Where the last "USING" of `text`, in any case, begins; 0 when there is
// none. Its last letter is looked for from the end, a G and a g in turn.
//
// The invariant that lets the scan of the top module stop early: no USING
// statement begins after last_using_start(source). A USING statement begins
// with that word, so it begins at or before the last place where the five
// letters stand, wherever else they also stand (in a name, a string or a
// remark). Once the lexer has passed that place, the rest of the source
// cannot add an import.
size_t last_using_start(std::string_view text)
{
    const size_t none = std::string_view::npos;
    size_t upper = last_before(text, 'G', text.size()), lower = last_before(text, 'g', text.size());
    while (upper != none || lower != none) {
        bool upper_last = lower == none || (upper != none && upper > lower);
        size_t& g = upper_last ? upper : lower;
        if (g >= 4 && equal_nocase(text.substr(g - 4, 5), "USING")) return g - 4;
        g = last_before(text, upper_last ? 'G' : 'g', g);
    }
    return 0;
}

}  // namespace

// Only the top module's scan stops early: no importer waits for its
// translation, so what it meets after its last import does not matter.
source_imports scan_imports(lexer& lex, const std::string& module_name, bool to_the_end)
{
    source_imports found;
    size_t last_using = to_the_end ? std::string_view::npos : last_using_start(lex.source());
    found.complete = reads_without_error([&] { scan_source(lex, module_name, last_using, found); });
    return found;
}

source_imports scan_file_imports(const std::string& source, const std::string& module_name)
{
    std::ifstream input(source, std::ios::binary);
    if (!input) {
        source_imports none;
        none.complete = false;
        return none;
    }
    lexer lex(input);
    return scan_imports(lex, module_name, true);
}

}  // namespace kiln
