/*
 * Measures a hand by cutting its 34 counts into four groups, three suits of nine and the seven
 * honours, that share no sets. GroupSearch lists the useful splits of one group, GroupCache keeps
 * them under a mutex for later calls, and Combine picks one split from each group and scores the
 * sum. Shanten ties these together and also tries thirteen orphans, while KeepValue works straight
 * from the counts without any search.
 */
#include "table_server/HandShape.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace table {

namespace {

// One way a group of kinds (a number suit, or the honours) splits: sets and partial sets
// (pairs and two-tile runs). Only the best ways are kept (none has both fewer sets and fewer
// partials than another).
struct Split {
    int sets, partials;
};

struct GroupOptions {
    std::vector<Split> ways[2];  // [0] without the pair, [1] with one pair set aside
};

// Keeps only splits that no other one matches or beats on both numbers. With {1,1} stored, {1,0}
// is dropped, {0,2} is added beside it, and {2,1} replaces it.
void Keep(std::vector<Split>& ways, Split s) {
    for (const Split& w : ways)
        if (w.sets >= s.sets && w.partials >= s.partials) return;
    ways.erase(std::remove_if(ways.begin(), ways.end(),
                              [&s](const Split& w) { return s.sets >= w.sets && s.partials >= w.partials; }),
               ways.end());
    ways.push_back(s);
}

struct GroupSearch {
    int c[9];
    int n;
    bool runs;
    GroupOptions out;

    bool RunFrom(int i, int span) const { return runs && i + span < n; }

    // Tries the possible uses of the lowest kind left, recursing on the same index so that a kind
    // can serve several times. Each branch puts its tiles back before the next one starts. `pair`
    // is 0 or 1 and selects the list the result goes to.
    void Walk(int i, int sets, int partials, int pair) {
        while (i < n && c[i] == 0) ++i;
        if (i == n) {
            Keep(out.ways[pair], {sets, partials});
            return;
        }
        if (c[i] >= 3) {
            c[i] -= 3;
            Walk(i, sets + 1, partials, pair);
            c[i] += 3;
        }
        if (RunFrom(i, 2) && c[i + 1] > 0 && c[i + 2] > 0) {
            --c[i], --c[i + 1], --c[i + 2];
            Walk(i, sets + 1, partials, pair);
            ++c[i], ++c[i + 1], ++c[i + 2];
        }
        // Two equal tiles can be the hand's pair, if none is set aside yet, or a partial set
        // waiting for a third tile; both are explored.
        if (c[i] >= 2) {
            c[i] -= 2;
            if (!pair) Walk(i, sets, partials, 1);
            Walk(i, sets, partials + 1, pair);
            c[i] += 2;
        }
        for (int span = 1; span <= 2; ++span) {
            if (RunFrom(i, span) && c[i + span] > 0) {
                --c[i], --c[i + span];
                Walk(i, sets, partials + 1, pair);
                ++c[i], ++c[i + span];
            }
        }
        // Leaves one tile of this kind out of everything, which also lets the walk move past tiles
        // that fit nowhere.
        --c[i];
        Walk(i, sets, partials, pair);
        ++c[i];
    }
};

// The splits of a group are computed once per distinct group and kept.
class GroupCache {
public:
    const GroupOptions& Get(const int* counts, int n, bool runs) {
        uint32_t key = runs ? 1u : 2u;
        // The counts are read as base-5 digits, so each must be 0 to 4 for keys to be distinct.
        // The leading 1 or 2 separates suits from honours, and nine digits stay below 3 * 5^9 =
        // 5859375, well within 32 bits.
        for (int i = 0; i < n; ++i) key = key * 5 + static_cast<uint32_t>(counts[i]);
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        GroupSearch s{};
        std::copy(counts, counts + n, s.c);
        s.n = n;
        s.runs = runs;
        s.Walk(0, 0, 0, 0);
        // The returned reference outlives the lock: an unordered_map doesn't move its elements
        // when it grows, and no entry is erased.
        return cache_.emplace(key, std::move(s.out)).first->second;
    }

private:
    std::mutex mutex_;
    std::unordered_map<uint32_t, GroupOptions> cache_;
};

GroupCache& Cache() {
    static GroupCache cache;
    return cache;
}

bool IsOrphanKind(int k) { return k >= 27 || k % 9 == 0 || k % 9 == 8; }

int OrphansShanten(const KindCounts34& c) {
    int kinds = 0;
    bool pair = false;
    for (int k = 0; k < kKinds; ++k) {
        if (!IsOrphanKind(k) || c[k] == 0) continue;
        ++kinds;
        pair = pair || c[k] >= 2;
    }
    return 13 - kinds - (pair ? 1 : 0);
}

struct Combine {
    const GroupOptions* groups[4];
    int needed;
    int best = 99;

    // Picks one split per group, taking the pair from `pairGroup` (-1: no pair). If that group
    // holds no pair its list is empty, and the walk ends there without a score.
    void Walk(int g, int pairGroup, int sets, int partials) {
        if (g == 4) {
            const int s = std::min(sets, needed);
            // A missing set costs 2, a partial set saves 1 but only while a set is still missing,
            // and the pair saves 1. Needing 4, with 3 sets, 1 partial and a pair: 2 - 1 - 1 = 0,
            // ready; 4 sets and a pair give -1.
            const int value = 2 * (needed - s) - std::min(partials, needed - s) - (pairGroup >= 0 ? 1 : 0);
            best = std::min(best, value);
            return;
        }
        for (const Split& w : groups[g]->ways[g == pairGroup ? 1 : 0]) Walk(g + 1, pairGroup, sets + w.sets, partials + w.partials);
    }
};

}  // namespace

int KindIndex(TileCode t) {
    if (!IsValidTile(t)) return -1;
    const int suit = SuitOf(t), rank = RankOf(t);
    // Number ranks count from 1, wind and dragon ranks from 0: rank 5 of suit 1 becomes 9 + 5 - 1
    // = 13.
    if (suit < 3) return suit * 9 + rank - 1;
    if (suit == SUIT_WIND) return 27 + rank;
    if (suit == SUIT_DRAGON) return 31 + rank;
    return -1;
}

KindCounts34 CountKinds(const std::vector<TileCode>& hand) {
    KindCounts34 c{};
    for (TileCode t : hand) {
        const int k = KindIndex(t);
        if (k >= 0) ++c[k];
    }
    return c;
}

int Shanten(const KindCounts34& counts, int melds) {
    Combine c;
    for (int g = 0; g < 3; ++g) c.groups[g] = &Cache().Get(counts.data() + 9 * g, 9, true);
    c.groups[3] = &Cache().Get(counts.data() + 27, 7, false);
    c.needed = std::max(0, 4 - melds);
    for (int pairGroup = -1; pairGroup < 4; ++pairGroup) c.Walk(0, pairGroup, 0, 0);
    int best = c.best;
    // Thirteen orphans needs the whole hand concealed, so it is tried only without melds.
    if (melds == 0) best = std::min(best, OrphansShanten(counts));
    return best;
}

int KeepValue(const KindCounts34& c, int k) {
    if (k < 0) return -100;
    if (k >= 27) return c[k] >= 2 ? 6 * c[k] : 0;  // an honour is worth only as a pair or more
    // A lone middle tile starts at 2, and each further copy adds 4. Tiles one step away add 3 and
    // two steps away 1, so a 5 beside one 4 and one 6 is worth 2 + 3 + 3 = 8; a lone 1 or 9 is
    // worth 1.
    int v = 4 * (c[k] - 1) + 2;
    const int rank = k % 9;
    for (int d = -2; d <= 2; ++d) {
        if (d == 0 || rank + d < 0 || rank + d > 8) continue;
        v += c[k + d] * (d == 1 || d == -1 ? 3 : 1);
    }
    if (rank == 0 || rank == 8) v -= 1;
    return v;
}

}  // namespace table
