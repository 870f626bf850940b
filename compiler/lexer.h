// lexer.h: the tokens of a Kiln source file and the reserved words of the
// language (lexer.cpp).
#pragma once

#include "names.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace kiln {

enum class token_kind {
    end_of_statement = 1,
    identifier = 2,
    number = 3,
    string_or_directive = 4,  // a string literal with its quotes, or a '#' directive
    operator_token = 5,
    label = 6,
};

// The lexer reads its whole input once, or lexes a text that its caller
// keeps, and hands out each token as a view, without a copy.
class lexer {
public:
    // The current token. Valid until the next call of next_token or
    // read_rest_of_line: a token is a view into the source, or into the
    // lexer's own text for one that differs from the source (a string with
    // doubled backslashes, a hexadecimal literal's decimal, a whole number
    // rewritten for C++, a renamed clash word). Copy it into a std::string to keep it.
    std::string_view text;
    std::string line_text;  // filled by read_rest_of_line
    token_kind kind = token_kind::end_of_statement;
    // Where the current token began: the physical line and column. A line
    // end is on the line it ends; the end of input is where the text ends.
    int line = 1;
    int column = 1;

    explicit lexer(std::istream& input);
    // Lexes `source`, which the caller keeps alive and unchanged while the lexer lives.
    explicit lexer(std::string_view source) : source_(source) {}
    lexer(const lexer&) = delete;
    lexer& operator=(const lexer&) = delete;
    std::string_view source() const { return source_; }  // the whole text being lexed
    size_t position() const { return pos_; }              // index of the first character not yet read
    void next_token();
    void read_rest_of_line();
    bool at_eof() const;

private:
    std::string input_text_;   // the input, when the lexer read it
    std::string_view source_;  // the text lexed: input_text_ or the caller's
    std::string built_text_;   // the text of a token that differs from the source
    // The line and column of the next character. They are not neighbours,
    // so that copying them to `line` and `column` takes two reads: one wide
    // read of both would wait for the write to the column just before it.
    int physical_line_ = 1;  // grows when an LF is consumed
    size_t pos_ = 0;         // index of the current character
    int running_column_ = 1;
    bool at_end_ = false;  // the current token is the end of input
    int current() const { return pos_ < source_.size() ? (unsigned char)source_[pos_] : -1; }
    void advance() { ++pos_; }
    std::string_view take_to(size_t end);  // the characters up to index `end` become the token
    template<class Accept> size_t span_end(size_t from, Accept accept) const;
    void read_token();
    void next_line();
    bool at_crlf() const;
    void continue_line();
    void read_directive();
    void read_identifier();
    void read_number();
    // Of a number token without '.' that has a leading zero or at least
    // as many digits as the largest 64-bit integer.
    void rewrite_whole_number();
    static constexpr size_t largest_int64_digits = 19;
    void read_hex_number();
    void read_string();
    void read_operator(int c);  // c: the current character
    void skip_block_comment();
    void rename_cpp_clash();  // of an identifier that is a clash word
};

// Reserved words (lexer.cpp): the words of the language that no declared
// name may take.
bool is_reserved_word(std::string_view name);
void check_reserved_word(std::string_view name);  // throws "illegal use of reserved word '…' as identifier"

}  // namespace kiln
