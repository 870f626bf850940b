// expr_call_args.cpp: the argument list of a call. Each argument reaches
// its parameter converted to the parameter's type, by reference as an
// assignable operand, as a whole array or container, or BYVAL as a raw
// pointer value; omitted optional arguments get their defaults.
#include "expr.h"

namespace kiln {

namespace {

using namespace expr;

// The parameter's full C++ type, as its conversion head names it.
std::string parameter_type_text(const variable_symbol& p)
{
    return container_type_text(conv_type_text(p.type), p.is_array, p.container);
}

// Resolves the current token as a name in scope and accepts it only when it names a procedure.
procedure_symbol* look_up_procedure(compiler& c)
{
    symbol* s = c.require_identifier(c.lex.text);
    if (s->kind != symbol_kind::procedure) throw "global function expected";
    return static_cast<procedure_symbol*>(s);
}

// Writes one call's parenthesised argument list to out, matching each argument to the procedure's
// parameter at the same position; translate is the only entry point.
class argument_list {
public:
    argument_list(compiler& c, const procedure_symbol& procedure, bool statement_form, text_stream& out)
        : c_(c), procedure_(procedure), statement_form_(statement_form), out_(out)
    {
    }

    void translate()
    {
        // Steps past the procedure's name so the current token is whatever follows it.
        c_.next();
        out_ << "(";
        size_t written = translate_written_arguments();
        // Fills the parameters after the given ones: with three parameters and one argument given,
        // write_defaults(1) writes the defaults of parameters 1 and 2.
        write_defaults(written);
        out_ << ")";
    }

private:
    compiler& c_;
    const procedure_symbol& procedure_;
    bool statement_form_;
    text_stream& out_;

    const std::vector<variable_symbol*>& parameters() const { return procedure_.parameters; }

    // Arguments are written in parentheses, or in a call statement without
    // them up to the end of the statement. Returns how many were given.
    size_t translate_written_arguments()
    {
        bool parenthesised = c_.is_operator("(");
        // A call statement without parentheses takes arguments unless the statement ends there or
        // a "." follows the name.
        bool present =
            parenthesised || (statement_form_ && !c_.at_end_of_statement() && !c_.is_operator("."));
        if (!present) return 0;
        if (parenthesised) c_.next();
        // "f()" gives zero arguments without reading any.
        size_t given = parenthesised && c_.is_operator(")") ? 0 : translate_arguments();
        if (parenthesised) {
            expect_operator(c_, ")", "closing brace expected");
            c_.next();
        }
        return given;
    }

    size_t translate_arguments()
    {
        size_t index = 0;
        // Reading stops after the last parameter, so a surplus argument in parentheses is left for
        // the ")" check, which throws "closing brace expected".
        while (index < parameters().size()) {
            translate_argument(index++);
            if (c_.is_operator(")")) break;
            if (c_.is_operator(",")) {
                c_.next();
                continue;
            }
            // Without parentheses, a token that is neither "," nor ")" ends the list.
            if (statement_form_) break;
            throw "comma or closing brace expected";
        }
        return index;
    }

    void translate_argument(size_t index)
    {
        const variable_symbol& p = *parameters()[index];
        // BYVAL is accepted only for an ANY or text parameter.
        bool byval = c_.is_word("BYVAL");
        if (byval) {
            if (!is_builtin(p.type, builtin_kind::any) && !is_text_type(p.type))
                throw "only STRING and ANY arguments can be passed BYVAL";
            c_.next();
        }
        if (index > 0) out_ << ", ";
        // Only a by-value, non-ANY parameter gets the conversion head, so an INTEGER argument x
        // becomes "kln::conv((<type text>*)0, x)"; by-reference and BYVAL arguments are written
        // bare.
        bool head = !byval && !p.by_reference && !is_builtin(p.type, builtin_kind::any) && !c_.run.no_convert;
        if (head) out_ << "kln::conv((" << parameter_type_text(p) << "*)0, ";
        // An empty argument, as in "f(1, , 3)", leaves "," current and takes the parameter's
        // default.
        if (c_.is_operator(",")) {
            if (p.default_value.empty()) throw "argument not optional";
            out_ << p.default_value;
        } else {
            check_record_argument(p, translate_value_for(p, byval));
        }
        if (head) out_ << ")";
    }

    type_symbol* translate_value_for(const variable_symbol& p, bool byval)
    {
        // For ANY, BYVAL passes a value cast to void*; otherwise the argument must be assignable,
        // and its address is taken unless the procedure is generic.
        if (is_builtin(p.type, builtin_kind::any)) {
            if (byval) return translate_pointer_value("(void*)");
            if (!procedure_.generic) out_ << "&";
            return translate_assignable(bare_lvalue(), "not an lvalue");
        }
        // A scalar by-reference parameter needs an assignable operand of the identical type
        // symbol.
        if (p.by_reference && !p.is_array && p.container == container_kind::none) {
            type_symbol* t = translate_assignable(bare_lvalue(), "not an lvalue");
            if (t != p.type) throw "type mismatch";
            return t;
        }
        // An array or container parameter by reference takes the whole array or container, of the
        // identical type.
        if (p.by_reference) {
            type_symbol* t = translate_whole(p);
            if (t != p.type) throw "array must be of the same type as argument";
            return t;
        }
        // BYVAL on a text parameter passes a number cast to char*.
        if (byval) return translate_pointer_value("(char*)");
        return translate_value(c_, out_);
    }

    // With bare_lvalue set, a constant stops the translation instead of throwing, so
    // translate_assignable reports its own message.
    static request bare_lvalue()
    {
        request r;
        r.want_lvalue = true;
        r.bare_lvalue = true;
        return r;
    }

    // A whole array, collection or dictionary of the parameter's kind.
    type_symbol* translate_whole(const variable_symbol& p)
    {
        request r = bare_lvalue();
        if (p.is_array) {
            r.want_array = true;
            return translate_assignable(r, "array expected");
        }
        r.want_collection = true;
        r.wanted_container = p.container;
        return translate_assignable(r, container_expected(p.container));
    }

    type_symbol* translate_assignable(const request& r, const char* message)
    {
        expression argument = translate_expression(c_, r, out_);
        // Any form other than target, including a translation that stopped at a call or a
        // non-assignable operand, is rejected with the caller's message.
        if (argument.kind != expression::form::target) throw message;
        return argument.type;
    }

    // BYVAL: a number taken as an address.
    type_symbol* translate_pointer_value(const char* cast)
    {
        // Under no_convert only the cast is written; otherwise the number is first converted to
        // int.
        out_ << cast << (c_.run.no_convert ? " " : "kln::conv((int*)0, ");
        type_symbol* t = translate_value(c_, out_);
        if (!c_.run.no_convert) out_ << ")";
        return t;
    }

    void check_record_argument(const variable_symbol& p, const type_symbol* t) const
    {
        // When either side is a record the types must be the same symbol, unless the parameter is
        // ANY.
        if ((is_record(p.type) || is_record(t)) && !is_builtin(p.type, builtin_kind::any) && t != p.type)
            throw "type mismatch";
    }

    void write_defaults(size_t given)
    {
        for (size_t index = given; index < parameters().size(); ++index) {
            const variable_symbol& p = *parameters()[index];
            // Every parameter not given needs a default; the separator is skipped only before
            // parameter 0.
            if (p.default_value.empty()) throw "argument not optional";
            if (index > 0) out_ << ", ";
            out_ << p.default_value;
        }
    }
};

}  // namespace

type_symbol* translate_call_args(compiler& c, procedure_symbol* procedure, bool statement_form,
                                 text_stream& out)
{
    // A null procedure means the current token names it.
    if (!procedure) procedure = look_up_procedure(c);
    argument_list(c, *procedure, statement_form, out).translate();
    return procedure->result_type;
}

}  // namespace kiln
