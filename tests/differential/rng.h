// A small seeded random source whose sequence is the same on every host and
// standard library, so that a seed names one program everywhere.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x2545F4914F6CDD1Dull + 0x632BE59BD9B4E019ull) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 .. n-1; 0 when n < 2
    int below(int n) { return n < 2 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <class T>
    T& pick(std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }

    // index into weights, chosen in proportion to them
    int weighted(const std::vector<int>& weights)
    {
        int total = 0;
        for (int w : weights) total += w;
        int x = below(total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (x < weights[i]) return static_cast<int>(i);
            x -= weights[i];
        }
        return 0;
    }

private:
    std::uint64_t state_;
};

}  // namespace kgen
