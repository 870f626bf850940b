// The "%.16g" text of a double, as the C library writes it: the value
// rounded to 16 significant digits (an exact tie to the even digit), in
// fixed notation when the decimal exponent X of the rounded value is -4 to
// 15, else as d.ddde+XX (at least two exponent digits), without trailing
// zeros and without a point that no digit follows.
//
// Integers below 10^16 are written from their digits; other values from
// 2^-39 up to 10^16 are rounded exactly in integer arithmetic; the rest
// (tiny and huge magnitudes, infinities, NaN) are left to the C library.
#include "runtime.h"

#include <stdio.h>
#include <string.h>

namespace kln {
namespace {
typedef unsigned long long u64;

const u64 ten_to_15 = 1000000000000000ull;
const u64 ten_to_16 = 10000000000000000ull;

// A double as sign, significand and binary exponent: |d| = m * 2^e, with
// the hidden bit in m for a normal value.
struct binary {
    bool negative;
    int stored_exponent;  // 0: zero or denormal, 2047: infinite or NaN
    u64 m;
    int e;
};

binary decompose(double d)
{
    u64 bits;
    memcpy(&bits, &d, sizeof bits);
    binary b;
    b.negative = bits >> 63;
    b.stored_exponent = static_cast<int>(bits >> 52) & 2047;
    b.m = bits & ((u64(1) << 52) - 1);
    if (b.stored_exponent != 0) b.m |= u64(1) << 52;
    b.e = (b.stored_exponent != 0 ? b.stored_exponent : 1) - 1075;
    return b;
}

// "00" to "99", two digits a step.
struct digit_pairs {
    char text[200];
    constexpr digit_pairs() : text()
    {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr digit_pairs pairs;

// Writes n with at least `width` digits (leading zeros; width 1, 2 or an
// even number) so that they end just before `end`; returns where they begin.
char* digits_before(char* end, unsigned n, int width)
{
    for (; n >= 100 || width > 2; width -= 2) {
        unsigned rest = n % 100;
        n /= 100;
        end -= 2;
        memcpy(end, pairs.text + 2 * rest, 2);
    }
    if (n < 10 && width < 2) {
        *--end = static_cast<char>('0' + n);
        return end;
    }
    end -= 2;
    memcpy(end, pairs.text + 2 * n, 2);
    return end;
}

// The same for n below 10^16, in two 32-bit halves of eight digits.
char* digits_before(char* end, u64 n)
{
    if (n < 100000000) return digits_before(end, static_cast<unsigned>(n), 1);
    u64 high = n / 100000000;
    end = digits_before(end, static_cast<unsigned>(n - high * 100000000), 8);
    return digits_before(end, static_cast<unsigned>(high), 1);
}

// Copies the `count` bytes at `from` (at most 17) to `out`; returns the end.
// A loop, not a library call: the copies are a few bytes each.
char* copied(char* out, const char* from, int count)
{
    for (int i = 0; i < count; ++i) *out++ = from[i];
    return out;
}

// A 128-bit product.
struct u128 {
    u64 high, low;
};

u128 multiply(u64 a, u64 b)
{
    u64 a0 = static_cast<unsigned>(a), a1 = a >> 32, b0 = static_cast<unsigned>(b), b1 = b >> 32;
    u64 low = a0 * b0, middle1 = a1 * b0, middle2 = a0 * b1, high = a1 * b1;
    u64 middle = (low >> 32) + static_cast<unsigned>(middle1) + static_cast<unsigned>(middle2);
    u128 p;
    p.low = (middle << 32) | static_cast<unsigned>(low);
    p.high = high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32);
    return p;
}

bool bit_at(const u128& p, int i) { return (i < 64 ? p.low >> i : p.high >> (i - 64)) & 1; }

// Whether any bit of p below bit i (0 < i < 128) is set.
bool any_below(const u128& p, int i)
{
    if (i <= 64) return (i == 64 ? p.low : p.low & ((u64(1) << i) - 1)) != 0;
    return p.low != 0 || (p.high & ((u64(1) << (i - 64)) - 1)) != 0;
}

// p / 2^r truncated (0 < r < 128; the quotient is below 2^64).
u64 shifted(const u128& p, int r)
{
    if (r >= 64) return p.high >> (r - 64);
    return (p.low >> r) | (p.high << (64 - r));
}

// 5^q for q <= 27, the powers that fit 64 bits.
struct powers_of_5 {
    u64 value[28];
    constexpr powers_of_5() : value()
    {
        value[0] = 1;
        for (int q = 1; q < 28; ++q) value[q] = 5 * value[q - 1];
    }
};
constexpr powers_of_5 five;

// m * 2^e * 10^q truncated, with whether the dropped part is at least a
// half and whether it is more than that; 0 <= q <= 27, and q + e < 0 so
// that a part is dropped. 10^q is 5^q * 2^q, so the product is m * 5^q
// shifted right by -(q + e) bits.
struct scaled {
    u64 whole;
    bool half, beyond_half;
};

scaled scale(u64 m, int e, int q)
{
    u128 p = multiply(m, five.value[q]);
    int r = -(q + e);
    scaled s;
    s.whole = shifted(p, r);
    s.half = bit_at(p, r - 1);
    s.beyond_half = s.half && r > 1 && any_below(p, r - 1);
    return s;
}

// The 16 significant digits of |d| = m * 2^e, a normal value that is no
// integer (e < 0) and at least 2^-39 (so that 10^(15 - k) is 5^27 at most), as
// an integer in [10^15, 10^16), rounded to nearest, a tie to even, with the
// decimal exponent of its first digit.
u64 sixteen_digits(u64 m, int e, int* exponent)
{
    int bits = e + 63 - __builtin_clzll(m);  // 2^bits <= |d| < 2^(bits + 1)
    int k = (bits * 78913) >> 18;            // floor(bits * log10(2)): k or k + 1 is the exponent
    scaled s = scale(m, e, 15 - k);
    if (s.whole >= ten_to_16) s = scale(m, e, 15 - ++k);
    u64 n = s.whole;
    if (s.half && (s.beyond_half || (n & 1))) ++n;
    if (n == ten_to_16) n = ten_to_15, ++k;
    *exponent = k;
    return n;
}

// Writes the significant digits `digits` (no trailing zero) with decimal
// exponent x as "%.16g" does; returns the end.
char* write_decimal(char* out, const char* digits, int count, int x)
{
    if (x < -4 || x >= 16) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = copied(out, digits + 1, count - 1);
        }
        *out++ = 'e';
        *out++ = x < 0 ? '-' : '+';
        char exponent[4];
        char* first = digits_before(exponent + 4, static_cast<unsigned>(x < 0 ? -x : x), 2);
        return copied(out, first, static_cast<int>(exponent + 4 - first));
    }
    if (x < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > x; --i) *out++ = '0';
        return copied(out, digits, count);
    }
    int whole = x + 1;
    for (int i = 0; i < whole; ++i) *out++ = i < count ? digits[i] : '0';
    if (count > whole) {
        *out++ = '.';
        out = copied(out, digits + whole, count - whole);
    }
    return out;
}

// The C library's text of d at `out`; returns the end.
char* library_text(char* out, double d)
{
    int n = __mingw_snprintf(out, 32, "%.16g", d);
    return out + (n < 0 ? 0 : n);
}

// |d| when it is an integer below 10^16 (a normal value m * 2^e with
// e < 2), else 0.
u64 small_integer(const binary& b)
{
    if (b.stored_exponent == 0 || b.e >= 2 || b.e <= -53) return 0;
    if (b.e >= 0) return (b.m << b.e) < ten_to_16 ? b.m << b.e : 0;
    return (b.m & ((u64(1) << -b.e) - 1)) == 0 ? b.m >> -b.e : 0;
}

// Whether sixteen_digits takes |d|: a normal value, no integer, at least 2^-39.
bool exact_range(const binary& b) { return b.stored_exponent != 0 && b.e < 0 && b.e + 52 >= -39; }

// Writes the "%.16g" text of d at `text` (32 bytes); returns its length.
int write_number(char* text, double d)
{
    binary b = decompose(d);
    bool zero = b.m == 0;
    u64 integer = zero ? 0 : small_integer(b);
    if (!zero && integer == 0 && !exact_range(b)) return static_cast<int>(library_text(text, d) - text);
    char* out = text;
    if (b.negative) *out++ = '-';
    char digits[16];
    if (zero) {
        *out++ = '0';
    } else if (integer != 0) {
        char* first = digits_before(digits + 16, integer);
        out = copied(out, first, static_cast<int>(digits + 16 - first));
    } else {
        int x;
        digits_before(digits + 16, sixteen_digits(b.m, b.e, &x));
        int count = 16;
        while (digits[count - 1] == '0') --count;
        out = write_decimal(out, digits, count, x);
    }
    return static_cast<int>(out - text);
}
}  // namespace

string __format_number(double d)
{
    char text[32];
    return string(text, write_number(text, d));
}

string __concat_number(const string& a, double d)
{
    char text[32];
    return string::concat(a, text, write_number(text, d));
}
}  // namespace kln
