// The dictionary workload of bench/dictionary in hand-written C++: the same
// work as Lookup.kln, printing the same checksum. The keys map to
// positions in a vector of entries, which keeps the insertion order that a
// FOR EACH over a Kiln dictionary walks.
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

static int walk(int n, int rounds)
{
    std::unordered_map<std::string, int> positions;
    std::vector<std::pair<std::string, int> > entries;
    for (int i = 1; i <= n; ++i) {
        std::string key = "k" + std::to_string(i);
        auto found = positions.emplace(key, static_cast<int>(entries.size()));
        if (found.second) entries.emplace_back(key, 0);
        entries[found.first->second].second = i;
    }
    int total = 0;
    for (int r = 1; r <= rounds; ++r)
        for (int i = 1; i <= n; ++i) {
            std::string key = "k" + std::to_string(i);
            total = (total + entries[positions.find(key)->second].second) % 1000003;
        }
    for (const auto& entry : entries)
        total = (total + static_cast<int>(entry.first.size()) * 7 + entry.second) % 1000003;
    return total;
}

int main()
{
    std::printf("%d\n", walk(200000, 10));
    return 0;
}
