// Number text: the run-time's "%.16g" text of a double, byte for byte the
// C library's, on the values where formatting goes wrong (ties, the ends
// of each notation, integers near 2^53, denormals, infinities, NaN) and on
// a large sample of every exponent range.
#include <math.h>
#include <stdio.h>
#include <string.h>

namespace kln
{
namespace NumberText
{

static unsigned long long state = 88172645463325252ull;

// xorshift64: the same sample on every run.
static unsigned long long next_random()
{
	state ^= state << 13;
	state ^= state >> 7;
	state ^= state << 17;
	return state;
}

static double from_bits(unsigned long long bits)
{
	double d;
	memcpy(&d, &bits, sizeof d);
	return d;
}

static unsigned long long bits_of(double d)
{
	unsigned long long bits;
	memcpy(&bits, &d, sizeof bits);
	return bits;
}

static int checked = 0, differing = 0;

// Compares the run-time's text of d, alone and joined to a text, with the
// library's; shows the first few that differ.
static void check(double d)
{
	char expected[64];
	int n = __mingw_snprintf(expected, sizeof expected, "%.16g", d);
	string text = __format_number(d);
	string joined = __concat_number(string("#"), d);
	++checked;
	if (text.length() == n && memcmp(text.chars(), expected, n) == 0 && joined.length() == n + 1 &&
	    joined.chars()[0] == '#' && memcmp(joined.chars() + 1, expected, n) == 0)
		return;
	if (++differing <= 10) {
		char line[160];
		__mingw_snprintf(line, sizeof line, "differs: %016llx library %s run-time ", bits_of(d), expected);
		print << string(line) << text << string(" ") << joined << string("\r\n");
	}
}

// d, its neighbours and their negatives.
static void check_around(double d)
{
	double values[] = { d, nextafter(d, INFINITY), nextafter(d, -INFINITY) };
	for (double v : values) {
		check(v);
		check(-v);
	}
}

// Exact ties: a * 2^-j with a odd and a * 5^j of 17 digits has exactly 17
// significant digits, the last a 5.
static void check_ties()
{
	unsigned long long five_to_j = 1;
	for (int j = 1; j <= 23; ++j) {
		five_to_j *= 5;
		unsigned long long low = 10000000000000000ull / five_to_j + 1, high = 100000000000000000ull / five_to_j;
		if (high > (1ull << 53)) high = 1ull << 53;
		for (int i = 0; i < 4000; ++i) {
			unsigned long long a = (low + next_random() % (high - low)) | 1;
			if (a >= high) continue;
			check_around(ldexp((double)a, -j));
		}
	}
}

static void check_sample()
{
	// Every bit pattern: all exponents, denormals, infinities and NaNs.
	for (int i = 0; i < 300000; ++i) check(from_bits(next_random()));
	// Every decimal exponent, with 1 to 17 random digits.
	for (int k = -325; k <= 309; ++k)
		for (int i = 0; i < 300; ++i) {
			int digits = 1 + i % 17;
			unsigned long long m = next_random() % 100000000000000000ull;
			for (int d = digits; d < 17; ++d) m /= 10;
			check(m * pow(10.0, k - digits + 1));
		}
	// Powers of ten and of two, with their neighbours.
	for (int k = -324; k <= 308; ++k) check_around(pow(10.0, k));
	for (int e = -1074; e <= 1023; ++e) check_around(ldexp(1.0, e));
	// Integers and halves near 2^53 and between 10^15 and 10^17.
	for (int i = -3000; i <= 3000; ++i) {
		check(9007199254740992.0 + i);
		check(4503599627370496.0 + i + 0.5);
	}
	for (int i = 0; i < 100000; ++i) {
		double d = 1e15 + (double)(next_random() % 99000000000000000ull);
		check(d);
		check(nextafter(d, 0));
		check(d / 8);
	}
	check_ties();
	// Short decimals and their neighbours.
	for (int i = 0; i < 100000; ++i) check_around((double)(next_random() % 2000000) / 1000);
}

static const double edges[] = {
	0.0, -0.0, 1.0, -1.0, 0.1, 1.0 / 3, 2.0 / 3, 1e20, 0.5, 1.5, 123.456,
	0.0001, 0.00001, 0.000123456789, 9.999999999999999e-05, 1e15, 1e16, 1e17,
	9999999999999998.0, 9999999999999999.0, 12345678901234567.0, 9007199254740993.0, 4503599627370497.5,
	5.9604644775390625e-08, 0.3, 2.5, 1e-12, 1.8189894035458565e-12, 1e100, 1.7976931348623157e308,
	2.2250738585072014e-308, 4.9406564584124654e-324, 2.2250738585072009e-308, 1e-310, 123456789012345.6,
	0.1 + 0.2, 1e21, 1e-5 * 3, 100, 4294967295.0, -2147483648.0, 65536.25,
};

extern "C" void Main()
{
	for (double d : edges) print << __format_number(d) << string("\r\n");
	print << __format_number(INFINITY) << string(" ") << __format_number(-INFINITY) << string(" ")
	      << __format_number(NAN) << string("\r\n");
	check_sample();
	char line[80];
	__mingw_snprintf(line, sizeof line, "%d values, %d differ from the library\r\n", checked, differing);
	print << string(line);
}

struct initialization { initialization(); };
initialization::initialization()
{
}
struct finalization { ~finalization(); };
finalization::~finalization()
{ kln::unloadlibs(); }

struct __init_and_final
{
	NumberText::initialization __init_NumberText;
	NumberText::finalization __final_NumberText;
} *__init_and_final_ptr;

extern "C" void __init_all() { __init_and_final_ptr = new __init_and_final; }
extern "C" void __final_all() { delete __init_and_final_ptr; }
}
}
