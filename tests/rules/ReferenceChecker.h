// The complete-hand search and decomposition as plain backtracking over sorted tiles with a
// fresh copy per level: slow, obviously faithful, used to check the fast checker.
#pragma once

#include <vector>

#include "rules/HandChecker.h"

namespace reference {

inline std::vector<TileCode> Without3(const std::vector<TileCode>& t, int i, int j, int k) {
    std::vector<TileCode> r(t.size() - 3);
    CopyExcept3(static_cast<int>(r.size()), t.data(), i, j, k, r.data());
    return r;
}

// Tries each triplet or run and recurses on the rest, so the tiles must be sorted. Each level
// removes three: 14 tiles go through 11, 8 and 5 to a final pair, while 13 end at one tile and
// fail.
inline bool CanWin(const std::vector<TileCode>& t) {
    const int n = static_cast<int>(t.size());
    if (IsThirteenOrphans(t.data(), n)) return true;
    if (n == 2) return IsSameKind(t[0], t[1]);
    if (n - 2 < 1) return false;
    for (int i = 0; i <= n - 3; ++i) {
        const int k0 = KindOf(t[i]);
        for (int j = i + 1; j < n - 1;) {
            if (KindOf(t[j]) - k0 >= 2) break;
            for (int k = j + 1; k < n; ++k) {
                if (KindOf(t[k]) - k0 >= 3) break;
                if (HandChecker::IsRun(t[i], t[j], t[k]) || HandChecker::IsTriplet(t[i], t[j], t[k])) {
                    if (CanWin(Without3(t, i, j, k))) return true;
                    // With i and j fixed, only one kind of third tile fits, and another copy of it
                    // would leave the same rest.
                    break;
                }
            }
            while (j < n - 1 && IsSameKind(t[j + 1], t[j])) ++j;
            ++j;
        }
    }
    return false;
}

// Writes the sets first and the pair last. Triplets are tried before runs, so 111222333m 55p gives
// 111, 222, 333 and 55, not three times 123. On failure o is left as it was.
inline bool Decompose(const std::vector<TileCode>& t, std::vector<TileCode>& o) {
    const int n = static_cast<int>(t.size());
    if (n < 1) return false;
    if (n == 2) {
        if (!IsSameKind(t[0], t[1])) return false;
        o = t;
        return true;
    }
    for (int i = 0; i < n - 2;) {
        if (HandChecker::IsTriplet(t[i], t[i + 1], t[i + 2])) {
            std::vector<TileCode> sub;
            if (Decompose(Without3(t, i, i + 1, i + 2), sub)) {
                o = {t[i], t[i + 1], t[i + 2]};
                o.insert(o.end(), sub.begin(), sub.end());
                return true;
            }
            // Another three copies of this kind would leave the same kinds over, so the whole kind
            // is skipped.
            const int k = KindOf(t[i]);
            while (i < n && KindOf(t[i]) == k) ++i;
        } else {
            ++i;
        }
    }
    for (int i = 0; i <= n - 3; ++i) {
        // In sorted order honours and flowers follow the suits, so no later tile can start a run.
        if (IsHonorOrFlower(t[i])) return false;
        for (int j = i + 1; j < n - 1 && KindOf(t[j]) - KindOf(t[i]) < 2;) {
            for (int k = j + 1; k < n && KindOf(t[k]) - KindOf(t[i]) < 3; ++k) {
                if (!HandChecker::IsRun(t[i], t[j], t[k])) continue;
                std::vector<TileCode> sub;
                if (Decompose(Without3(t, i, j, k), sub)) {
                    o = {t[i], t[j], t[k]};
                    o.insert(o.end(), sub.begin(), sub.end());
                    return true;
                }
                break;
            }
            while (j < n - 1 && IsSameKind(t[j + 1], t[j])) ++j;
            ++j;
        }
    }
    return false;
}

}  // namespace reference

namespace reference {

// Chi options scanning every position of the hand.
inline std::vector<MeldRecord> FindChi(TileCode d, const std::vector<TileCode>& h) {
    std::vector<MeldRecord> out;
    const int n = static_cast<int>(h.size());
    if (n < 2) return out;
    for (int i = 0; i < n - 1; ++i) {
        if (!IsSameSuit(h[i], d)) continue;
        // One option per lower tile: a second copy of it would only repeat the last entry.
        if (!out.empty() && IsSameKind(h[i], out.back().tile[0])) continue;
        // Four steps are enough: in 45556 with a claimed 5 the last 4 has three 5s before its 6.
        for (int j = i + 1; j <= i + 4 && j < n; ++j) {
            if (HandChecker::IsRun(d, h[i], h[j])) {
                // The claimed tile goes in the middle whatever its rank: 1 and 2 with a claimed 3
                // give 1, 3, 2.
                out.push_back(MeldRecord(MELD_CHI, h[i], d, h[j]));
                break;
            }
        }
    }
    return out;
}

// Pung and kong on a discard: the first two or three neighbours of its kind.
inline bool FindPeng(TileCode d, const std::vector<TileCode>& h, MeldRecord* out) {
    // Adding to k instead of subtracting from size() keeps an empty hand from wrapping around.
    for (size_t k = 0; k + 1 < h.size(); ++k) {
        if (IsSameKind(d, h[k]) && IsSameKind(d, h[k + 1])) {
            *out = MeldRecord(MELD_PENG, h[k], d, h[k + 1]);
            return true;
        }
    }
    return false;
}

// Expects a sorted hand, where equal kinds are neighbours; out is written only on success.
inline bool FindMingGang(TileCode d, const std::vector<TileCode>& h, MeldRecord* out) {
    for (size_t k = 0; k + 2 < h.size(); ++k) {
        if (IsSameKind(d, h[k]) && IsSameKind(d, h[k + 1]) && IsSameKind(d, h[k + 2])) {
            *out = MeldRecord(MELD_MINGGANG, h[k], d, h[k + 1], h[k + 2]);
            return true;
        }
    }
    return false;
}

}  // namespace reference
