// The text workload of bench/text in hand-written C++: the same work as
// Text.kln, printing the same checksum.
#include <cstdio>
#include <string>

static int spell(int n)
{
    int total = 0;
    for (int i = 1; i <= n; ++i) {
        std::string s = "n" + std::to_string(i);
        std::string t = s.substr(0, 3) + std::string(1, static_cast<char>(65 + i % 26)) + std::string(2, '-') + s;
        total = (total + static_cast<int>(t.size()) * 7 + static_cast<int>(s.size())) % 1000003;
    }
    return total;
}

int main()
{
    std::printf("%d\n", spell(1500000));
    return 0;
}
