#include "rules/KindCounts.h"

namespace {

constexpr int kOrphanKinds[13] = {1, 9, 17, 25, 33, 41, 64, 65, 66, 67, 80, 81, 82};
constexpr int kHonorKinds[15] = {64, 65, 66, 67, 80, 81, 82, 128, 129, 130, 131, 144, 145, 146, 147};

// Ranks 1..9 of one suit at c[1..9], c[10] and c[11] zero. A decomposition never needs three
// equal runs (they are three triplets), so the runs starting at a rank are its count mod 3.
bool SetsOnly(int c0, int c1, const uint8_t* c, int pairRank) {
    int x = c0, y = c1;
    for (int r = 1; r <= 9; ++r) {
        int z = c[r + 2] - (r + 2 == pairRank ? 2 : 0);
        const int runs = x % 3;
        if (y < runs || z < runs) return false;
        x = y - runs;
        y = z - runs;
    }
    return true;
}

bool SuitSets(const uint8_t* c, int pairRank) {
    const int c1 = c[1] - (pairRank == 1 ? 2 : 0);
    const int c2 = c[2] - (pairRank == 2 ? 2 : 0);
    return SetsOnly(c1, c2, c, pairRank);
}

// Sets plus one pair in this suit. Sets keep the rank sum at 0 mod 3, so the pair's rank p
// satisfies 2p = sum (mod 3).
bool SuitSetsAndPair(const uint8_t* c, int rankSum) {
    int p = (2 * rankSum) % 3;
    if (p == 0) p = 3;
    for (; p <= 9; p += 3)
        if (c[p] >= 2 && SuitSets(c, p)) return true;
    return false;
}

}  // namespace

bool KindCounts::IsThirteenOrphans(int count) const {
    if (count != 14) return false;
    int sum = 0;
    for (int k : kOrphanKinds) {
        if (n[k] == 0) return false;
        sum += n[k];
    }
    return sum == 14;
}

bool KindCounts::IsComplete() const {
    int pairs = 0;
    for (int k : kHonorKinds) {
        const int m = n[k] % 3;
        if (m == 1) return false;
        if (m == 2 && ++pairs > 1) return false;
    }
    for (int s = 0; s < 3; ++s) {
        const uint8_t* c = n + s * 16;
        int total = 0, rankSum = 0;
        for (int r = 1; r <= 9; ++r) {
            total += c[r];
            rankSum += r * c[r];
        }
        const int m = total % 3;
        if (m == 1) return false;
        if (m == 2) {
            if (++pairs > 1 || !SuitSetsAndPair(c, rankSum % 3)) return false;
        } else if (total != 0 && !SuitSets(c, 0)) {
            return false;
        }
    }
    return pairs == 1;
}
