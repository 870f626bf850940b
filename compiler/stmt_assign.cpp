// stmt_assign.cpp: assignments, increments, event bindings and call
// statements: every statement that does not start with a keyword.
#include "expr.h"

namespace kiln {

namespace {

const char* const assignment_operators[] = {"=", "+=", "-=", "*=", "/="};

bool is_assignment_operator(const compiler& c)
{
    for (const char* op : assignment_operators)
        if (c.is_operator(op)) return true;
    return false;
}

// `obj.Clicked = OnClick` inside a class: binds the current object's
// method OnClick, a SUB taking one object, to the event.
void translate_handler_binding(compiler& c)
{
    if (!c.body.current_class) throw "must be inside of class to set event handler";
    if (c.lex.kind != token_kind::identifier) throw "identifier expected";
    std::string name(c.lex.text);
    symbol* member = require_member(c.body.current_class, name);
    auto* handler = member->kind == symbol_kind::procedure ? static_cast<procedure_symbol*>(member) : nullptr;
    bool valid = handler && !handler->result_type && handler->parameters.size() == 1 &&
                 handler->parameters[0]->type->kind == symbol_kind::class_;
    if (!valid) throw "'" + name + "' is not a valid event handler";
    c.output << "this, &" << c.body.current_class->cpp_name() << "::" << handler->cpp_name(false);
    c.next();
}

// A property target is set through its setter, with "=" only.
void check_property_target(const compiler& c, const variable_symbol& property)
{
    if (!property.has_setter) throw std::string("property '" + property.name + "' is read-only");
    if (!c.is_operator("=")) throw "this operation is not supported on properties";
}

bool is_event(const type_symbol* type) { return is_builtin(type, builtin_kind::event); }

// The assignment operator, when one is written, and the opening of the
// value's conversion, which close_value closes.
void open_value(compiler& c, const std::string& op, const expression& target)
{
    if (!op.empty()) c.output << " " << op << " ";
    c.output << "(";
    if (!c.run.no_convert) c.output << "kln::conv((" << conv_type_text(target.type) << "*)0, ";
}

void close_value(compiler& c) { c.output << (c.run.no_convert ? " )" : " ))") << ";"; }

// What follows the written target: the operator and the opening of the
// value's conversion, which translate_assignment_statement closes; or, for
// ++ and --, the whole step. An event is bound with .set, a property is set
// through its setter.
void write_target_tail(compiler& c, const expression& target)
{
    bool increment = c.is_operator("++") || c.is_operator("--");
    std::string op;
    if (is_event(target.type))
        c.output << ".set";
    else if (expr::is_property(target.named))
        check_property_target(c, *static_cast<const variable_symbol*>(target.named));
    else if (!increment && !is_assignment_operator(c))
        return;  // the statement reports the missing operator
    else if (increment)
        c.output << step_by_one_text(target.type, c.is_operator("++"));
    else
        op = c.lex.text;
    if (increment) return;
    open_value(c, op, target);
}

// A STRING variable that is written by its name alone: no array, container,
// member or property, so that `s` stands for it in the value too.
bool is_string_variable(const expression& target)
{
    if (!is_builtin(target.type, builtin_kind::string) || !target.named ||
        target.named->kind != symbol_kind::variable || target.named->is_member)
        return false;
    auto* v = static_cast<const variable_symbol*>(target.named);
    return !v->is_array && v->container == container_kind::none && v->fixed_length == 0 &&
           !expr::is_property(v);
}

// Whether the value that begins at the current token may make the
// statement an append: `s = s …`, or a literal in `s += "…"`.
bool may_append(const compiler& c, const expression& target, bool assigns)
{
    if (assigns) return c.lex.kind == token_kind::identifier && equal_nocase(c.lex.text, target.named->name);
    return c.lex.kind == token_kind::string_or_directive && c.lex.text[0] == '"';
}

// `s += x` and `s = s + x` for a STRING variable s. The second is written
// as the first, the same text, so that s's block grows in place when
// nobody else holds it; only a value of that one operator qualifies: in
// `s + x - y` the whole is a number. A literal x is appended as the text
// pointer it is, without a string made of it. Current token: the operator.
void translate_string_assignment(compiler& c, const expression& target)
{
    std::string op(c.lex.text);
    bool assigns = op == "=";
    c.next();
    if (!may_append(c, target, assigns)) {
        open_value(c, op, target);
        translate_expression(c, {}, c.output);
        return close_value(c);
    }
    text_stream value_text;
    expression value = translate_expression(c, {}, value_text);
    // s is written by its name alone, so a first operand that names s
    // without a prefix is that name: the value is s, "+" and the rest.
    bool appends = !assigns || (value.operators == 1 && value.first_named == target.named &&
                                std::strcmp(value.first_operator, "+") == 0);
    std::string_view appended = value_text.view();
    bool lone_literal = value.literal_size != 0 && (assigns || value.operators == 0);
    if (appends && lone_literal) {
        c.output << " += " << appended.substr(value.literal_at, value.literal_size) << ";";
        return;
    }
    if (assigns && appends) appended.remove_prefix(value.second_operand_at);
    open_value(c, appends ? "+=" : "=", target);
    c.output << appended;
    close_value(c);
}

void translate_assignment_statement(compiler& c, const expression& target)
{
    if ((c.is_operator("=") || c.is_operator("+=")) && is_string_variable(target))
        return translate_string_assignment(c, target);
    write_target_tail(c, target);
    if (c.is_operator("++") || c.is_operator("--")) {
        c.output << ";";
        c.next();
        return;
    }
    if (!is_assignment_operator(c)) throw "assignment operator expected";
    c.next();
    if (is_event(target.type)) {
        translate_handler_binding(c);
    } else {
        type_symbol* value = translate_expression(c, {}, c.output).type;
        if (target.type && target.type->kind == symbol_kind::record && value != target.type)
            throw "type mismatch";
    }
    close_value(c);
}

}  // namespace

// A statement that does not start with a keyword is an assignment when its
// first operand is a target, and otherwise a call: the expression translator
// has written the call, and stopped where the operand ended.
void translate_assignment(compiler& c)
{
    expression_request statement_target;
    statement_target.want_lvalue = true;
    expression target = translate_expression(c, statement_target, c.output);
    if (target.kind == expression::form::target)
        translate_assignment_statement(c, target);
    else
        c.output << ";";
}

}  // namespace kiln
