// Run-time benchmarks: each measures a Kiln run-time operation against the
// standard-library equivalent in the same run and prints the ratio
// (Kiln time / reference time). Both sides of a ratio do the same work and
// are timed the same way: the best of `rounds` runs of a workload of tens
// of milliseconds, so that a clock tick or a page fault does not decide.
// The Kiln side's statements are the ones kln writes for the Kiln source in
// run-bench, which defines them as the KILN_* macros.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

namespace kln {
namespace Bench {
typedef std::chrono::steady_clock clock;

volatile int sink = 0;
const int rounds = 5;

// Seconds taken by one run of `work`.
template<class F> double seconds(F& work)
{
    clock::time_point start = clock::now();
    work();
    return std::chrono::duration<double>(clock::now() - start).count();
}

// Times `kiln` against `reference`, each the best of `rounds` runs, the two
// taking turns so that both see the same state of the machine; prints the
// times and their ratio.
template<class K, class R> void compare(const char* name, K kiln, R reference)
{
    double best_kiln = 1e30, best_reference = 1e30;
    for (int r = 0; r < rounds; ++r) {
        double k = seconds(kiln), c = seconds(reference);
        if (k < best_kiln) best_kiln = k;
        if (c < best_reference) best_reference = c;
    }
    print << string(name) << string(": ") << best_kiln * 1000 << string(" ms against ")
          << best_reference * 1000 << string(" ms, ratio ") << best_kiln / best_reference << string("\r\n");
}

// Each string workload builds `texts` texts of `appends` one-byte appends,
// each from the empty text, so that growth from small blocks to large ones
// is part of every run.
const int appends = 200000;
const int texts = 25;

template<class Build> void build_texts(Build build_one)
{
    for (int t = 0; t < texts; ++t) sink = build_one();
}

static void literal_appends()
{
    for (int t = 0; t < texts; ++t) {
        std::string s;
        for (int i = 0; i < appends; ++i) s += "x";
        sink = (int)s.size();
    }
}

// The Kiln workload that builds the texts by `statement` (one of the
// KILN_* statements, on the text s and the one-byte text x).
#define KILN_TEXTS(statement)                             \
    [] {                                                  \
        build_texts([] {                                  \
            string s, x = string("x");                    \
            for (int i = 0; i < appends; ++i) statement   \
            return s.length();                            \
        });                                               \
    }

static void string_building()
{
    compare("string s += \"x\" (25 x 200000 times)", KILN_TEXTS(KILN_APPEND_LITERAL), literal_appends);
    compare("string s = s + \"x\" (25 x 200000 times)", KILN_TEXTS(KILN_CONCAT_LITERAL), literal_appends);
    // The right operand a variable: no text is made per append.
    compare("string s = s + x, x a variable (25 x 200000 times)", KILN_TEXTS(KILN_CONCAT_VARIABLE), [] {
        build_texts([] {
            std::string s, x = "x";
            for (int i = 0; i < appends; ++i) s += x;
            return (int)s.size();
        });
    });
}

class Small : public object {
public:
    Small(bool init = true) : object(false)
    {
        if (init) {
            __refcnt++;
            Initialize();
            __refcnt--;
        }
    }
    virtual bool __isbase(const type_info& ti) { return (typeid(Small) == ti) || object::__isbase(ti); }
    virtual kln::string ClassName() { return "Bench.Small"; }
    int value;
};

struct Plain {
    virtual ~Plain() {}
    int value = 0;
};

const int objects = 1000000;

static void object_churn()
{
    compare(
        "ref<> object churn (1000000 objects)",
        [] {
            for (int i = 0; i < objects; ++i) {
                kln::ref<class Small> p = kln::ref<class Small>(new (class Small));
                kln::ref<class Small> q = p;
                sink = q->value;
            }
        },
        [] {
            for (int i = 0; i < objects; ++i) {
                std::shared_ptr<Plain> p = std::make_shared<Plain>();
                std::shared_ptr<Plain> q = p;
                sink = q->value;
            }
        });
}

// The reference for a variant: the standard library's sum type of a number
// and a text, with the operators that the loop below uses: "+" by the
// left-kind rule (a text on the left concatenates, a number adds), "*" and
// "-" on numbers.
typedef std::variant<double, std::string> value;

static double number_of(const value& v) { return v.index() == 0 ? std::get<0>(v) : strtod(std::get<1>(v).c_str(), 0); }

static value plus(const value& a, const value& b)
{
    if (a.index() == 0) return value(std::get<0>(a) + number_of(b));
    if (b.index() == 1) return value(std::get<1>(a) + std::get<1>(b));
    return value(std::get<1>(a) + std::to_string(std::get<0>(b)));
}

static value plus(const value& a, double b)
{
    if (a.index() == 0) return value(std::get<0>(a) + b);
    return value(strtod((std::get<1>(a) + std::to_string(b)).c_str(), 0));
}

static value minus(const value& a, double b) { return value(number_of(a) - b); }

static value times(const value& a, double b) { return value(number_of(a) * b); }

// A mix of what variables without a declared type do: numbers added and
// multiplied, and a short text built by concatenation (restarted at 16
// bytes, as a label or a line is).
const int steps = 2000000;
const int text_limit = 16;

static void variant_mix()
{
    compare(
        "variant numbers and texts (2000000 steps)",
        [] {
            variant number = (kln::conv((variant*)0, 0)), label = (kln::conv((variant*)0, string(""))),
                    piece = (kln::conv((variant*)0, string("x")));
            for (int i = 0; i < steps; ++i) {
                KILN_NUMBER_STEP
                KILN_LABEL_STEP
                if (kln::conv((string*)0, label).length() >= text_limit)
                    label = (kln::conv((variant*)0, string("")));
            }
            sink = (int)(double)number + kln::conv((string*)0, label).length();
        },
        [] {
            value number = 0.0, label = std::string(), piece = std::string("x");
            for (int i = 0; i < steps; ++i) {
                number = minus(plus(times(number, 0.5), i), 1);
                label = plus(label, piece);
                if (std::get<1>(label).size() >= text_limit) label = std::string();
            }
            sink = (int)std::get<0>(number) + (int)std::get<1>(label).size();
        });
}

extern "C" void Main()
{
    string_building();
    object_churn();
    variant_mix();
}

struct initialization {
    initialization();
};
initialization::initialization()
// DLL loader
{
}
struct finalization {
    ~finalization();
};
finalization::~finalization()
/* DLL unloader */ { kln::unloadlibs(); }

struct __init_and_final {
    Bench::initialization __init_Bench;
    Bench::finalization __final_Bench;
} * __init_and_final_ptr;

extern "C" void __init_all() { __init_and_final_ptr = new __init_and_final; }
extern "C" void __final_all() { delete __init_and_final_ptr; }
}  // namespace Bench
}  // namespace kln
