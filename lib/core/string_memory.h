// Kiln run-time core, included at the end of core.h: the memory policy of
// kln::string. How big a string block is, and the inline half of the
// memories that let a block be reused instead of copied (the rest is in
// blocks.cpp and strings.cpp). Generated code calls none of it by name: it
// runs inside string's own members.
//
// Which mechanism serves which string loop:
// - The translator's append rewrite: kln writes `s = s + x` and `s += x`,
//   for a STRING variable written by its name alone, as `s += x`. A block
//   that nobody else holds grows in place into the room of its size class
//   (below), so each turn costs the length of x; a literal x is appended as
//   the text pointer it is, inline while the room lasts
//   (appended_text_in_room).
// - The concatenation memory: `t = t + x` on any other target (an array
//   element, a record field, an object's member) and the longer
//   `s = s + a + b` go through string::concat, which keeps the left
//   operand's block as a spare and extends it on the next turn instead of
//   copying all of t.
// - Literal reuse: the string made from the same text pointer again and
//   again (`t = "x"`, a literal argument, `u = t + "x"`) takes back the
//   block of the last one after one comparison; the last two texts are
//   remembered, so two literals of one loop taking turns are both served
//   (strings.cpp).
// No mechanism covers: a text prepended (`s = x + s`); two targets of the
// second kind grown in turn (the memory holds the last concatenation only);
// a text that is also kept elsewhere on every turn (added to a collection,
// assigned to another variable), whose shared block is copied before each
// append; and a text whose writable pointer was handed out (a DLL buffer,
// #CPP code), which ends the concatenation memory for that block.
#ifndef KLN_STRING_MEMORY_H
#define KLN_STRING_MEMORY_H

namespace kln {

// Storage: a block of a text of `length` bytes holds __block_bytes(length)
// bytes (header, text, terminator) and occupies the size class of those
// bytes (blocks.cpp), so the room a block has follows from its length
// alone. The classes are 16-byte steps up to 64 bytes, then four per power
// of two (`power` < bytes <= 2 * power): they grow geometrically (about
// 1.25 per class), so repeated appends cost amortised constant time.
inline std::size_t __block_bytes(int length) { return 2 * sizeof(int) + static_cast<std::size_t>(length) + 1; }
inline std::size_t __block_class(std::size_t bytes)
{
    if (bytes <= 64) return (bytes + 15) & ~std::size_t(15);
    std::size_t power = std::size_t(1) << (31 - __builtin_clz(static_cast<unsigned>(bytes - 1)));
    std::size_t step = power / 4;
    return (bytes + step - 1) & ~(step - 1);
}

// The blocks of the last concatenation, whose reuse makes `s = s + x` cost
// the length of x (strings.cpp). A writable pointer handed out to either
// of them ends that reuse: it could change the text that reuse relies on.
extern char* __concat_result;
extern char* __concat_left;
extern bool __concat_left_spare;  // nobody holds __concat_left any more

inline char* string::text() const
{
    if (is_raw()) return h;
    if (header()[0] != 1 || h == __concat_result || h == __concat_left) make_writable();
    return bytes();
}

inline void string::release() noexcept
{
    if (is_raw() || --header()[0] != 0) return;
    if (h == __concat_left)
        __concat_left_spare = true;
    else
        free_block(h);
}

inline bool string::appended_text_in_room(const char* p)
{
    if (is_raw() || is_raw(p) || header()[0] != 1) return false;
    int la = header()[1];
    char* end = bytes() + la;
    if (reinterpret_cast<std::size_t>(p) - reinterpret_cast<std::size_t>(bytes()) <= static_cast<std::size_t>(la))
        return false;
    int room = static_cast<int>(__block_class(__block_bytes(la)) - __block_bytes(la));
    for (int i = 0; i <= room; ++i) {
        if (p[i] == 0) {
            end[i] = 0;
            header()[1] = la + i;
            return true;
        }
        if (i == room) break;
        end[i] = p[i];
    }
    end[0] = 0;
    return false;
}

}  // namespace kln

#endif
