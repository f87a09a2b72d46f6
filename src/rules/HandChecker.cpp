// Claim options on a discard and the kongs a hand or its melds allow.
#include "rules/HandChecker.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

HandChecker::~HandChecker() = default;

namespace {

constexpr int kMaskTiles = 16;

// The hand loops below take four tiles a step where SSE2 is there (it always is on x86-64):
// the claim checks run on every discard. The scalar loops finish the last one to three.
#ifdef __SSE2__
__m128i Load4(const TileCode* h) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(h)); }
uint32_t Mask4(__m128i allOrNone) { return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(allOrNone))); }
#endif

// Bit i set when h[i] is of the same kind as tile; n at most kMaskTiles.
inline uint32_t KindMask(const TileCode* h, int n, TileCode tile) {
    uint32_t m = 0;
    int i = 0;
#ifdef __SSE2__
    const __m128i kind = _mm_set1_epi32(tile & ~3), kindBits = _mm_set1_epi32(~3);
    for (; i + 4 <= n; i += 4) m |= Mask4(_mm_cmpeq_epi32(_mm_and_si128(Load4(h + i), kindBits), kind)) << i;
#endif
    for (; i < n; ++i) m |= static_cast<uint32_t>(IsSameKind(h[i], tile)) << i;
    return m;
}

// masks[j] = KindMask for the kind firstKind + j, j = 0..4, in one pass.
void KindMasks5(const TileCode* h, int n, int firstKind, uint32_t* masks) {
    for (int j = 0; j < 5; ++j) masks[j] = 0;
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4) {
        const __m128i kinds = _mm_srai_epi32(Load4(h + i), 2);
#pragma GCC unroll 5  // keeps the five masks in registers
        for (int j = 0; j < 5; ++j) masks[j] |= Mask4(_mm_cmpeq_epi32(kinds, _mm_set1_epi32(firstKind + j))) << i;
    }
#endif
    for (; i < n; ++i) {
        const unsigned j = static_cast<unsigned>(KindOf(h[i]) - firstKind);
        if (j < 5) masks[j] |= 1u << i;
    }
}

bool IsSortedHand(const TileCode* h, int n) {
    int i = 1;
#ifdef __SSE2__
    __m128i descending = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) descending = _mm_or_si128(descending, _mm_cmpgt_epi32(Load4(h + i - 1), Load4(h + i)));
    if (Mask4(descending) != 0) return false;
#endif
    for (; i < n; ++i)
        if (h[i] < h[i - 1]) return false;
    return true;
}

int LowestBit(uint32_t m) { return __builtin_ctz(m); }
int HighestBit(uint32_t m) { return 31 - __builtin_clz(m); }

}  // namespace

// In a sorted hand each kind sits in one block of positions. The lower hand tile of a run is
// two below, one below or one above the discard, and the tile that completes it the first
// copy of the kind that follows. A lower tile pairs with it only within four positions, so
// the first usable copy is the first one at most four before.
static bool FindChiSorted(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) {
    uint32_t masks[5];  // kinds from two below the discard to two above
    KindMasks5(h, n, KindOf(d) - 2, masks);
    // Lower kind (two below, one below, one above the discard) and the kind completing it.
    static constexpr int kLower[3] = {0, 1, 3}, kUpper[3] = {1, 3, 4};
    bool found = false;
    for (int o = 0; o < 3; ++o) {
        const uint32_t lower = masks[kLower[o]], upper = masks[kUpper[o]];
        if (lower == 0 || upper == 0) continue;
        const int p = LowestBit(upper);
        const int first = LowestBit(lower);
        const int i = first > p - 4 ? first : p - 4;
        if (i > HighestBit(lower) || i >= n - 1) continue;
        // All copies of a kind share its suit, so one check stands for the whole block.
        if (!IsSameSuit(h[i], d) || !HandChecker::IsRun(d, h[i], h[p])) continue;
        if (out == nullptr) return true;
        out->emplace_back(MELD_CHI, h[i], d, h[p]);
        found = true;
    }
    return found;
}

bool HandChecker::FindChi(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 2 || h == nullptr || !IsNumberTile(d)) return false;
    if (n <= kMaskTiles && IsSortedHand(h, n)) return FindChiSorted(d, h, n, out);
    bool found = false;
    TileCode lastLower = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (!IsSameSuit(h[i], d)) continue;
        if (found && IsSameKind(h[i], lastLower)) continue;  // another copy gives no new option
        int j = i + 1;
        const int end = i + 4 < n - 1 ? i + 4 : n - 1;
        while (j <= end && !IsRun(d, h[i], h[j])) ++j;
        if (j > end) continue;
        if (out == nullptr) return true;
        out->push_back(MeldRecord(MELD_CHI, h[i], d, h[j]));
        lastLower = h[i];
        found = true;
    }
    return found;
}

bool HandChecker::FindPeng(TileCode d, const TileCode* h, int n, MeldRecord* out) const {
    if (n < 2 || h == nullptr) return false;
    int i = -1;
    if (n <= kMaskTiles) {
        const uint32_t m = KindMask(h, n, d);
        const uint32_t pairs = m & (m >> 1);
        if (pairs != 0) i = LowestBit(pairs);
    } else {
        for (int k = 0; k < n - 1 && i < 0; ++k)
            if (IsSameKind(d, h[k]) && IsSameKind(d, h[k + 1])) i = k;
    }
    if (i < 0) return false;
    if (out) *out = MeldRecord(MELD_PENG, h[i], d, h[i + 1]);
    return true;
}

bool HandChecker::FindMingGang(TileCode d, const TileCode* h, int n, MeldRecord* out) const {
    if (n < 3 || h == nullptr) return false;
    int i = -1;
    if (n <= kMaskTiles) {
        const uint32_t m = KindMask(h, n, d);
        const uint32_t triples = m & (m >> 1) & (m >> 2);
        if (triples != 0) i = LowestBit(triples);
    } else {
        for (int k = 0; k < n - 2 && i < 0; ++k)
            if (IsQuad(d, h[k], h[k + 1], h[k + 2])) i = k;
    }
    if (i < 0) return false;
    if (out) *out = MeldRecord(MELD_MINGGANG, h[i], d, h[i + 1], h[i + 2]);
    return true;
}

bool HandChecker::FindAnGang(const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 4 || h == nullptr) return false;
    bool found = false;
    for (int i = 0; i < n - 3; ++i) {
        if (!IsQuad(h[i], h[i + 1], h[i + 2], h[i + 3])) continue;
        if (out == nullptr) return true;
        out->push_back(MeldRecord(MELD_ANGANG, h[i], h[i + 1], h[i + 2], h[i + 3]));
        found = true;
    }
    return found;
}

bool HandChecker::HasAnGang(TileCode tile, const TileCode* h, int n) const {
    if (h == nullptr) return false;
    for (int i = 0; i < n - 3; ++i)
        if (IsSameKind(tile, h[i]) && IsQuad(h[i], h[i + 1], h[i + 2], h[i + 3])) return true;
    return false;
}

bool HandChecker::FindBuGang(TileCode tile, const MeldRecord* melds, int n, int* index) const {
    if (melds == nullptr) return false;
    for (int i = 0; i < n; ++i) {
        if (melds[i].type == MELD_PENG && IsSameKind(melds[i].tile[0], tile)) {
            if (index) *index = i;
            return true;
        }
    }
    return false;
}
