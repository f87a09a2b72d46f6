// Fan analysis: CountFans looks at the tiles and melds alone, CheckHu adds the situation
// (who won on what, when, which winds and flowers).
#include <algorithm>
#include <cstring>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"

namespace {

constexpr int kHonorSuitBit = 1 << 3;

// Suits 0 to 2 get a bit each and the rest share the fourth, so a hand with both winds and dragons
// still shows one honour bit.
int SuitBit(TileCode t) { return SuitOf(t) < 3 ? 1 << SuitOf(t) : kHonorSuitBit; }

// Each turn clears the lowest set bit: 1001 becomes 1000, then 0, giving 2.
int BitCount(int bits) {
    int n = 0;
    for (; bits != 0; bits &= bits - 1) ++n;
    return n;
}

// Terminal and honour tests of a pung, kong or pair of tile t.
void NoteTerminals(FanResult& r, TileCode t) {
    if (!IsTerminal(t)) r[53] = 0;
    if (!IsHonorOrTerminal(t)) r[54] = 0;
}

// The tally is 3 for a pung or kong and 2 for the pair. CountFans sums these tallies to tell big
// honour hands from small ones.
void NoteHonorSet(MeldCounts& m, TileCode t, int tally) {
    if (IsWind(t)) m.winds[RankOf(t)] = tally;
    if (IsDragon(t)) m.dragons[RankOf(t)] = tally;
}

bool IsValidInput(const HandInput& in) {
    if (in.handCount < 0 || in.handCount > MAX_HAND_TILES || in.meldCount < 0 || in.meldCount > MAX_MELDS ||
        in.flowerCount < 0 || in.flowerCount > MAX_FLOWERS)
        return false;
    // Only the first tile of a meld is checked, because CountFans reads no other.
    for (int i = 0; i < in.meldCount; ++i)
        if (!IsValidTile(in.melds[i].tile[0])) return false;
    for (int i = 0; i < in.flowerCount; ++i)
        if (!IsValidTile(in.flowers[i]) || !IsFlower(in.flowers[i])) return false;
    return true;
}

// Sets of the split hand; returns the suits they show.
int CountSplit(const TileCode* o, int n, FanResult& r, MeldCounts& m, TileCode claimed, int flowerCount) {
    const int claimedKind = KindOf(claimed);
    // A pung of the claimed kind is held back from the concealed count until a later run shows
    // that kind too. With 3-3-3 then 1-2-3 and a claimed 3, the run takes the claimed tile and the
    // pung counts as concealed.
    bool pending = false;
    int suits = 0;
    for (int s = 0; s + 2 < n; s += 3) {
        const TileCode a = o[s], b = o[s + 1], c = o[s + 2];
        suits |= SuitBit(a);
        if (IsSameKind(a, b)) {
            ++m.pungs;
            if (KindOf(a) == claimedKind)
                pending = true;  // completed by the claimed tile: not concealed
            else
                ++m.concealedPungs;
            NoteTerminals(r, a);
            NoteHonorSet(m, a, 3);
        } else {
            if (pending && (KindOf(a) == claimedKind || KindOf(b) == claimedKind || KindOf(c) == claimedKind)) {
                pending = false;  // the claimed tile went into this run instead
                ++m.concealedPungs;
            }
            r[53] = r[54] = r[20] = 0;
        }
    }
    // The split is sets of three followed by the pair: for n = 14 the loop stops after s = 9 and
    // the pair is at 12 and 13.
    const TileCode pair = o[n - 2];
    suits |= SuitBit(pair);
    // m.pungs already includes the laid-out melds, so CountFans must go through those before it
    // calls this.
    if (m.pungs == 0) r[21] = flowerCount > 0 ? 0 : 1;
    NoteHonorSet(m, pair, 2);
    NoteTerminals(r, pair);
    return suits;
}

// Without a value table every item is worth 0, which switches off the items CheckHu keeps only
// when they have a value.
int Value(const int* values, int item) { return values ? values[item] : 0; }

bool FillInput(const TEVORule& rule, int seat, TileCode extra, HandInput& in) {
    const std::vector<MeldRecord>& melds = rule.GetMelds(seat);
    const std::vector<TileCode>& flowers = rule.GetFlowers(seat);
    // The sizes are checked first because the copies below go into fixed arrays.
    if (melds.size() > MAX_MELDS || flowers.size() > MAX_FLOWERS) return false;
    in.handCount = rule.CopyHand(seat, in.hand, MAX_HAND_TILES, extra);
    if (in.handCount < 0) return false;
    in.meldCount = static_cast<int>(melds.size());
    std::copy(melds.begin(), melds.end(), in.melds);
    in.flowerCount = static_cast<int>(flowers.size());
    std::copy(flowers.begin(), flowers.end(), in.flowers);
    return true;
}

}  // namespace

// Adds to what r and m already hold, so both must come in zeroed; CheckHu clears r first.
bool HandChecker::CountFans(const HandInput& in, FanResult& r, MeldCounts& m, TileCode claimed) const {
    if (!IsValidInput(in)) {
        r.Clear();
        return false;
    }
    // These items start as true and are struck off by the first set that contradicts them.
    r[53] = r[54] = r[20] = r[5] = 1;
    if (IsThirteenOrphans(in.hand, in.handCount)) {
        r[53] = r[54] = r[20] = r[5] = r[6] = 0;
        r[52] = 1;
    }
    for (int i = 0; i < in.flowerCount; ++i) {
        const TileCode f = in.flowers[i];
        int* set = SuitOf(f) == SUIT_FLOWER_A ? m.flowerA : m.flowerB;
        // The rank picks the slot, so a full set needs four different flowers; a repeated one
        // marks the same slot again.
        set[RankOf(f)] = 1;
    }
    if ((m.flowerA[0] && m.flowerA[1] && m.flowerA[2] && m.flowerA[3]) ||
        (m.flowerB[0] && m.flowerB[1] && m.flowerB[2] && m.flowerB[3]))
        r[28] = 1;

    int suits = 0;
    for (int i = 0; i < in.meldCount; ++i) {
        const MeldRecord& meld = in.melds[i];
        const TileCode t = meld.tile[0];
        suits |= SuitBit(t);
        // A concealed kong is the one meld that leaves item 5 standing.
        if (meld.type != MELD_ANGANG) r[5] = 0;
        if (meld.type == MELD_CHI) {
            r[53] = r[54] = r[20] = 0;
            continue;
        }
        ++m.pungs;
        if (meld.type == MELD_ANGANG) ++m.concealedPungs;
        if (meld.IsKong()) ++m.kongs;
        NoteTerminals(r, t);
        NoteHonorSet(m, t, 3);
    }

    TileCode split[MAX_HAND_TILES];
    if (Decompose(in.handCount, in.hand, split)) {
        suits |= CountSplit(split, in.handCount, r, m, claimed, in.flowerCount);
    } else if (!r[52]) {
        r.Clear();
        return false;
    }

    // The honour bit is included in suitCount. One suit with honours is 2 bits and gives item 19,
    // one suit alone gives 18, and honours alone give 17.
    const bool honors = (suits & kHonorSuitBit) != 0;
    const int suitCount = BitCount(suits);
    if (suitCount == 1 && honors) {
        r[17] = 1;
        r[53] = r[54] = 0;
    } else if (suitCount == 1) {
        r[18] = 1;
    } else if (suitCount == 2 && honors) {
        r[19] = 1;
    }

    r[34] = in.flowerCount;
    int windSum = 0, dragonSum = 0;
    for (int& w : m.winds) {
        r[35] += w == 3;
        windSum += w;
    }
    for (int d : m.dragons) dragonSum += d;
    // With at most 3 per wind, 12 means four pungs and 11 means three pungs and the pair. For
    // dragons the same sums are 9 and 8.
    if (windSum == 12) r[10] = 1;
    if (windSum == 11) r[11] = 1;
    if (dragonSum == 9) r[12] = 1;
    if (dragonSum == 8) r[13] = 1;
    // From here on the tallies are flags, 1 for a pung or kong, and the pair's 2 drops to 0. This
    // must follow the sums above; CheckHu relies on the flags.
    for (int& w : m.winds) w = w == 3 ? 1 : 0;
    for (int& d : m.dragons) d = d == 3 ? 1 : 0;

    if (m.concealedPungs == 4) r[15] = 1;
    if (m.pungs == 4) r[20] = 1;
    // The closing steps let a stronger item replace a weaker one, so their order matters: item 20
    // is set from the pung count first, then removed for items 72, 15 or 17.
    if (r[53]) r[54] = 0;
    if (m.kongs == 4) {
        r[72] = 1;
        r[20] = 0;
    }
    if (r[15] || r[17]) r[20] = 0;
    return true;
}

bool HandChecker::CheckHu(const TEVORule& rule, const int* values, FanResult& r, int seat, TileCode extra) const {
    r.Clear();
    if (!TEVORule::IsSeat(seat)) return false;
    const int current = rule.GetCurrentSeat();
    const std::vector<int>& losers = rule.GetLoserSeats();

    // Flower wins. Before the win is recorded nobody is listed as paying: the seat that has
    // just laid out a flower is the one that would be robbed of it.
    const int flowers = static_cast<int>(rule.GetFlowers(seat).size());
    int robbed = -1;
    if (!losers.empty())
        robbed = losers.front();
    else if (rule.GetLastFlower() != 0 && current != seat)
        robbed = current;
    // When no seat fits, robbed stays -1, and the IsSeat test keeps it from being used as a seat.
    const bool robbedHoldsOne = TEVORule::IsSeat(robbed) && rule.GetFlowers(robbed).size() == 1;
    // The ways to reach eight flowers: 7 laid out plus 1 in hand, 6 plus 1 in hand plus 1 robbed,
    // 7 plus 1 robbed, or all 8 laid out.
    if (rule.FindFlowerInHand(seat) != 0) {
        if (flowers == 7)
            r[seat == current ? 26 : 27] = 1;
        else if (flowers == 6 && robbedHoldsOne)
            r[27] = 1;
    } else if (flowers == 8) {
        r[26] = 1;
    } else if (flowers == 7 && robbedHoldsOne) {
        r[27] = 1;
    }
    // A flower win does not need a complete hand, so it returns before the tiles are analysed.
    if (flowers == 8 || r[26] || r[27]) return true;

    // Three payers mean a self-drawn win; comparing the seats covers a check made before the
    // payers are recorded.
    const bool selfDrawn = losers.size() == 3 || seat == current;
    TileCode winning;
    if (rule.GetKongTile() != 0) {
        r[29] = 1;
        winning = rule.GetKongTile();
    } else {
        winning = selfDrawn ? rule.GetLastDrawn() : rule.GetLastDiscard();
    }

    HandInput in;
    MeldCounts m;
    // A self-drawn win passes no claimed tile, so its pungs are not held back as completed by
    // another seat.
    if (!FillInput(rule, seat, extra, in) ||
        !CountFans(in, r, m, selfDrawn ? NO_CLAIMED_TILE : winning)) {
        r.Clear();
        return false;
    }

    if (!selfDrawn) {
        if (rule.IsFirstRound()) r[8] = 1;
        if (in.handCount == 2) r[22] = 1;  // the hand as analysed, with the claimed tile
        if (rule.IsWallEnd()) r[25] = 1;
        // On another seat's tile item 15 does not stand, so item 20, which CountFans removed in
        // its favour, comes back.
        if (r[15]) {
            r[20] = 1;
            r[15] = 0;
        }
    } else {
        if (rule.IsFirstRound()) r[seat == rule.GetDealer() ? 7 : 8] = 1;
        if (rule.IsReplacementDraw()) {
            r[rule.IsDoubleReplacement() ? 58 : 23] = 1;
            // A replacement draw cancels the item 29 set above for a kong tile, and it also takes
            // precedence over the end of the wall.
            r[29] = 0;
        } else if (rule.IsWallEnd()) {
            r[24] = 1;
        }
        // Item 6 replaces item 5 only where the value table gives it a value; otherwise item 4 is
        // set and item 5 stays as it was.
        if (Value(values, 6) > 0 && r[5]) {
            r[5] = 0;
            r[6] = 1;
        } else {
            r[4] = 1;
        }
    }

    const int s = rule.GetSeatWind(seat), w = rule.GetRoundWind() & 3;
    // Items 10 and 11 survive only with a value, and then the count of wind pungs is dropped.
    // Otherwise the winds count singly. If round and seat wind are both 2, items 66 and 70 merge
    // into 62.
    if ((Value(values, 10) > 0 && r[10]) || (Value(values, 11) > 0 && r[11])) {
        r[35] = 0;
    } else {
        r[10] = r[11] = 0;
        if (m.winds[w] == 1) r[64 + w] = 1;
        if (m.winds[s] == 1) r[68 + s] = 1;
        for (int v = 0; v < 4; ++v) {
            if (r[64 + v] && r[68 + v]) {
                r[64 + v] = r[68 + v] = 0;
                r[60 + v] = 1;
            }
        }
    }
    if (!((Value(values, 12) > 0 && r[12]) || (Value(values, 13) > 0 && r[13]))) {
        r[12] = r[13] = 0;
        // Without a valued item 12 or 13 the dragon pungs count singly, so two pungs and a dragon
        // pair add 2.
        r[30] += m.dragons[0] + m.dragons[1] + m.dragons[2];
    }
    // Adds 0 to 2: one for the flower of the seat's own number in each of the two sets.
    r[31] += m.flowerA[s] + m.flowerB[s];
    const int ting = rule.GetTing(seat);
    if (ting == 1) r[42] = 1;
    if (ting == 2) r[43] = 1;
    return true;
}

bool HandChecker::CheckHu(const TEVORule& rule, const int* values, int* result, int seat, TileCode extra) const {
    FanResult r;
    const bool ok = CheckHu(rule, values, r, seat, extra);
    // The copy is made on failure too, so the caller's array, which must hold FAN_SLOTS ints, then
    // receives zeros.
    if (result) std::memcpy(result, r.item, sizeof r.item);
    return ok;
}

bool HandChecker::CheckHu(const TEVORule* rule, const int* values, int* result, int seat, TileCode extra) const {
    if (rule == nullptr) {
        if (result) std::memset(result, 0, sizeof(int) * FAN_SLOTS);
        return false;
    }
    return CheckHu(*rule, values, result, seat, extra);
}
