// Complete-hand test and decomposition. The search tries first sets in the same order as a
// plain backtracking over the sorted tiles (triplets by ascending kind, then runs by ascending
// lowest kind), always taking the lowest remaining copies of a kind, but it only descends into
// a remainder that the exact count test accepts, so it never backtracks.
#include <algorithm>

#include "rules/HandChecker.h"
#include "rules/KindCounts.h"

namespace {

class Splitter {
public:
    bool Init(int n, const TileCode* tiles) {
        if (!counts_.Fill(tiles, n)) return false;
        std::copy(tiles, tiles + n, sorted_);
        if (!std::is_sorted(sorted_, sorted_ + n)) std::sort(sorted_, sorted_ + n);
        kindCount_ = 0;
        for (int i = 0; i < n; ++i) {
            const int k = SlotOf(sorted_[i]);
            if (kindCount_ == 0 || kinds_[kindCount_ - 1] != k) {
                kinds_[kindCount_++] = static_cast<uint8_t>(k);
                first_[k] = static_cast<uint8_t>(i);
                taken_[k] = 0;
            }
        }
        return true;
    }

    bool IsComplete() const { return counts_.IsComplete(); }

    // Only called on a complete remainder of n tiles. Taking a set out of a complete hand
    // leaves every other suit as it was and every count's remainder mod 3 as it was, so the
    // rest is complete exactly when the suit the set came from still is: an honour triplet
    // always leaves it so.
    bool Split(int n, TileCode* out) {
        while (n > 2) {
            if (!TakeFirstSet(out)) return false;
            out += 3;
            n -= 3;
        }
        for (int i = 0; i < kindCount_; ++i) {
            const int k = kinds_[i];
            if (counts_.n[k] == 2) {
                out[0] = Take(k);
                out[1] = Take(k);
                return true;
            }
        }
        return false;
    }

private:
    TileCode Take(int k) {
        counts_.Add(k, -1);
        return sorted_[first_[k] + taken_[k]++];
    }

    bool TakeFirstSet(TileCode* out) {
        const uint8_t* c = counts_.n;
        for (int i = 0; i < kindCount_; ++i) {
            const int k = kinds_[i];
            if (c[k] < 3) continue;
            counts_.Add(k, -3);
            const bool ok = k >= SLOT_HONORS || counts_.IsSuitComplete(kSuitWeights.suit[k]);
            counts_.Add(k, 3);
            if (ok) {
                out[0] = Take(k);
                out[1] = Take(k);
                out[2] = Take(k);
                return true;
            }
        }
        for (int i = 0; i < kindCount_; ++i) {
            const int k = kinds_[i];
            if (k >= SLOT_HONORS) break;  // honours and flowers start no run
            if (c[k] == 0 || c[k + 1] == 0 || c[k + 2] == 0) continue;
            counts_.Add(k, -1), counts_.Add(k + 1, -1), counts_.Add(k + 2, -1);
            const bool ok = counts_.IsSuitComplete(kSuitWeights.suit[k]);
            counts_.Add(k, 1), counts_.Add(k + 1, 1), counts_.Add(k + 2, 1);
            if (ok) {
                out[0] = Take(k);
                out[1] = Take(k + 1);
                out[2] = Take(k + 2);
                return true;
            }
        }
        return false;
    }

    KindCounts counts_;
    TileCode sorted_[MAX_HAND_TILES];
    uint8_t kinds_[MAX_HAND_TILES];
    int kindCount_ = 0;
    uint8_t first_[SLOT_COUNT];
    uint8_t taken_[SLOT_COUNT];
};

}  // namespace

bool HandChecker::CanWin(int n, const TileCode* tiles) const {
    KindCounts counts;
    if (n < 2 || !counts.Fill(tiles, n)) return false;
    return counts.IsComplete() || counts.IsThirteenOrphans(n);
}

bool HandChecker::Decompose(int n, const TileCode* tiles, TileCode* out) const {
    if (n < 2 || out == nullptr) return false;
    Splitter s;
    if (!s.Init(n, tiles) || !s.IsComplete()) return false;
    return s.Split(n, out);
}

bool CopyExcept3(int m, const TileCode* source, int i, int j, int k, TileCode* out) {
    const int n = m + 3;
    if (m < 0 || source == nullptr || out == nullptr) return false;
    if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n || i == j || i == k || j == k) return false;
    int w = 0;
    for (int p = 0; p < n; ++p)
        if (p != i && p != j && p != k) out[w++] = source[p];
    return true;
}
