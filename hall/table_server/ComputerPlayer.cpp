/*
 * Picks a move for one seat by comparing shanten, the distance of a hand from being ready, before
 * and after each option. OwnTurn and OnDiscard try options in a fixed order and return the first
 * that qualifies, while OnRob only takes wins. Candidate hands are tried on copies, so the rules
 * state is never changed. The offers decide what is allowed; this code only decides what is
 * worthwhile.
 */
#include "table_server/ComputerPlayer.h"

#include <algorithm>

#include "table_server/HandShape.h"
#include "table_server/Protocol.h"

namespace table {

namespace {

int Melds(const TEVORule& rule) { return static_cast<int>(rule.GetMelds(rule.GetMySeat()).size()); }

// The lowest shanten reachable by one discard from `counts` (3n + 2 tiles), and that kind.
int BestAfterDiscard(KindCounts34 counts, int melds, int* kindOut) {
    // Starts above any real shanten, so the first kind held is always accepted. An empty hand
    // gives back 99 and kind -1.
    int best = 99, bestKeep = 1 << 30, kind = -1;
    for (int k = 0; k < kKinds; ++k) {
        if (counts[k] == 0) continue;
        // Measured while the tile is still counted. It only breaks ties: if two discards both
        // leave shanten 1 and have keep values 2 and 5, the one with 2 goes.
        const int value = KeepValue(counts, k);
        --counts[k];
        const int s = Shanten(counts, melds);
        ++counts[k];
        if (s < best || (s == best && value < bestKeep)) {
            best = s;
            bestKeep = value;
            kind = k;
        }
    }
    if (kindOut) *kindOut = kind;
    return best;
}

TileCode TileOfKind(const std::vector<TileCode>& hand, int kind, TileCode avoid = 0) {
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (KindIndex(*it) == kind && *it != avoid) return *it;
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (KindIndex(*it) == kind) return *it;
    return 0;
}

// Tiles of the hand of `tile`'s kind, at most `n`.
int SameKind(const std::vector<TileCode>& hand, TileCode tile, TileCode* out, int n) {
    int found = 0;
    for (TileCode t : hand)
        if (found < n && IsSameKind(t, tile)) out[found++] = t;
    return found;
}

// Shanten of the hand after melding `used` hand tiles (and the best discard when `discard`).
int AfterMeld(const std::vector<TileCode>& hand, const TileCode* used, int n, int melds, bool discard) {
    std::vector<TileCode> rest = hand;
    for (int i = 0; i < n; ++i) RemoveTile(rest, used[i]);
    const KindCounts34 c = CountKinds(rest);
    return discard ? BestAfterDiscard(c, melds + 1, nullptr) : Shanten(c, melds + 1);
}

}  // namespace

TileCode ComputerPlayer::BestDiscard(const TEVORule& rule) {
    const std::vector<TileCode>& hand = rule.GetHand(rule.GetMySeat());
    int kind = -1;
    BestAfterDiscard(CountKinds(hand), Melds(rule), &kind);
    const TileCode t = TileOfKind(hand, kind);
    if (t != 0) return t;
    // Reached when no tile of the chosen kind was found: the last tile that is not a flower is
    // thrown, and 0 means there is none.
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (!IsFlower(*it)) return *it;
    return 0;
}

Move ComputerPlayer::OwnTurn(const TEVORule& rule, const Offers& offers, const HandChecker& checker) {
    Move m;
    const int seat = rule.GetMySeat();
    const std::vector<TileCode>& hand = rule.GetHand(seat);
    const TileCode flower = rule.FindFlowerInHand(seat);
    if (flower != 0) {
        m.code = CS_BUHUA;
        m.tile[0] = flower;
        return m;
    }
    if (offers.ziMo) {
        m.code = CS_HUPAI;
        return m;
    }
    const int melds = Melds(rule);
    // Shanten after the best discard, the mark a concealed kong must not worsen.
    const int now = BestAfterDiscard(CountKinds(hand), melds, nullptr);
    if (offers.buGang && rule.GetLastDrawn() != 0) {
        m.code = CS_BUGANG;
        m.tile[0] = rule.GetLastDrawn();
        return m;
    }
    if (offers.anGang) {
        std::vector<MeldRecord> kongs;
        checker.FindAnGang(hand, &kongs);
        for (const MeldRecord& k : kongs) {
            // After a ready declaration only a kong of the kind just drawn is considered.
            if (rule.GetTing(seat) != 0 && !IsSameKind(k.tile[0], rule.GetLastDrawn())) continue;
            if (AfterMeld(hand, k.tile, 4, melds, false) > now) continue;
            m.code = CS_ANGANG;
            std::copy(k.tile, k.tile + 4, m.tile);
            return m;
        }
    }
    m.code = CS_DROPTILE;
    if (rule.GetTing(seat) != 0 && rule.GetLastDrawn() != 0) {
        m.tile[0] = rule.GetLastDrawn();
        return m;
    }
    m.tile[0] = BestDiscard(rule);
    // Zero shanten after the discard means the hand is ready, so it is declared once, and only
    // without melds.
    if (now == 0 && melds == 0 && rule.GetTing(seat) == 0) m.declare = 3;
    return m;
}

Move ComputerPlayer::OnDiscard(const TEVORule& rule, const Offers& offers, TileCode tile, const HandChecker& checker) {
    Move m;
    if (offers.hu) {
        m.code = CS_HUPAI;
        return m;
    }
    const int seat = rule.GetMySeat();
    // A declared hand takes wins only; the default code 0 passes.
    if (rule.GetTing(seat) != 0) return m;
    const std::vector<TileCode>& hand = rule.GetHand(seat);
    const int melds = Melds(rule);
    const int now = Shanten(CountKinds(hand), melds);
    TileCode same[3];
    // A kong may leave shanten equal, but a pung or chow must lower it. With now at 2, a kong
    // leaving 2 is taken, while a pung has to reach 1.
    if (offers.mingGang && SameKind(hand, tile, same, 3) == 3 && AfterMeld(hand, same, 3, melds, false) <= now) {
        m.code = CS_MINGGANG;
        std::copy(same, same + 3, m.tile);
        return m;
    }
    if (offers.peng && SameKind(hand, tile, same, 2) == 2 && AfterMeld(hand, same, 2, melds, true) < now) {
        m.code = CS_PENGPAI;
        std::copy(same, same + 2, m.tile);
        return m;
    }
    if (offers.chi) {
        std::vector<MeldRecord> runs;
        checker.FindChi(tile, hand, &runs);
        int best = now;
        for (const MeldRecord& r : runs) {
            // Slots 0 and 2 are taken as the hand's own tiles, so FindChi must put the claimed
            // tile in slot 1. Among equally good runs the first is kept.
            const TileCode used[2] = {r.tile[0], r.tile[2]};
            const int after = AfterMeld(hand, used, 2, melds, true);
            if (after < best) {
                best = after;
                m.code = CS_CHIPAI;
                m.tile[0] = used[0];
                m.tile[1] = used[1];
            }
        }
    }
    return m;
}

Move ComputerPlayer::OnRob(const Offers& offers) {
    Move m;
    if (offers.hu) m.code = CS_HUPAI;
    return m;
}

}  // namespace table
