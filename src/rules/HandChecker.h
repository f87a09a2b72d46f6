// Claim options, complete-hand test, decomposition and fan analysis of one seat's tiles.
// Keeps no state between calls and allocates nothing on its own.
#pragma once

#include <vector>

#include "rules/FanResult.h"
#include "rules/HandInput.h"
#include "rules/MeldRecord.h"
#include "rules/TileCode.h"

class TEVORule;

class HandChecker {
public:
    virtual ~HandChecker();

    // Fan values of items 1 to 79 at index i - 1, copied in by the table session.
    int score[FAN_ITEMS] = {};

    // The first tile a number tile and, in some order, each tile a number tile followed in
    // its suit by the next: three distinct consecutive kinds, the lower two of number suits.
    static bool IsRun(TileCode a, TileCode b, TileCode c) {
        if (!IsNumberTile(a)) return false;
        const int ka = KindOf(a), kb = KindOf(b), kc = KindOf(c);
        const int lo = ka < kb ? (ka < kc ? ka : kc) : (kb < kc ? kb : kc);
        const int hi = ka > kb ? (ka > kc ? ka : kc) : (kb > kc ? kb : kc);
        return hi - lo == 2 && ka + kb + kc == 3 * lo + 3 && ((lo + 1) >> 4) <= 2;
    }
    static bool IsTriplet(TileCode a, TileCode b, TileCode c) { return IsSameKind(a, b) && IsSameKind(a, c); }
    static bool IsQuad(TileCode a, TileCode b, TileCode c, TileCode d) {
        return IsTriplet(a, b, c) && IsSameKind(a, d);
    }
    static bool IsSetWithTerminal(TileCode a, TileCode b, TileCode c) {
        if (!IsRun(a, b, c) && !IsTriplet(a, b, c)) return false;
        return IsHonorOrTerminal(a) || IsHonorOrTerminal(b) || IsHonorOrTerminal(c);
    }

    // Claim options on a discard (hands in ascending order). Without an output they only answer;
    // list outputs are appended to (a list with room reserved is never reallocated).
    bool FindChi(TileCode discard, const TileCode* hand, int n, std::vector<MeldRecord>* out) const;
    bool FindPeng(TileCode discard, const TileCode* hand, int n, MeldRecord* out) const;
    bool FindMingGang(TileCode discard, const TileCode* hand, int n, MeldRecord* out) const;
    bool FindAnGang(const TileCode* hand, int n, std::vector<MeldRecord>* out) const;
    bool HasAnGang(TileCode tile, const TileCode* hand, int n) const;
    bool FindBuGang(TileCode tile, const MeldRecord* melds, int n, int* index) const;

    bool FindChi(TileCode discard, const std::vector<TileCode>& hand, std::vector<MeldRecord>* out) const {
        return FindChi(discard, hand.data(), static_cast<int>(hand.size()), out);
    }
    bool FindPeng(TileCode discard, const std::vector<TileCode>& hand, MeldRecord* out) const {
        return FindPeng(discard, hand.data(), static_cast<int>(hand.size()), out);
    }
    bool FindMingGang(TileCode discard, const std::vector<TileCode>& hand, MeldRecord* out) const {
        return FindMingGang(discard, hand.data(), static_cast<int>(hand.size()), out);
    }
    bool FindAnGang(const std::vector<TileCode>& hand, std::vector<MeldRecord>* out) const {
        return FindAnGang(hand.data(), static_cast<int>(hand.size()), out);
    }
    bool HasAnGang(TileCode tile, const std::vector<TileCode>& hand) const {
        return HasAnGang(tile, hand.data(), static_cast<int>(hand.size()));
    }
    bool FindBuGang(TileCode tile, const std::vector<MeldRecord>& melds, int* index) const {
        return FindBuGang(tile, melds.data(), static_cast<int>(melds.size()), index);
    }

    // Sets and a pair, or thirteen orphans. At most 14 tiles; invalid codes give false.
    bool CanWin(int n, const TileCode* tiles) const;
    // The split into sets (three entries each, in the order chosen) and the pair last;
    // out needs room for n entries.
    bool Decompose(int n, const TileCode* tiles, TileCode* out) const;

    // Fan analysis of seat's tiles plus extra (0 for none). values[i] is the fan value of
    // item i (values may be null: all 0). On false the result is cleared.
    bool CheckHu(const TEVORule& rule, const int* values, FanResult& result, int seat, TileCode extra) const;
    bool CheckHu(const TEVORule& rule, const int* values, int* result, int seat, TileCode extra) const;
    bool CheckHu(const TEVORule* rule, const int* values, int* result, int seat, TileCode extra) const;
    // The part that depends on the tiles alone; claimed is NO_CLAIMED_TILE for a self-draw.
    // On false the result is cleared.
    bool CountFans(const HandInput& input, FanResult& result, MeldCounts& counts, TileCode claimed) const;
};

// The m + 3 source tiles without those at positions i, j and k, in order, into out (m entries).
bool CopyExcept3(int m, const TileCode* source, int i, int j, int k, TileCode* out);
