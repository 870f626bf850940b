// names.h: names compared and hashed ignoring ASCII case, the sets and
// tables of names built on that, and the capitalised spelling of a name
// (names.cpp).
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kiln {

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
std::string capitalize(std::string_view text);  // the first letter in capitals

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
