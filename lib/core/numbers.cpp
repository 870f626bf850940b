// Number grammar, 32-bit wrapping and the variant operations that are not
// inline.
#include "runtime.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

namespace kln {
namespace {
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits at text[i..length).
int digits_at(const char* text, int i, int length)
{
    int start = i;
    while (i < length && is_digit(text[i])) ++i;
    return i - start;
}

// Converts the already checked number text [begin, end).
double read_checked(const char* begin, int count)
{
    char small[64];
    // Texts shorter than 64 bytes are copied to the stack, longer ones to the heap with room for
    // the terminator, because strtod needs a 0-terminated text and the checked span is not
    // terminated at count.
    char* copy = count < static_cast<int>(sizeof small) ? small : static_cast<char*>(malloc(count + 1));
    if (!copy) __out_of_memory();
    memcpy(copy, begin, count);
    copy[count] = 0;
    double d = __mingw_strtod(copy, nullptr);
    if (copy != small) free(copy);
    return d;
}
}  // namespace

double __parse_number(const char* text, int length)
{
    // A text pointer below 0x10000 is never read, and the result is 0.
    if (reinterpret_cast<std::size_t>(text) < 0x10000) return 0;
    int i = 0;
    while (i < length && is_blank(text[i])) ++i;
    int start = i;
    if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
    int whole = digits_at(text, i, length);
    i += whole;
    int fraction = 0;
    if (i < length && text[i] == '.') {
        fraction = digits_at(text, i + 1, length);
        // A point counts only with a digit next to it, so "5." and ".5" are read, while "." alone
        // is left for the check below.
        if (whole + fraction > 0) i += 1 + fraction;
    }
    // A text with no digit before any exponent, such as "", "-" or "e5", is 0.
    if (whole + fraction == 0) return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        int j = i + 1;
        if (j < length && (text[j] == '+' || text[j] == '-')) ++j;
        int exponent = digits_at(text, j, length);
        // An exponent marker without digits ends the number before it, so "2e" and "2e+" read as
        // 2.
        if (exponent > 0) i = j + exponent;
    }
    // Only the checked prefix is converted, so "12abc" gives 12.
    return read_checked(text + start, i - start);
}

unsigned __wrap32(double d)
{
    // NaN, which is unequal to itself, and the infinities map to 0.
    if (!(d == d) || isinf(d)) return 0;
    double t = trunc(d);
    // From 9e18 up the value is reduced modulo 2^32 first, so the conversion to long long stays in
    // range, while smaller values wrap in the casts: -1.7 truncates to -1 and gives 4294967295.
    if (fabs(t) >= 9.0e18) t = fmod(t, 4294967296.0);
    return static_cast<unsigned>(static_cast<long long>(t));
}

int __compare_texts(const string& a, const string& b)
{
    int r = string::compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int __compare_numbers(double a, double b)
{
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    // 2 means unordered, because at least one operand is NaN.
    return 2;
}

// ---------------------------------------------------------------------------
// variant

variant::variant(const string& s) : kind(1), number(__parse_number(s)), text(s) {}

const string& variant::str() const
{
    // A kind 0 variant with a raw text formats its number on the first request and keeps that
    // text.
    if (kind == 0 && text.is_raw()) text = __format_number(number);
    return text;
}

variant __plus_text(const variant& a, const variant& b) { return variant(string::concat(a.str(), b.str())); }

variant __plus_text(const variant& a, const string& b) { return variant(string::concat(a.str(), b)); }

// A text plus a number reads the joined text back as a number.
variant __plus_text(const variant& a, double b)
{
    // For example, "1" plus 2 joins to "12", which is read back as 12.
    return variant(__parse_number(__concat_number(a.str(), b)));
}
}  // namespace kln
