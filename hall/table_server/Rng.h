// The table's random source: the same seed gives the same shuffles and dice on every build
// (the standard library's distributions are not fixed across implementations).
#pragma once

#include <cstdint>

namespace table {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state_(seed) {}

    uint64_t Next() {  // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n), n > 0, without modulo bias.
    uint32_t Below(uint32_t n) {
        const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        uint64_t v;
        do v = Next();
        while (v >= limit);
        return static_cast<uint32_t>(v % n);
    }
    int Die() { return 1 + static_cast<int>(Below(6)); }

private:
    uint64_t state_;
};

}  // namespace table
