#include "rules/KindCounts.h"

namespace {

constexpr int kOrphanSlots[13] = {1, 9, 13, 21, 25, 33, 36, 37, 38, 39, 40, 41, 42};
constexpr int kKeys = 1953125;  // 5^9

// Which rank counts of one suit split into sets alone, and into sets and one pair: built
// once by listing every such pattern (at most four sets, no count above four).
class SuitTable {
public:
    SuitTable() {
        std::memset(sets_, 0, sizeof sets_);
        std::memset(pair_, 0, sizeof pair_);
        int c[12] = {};
        AddSets(c, 0, 0);
    }
    bool Sets(int key) const { return (sets_[key >> 6] >> (key & 63)) & 1; }
    bool SetsAndPair(int key) const { return (pair_[key >> 6] >> (key & 63)) & 1; }

private:
    static int Key(const int* c) {
        int k = 0;
        for (int r = 9; r >= 1; --r) k = k * 5 + c[r];
        return k;
    }
    static void Mark(uint64_t* bits, int key) { bits[key >> 6] |= uint64_t(1) << (key & 63); }

    // Set types 0..8 are the triplets of ranks 1..9, 9..15 the runs from ranks 1..7; taken
    // in non-decreasing type order so each multiset of sets is listed once.
    void AddSets(int* c, int sets, int from) {
        Mark(sets_, Key(c));
        for (int p = 1; p <= 9; ++p) {
            if (c[p] + 2 > 4) continue;
            c[p] += 2;
            Mark(pair_, Key(c));
            c[p] -= 2;
        }
        if (sets == 4) return;
        for (int t = from; t < 16; ++t) {
            if (t < 9) {
                const int r = t + 1;
                if (c[r] + 3 > 4) continue;
                c[r] += 3;
                AddSets(c, sets + 1, t);
                c[r] -= 3;
            } else {
                const int r = t - 8;
                if (c[r] == 4 || c[r + 1] == 4 || c[r + 2] == 4) continue;
                ++c[r], ++c[r + 1], ++c[r + 2];
                AddSets(c, sets + 1, t);
                --c[r], --c[r + 1], --c[r + 2];
            }
        }
    }

    uint64_t sets_[(kKeys + 63) / 64];
    uint64_t pair_[(kKeys + 63) / 64];
};

const SuitTable& Table() {
    static const SuitTable table;
    return table;
}

// Ranks 1..9 of one suit at c[1..9], c[10] and c[11] zero. A decomposition never needs three
// equal runs (they are three triplets), so the runs starting at a rank are its count mod 3.
// Used only for counts the table does not hold (a kind more than four times).
bool SuitSets(const uint8_t* c, int pairRank) {
    int x = c[1] - (pairRank == 1 ? 2 : 0);
    int y = c[2] - (pairRank == 2 ? 2 : 0);
    for (int r = 1; r <= 9; ++r) {
        const int z = c[r + 2] - (r + 2 == pairRank ? 2 : 0);
        const int runs = x % 3;
        if (y < runs || z < runs) return false;
        x = y - runs;
        y = z - runs;
    }
    return true;
}

bool SuitSetsAndPair(const uint8_t* c) {
    for (int p = 1; p <= 9; ++p)
        if (c[p] >= 2 && SuitSets(c, p)) return true;
    return false;
}

}  // namespace

bool KindCounts::IsThirteenOrphans(int count) const {
    if (count != 14) return false;
    int sum = 0;
    for (int k : kOrphanSlots) {
        if (n[k] == 0) return false;
        sum += n[k];
    }
    return sum == 14;
}

bool KindCounts::IsComplete() const {
    int pairs = 0;
    uint64_t honors[2];
    std::memcpy(honors, n + SLOT_HONORS, sizeof honors);  // slots 36..51
    if ((honors[0] | honors[1]) != 0) {
        for (int k = SLOT_HONORS; k < SLOT_END; ++k) {
            const int m = n[k] % 3;
            if (m == 1) return false;
            pairs += m == 2;
        }
    }
    for (int s = 0; s < 3; ++s) {
        const int m = total[s] % 3;
        if (m == 1) return false;
        pairs += m == 2;
    }
    if (pairs != 1) return false;
    for (int s = 0; s < 3; ++s)
        if (total[s] != 0 && !IsSuitComplete(s)) return false;
    return true;
}

bool KindCounts::IsSuitComplete(int s) const {
    const bool pair = total[s] % 3 == 2;
    if (overfull == 0) return pair ? Table().SetsAndPair(key[s]) : Table().Sets(key[s]);
    return pair ? SuitSetsAndPair(n + s * 12) : SuitSets(n + s * 12, 0);
}
