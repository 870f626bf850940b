// symbols.cpp: the seven symbol kinds, the C++ spelling of names and types,
// and the look-ups in symbol lists.
#include "symbols.h"

#include <algorithm>
#include <cstddef>

namespace kiln {

namespace {

// Kiln built-in type names, their kinds and their C++ spelling inside namespace kln.
const struct builtin_entry {
    // The Kiln spelling, matched by find_builtin without regard to case.
    std::string kiln;
    // The built-in kind that a matching type_symbol takes on; each entry has its own kind, though
    // LONG and INTEGER share the C++ spelling "int".
    builtin_kind kind;
    // The C++ spelling; type_symbol keeps a pointer to this string as builtin_spelling_, so the
    // table must outlive every symbol.
    std::string cpp;
} type_spellings[] = {
    {"BYTE", builtin_kind::byte_, "unsigned char"},
    {"WORD", builtin_kind::word, "unsigned short"},
    {"DWORD", builtin_kind::dword, "unsigned long"},
    {"SHORT", builtin_kind::short_, "short"},
    {"LONG", builtin_kind::long_, "int"},
    {"INTEGER", builtin_kind::integer, "int"},
    {"SINGLE", builtin_kind::single, "float"},
    {"DOUBLE", builtin_kind::double_, "double"},
    {"DECIMAL", builtin_kind::decimal, "long double"},
    {"BOOLEAN", builtin_kind::boolean, "bool"},
    {"STRING", builtin_kind::string, "string"},
    {"APISTRING", builtin_kind::apistring, "apistring"},
    {"VARIANT", builtin_kind::variant, "variant"},
    {"EVENT", builtin_kind::event, "event"},
    {"ANY", builtin_kind::any, "void*"},
    {"OBJECT", builtin_kind::object, "object"},
};

}  // namespace

// A null type is not a class.
bool is_class(const type_symbol* type) { return type && type->kind == symbol_kind::class_; }

// The initializer written after a local declaration: "{}" value-initializes plain values; the
// listed built-ins and every class get none. The type must not be null.
std::string_view local_initializer_text(const type_symbol* type)
{
    switch (type->builtin) {
        case builtin_kind::string:
        case builtin_kind::apistring:
        case builtin_kind::variant:
        case builtin_kind::event:
        case builtin_kind::object:
            return "";
        default:
            return is_class(type) ? "" : "{}";
    }
}

// Only STRING and APISTRING count as text; VARIANT does not.
bool is_text_type(const type_symbol* type)
{
    return is_builtin(type, builtin_kind::string) || is_builtin(type, builtin_kind::apistring);
}

// --- C++ spellings of types: the one place that writes them ---------------------

std::string reference_type_text(const type_symbol* cls)
{
    // Uses the qualified name, so a class Foo of module M gives "kln::ref<class M::Foo>".
    return "kln::ref<class " + cls->cpp_name(true) + ">";
}

std::string value_type_text(const type_symbol* type)
{
    // Unlike conv_type_text, adds no trailing space and needs a non-null type.
    return is_class(type) ? reference_type_text(type) : type->cpp_name(true);
}

std::string conv_type_text(const type_symbol* type)
{
    // A null type yields empty text; a class reference gets a trailing space.
    if (!type) return "";
    return is_class(type) ? reference_type_text(type) + " " : type->cpp_name(true);
}

// The array wraps the container: "int" as an array of dictionaries gives
// "kln::array<kln::dictionary<int> > ". Each closing bracket is followed by a space, so two
// closing brackets written here never touch.
std::string container_type_text(const std::string& element, bool is_array, container_kind container)
{
    std::string text;
    if (is_array) text += "kln::array<";
    if (container == container_kind::collection) text += "kln::collection<";
    if (container == container_kind::dictionary) text += "kln::dictionary<";
    text += element;
    if (container != container_kind::none) text += "> ";
    if (is_array) text += "> ";
    return text;
}

// A class field holds a reference, a nonzero fixed_length gives a fixed string (20 gives
// "kln::flstring<20> "), and anything else its plain spelling.
std::string record_field_type_text(const variable_symbol& field)
{
    if (is_class(field.type)) return reference_type_text(field.type);
    if (field.fixed_length) return "kln::flstring<" + std::to_string(field.fixed_length) + "> ";
    return field.type->cpp_name(true);
}

std::string new_object_text(const type_symbol* cls)
{
    // Foo gives "kln::ref<class Foo>(new (class Foo))".
    return reference_type_text(cls) + "(new (class " + cls->cpp_name(true) + "))";
}

std::string me_declaration_text(const type_symbol* cls)
{
    // Declares the local "me" reference to the current object, built from this and true.
    return reference_type_text(cls) + " me(this, true);";
}

namespace {

// The type that a name's last character implies, or null for no suffix.
const char* suffix_type(const std::string& name)
{
    // An empty name has no last character and falls to the default, so it has no suffix.
    switch (name.empty() ? 0 : name.back()) {
        case '!':
            return "SINGLE";
        case '#':
            return "DOUBLE";
        case '$':
            return "STRING";
        case '%':
            return "SHORT";
        case '&':
            return "LONG";
        case '@':
            return "DECIMAL";
        default:
            return nullptr;
    }
}

// The table's entry of a built-in type name, or null for any other name.
const builtin_entry* find_builtin(std::string_view name)
{
    // Linear, case-insensitive scan; the first matching entry wins.
    for (const auto& entry : type_spellings)
        if (equal_nocase(name, entry.kiln)) return &entry;
    return nullptr;
}

}  // namespace

// --- construction -----------------------------------------------------------

// Each record takes the next room of the current block, rounded up to the
// strictest alignment; a record that does not fit starts a new block.
void* symbol::operator new(size_t size)
{
    // All symbol kinds share one bump allocator, and its static state lives across calls. The mask
    // rounding needs a power-of-two alignment, which alignof always gives.
    const size_t block_size = size_t(1) << 20, alignment = alignof(std::max_align_t);
    static char* next = nullptr;
    static size_t left = 0;
    // Rounds up to the alignment: with 16, a size of 40 takes 48.
    size = (size + alignment - 1) & ~(alignment - 1);
    // The rest of the current block is abandoned; a record larger than 1 MiB gets a block of
    // exactly its own size.
    if (size > left) {
        left = std::max(size, block_size);
        next = static_cast<char*>(::operator new(left));
    }
    void* room = next;
    next += size;
    left -= size;
    return room;
}

symbol::symbol(symbol_kind kind, std::string name, visibility_level visibility)
    : kind(kind), visibility(visibility), name(std::move(name))
{
}

constant_symbol::constant_symbol(std::string name, visibility_level visibility)
    : symbol(symbol_kind::constant, std::move(name), visibility)
{
}

type_symbol::type_symbol(std::string name, symbol_kind kind, visibility_level visibility)
    : symbol(kind, std::move(name), visibility)
{
    // Any type whose name matches a built-in name, whatever its kind, takes that built-in kind and
    // spelling.
    if (const builtin_entry* entry = find_builtin(this->name)) {
        builtin = entry->kind;
        builtin_spelling_ = &entry->cpp;
    }
}

variable_symbol::variable_symbol(std::string name, visibility_level visibility, int scope_level,
                                 type_symbol* type)
    : symbol(symbol_kind::variable, std::move(name), visibility), type(type), scope_level(scope_level)
{
}

procedure_symbol::procedure_symbol(std::string name, visibility_level visibility, bool defined,
                                   bool is_method, type_symbol* result_type)
    : symbol(symbol_kind::procedure, std::move(name), visibility),
      result_type(result_type),
      is_method(is_method),
      defined(defined)
{
}

record_symbol::record_symbol(std::string name, visibility_level visibility)
    : type_symbol(std::move(name), symbol_kind::record, visibility)
{
}

class_symbol::class_symbol(std::string name, visibility_level visibility, class_symbol* base_class)
    : type_symbol(std::move(name), symbol_kind::class_, visibility), base_class(base_class)
{
}

alias_symbol::alias_symbol(std::string name, visibility_level visibility, symbol* target, bool refers_to_type)
    : symbol(symbol_kind::alias, std::move(name), visibility), target(target), refers_to_type(refers_to_type)
{
}

// --- C++ spelling -------------------------------------------------------------

std::string suffix_type_name(const symbol* s)
{
    // A name without a suffix character defaults to VARIANT.
    const char* type = suffix_type(s->name);
    return type ? type : "VARIANT";
}

// Name rule: an optional module qualifier, and a type suffix spelled as
// "_" + its type name (count% is count_SHORT).
symbol::cpp_name_parts symbol::name_rule(bool qualified) const
{
    // A module qualifier is added only when asked for, when a module is set, and for a symbol that
    // is neither local nor a member.
    bool with_module = qualified && module && visibility != vis_local && !is_member;
    const char* type = suffix_type(name);
    std::string_view base(name);
    // Drops the suffix character from the base name: count% gives base "count" and type SHORT, so
    // "count_SHORT", or "M::count_SHORT" when qualified in module M.
    if (type) base.remove_suffix(1);
    return {with_module ? module : nullptr, base, type};
}

std::string symbol::cpp_name(bool qualified) const
{
    cpp_name_parts parts = name_rule(qualified);
    // With no qualifier and no suffix, the name is returned unchanged.
    if (!parts.qualifier && !parts.suffix_type) return name;
    std::string text;
    // Reserves exactly the final length: the qualifier plus "::", the base, and "_" plus the type
    // name.
    text.reserve((parts.qualifier ? parts.qualifier->name.size() + 2 : 0) + parts.base.size() +
                 (parts.suffix_type ? 1 + std::strlen(parts.suffix_type) : 0));
    if (parts.qualifier) text.append(parts.qualifier->name).append("::");
    text.append(parts.base);
    if (parts.suffix_type) text.append("_").append(parts.suffix_type);
    return text;
}

// Applies the same rule as cpp_name but streams the parts instead of building a string.
void symbol::write_cpp_name(text_stream& out, bool qualified) const
{
    cpp_name_parts parts = name_rule(qualified);
    if (parts.qualifier) out << parts.qualifier->name << "::";
    out << parts.base;
    if (parts.suffix_type) out << "_" << parts.suffix_type;
}

bool is_builtin_type_name(std::string_view name) { return find_builtin(name) != nullptr; }

std::string type_symbol::cpp_name(bool qualified) const
{
    // A built-in spelling ignores qualified, so "SINGLE" is always "float".
    if (builtin_spelling_) return *builtin_spelling_;
    return symbol::cpp_name(qualified);
}

void type_symbol::write_cpp_name(text_stream& out, bool qualified) const
{
    if (builtin_spelling_)
        out << *builtin_spelling_;
    else
        symbol::write_cpp_name(out, qualified);
}

std::string variable_symbol::type_text() const
{
    // A LONG array with no container gives "kln::array<int> ".
    return container_type_text(value_type_text(type), is_array, container);
}

// --- look-ups ----------------------------------------------------------------------

symbol* named_list_find(const named_list<symbol>& list, std::string_view name)
{
    // A raw hit is passed through resolve() before it is returned.
    symbol* s = list.find_raw(name);
    return s ? s->resolve() : nullptr;
}

module* find_module_in(const std::vector<module*>& loaded, std::string_view name)
{
    // Searches from the most recently loaded module backwards, so a later module shadows an
    // earlier one with the same name, compared without case.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (equal_nocase((*it)->name, name)) return *it;
    return nullptr;
}

// Class members.

variable_symbol* find_data_member(class_symbol* cls, std::string_view name)
{
    // Walks up from the class itself, so a member of a derived class hides a base member with the
    // same name.
    for (; cls; cls = cls->base_class)
        if (variable_symbol* member = cls->data_members.find_raw(name)) return member;
    return nullptr;
}

procedure_symbol* find_method(class_symbol* cls, std::string_view name)
{
    for (; cls; cls = cls->base_class)
        if (procedure_symbol* method = cls->methods.find_raw(name)) return method;
    return nullptr;
}

symbol* find_member(class_symbol* cls, std::string_view name, bool inherited)
{
    // Inherited look-up checks data members along the whole base chain before any method, so a
    // base data member wins over a derived method with the same name.
    if (inherited) {
        if (variable_symbol* member = find_data_member(cls, name)) return member;
        return find_method(cls, name);
    }
    // Without inheritance, only this class's own lists are searched, data members first.
    if (variable_symbol* member = cls->data_members.find_raw(name)) return member;
    return cls->methods.find_raw(name);
}

symbol* require_member(class_symbol* cls, std::string_view name)
{
    if (symbol* member = find_member(cls, name, true)) return member;
    // Throws a std::string, not a string literal, so a handler must catch std::string.
    throw "undeclared identifier '" + std::string(name) + "'";
}

bool is_derived_from(const class_symbol* cls, const class_symbol* other)
{
    // A class counts as derived from itself; a null cls is derived from nothing.
    for (; cls; cls = cls->base_class)
        if (cls == other) return true;
    return false;
}

}  // namespace kiln
