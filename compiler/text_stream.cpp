// text_stream.cpp: numbers as texts, the text stream and the generated
// C++ file.
#include "text_stream.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace kiln {

namespace {

// "%d" of a value, written backwards so that its last digit is just before
// `end`; returns where the text begins.
const size_t int_digits_size = 12;
char* write_int_digits(int32_t value, char* end)
{
    char* start = end;
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    do {
        *--start = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0) *--start = '-';
    return start;
}

}  // namespace

std::string float_to_str(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", double(value));
    return buffer;
}

std::string int_to_str(int32_t value)
{
    char digits[int_digits_size];
    char* end = digits + sizeof digits;
    return std::string(write_int_digits(value, end), end);
}

// Up to 15 decimal digits are below 2^53: each step of the sum is exact.
double number_of(const std::string& text)
{
    size_t start = text.size() > 1 && text[0] == '-' ? 1 : 0, digits = text.size() - start;
    if (digits == 0 || digits > 15) return std::strtod(text.c_str(), nullptr);
    double value = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::strtod(text.c_str(), nullptr);
        value = value * 10 + (text[i] - '0');
    }
    return start ? -value : value;
}

// The text lives in one block that grows by doubling (realloc, which moves
// large blocks without copying them and fills nothing); the stream's put
// area is the block's free part, so the stream and the direct appends of
// text_stream write one text in order.
text_stream::text_buffer::text_buffer(size_t capacity) { grow(capacity < 16 ? 16 : capacity); }

text_stream::text_buffer::~text_buffer() { std::free(text_); }

void text_stream::text_buffer::reserve(size_t bytes)
{
    if (bytes > size_) grow(bytes);
}

void text_stream::text_buffer::append(const char* text, size_t length)
{
    if (!fits(length)) make_room(length);
    std::memcpy(pptr(), text, length);
    advance(length);
}

text_stream::text_buffer::int_type text_stream::text_buffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char byte = traits_type::to_char_type(c);
    append(&byte, 1);
    return c;
}

std::streamsize text_stream::text_buffer::xsputn(const char* text, std::streamsize length)
{
    append(text, size_t(length));
    return length;
}

void text_stream::text_buffer::make_room(size_t needed)
{
    size_t size = size_;
    while (size - length() < needed) size *= 2;
    grow(size);
}

// The block resized to `size` bytes, the text kept.
void text_stream::text_buffer::grow(size_t size)
{
    size_t kept = text_ ? length() : 0;
    char* text = static_cast<char*>(std::realloc(text_, size));
    if (!text) throw std::bad_alloc();
    text_ = text;
    size_ = size;
    setp(text_, text_ + size_);
    advance(kept);
}

// pbump takes an int; a text past 2 GiB moves in several steps.
void text_stream::text_buffer::advance(size_t count)
{
    for (; count > size_t(INT_MAX); count -= size_t(INT_MAX)) pbump(INT_MAX);
    pbump(int(count));
}

text_stream::text_stream(size_t capacity) : std::ostream(nullptr), buffer_(capacity) { rdbuf(&buffer_); }

text_stream::~text_stream() = default;

void text_stream::reserve(size_t bytes) { buffer_.reserve(bytes); }

void text_stream::reset()
{
    buffer_.clear();
    clear();
}

// Past the end of the block, or into a buffer that a caller swapped in.
void text_stream::write_text_slowly(const char* text, size_t length)
{
    if (rdbuf() == &buffer_)
        buffer_.append(text, length);
    else
        std::ostream::write(text, std::streamsize(length));
}

output_file::output_file() : text_stream(1 << 16) {}

// Checks that the file can be written, without changing it yet. A file
// that was open gets its text first.
void output_file::open(const std::string& path)
{
    clear();
    write_file();
    file_.reset(new whole_file_writer(path));
    if (file_->is_open()) return;
    file_.reset();
    setstate(std::ios::failbit);
}

void output_file::close()
{
    if (!write_file()) setstate(std::ios::badbit);
}

// Writes the whole text as the open file, and empties the text. False
// when the write failed.
bool output_file::write_file()
{
    if (!file_) return true;
    bool written = file_->finish(view());
    file_.reset();
    buffer_.clear();
    return written;
}

text_stream& operator<<(text_stream& out, int value)
{
    char digits[int_digits_size];
    char* end = digits + sizeof digits;
    char* start = write_int_digits(value, end);
    return out.write_text(start, size_t(end - start));
}


}  // namespace kiln
