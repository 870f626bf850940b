// symbols.h: the seven symbol kinds, the module records, the C++ spelling
// of names and types and the look-ups in symbol lists (symbols.cpp). What a
// module declares for its importers is cpp_declarations.h's.
#pragma once

#include "named_list.h"
#include "text_stream.h"

namespace kiln {

// ---------------------------------------------------------------------------
// Symbols (symbols.cpp)

struct module;
struct compiler;
struct type_symbol;

// The kinds' numbers are their kind bytes in module files.
enum class symbol_kind {
    constant = 1,
    type = 2,
    variable = 3,
    procedure = 4,
    record = 5,
    class_ = 6,
    alias = 7,
};

// Ordered: a declaration may use only types at least as visible as itself.
// The fixed underlying type keeps any byte of a damaged module file a value.
enum visibility_level : int {
    vis_local = 0,
    vis_private = 1,
    vis_protected = 2,
    vis_public = 3,
};

struct symbol {
    struct module* module = nullptr;  // the module it was read from; null for this module's own
    symbol_kind kind;
    visibility_level visibility;
    std::string name;        // as written (after the clash rename), with its suffix
    bool is_member = false;  // a record/class member: always spelled with its plain name

    symbol(symbol_kind kind, std::string name, visibility_level visibility);
    virtual ~symbol() = default;

    // Symbol records live until the end of the run (removing one from a list
    // does not destroy it): they are laid one after another in large blocks
    // that are never given back. Deleting one runs its destructor and leaves
    // its room unused.
    static void* operator new(size_t size);
    static void operator delete(void*) noexcept {}

    virtual std::string cpp_name(bool qualified = true) const;  // name rule
    // Writes cpp_name(qualified) without building it.
    virtual void write_cpp_name(text_stream& out, bool qualified = true) const;
    virtual symbol* resolve() { return this; }

private:
    // The name rule in parts: the module that qualifies the name (or null),
    // the name without its suffix character, and the suffix's type name
    // (or null).
    struct cpp_name_parts {
        const struct module* qualifier;
        std::string_view base;
        const char* suffix_type;
    };
    cpp_name_parts name_rule(bool qualified) const;
};

struct constant_symbol : symbol {
    std::string value;  // decimal text, or a quoted literal as the lexer gives it
    bool is_string = false;

    constant_symbol(std::string name, visibility_level visibility);
};

// The built-in types, one kind each; a type of any other name is `none`.
// Code that asks whether a type is STRING, VARIANT, ... tests this kind.
enum class builtin_kind {
    none,
    byte_,
    word,
    dword,
    short_,
    long_,
    integer,
    single,
    double_,
    decimal,
    boolean,
    string,
    apistring,
    variant,
    event,
    any,
    object,
};

struct type_symbol : symbol {
    explicit type_symbol(std::string name, symbol_kind kind = symbol_kind::type,
                         visibility_level visibility = vis_public);
    // Set once from the name: no record or class takes a built-in's name.
    builtin_kind builtin = builtin_kind::none;
    std::string cpp_name(bool qualified = true) const override;  // type spelling table
    void write_cpp_name(text_stream& out, bool qualified = true) const override;

private:
    const std::string* builtin_spelling_ = nullptr;  // the table's spelling of the name, or null
};

// What holds a variable's values: nothing, a collection or a dictionary
// (the numbers are the module file's bytes).
enum class container_kind { none = 0, collection = 1, dictionary = 2 };

struct variable_symbol : symbol {
    type_symbol* type;
    int scope_level;
    int dimension_count = 0;  // static dimensions of a TYPE field
    container_kind container = container_kind::none;
    int fixed_length = 0;  // STRING * n field
    int dimensions[5] = {0, 0, 0, 0, 0};
    bool by_reference = false;
    bool is_array = false;
    bool has_getter = false;
    bool has_setter = false;
    std::string default_value;  // C++ text of an optional parameter's default

    variable_symbol(std::string name, visibility_level visibility, int scope_level, type_symbol* type);
    std::string type_text() const;  // kln::array<…> / kln::collection<…> / kln::ref<class …>
};

struct procedure_symbol : symbol {
    type_symbol* result_type;  // null for a SUB
    std::vector<variable_symbol*> parameters;
    bool is_method;
    bool defined;
    bool c_linkage = false;
    bool generic = false;
    bool exported = false;  // its exported entry is written (EXPORT)

    procedure_symbol(std::string name, visibility_level visibility, bool defined, bool is_method,
                     type_symbol* result_type);
};

struct record_symbol : type_symbol {
    named_list<variable_symbol> fields;

    record_symbol(std::string name, visibility_level visibility);
};

struct class_symbol : type_symbol {
    class_symbol* base_class;                  // null only for OBJECT
    named_list<variable_symbol> data_members;  // fields, events, properties
    named_list<procedure_symbol> methods;

    class_symbol(std::string name, visibility_level visibility, class_symbol* base_class);
};

struct alias_symbol : symbol {
    symbol* target;
    bool refers_to_type;

    alias_symbol(std::string name, visibility_level visibility, symbol* target, bool refers_to_type);
    symbol* resolve() override { return target; }
};

bool is_class(const type_symbol* type);  // false for null
// The type is the built-in of that kind; false for null.
inline bool is_builtin(const type_symbol* type, builtin_kind kind) { return type && type->builtin == kind; }
bool is_text_type(const type_symbol* type);  // STRING or APISTRING (fixed lengths too); false for null
// What follows the name of a local of this type declared without a value,
// so that it starts at zero as a module variable does: "{}" for the types
// that C++ would leave holding whatever was in their place (numbers,
// BOOLEAN, ANY, records); "" for a run-time class or a Kiln class, which
// starts empty by its constructor.
std::string_view local_initializer_text(const type_symbol* type);

// C++ spellings of types. A class is held through its counted reference,
// "kln::ref<class X>"; the spellings differ only in the blanks that the
// generated text has always had.
std::string reference_type_text(const type_symbol* cls);
// A value of the type as declarations spell it: "kln::ref<class X>" for a class.
std::string value_type_text(const type_symbol* type);
// The type as a conversion head, a local or an accessor names it:
// "kln::ref<class X> " for a class, "" for none.
std::string conv_type_text(const type_symbol* type);
// An element type inside the dynamic array and the collection or
// dictionary that hold it: "kln::array<kln::collection<int> > ".
std::string container_type_text(const std::string& element, bool is_array, container_kind container);
// A TYPE field's type: a class through its reference, STRING * n as "kln::flstring<n> ".
std::string record_field_type_text(const variable_symbol& field);
// A new object of a class: "kln::ref<class X>(new (class X))".
std::string new_object_text(const type_symbol* cls);
// The `me` of a method or property body: "kln::ref<class X> me(this, true);".
std::string me_declaration_text(const type_symbol* cls);

// True for the names of the built-in type spelling table (LONG, STRING,
// OBJECT, ...): a record or class of such a name would clash with it.
bool is_builtin_type_name(std::string_view name);

// The type name implied by a name's last character ($ STRING, % SHORT, ...).
std::string suffix_type_name(const symbol* s);

// Class member look-ups; null when nothing matches. `inherited` also
// searches the bases, nearest first.
variable_symbol* find_data_member(class_symbol* cls, std::string_view name);
procedure_symbol* find_method(class_symbol* cls, std::string_view name);
symbol* find_member(class_symbol* cls, std::string_view name, bool inherited);
// An own or inherited member; throws "undeclared identifier '…'".
symbol* require_member(class_symbol* cls, std::string_view name);
bool is_derived_from(const class_symbol* cls, const class_symbol* other);

// ---------------------------------------------------------------------------
// Modules: the module being translated and those it imports.

struct module {
    std::string name;
    std::string prefix;  // folder of the .kmd/.lib; empty = current folder
    named_list<symbol> types;
    named_list<symbol> identifiers;
    bool has_initialization = false;
    bool has_finalization = false;

    explicit module(std::string name) : name(std::move(name)) {}
};

// The newest entry of that name in a named list, aliases resolved, or null.
symbol* named_list_find(const named_list<symbol>& list, std::string_view name);

// Look-ups across the loaded modules (the importing module first, then the
// others in load order); null when nothing matches. A type is found in the
// module loaded first; an identifier in the importing module, then in the
// module loaded last. With `apistring`, STRING is read as APISTRING.
// Inline: every name a module mentions goes through them.
// The name a type look-up searches for: APISTRING for STRING under OPTION APISTRING.
inline std::string_view type_lookup_name(std::string_view name, bool apistring)
{
    return apistring && equal_nocase(name, "STRING") ? "APISTRING" : name;
}

inline type_symbol* find_type_in(const std::vector<module*>& loaded, std::string_view name, bool apistring)
{
    std::string_view key = type_lookup_name(name, apistring);
    uint32_t hash = nocase_hash_of(key);
    for (module* m : loaded)
        if (symbol* s = m->types.find_raw(key, hash)) return static_cast<type_symbol*>(s->resolve());
    return nullptr;
}

inline symbol* find_identifier_in(const std::vector<module*>& loaded, std::string_view name)
{
    uint32_t hash = nocase_hash_of(name);
    if (symbol* s = loaded[0]->identifiers.find_raw(name, hash)) return s->resolve();
    for (size_t i = loaded.size(); i-- > 1;)
        if (symbol* s = loaded[i]->identifiers.find_raw(name, hash)) return s->resolve();
    return nullptr;
}

module* find_module_in(const std::vector<module*>& loaded, std::string_view name);

}  // namespace kiln
