// names.cpp: names compared ignoring case, the fixed word tables and the
// name groups.
#include "names.h"

namespace kiln {

namespace {

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

// Walks b up to its terminating 0 and fails as soon as a runs out or a byte differs; the final
// test rejects an a that is longer, so "dim" matches "DIM" but "dims" does not.
bool equal_nocase_text(std::string_view a, const char* b)
{
    size_t i = 0;
    for (; b[i]; ++i)
        if (i == a.size() || !same_letter_nocase(a[i], b[i])) return false;
    return i == a.size();
}

std::string capitalize(std::string_view text)
{
    std::string result(text);
    if (!result.empty()) result[0] = ascii_upper(result[0]);
    return result;
}

// A word given twice keeps its first place.
void nocase_word_set::index_words()
{
    // The table holds at least four slots per word, so it is at most a quarter full: 5 words need
    // 20, so 16 doubles to 32.
    size_t size = 16;
    while (size < 4 * words_.size()) size *= 2;
    slots_.assign(size, slot{0, -1});
    for (size_t i = 0; i < words_.size(); ++i) {
        uint32_t hash = nocase_hash_of(words_[i]);
        size_t at = hash & (size - 1);
        // Probing stops at an empty slot or at an earlier word equal ignoring case, and only an
        // empty slot is filled.
        for (; slots_[at].word >= 0; at = (at + 1) & (size - 1))
            if (slots_[at].hash == hash && equal_nocase(words_[size_t(slots_[at].word)], words_[i])) break;
        if (slots_[at].word < 0) slots_[at] = slot{hash, int32_t(i)};
    }
}

int nocase_word_set::index_of(std::string_view name) const
{
    uint32_t hash = nocase_hash_of(name);
    size_t mask = slots_.size() - 1;
    // The table is never full, so the probe always reaches an empty slot and ends.
    for (size_t at = hash & mask; slots_[at].word >= 0; at = (at + 1) & mask)
        if (slots_[at].hash == hash && equal_nocase(words_[size_t(slots_[at].word)], name))
            return slots_[at].word;
    return -1;
}

const std::string* name_group::find(std::string_view name) const
{
    if (names_.size() > short_length) {
        // The set's key type is std::string, so the look-up needs a copy of the name.
        auto earlier = set_.find(std::string(name));
        return earlier == set_.end() ? nullptr : &*earlier;
    }
    for (const std::string& earlier : names_)
        if (equal_nocase(earlier, name)) return &earlier;
    return nullptr;
}

void name_group::add(const std::string& name)
{
    if (names_.empty()) names_.reserve(first_room);
    names_.push_back(name);
    // The ninth name copies all nine into the set; each later name adds only itself.
    if (names_.size() == short_length + 1)
        set_.insert(names_.begin(), names_.end());
    else if (names_.size() > short_length + 1)
        set_.insert(name);
}

}  // namespace kiln
