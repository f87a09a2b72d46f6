// Claim options on a discard and the kongs a hand or its melds allow.
#include "rules/HandChecker.h"

HandChecker::~HandChecker() = default;

namespace {

bool IsSortedHand(const TileCode* h, int n) {
    for (int i = 1; i < n; ++i)
        if (h[i] < h[i - 1]) return false;
    return true;
}

}  // namespace

bool HandChecker::FindChi(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 2 || h == nullptr || !IsNumberTile(d)) return false;
    // In a sorted hand only tiles two below to one above the discard can be the lower hand
    // tile of a run (the upper one comes later), so the scan may start and stop there.
    int from = 0, to = n - 1;
    if (IsSortedHand(h, n)) {
        const int kd = KindOf(d);
        while (from < to && KindOf(h[from]) < kd - 2) ++from;
        int last = from;
        while (last < to && KindOf(h[last]) <= kd + 1) ++last;
        to = last;
    }
    bool found = false;
    TileCode lastLower = 0;
    for (int i = from; i < to; ++i) {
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
    for (int i = 0; i < n - 1; ++i) {
        if (IsSameKind(d, h[i]) && IsSameKind(d, h[i + 1])) {
            if (out) *out = MeldRecord(MELD_PENG, h[i], d, h[i + 1]);
            return true;
        }
    }
    return false;
}

bool HandChecker::FindMingGang(TileCode d, const TileCode* h, int n, MeldRecord* out) const {
    if (n < 3 || h == nullptr) return false;
    for (int i = 0; i < n - 2; ++i) {
        if (IsQuad(d, h[i], h[i + 1], h[i + 2])) {
            if (out) *out = MeldRecord(MELD_MINGGANG, h[i], d, h[i + 1], h[i + 2]);
            return true;
        }
    }
    return false;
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
