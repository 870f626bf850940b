// stmt_block.cpp: the statement block loop and dispatcher, the per-body
// state, and the small statements END, #CPP, labels, GOTO, EXIT, SWAP,
// INCR and DECR.
#include "stmt.h"

#include <algorithm>

namespace kiln {

// --- shared helpers (stmt.h) ---------------------------------------------------

void expect_word(compiler& c, const char* word, const char* message)
{
    // Consumes the expected word, so callers can step past a fixed keyword such as the CASE after
    // SELECT; any other token throws the given message.
    if (!c.is_word(word)) throw message;
    c.next();
}

void skip_empty_statements(compiler& c)
{
    // A block never ends quietly at the end of the file: end of file met while skipping blank
    // lines throws, so every open block must meet its closing word.
    while (c.at_end_of_statement()) {
        if (c.lex.at_eof()) throw "unexpected end of file";
        c.next();
    }
}

type_symbol* translate_assignable(compiler& c)
{
    expression_request assignable;
    assignable.want_lvalue = true;
    // The operand must come out as a target; its type is returned so SWAP can compare the two
    // sides and INCR/DECR can choose their step by one.
    assignable.bare_lvalue = true;
    expression operand = translate_expression(c, assignable, c.output);
    if (operand.kind != expression::form::target) throw "lvalue expected";
    return operand.type;
}

void translate_indented_block(compiler& c)
{
    // The indent is raised for the body's lines only; next() steps past the end of the opening
    // line, and translate_block returns with the closing word as the current token.
    ++c.indent;
    c.next();
    translate_block(c);
    --c.indent;
}

void write_body_return(compiler& c)
{
    // Only SUB, FUNCTION and section bodies are traced, so in debug builds they pop their entry
    // with dbg_endfunc before any return written here; property bodies are not.
    bool traced = c.body.kind == body_kind::sub || c.body.kind == body_kind::function ||
                  c.body.kind == body_kind::section;
    if (c.debug && traced) c.output << "kln::dbg_endfunc();" << c.indent_text();
    if (c.body.kind == body_kind::function)
        c.output << "return result;";
    else if (c.body.kind == body_kind::property_get)
        c.output << "return " << c.body.result << ";";
    else
        c.output << "return;";
}

// --- per-body state ------------------------------------------------------------

void begin_body(compiler& c, body_kind kind, const std::string& result_variable)
{
    // Labels and jump barriers belong to one body, so a GOTO cannot reach a label of an earlier
    // SUB or FUNCTION.
    c.body.kind = kind;
    c.body.result = result_variable;
    c.body.labels.clear();
    c.body.barriers.clear();
    c.body.barrier_names.clear();
}

void end_body(compiler& c)
{
    c.body.kind = body_kind::none;
    // A GOTO to a label that never appears leaves an entry with defined false, so GOTO L1 without
    // L1: throws "undefined label 'L1'" when the body ends.
    for (const auto& label : c.body.labels)
        if (!label.second.defined) throw "undefined label '" + label.first + "'";
}

// --- block loop and dispatcher ---------------------------------------------------

bool translate_block(compiler& c)
{
    // Only a closing word ends the loop: translate_statement returns false and leaves that word
    // current for the caller. After each statement the line end must follow, and next() steps past
    // it.
    for (;;) {
        c.output << c.indent_text();
        if (!translate_statement(c)) return false;
        c.expect_end_of_statement();
        c.next();
    }
}

namespace {

// Statements nest through their blocks and single-line bodies; a depth
// limit keeps a pathological source from exhausting the stack.
const int max_statement_nesting = 1000;

void translate_after_optional_word(compiler& c)
{
    // LET, SET and CALL change nothing: the word is skipped and the rest is an ordinary assignment
    // or call.
    c.next();
    translate_assignment(c);
}

// A statement keyword's translator; null for a word that ends a block
// without being consumed (END x ends one as well).
using statement_translator = void (*)(compiler&);

// Looked up without regard to case; the null entries are closing words that end the current block
// without being consumed.
const nocase_word_map<statement_translator> statement_words = {
    {"EXIT", [](compiler& c) { translate_exit(c); }},
    {"DIM", [](compiler& c) { translate_dim(c, vis_local); }},
    {"LET", translate_after_optional_word},
    {"SET", translate_after_optional_word},
    {"CALL", translate_after_optional_word},
    {"IF", [](compiler& c) { translate_if(c); }},
    {"WHILE", [](compiler& c) { translate_while(c); }},
    {"DO", [](compiler& c) { translate_do(c); }},
    {"FOR", [](compiler& c) { translate_for(c); }},
    {"REDIM", [](compiler& c) { translate_redim(c); }},
    {"PRINT", [](compiler& c) { translate_print(c); }},
    {"INPUT", [](compiler& c) { translate_input(c); }},
    {"LINE", [](compiler& c) { translate_line_input(c); }},
    {"RAISE", [](compiler& c) { translate_raise(c); }},
    {"TRY", [](compiler& c) { translate_try(c); }},
    {"THROW", [](compiler& c) { translate_throw(c); }},
    {"SELECT", [](compiler& c) { translate_select(c); }},
    {"INCR", [](compiler& c) { translate_incr(c); }},
    {"DECR", [](compiler& c) { translate_decr(c); }},
    {"SWAP", [](compiler& c) { translate_swap(c); }},
    {"GOTO", [](compiler& c) { translate_goto(c); }},
    {"NEXT", nullptr},
    {"WEND", nullptr},
    {"LOOP", nullptr},
    {"ELSE", nullptr},
    {"ELSEIF", nullptr},
    {"CATCH", nullptr},
    {"CASE", nullptr},
};

bool is_directive(const compiler& c, const char* directive)
{
    return c.lex.kind == token_kind::string_or_directive && equal_nocase(c.lex.text, directive);
}

// END alone ends the program; END followed by a word closes a block.
bool translate_end(compiler& c)
{
    c.next();
    // With more on the line, as in END IF, false is returned and the word after END stays current
    // for the caller to check. END alone throws kln::end, which TRY handlers rethrow.
    if (!c.at_end_of_statement()) return false;
    c.output << "throw kln::end();";
    return true;
}

}  // namespace

bool translate_statement(compiler& c)
{
    // Each nested statement passes through here, so the guard counts the depth; past 1000 it
    // throws instead of recursing further.
    depth_guard guard(c.statement_depth, max_statement_nesting, "statements too deeply nested");
    skip_empty_statements(c);
    if (c.lex.kind == token_kind::label) {
        translate_label(c);
        return true;
    }
    bool cpp_block = is_directive(c, "#CPP");
    // Only an identifier, #CPP or #KLN may start a statement; a number or an operator first is an
    // error.
    if (c.lex.kind != token_kind::identifier && !cpp_block && !is_directive(c, "#KLN"))
        throw "statement expected";
    if (c.debug) c.output << "kln::dbg_line(" << c.lex.line << "); ";
    if (c.is_word("END")) return translate_end(c);
    const statement_translator* word =
        c.lex.kind == token_kind::identifier ? statement_words.find(c.lex.text) : nullptr;
    if (word) {
        // A null entry is a closing word: the block ends and the word is left for the caller.
        if (!*word) return false;
        (*word)(c);
        return true;
    }
    if (cpp_block) {
        translate_cpp_block(c);
        c.output << c.indent_text();
    } else if (c.lex.kind == token_kind::identifier) {
        translate_assignment(c);
    }
    // A "#KLN" outside a verbatim block stays as the current token, so the
    // block loop reports "end of statement expected".
    return true;
}

// --- labels and GOTO -------------------------------------------------------------

namespace {

// check_jump searches this list with binary_search, so the numbers must come in ascending order as
// the barriers are listed.
std::vector<int> barriers_around(const compiler& c)
{
    std::vector<int> numbers;
    for (const jump_barrier& barrier : c.body.barriers) numbers.push_back(barrier.number);
    return numbers;
}

// A jump may leave barriers but enter none: every barrier around the label
// must be around the GOTO too. Reported at the GOTO.
void check_jump(const compiler& c, const std::string& label, const label_state& target, const jump_site& jump)
{
    // Each barrier around the label must also be around the jump. Example: a label inside a TRY
    // and a GOTO outside it gives "GOTO L enters a TRY block".
    for (int number : target.inside) {
        if (std::binary_search(jump.inside.begin(), jump.inside.end(), number)) continue;
        const barrier_name& entered = c.body.barrier_names[size_t(number)];
        std::string what = entered.block ? std::string("a ") + entered.block + " block"
                                         : "the scope of '" + entered.local->name + "'";
        // Reported at the GOTO's own line and column, which a forward jump recorded when it was
        // met.
        throw parse_error{"GOTO " + label + " enters " + what, c.this_module.name, jump.line, jump.column};
    }
}

}  // namespace

void translate_label(compiler& c)
{
    std::string name(c.lex.text);
    // The entry may already exist, created by a GOTO that came first and left its forward jumps
    // here.
    label_state& label = c.body.labels[name];
    if (label.defined) throw "duplicate label name";
    label.defined = true;
    label.inside = barriers_around(c);
    // Forward jumps can only be checked now that the label's barriers are known; once checked they
    // are dropped.
    for (const jump_site& jump : label.forward_jumps) check_jump(c, name, label, jump);
    label.forward_jumps.clear();
    // The ":;" gives the label an empty statement, so a label last in a C++ block still compiles.
    c.output << "__label_" << c.lex.text << ":;";
    c.next();
}

void translate_goto(compiler& c)
{
    // Position and barriers are taken before next(), so they are those of the GOTO word.
    jump_site jump{c.lex.line, c.lex.column, barriers_around(c)};
    c.next();
    if (c.lex.kind != token_kind::identifier) throw "label expected";
    std::string name(c.lex.text);
    label_state& label = c.body.labels[name];
    // A backward jump is checked at once; a forward one waits for its label, and end_body reports
    // it if the label never comes.
    if (label.defined)
        check_jump(c, name, label, jump);
    else
        label.forward_jumps.push_back(std::move(jump));
    c.output << "goto __label_" << c.lex.text << ";";
    c.next();
}

// --- EXIT ----------------------------------------------------------------------

void translate_exit(compiler& c)
{
    c.next();
    if (c.is_word("DO") || c.is_word("FOR")) {
        if (c.body.loop_depth <= 0) throw "EXIT DO/FOR outside of the loop";
        // break leaves only the innermost C++ loop; loop_depth counts the loops open in this body.
        c.output << "break;";
    } else if (c.is_word("FUNCTION") || c.is_word("SUB")) {
        write_body_return(c);
    } else if (c.is_word("PROPERTY")) {
        c.next();
        if (!c.is_word("GET") && !c.is_word("SET")) throw "GET or SET expected";
        if (c.body.kind != body_kind::property_get && c.body.kind != body_kind::property_set)
            throw "EXIT PROPERTY outside of property";
        write_body_return(c);
    } else {
        throw "DO, FOR, FUNCTION, SUB or PROPERTY expected";
    }
    // Steps past DO, FOR, FUNCTION, SUB, GET or SET.
    c.next();
}

// --- SWAP, INCR, DECR ------------------------------------------------------------

void translate_swap(compiler& c)
{
    c.output << "kln::swap(";
    c.next();
    type_symbol* first = translate_assignable(c);
    c.output << ", ";
    if (!c.is_operator(",")) throw "comma expected";
    c.next();
    type_symbol* second = translate_assignable(c);
    // The types must be the same symbol: SWAP of an INTEGER and a LONG throws.
    if (first != second) throw "type mismatch";
    c.output << ");";
}

namespace {

// INCR and DECR: `v` steps by one, `v, n` by the value n.
void translate_step(compiler& c, bool up)
{
    c.next();
    type_symbol* type = translate_assignable(c);
    // INCR v, n becomes v += n; without a comma the type chooses its own step by one.
    if (c.is_operator(",")) {
        c.output << (up ? " += " : " -= ");
        c.next();
        translate_expression(c, {}, c.output);
    } else {
        c.output << step_by_one_text(type, up);
    }
    c.output << ";";
}

}  // namespace

void translate_incr(compiler& c) { translate_step(c, true); }

void translate_decr(compiler& c) { translate_step(c, false); }

}  // namespace kiln
