// stmt_exceptions.cpp: TRY … CATCH … END TRY, THROW, RAISE and SELECT CASE.
#include "expr.h"
#include "stmt.h"

#include <set>

namespace kiln {

// --- TRY -------------------------------------------------------------------------

namespace {

// END throws kln::end, which no catch-all handler may swallow.
const char* const rethrow_end = "catch (kln::end&) { throw; }";

// The type caught by `CATCH e [AS T]`. STRING stays the run-time string even
// under OPTION APISTRING: run-time errors and literals are always strings.
type_symbol* parse_catch_type(compiler& c, const variable_symbol& variable)
{
    bool apistring = c.apistring;
    // Cleared only while the type is parsed, so STRING in the CATCH line means the run-time
    // string, then restored for the handler body.
    c.apistring = false;
    type_symbol* type;
    if (c.is_word("AS")) {
        c.next();
        type = parse_typename(c);
    } else {
        // Without AS the type comes from the name's suffix.
        type = expr::builtin_type(c, suffix_type_name(&variable).c_str());
    }
    c.apistring = apistring;
    return type;
}

// `CATCH name [AS type]`: declares the handler's variable in its scope.
void translate_typed_handler(compiler& c, std::set<type_symbol*>& caught)
{
    if (c.lex.kind != token_kind::identifier) throw "identifier expected";
    // Created after push_scope, so the variable belongs to the handler's own scope; it is kept in
    // the module's identifiers.
    auto* variable = new variable_symbol(std::string(c.lex.text), vis_local, c.scope_level, nullptr);
    c.next();
    variable->type = parse_catch_type(c, *variable);
    c.output << value_type_text(variable->type) << " " << variable->cpp_name();
    c.this_module.identifiers.push_back(variable);
    // One handler per type in each TRY: a second CATCH e AS STRING throws.
    if (!caught.insert(variable->type).second) throw "duplicate exception handler";
    c.expect_end_of_statement();
}

// One CATCH line and its body; returns false after a catch-all handler.
bool translate_handler(compiler& c, std::set<type_symbol*>& caught)
{
    if (!c.is_word("CATCH")) throw "CATCH expected";
    c.next();
    c.push_scope();
    // The barrier keeps a GOTO from outside entering the handler.
    c.add_block_barrier("CATCH");
    bool catch_all = c.at_end_of_statement();
    if (catch_all) {
        // A bare CATCH is catch-all, preceded by the rethrow of kln::end so END still leaves the
        // program.
        c.output << c.indent_text() << rethrow_end << c.indent_text() << "catch (...";
    } else {
        c.output << c.indent_text() << "catch (";
        translate_typed_handler(c, caught);
    }
    c.output << ")" << c.indent_text() << "{";
    ++c.indent;
    // The debug call stack is cut back to the depth saved when the TRY began.
    if (c.debug) c.output << "kln::dbg_unwind(__unwind_pos);" << c.indent_text();
    c.next();
    translate_block(c);
    --c.indent;
    c.output << c.indent_text() << "}";
    c.pop_scope();
    // false stops the handler loop, so a catch-all must be last: any CATCH after it meets "TRY
    // expected".
    return !catch_all;
}

void write_swallow_all(compiler& c)
{
    // TRY with no CATCH swallows everything but kln::end.
    c.output << c.indent_text() << rethrow_end << c.indent_text();
    c.output << (c.debug ? "catch (...) { kln::dbg_unwind(__unwind_pos); }" : "catch (...) { }");
}

}  // namespace

void translate_try(compiler& c)
{
    // The extra brace scopes __unwind_pos for the handlers and is closed after the last one.
    if (c.debug) c.output << "{ int __unwind_pos = kln::dbg_savefunc();" << c.indent_text();
    c.output << "try" << c.indent_text() << "{";
    c.push_scope();
    c.add_block_barrier("TRY");
    translate_indented_block(c);
    c.pop_scope();
    c.output << c.indent_text() << "}";
    // The body ends either at a CATCH or with TRY current after END.
    if (c.is_word("TRY")) {
        write_swallow_all(c);
    } else {
        std::set<type_symbol*> caught;
        bool more = true;
        while (more && !c.is_word("TRY")) more = translate_handler(c, caught);
        if (!c.is_word("TRY")) throw "TRY expected";
    }
    if (c.debug) c.output << c.indent_text() << "}";
    // Steps past the TRY of END TRY.
    c.next();
}

// --- THROW and RAISE -------------------------------------------------------------

void translate_throw(compiler& c)
{
    c.output << "throw ";
    c.next();
    translate_expression(c, {}, c.output);
    c.output << ";";
}

void translate_raise(compiler& c)
{
    c.next();
    // RAISE ev(arg) becomes ev.raise(arg): the expression must be an event and exactly one
    // parenthesised argument follows.
    type_symbol* type = translate_expression(c, {}, c.output).type;
    if (!is_builtin(type, builtin_kind::event)) throw "event expected";
    if (!c.is_operator("(")) throw "braces expected";
    c.output << ".raise(";
    c.next();
    translate_expression(c, {}, c.output);
    if (!c.is_operator(")")) throw "closing brace expected";
    c.output << ");";
    c.next();
}

// --- SELECT CASE -----------------------------------------------------------------

namespace {

// One CASE item: `v` or `lo TO hi`, compared with the selector "is".
void translate_case_item(compiler& c)
{
    c.output << "(";
    // The value is written to scratch text first, since only a following TO shows whether it is a
    // range bound or a plain match; it is then written beside its comparison's precedence. CASE 1
    // TO 5 gives (1 <= is && is <= 5).
    scratch_text first(c);
    expression value = translate_expression(c, {}, first.stream());
    if (c.is_word("TO")) {
        write_value_beside(c, first.stream().view(), value, cpp_level::relational);
        c.output << " <= is && is <= ";
        c.next();
        scratch_text last(c);
        expression upper = translate_expression(c, {}, last.stream());
        write_value_beside(c, last.stream().view(), upper, cpp_level::relational);
    } else {
        write_value_beside(c, first.stream().view(), value, cpp_level::equality);
        c.output << " == is";
    }
    c.output << ")";
}

void translate_case_items(compiler& c)
{
    // CASE 1, 3 gives else if ((1 == is) || (3 == is)).
    c.output << " if (";
    translate_case_item(c);
    while (c.is_operator(",")) {
        c.output << " || ";
        c.next();
        translate_case_item(c);
    }
    c.output << ")";
}

// One CASE line and its body; returns false after CASE ELSE.
bool translate_case(compiler& c)
{
    if (!c.is_word("CASE")) throw "CASE expected";
    // Every CASE starts with else, chained after the "if (false);" head, so the first matching
    // CASE alone runs.
    c.output << c.indent_text() << "else";
    c.next();
    bool case_else = c.is_word("ELSE");
    if (case_else)
        c.next();
    else
        translate_case_items(c);
    c.expect_end_of_statement();
    c.push_scope();
    c.output << c.indent_text() << "{";
    translate_indented_block(c);
    c.output << c.indent_text() << "}";
    c.pop_scope();
    // CASE ELSE ends the loop; anything but END SELECT after it throws.
    return !case_else;
}

}  // namespace

void translate_select(compiler& c)
{
    c.next();
    expect_word(c, "CASE", "CASE expected");
    c.output << "{";
    ++c.indent;
    c.push_scope();
    c.add_block_barrier("SELECT CASE");
    // The selector is evaluated once into a variant named is, whose outer braces keep each
    // SELECT's is apart when they nest.
    c.output << c.indent_text() << "variant is = ";
    translate_expression(c, {}, c.output);
    c.expect_end_of_statement();
    c.output << ";" << c.indent_text() << "if (false);";
    // Blank lines may come before the first CASE.
    skip_empty_statements(c);
    bool more = true;
    while (more && !c.is_word("SELECT")) more = translate_case(c);
    if (!c.is_word("SELECT")) throw "SELECT expected";
    c.pop_scope();
    --c.indent;
    c.output << c.indent_text() << "}";
    c.next();
}

}  // namespace kiln
