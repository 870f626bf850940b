// text_stream.h: numbers as texts, and the generated C++ text gathered in
// memory and written whole as a file (text_stream.cpp).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host_files.h"

namespace kiln {

std::string float_to_str(float value);  // "%f"
std::string int_to_str(int32_t value);  // "%d"
// The number a text starts with, as strtod reads it (0 when it starts with
// none); a whole number of up to 15 digits, the texts of most constants, is
// read without strtod and gives the same value.
double number_of(const std::string& text);

// A C++ text gathered in memory. The translators write it in many short
// pieces, which costs a fraction of a string stream's work per piece.
// The fast path: a text, character or int written to a text_stream itself
// (not through a std::ostream& to it) is copied straight into the block,
// without the stream's per-piece checks, when all three hold: the stream
// still writes to its own buffer (no caller has swapped in one through
// rdbuf), the piece is at most text_buffer::short_piece bytes, and it fits
// in the block's free part. Otherwise write_text_slowly grows the block,
// or hands the piece to the swapped-in buffer through the stream.
class text_stream : public std::ostream {
public:
    explicit text_stream(size_t capacity = 256);  // room for a text of that size at first
    ~text_stream();
    std::string str() const { return std::string(buffer_.text(), buffer_.length()); }
    // The text so far, valid until the next write.
    std::string_view view() const { return {buffer_.text(), buffer_.length()}; }
    void reserve(size_t bytes);  // room for a text of that size, made at once
    void reset();                // empties the text and clears the stream's state; the room stays

    text_stream& write_text(const char* text, size_t length)
    {
        if (rdbuf() == &buffer_ && length <= text_buffer::short_piece && buffer_.fits(length))
            buffer_.append_short(text, length);
        else
            write_text_slowly(text, length);
        return *this;
    }

protected:
    // The text: one block whose free part is the stream's put area.
    class text_buffer : public std::streambuf {
    public:
        explicit text_buffer(size_t capacity);
        ~text_buffer() override;
        text_buffer(const text_buffer&) = delete;
        text_buffer& operator=(const text_buffer&) = delete;
        const char* text() const { return pbase(); }
        size_t length() const { return size_t(pptr() - pbase()); }
        void clear() { setp(text_, text_ + size_); }
        void reserve(size_t bytes);
        void append(const char* text, size_t length);
        static const size_t short_piece = 1 << 16;  // the pieces appended inline
        bool fits(size_t length) const { return size_t(epptr() - pptr()) >= length; }
        void append_short(const char* text, size_t length)  // when fits(length), up to short_piece bytes
        {
            std::memcpy(pptr(), text, length);
            pbump(int(length));
        }

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize length) override;

    private:
        void make_room(size_t needed);
        void grow(size_t size);
        void advance(size_t count);

        char* text_ = nullptr;
        size_t size_ = 0;
    };

    text_buffer buffer_;

private:
    void write_text_slowly(const char* text, size_t length);
};

// The generated C++ file: its text gathered in memory, and close() writes
// it whole at once. open() only checks that the file can be written, and
// the destructor drops the text: a failed translation leaves an existing
// file as it was (such as the hand-written M.cpp of an INTERFACE NOSKIP
// module whose INTERFACE word is not the first token).
class output_file : public text_stream {
public:
    output_file();
    void open(const std::string& path);  // sets failbit when the file cannot be created
    void close();                        // sets badbit when a write failed

private:
    bool write_file();
    std::unique_ptr<whole_file_writer> file_;  // the open file, or null when none is open
};

inline text_stream& operator<<(text_stream& out, const char* text) { return out.write_text(text, std::strlen(text)); }
inline text_stream& operator<<(text_stream& out, const std::string& text)
{
    return out.write_text(text.data(), text.size());
}
inline text_stream& operator<<(text_stream& out, std::string_view text)
{
    return out.write_text(text.data(), text.size());
}
inline text_stream& operator<<(text_stream& out, char c) { return out.write_text(&c, 1); }
text_stream& operator<<(text_stream& out, int value);
// Any other value goes through the stream's own formatting.
template<class T> text_stream& operator<<(text_stream& out, const T& value)
{
    static_cast<std::ostream&>(out) << value;
    return out;
}

}  // namespace kiln
