// Tokens of a Kiln source file, and the reserved words of the language.
//
// The whole input is read once (or the caller's text is lexed); the lexer
// then walks it with one character of look-ahead, and a token's text is a
// view of its characters in the source. A line ends at LF (CR is a blank),
// so CR LF and LF-only files give the same tokens. The line counter grows
// exactly when an LF is consumed; `line` and `column` are where the current
// token began, so a line end (LF, CR LF, or a comment up to the LF) is
// placed on the line it ends. End of input is a state of its own, not a
// byte value, so every byte 0x00-0xFF can appear in strings and comments.
#include "lexer.h"

#include <algorithm>
#include <array>
#include <istream>
#include <vector>

namespace kiln {

namespace {

const int end_of_input = -1;

bool is_blank(int c) { return c == '\t' || c == '\r' || c == ' '; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_identifier_start(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool is_type_suffix(int c) { return c == '!' || c == '#' || c == '$' || c == '%' || c == '&' || c == '@'; }

// The character classes, a table of the 256 byte values, so that each
// test of a character is one look-up.
enum char_class : uint8_t {
    identifier_start_class = 1,
    identifier_char_class = 2,  // the characters of an identifier after its first
    type_suffix_class = 4,
};

std::array<uint8_t, 256> char_class_table()
{
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (is_identifier_start(c)) table[size_t(c)] |= identifier_start_class;
        if (is_identifier_start(c) || is_digit(c)) table[size_t(c)] |= identifier_char_class;
        if (is_type_suffix(c)) table[size_t(c)] |= type_suffix_class;
    }
    return table;
}
const std::array<uint8_t, 256> char_classes = char_class_table();
// c: a byte, not end_of_input.
bool in_class(int c, char_class which) { return char_classes[size_t(c)] & which; }

int hex_value(int c)
{
    if (is_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Words that would clash with C++ in the generated code: every C++17
// keyword and alternative operator name, GNU's typeof, the std::type_info
// that class checks name, the names the generated code gives its own parts
// (kln, the run-time namespace; is, the selector of SELECT CASE; the names
// beginning with two underscores), the run-time types that it names without
// "kln::" (a declaration of the module would hide them), and every macro
// that the generated code meets.
const char* const cpp_words[] = {
    "alignas",   "alignof",  "and",      "and_eq",    "asm",          "auto",          "bitand",
    "bitor",     "bool",     "break",    "case",      "catch",        "char",          "char16_t",
    "char32_t",  "class",    "compl",    "const",     "const_cast",   "constexpr",     "continue",
    "decltype",  "default",  "delete",   "do",        "double",       "dynamic_cast",  "else",
    "enum",      "explicit", "export",   "extern",    "false",        "float",         "for",
    "friend",    "goto",     "if",       "inline",    "int",          "long",          "mutable",
    "namespace", "new",      "noexcept", "not",       "not_eq",       "nullptr",       "operator",
    "or",        "or_eq",    "private",  "protected", "public",       "register",      "reinterpret_cast",
    "return",    "short",    "signed",   "sizeof",    "static",       "static_assert", "static_cast",
    "struct",    "switch",   "template", "this",      "thread_local", "throw",         "true",
    "try",       "typedef",  "typeid",   "typename",  "typeof",       "type_info",     "union",
    "unsigned",  "using",    "virtual",  "void",      "volatile",     "wchar_t",       "while",
    "xor",       "xor_eq",   "kln",      "is",        "__limit",      "__iter",        "__refcnt",
    "__isbase",  "__unwind_pos", "__init_all", "__final_all", "__init_and_final", "__init_and_final_ptr",
    "string",    "apistring", "event",
#include "cpp_macro_names.inc"
};

// The clash words, sorted, with a filter that tells most other identifiers
// apart from all of them by one bit: the bit of a hash of the length and
// the first, second and last characters is set for every clash word. Only
// an identifier whose bit is set is searched among the words.
class clash_word_set {
public:
    clash_word_set() : words_(std::begin(cpp_words), std::end(cpp_words))
    {
        std::sort(words_.begin(), words_.end());
        for (std::string_view word : words_) {
            uint32_t bit = filter_bit(word);
            filter_[bit / 64] |= uint64_t(1) << bit % 64;
        }
    }

    bool contains(std::string_view identifier) const  // a non-empty identifier
    {
        uint32_t bit = filter_bit(identifier);
        if (!(filter_[bit / 64] >> bit % 64 & 1)) return false;
        return std::binary_search(words_.begin(), words_.end(), identifier);
    }

private:
    static const int filter_shift = 16;  // 2^16 bits, about one in 60 of them set

    static uint32_t filter_bit(std::string_view word)
    {
        uint32_t key = uint32_t((unsigned char)word[0]) |
                       uint32_t((unsigned char)word[word.size() > 1]) << 8 |
                       uint32_t((unsigned char)word.back()) << 16 | uint32_t(word.size()) << 24;
        return (key * 0x9E3779B1u) >> (32 - filter_shift);
    }

    std::vector<std::string_view> words_;
    std::array<uint64_t, (1u << filter_shift) / 64> filter_{};
};

// Built before main, so that the rename of each identifier pays no guard.
const clash_word_set clash_words;

// The words of the language that no declared name may take.
const char* const reserved_words[] = {
    "PUBLIC",
    "PRIVATE",
    "PROTECTED",
    "PUBLISHED",
    "DIM",
    "SUB",
    "FUNCTION",
    "PROPERTY",
    "SET",
    "GET",
    "LET",
    "END",
    "GOTO",
    "CONST",
    "AS",
    "USING",
    "INTERFACE",
    "OPTION",
    "EXIT",
    "CALL",
    "IF",
    "THEN",
    "ELSE",
    "ELSEIF",
    "DO",
    "WHILE",
    "UNTIL",
    "LOOP",
    "WEND",
    "FOR",
    "TO",
    "STEP",
    "NEXT",
    "SELECT",
    "CASE",
    "TRY",
    "CATCH",
    "THROW",
    "PRINT",
    "INPUT",
    "BYTE",
    "SHORT",
    "LONG",
    "INTEGER",
    "WORD",
    "DWORD",
    "ENUM",
    "SINGLE",
    "DOUBLE",
    "DECIMAL",
    "BOOLEAN",
    "OBJECT",
    "VARIANT",
    "CLASS",
    "EXTENDS",
    "TYPE",
    "ALIAS",
    "BUILTIN",
    "DECLARE",
    "EXTERNAL",
    "INITIALIZATION",
    "FINALIZATION",
    "COLLECTION",
    "DICTIONARY",
    "ITERATE",
    "INCR",
    "DECR",
    "SWAP",
    "EXPORT",
    "#CPP",
    "#KLN",
};

}  // namespace

bool is_reserved_word(std::string_view name)
{
    static const nocase_word_set words(reserved_words);
    return words.contains(name);
}

void check_reserved_word(std::string_view name)
{
    if (is_reserved_word(name))
        throw "illegal use of reserved word '" + std::string(name) + "' as identifier";
}

// Reads the rest of the input straight into the source text: in one piece
// when the input can tell its size, else in pieces until it ends.
lexer::lexer(std::istream& input)
{
    std::streambuf* buffer = input.rdbuf();
    if (!buffer) return;
    size_t piece = 1 << 16;
    std::streamoff here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    std::streamoff end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    if (here >= 0 && end > here && buffer->pubseekpos(here, std::ios::in) == here) piece = size_t(end - here) + 1;
    for (size_t length = 0;;) {
        input_text_.resize(length + piece);
        std::streamsize got = buffer->sgetn(&input_text_[length], std::streamsize(piece));
        length += size_t(got > 0 ? got : 0);
        if (got < std::streamsize(piece)) {
            input_text_.resize(length);
            source_ = input_text_;
            return;
        }
    }
}

bool lexer::at_eof() const { return at_end_; }

void lexer::next_token()
{
    read_token();
    while (kind == token_kind::identifier && text.size() == 1 && text[0] == '_') continue_line();
    running_column_ += (int)text.size();
}

// A lone "_" continues the statement on the next line: only a line end (or
// a comment) may follow it on its own line. The token after the line end
// replaces it. A loop rather than recursion, so that any number of
// continuations, or of "_" on one line, is safe.
void lexer::continue_line()
{
    running_column_ += 1;
    read_token();
    running_column_ += (int)text.size();
    if (kind != token_kind::end_of_statement) throw "newline expected";
    read_token();
}

void lexer::read_token()
{
    for (;;) {
        for (int c = current(); is_blank(c) && (c != '\r' || !at_crlf()); c = current()) {
            advance();
            ++running_column_;
        }
        text = {};
        line = physical_line_;
        column = running_column_;
        int c = current();
        if (c == end_of_input) {
            kind = token_kind::end_of_statement;
            at_end_ = true;
            return;
        }
        if (c == '/' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '*') {
            skip_block_comment();
            continue;
        }
        break;
    }

    int c = current();
    if (in_class(c, identifier_start_class)) return read_identifier();
    if (is_digit(c)) return read_number();
    switch (c) {
        case '#':
            return read_directive();
        case '\'':
            while (current() != end_of_input && current() != '\n') advance();
            if (current() == '\n') next_line();
            kind = token_kind::end_of_statement;
            return;
        case '\r':  // of CR LF: a lone CR is a blank
        case '\n':
            if (c == '\r') advance();
            next_line();
            kind = token_kind::end_of_statement;
            return;
        case '&':
            return read_hex_number();
        case '"':
            return read_string();
        default:
            return read_operator(c);
    }
}

void lexer::read_operator(int c)
{
    kind = token_kind::operator_token;
    size_t start = pos_;
    advance();
    int n = current();
    switch (c) {
        case '+':
        case '-':
            if (n == '=' || n == c) advance();
            break;
        case '*':
        case '>':
        case '/':
            if (n == '=') advance();
            break;
        case '<':
            if (n == '=' || n == '>') advance();
            break;
        case '(':
        case ')':
        case ',':
        case '.':
        case ';':
        case '=':
        case '[':
        case ']':
            break;
        case ':':
            kind = token_kind::end_of_statement;
            return;
        default:
            throw "invalid character";
    }
    text = source_.substr(start, pos_ - start);
}

// A directive ends at CR, LF, SPACE or end of input. A CR or SPACE
// terminator is consumed; an LF stays, so the line is counted once.
void lexer::read_directive()
{
    size_t start = pos_;
    while (current() != end_of_input && current() != '\r' && current() != '\n' && current() != ' ') advance();
    text = source_.substr(start, pos_ - start);
    if (current() == '\r' || current() == ' ') {
        advance();
        ++running_column_;
    }
    kind = token_kind::string_or_directive;
}

// The characters from the current one up to `end` (at most the source's
// end) become the token.
std::string_view lexer::take_to(size_t end)
{
    text = std::string_view(source_.data() + pos_, end - pos_);
    pos_ = end;
    return text;
}

// Index of the first character from `from` on that `accept` rejects.
template<class Accept> size_t lexer::span_end(size_t from, Accept accept) const
{
    while (from < source_.size() && accept((unsigned char)source_[from])) ++from;
    return from;
}

void lexer::read_identifier()
{
    size_t end = span_end(pos_ + 1, [](int c) { return in_class(c, identifier_char_class); });
    if (end < source_.size() && in_class((unsigned char)source_[end], type_suffix_class)) ++end;
    std::string_view word = take_to(end);

    if (current() == ':' && pos_ + 1 < source_.size() &&
        (source_[pos_ + 1] == '\n' || source_[pos_ + 1] == '\r')) {
        advance();  // the ':' of a label; the line end stays current
        kind = token_kind::label;
        return;
    }
    if (clash_words.contains(word)) rename_cpp_clash();
    kind = token_kind::identifier;  // a lone "_" is a line continuation, handled by next_token
}

// A clash word gets the case of its first letter swapped (int becomes Int,
// NULL becomes nULL, __GNUC__ becomes __gNUC__). Kiln names compare ignoring
// case, so the renamed name still means the same.
void lexer::rename_cpp_clash()
{
    built_text_.assign(text.data(), text.size());
    for (char& c : built_text_) {
        if (is_identifier_start(c) && c != '_') {
            c = (char)(c ^ ('a' - 'A'));
            break;
        }
    }
    text = built_text_;
}

// A literal's digits are decimal, and its text is written into C++ as it
// stands; two whole-number forms would mean something else there and are
// rewritten: leading zeros go (C++ reads 010 as octal and refuses 08), and
// a value beyond the 64-bit signed range gets ".0" (C++ would wrap it as an
// integer; as a double it has the value that reading it as one gives).
void lexer::read_number()
{
    size_t end = span_end(pos_ + 1, [](int c) { return is_digit(c); });
    bool whole = !(end < source_.size() && source_[end] == '.');
    if (!whole) end = span_end(end + 1, [](int c) { return is_digit(c); });
    take_to(end);
    if (whole && ((text[0] == '0' && text.size() > 1) || text.size() >= largest_int64_digits)) rewrite_whole_number();
    if (current() == '&') advance();
    kind = token_kind::number;
}

void lexer::rewrite_whole_number()
{
    static constexpr std::string_view largest_int64 = "9223372036854775807";
    static_assert(largest_int64.size() == largest_int64_digits);
    std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    bool beyond_int64 = digits.size() > largest_int64.size() ||
                        (digits.size() == largest_int64.size() && digits > largest_int64);
    if (digits.size() == text.size() && !beyond_int64) return;
    built_text_.assign(digits.data(), digits.size());
    if (beyond_int64) built_text_ += ".0";
    text = built_text_;
}

void lexer::read_hex_number()
{
    advance();  // '&'
    if (current() != 'H' && current() != 'h') throw "number base (H, O or B) expected";
    advance();
    if (hex_value(current()) < 0) throw "hexadecimal number expected";
    uint32_t value = 0;
    for (int digit; (digit = hex_value(current())) >= 0; advance()) value = value * 16 + (uint32_t)digit;
    if (current() == '&') advance();
    built_text_ = std::to_string(value);
    text = built_text_;
    kind = token_kind::number;
}

// The literal keeps its quotes and has every backslash doubled, so its text
// is already a valid C++ string literal: the source's characters when it
// holds no backslash. A NUL byte is refused: C++ and the module file would
// both end the text there.
void lexer::read_string()
{
    size_t start = pos_;
    bool has_backslash = false;
    advance();
    for (;;) {
        int c = current();
        if (c == end_of_input || c == '\r' || c == '\n') throw "string constant exceeds line";
        if (c == 0) {
            column += int(pos_ - start);  // the NUL's own column
            throw "NUL character in string constant";
        }
        advance();
        if (c == '"') break;
        if (c == '\\') has_backslash = true;
    }
    text = source_.substr(start, pos_ - start);
    if (has_backslash) {
        built_text_.clear();
        for (char c : text) {
            built_text_.push_back(c);
            if (c == '\\') built_text_.push_back('\\');
        }
        text = built_text_;
    }
    kind = token_kind::string_or_directive;
}

// Steps over the LF that ends a line.
void lexer::next_line()
{
    advance();
    ++physical_line_;
    running_column_ = 1;
}

// A CR directly before an LF begins the line end, so CR LF and LF-only
// sources place it at the same column.
bool lexer::at_crlf() const
{
    return current() == '\r' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '\n';
}

// Current character is the '/' of "/*". The comment ends at the first '/'
// after a '*' (the opening '*' counts, so "/*/" is a whole comment) or at
// end of input.
void lexer::skip_block_comment()
{
    advance();
    running_column_ += 2;
    int previous = 0;
    for (;;) {
        int c = current();
        if (c == end_of_input) return;
        if (c == '\n') {
            next_line();
        } else {
            advance();
            if (c != '\r') ++running_column_;
        }
        if (c == '/' && previous == '*') return;
        previous = c;
    }
}

// Raw text of the rest of a line, for "#CPP" blocks: one pending line end
// (CR, then LF) is stepped over first; the text runs up to the next CR, LF
// or end of input, without TABs.
void lexer::read_rest_of_line()
{
    line_text.clear();
    if (current() == '\r') advance();
    if (current() == '\n') next_line();
    line = physical_line_;
    if (current() == end_of_input) at_end_ = true;
    while (current() != end_of_input && current() != '\r' && current() != '\n') {
        if (current() != '\t') line_text.push_back((char)current());
        advance();
    }
    kind = token_kind::end_of_statement;
    column = 1;
}

}  // namespace kiln
