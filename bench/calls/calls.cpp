// The object kernel of bench/calls in hand-written C++: the same
// computation as Calls.kln, a base-class std::shared_ptr copied before each
// virtual call, printing the same checksum.
#include <cstdio>
#include <memory>

struct Shape {
    virtual ~Shape() {}
    virtual int area() { return 1; }
};

struct Square : Shape {
    int side = 0;
    int area() override { return side * side; }
};

static std::shared_ptr<Shape> made(int words)
{
    if (words > 100) return std::make_shared<Shape>();
    auto q = std::make_shared<Square>();
    q->side = 3;
    return q;
}

static double checksum(const std::shared_ptr<Shape>& a, int n)
{
    std::shared_ptr<Shape> s;
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        s = a;
        sum = sum + s->area();
    }
    return sum;
}

int main(int argc, char**)
{
    std::printf("%.16g\n", checksum(made(argc), 30000000));
    return 0;
}
