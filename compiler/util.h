// util.h: the helpers every stage of the compiler uses: the version, names
// compared ignoring case, file names and the host file system, and the
// generated C++ file (util.cpp).
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "file_names.h"

namespace kiln {

// ---------------------------------------------------------------------------
// Version

const int version_major = 2;  // also the .kmd version bytes
const int version_minor = 0;
const int version_release = 1;

// ---------------------------------------------------------------------------
// Utilities (util.cpp)

// Two bytes equal ignoring ASCII case: the same, or a letter in its two cases.
inline bool same_letter_nocase(char a, char b)
{
    return a == b || ((a ^ b) == 0x20 && unsigned((a | 0x20) - 'a') < 26);
}
inline bool equal_nocase(std::string_view a, std::string_view b)  // ASCII only
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_letter_nocase(a[i], b[i])) return false;
    return true;
}
bool equal_nocase_text(std::string_view a, const char* b);
// Keywords: no temporary string. Most tokens differ from a keyword in the
// first character by more than its case (bit 0x20), which settles it inline.
inline bool equal_nocase(std::string_view a, const char* b)
{
    if (a.empty()) return !*b;
    return !((a[0] ^ b[0]) & ~0x20) && equal_nocase_text(a, b);
}
bool file_exists(const std::string& path);
std::string float_to_str(float value);  // "%f"
std::string int_to_str(int32_t value);  // "%d"
// The number a text starts with, as strtod reads it (0 when it starts with
// none); a whole number of up to 15 digits, the texts of most constants, is
// read without strtod and gives the same value.
double number_of(const std::string& text);
std::string capitalize(std::string_view text);
std::string exe_path();

// Every file name that the compiler opens, writes, removes or hands to a
// tool goes through host_path: '\' becomes '/' and "nul" becomes /dev/null.
// The name is kept exactly, so that a file differing only in case (a user's
// hello.cpp beside Hello.kln) is never written over or removed.
std::string host_path(const std::string& path);

// The host path of a source or module file to read: the exact name if it
// exists, otherwise the first folder entry (in byte order) that equals it
// ignoring case, otherwise the exact name.
std::string find_module_file(const std::string& path);

// A file written whole: the text goes to a temporary file beside it
// (".kln-write-<name>.<process>.<n>"), which then takes its place, so that
// a write that fails or is stopped leaves the old file or none, never a
// part. A name that is a device or a pipe ("nul", a link to /dev/full) is
// written in place; a link to a file has that file replaced.
const char* const temporary_file_prefix = ".kln-write-";
class whole_file_writer {
public:
    explicit whole_file_writer(const std::string& path);  // the host path of the file
    ~whole_file_writer();                                  // unfinished: the old file stays
    whole_file_writer(const whole_file_writer&) = delete;
    whole_file_writer& operator=(const whole_file_writer&) = delete;
    bool is_open() const { return descriptor_ >= 0; }  // false: the file cannot be created
    // Writes the text and puts the file in place; false when that failed.
    bool finish(std::string_view text);

private:
    void discard();
    std::string target_;     // the file replaced
    std::string temporary_;  // "" when written in place
    int descriptor_ = -1;
};

// Writes a file whole; throws `open_error` when it cannot be created and
// `write_error` when the text cannot be written.
void write_whole_file(const std::string& path, std::string_view text, const char* open_error,
                      const char* write_error);

// A C++ text gathered in memory. The translators write it in many short
// pieces, which costs a fraction of a string stream's work per piece.
// Texts, characters and ints written to a text_stream itself (not through
// a std::ostream& to it) are appended to the text directly, without the
// stream's per-piece checks; while a caller has swapped in a buffer of its
// own (rdbuf), they go through the stream to that buffer.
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

// ---------------------------------------------------------------------------
// Names ignoring case

// The last 1 to 7 bytes of a name as one word, read in at most two loads
// that may overlap; each byte lies whole in a byte of the word, so that
// clearing the 0x20 bit of every byte of the word clears it in the name.
inline uint64_t tail_word(const char* text, size_t length)
{
    if (length >= 4) {
        uint32_t first, last;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + length - 4, 4);
        return last | uint64_t(first) << 32;
    }
    return (unsigned char)text[0] | uint64_t((unsigned char)text[length / 2]) << 8 |
           uint64_t((unsigned char)text[length - 1]) << 16;
}

// A hash of a name that ignores case: names equal ignoring case hash alike.
// Eight bytes at a time, each with its 0x20 bit cleared (the bit that tells
// a lower-case letter from its capital; other bytes that differ only there
// merely share a hash).
inline uint32_t nocase_hash_of(const char* text, size_t length)
{
    const uint64_t fold = 0xDFDFDFDFDFDFDFDFull, multiplier = 0x9E3779B97F4A7C15ull;
    uint64_t h = length * multiplier;
    for (; length >= 8; text += 8, length -= 8) {
        uint64_t word;
        std::memcpy(&word, text, 8);
        h = (h ^ (word & fold)) * multiplier;
        h ^= h >> 29;
    }
    if (length) {
        h = (h ^ (tail_word(text, length) & fold)) * multiplier;
        h ^= h >> 29;
    }
    return uint32_t(h ^ (h >> 32));
}
inline uint32_t nocase_hash_of(std::string_view name) { return nocase_hash_of(name.data(), name.size()); }

struct nocase_hash {
    size_t operator()(std::string_view s) const { return nocase_hash_of(s); }
};

struct nocase_equal {
    bool operator()(std::string_view a, std::string_view b) const { return equal_nocase(a, b); }
};

// Names ignoring case.
using nocase_set = std::unordered_set<std::string, nocase_hash, nocase_equal>;

// Fixed words ignoring case (the reserved and statement words), whose texts
// outlive the set, such as string literals; looked up by a token's text
// without a copy. An open-addressing table of their hashes, at most a
// quarter full, built once: a look-up hashes the name once and compares it
// only with the words of its hash.
class nocase_word_set {
public:
    template<class Words> explicit nocase_word_set(const Words& words)
    {
        for (std::string_view word : words) words_.push_back(word);
        index_words();
    }
    // The place of `name` among the words (ignoring case), or -1.
    int index_of(std::string_view name) const;
    bool contains(std::string_view name) const { return index_of(name) >= 0; }

private:
    struct slot {
        uint32_t hash;
        int32_t word;  // index in words_, or -1 for an empty slot
    };
    void index_words();
    std::vector<std::string_view> words_;
    std::vector<slot> slots_;  // a power of two in size
};

// Fixed words ignoring case, each with a value.
template<class T> class nocase_word_map {
public:
    nocase_word_map(std::initializer_list<std::pair<std::string_view, T>> entries)
        : words_(keys_of(entries)), values_(values_of(entries))
    {
    }
    // The value of `name` (ignoring case), or null.
    const T* find(std::string_view name) const
    {
        int index = words_.index_of(name);
        return index < 0 ? nullptr : &values_[size_t(index)];
    }

private:
    using entry_list = std::initializer_list<std::pair<std::string_view, T>>;
    static std::vector<std::string_view> keys_of(entry_list entries)
    {
        std::vector<std::string_view> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    static std::vector<T> values_of(entry_list entries)
    {
        std::vector<T> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }
    nocase_word_set words_;
    std::vector<T> values_;
};

// A list of names in the order added, for the duplicate checks of lists
// kept without a named_list (DIM groups, field groups, parameters). A short
// list, the usual one, is searched in turn and fills no set; a long one
// also keeps its names in a set, so that its checks stay linear.
class name_group {
public:
    const std::vector<std::string>& names() const { return names_; }
    // The name added earlier that equals `name` ignoring case, or null.
    const std::string* find(std::string_view name) const;
    void add(const std::string& name);

private:
    static const size_t short_length = 8;  // names searched without the set
    static const size_t first_room = 4;    // names the first one makes room for
    std::vector<std::string> names_;
    nocase_set set_;  // all of names_ once there are more than short_length
};

}  // namespace kiln
