// Feeds an arbitrary sequence of server-style events into the state of the hand and runs the
// hand checker after each one: nothing may crash, a refused event must change nothing, and
// the state and the checker's answers must stay consistent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"

namespace {

// A tile code is its kind times 4 plus 0 to 3, as Tile() builds it, so kind 147 covers codes 588
// to 591. Snapshot walks the same list, so a kind left out here would go unseen in the passed-peng
// state.
constexpr int kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17,  18,  19,  20,  21,  22,  23,  24,  25, 33, 34, 35,
                          36, 37, 38, 39, 40, 41, 64, 65, 66, 67, 80,  81,  82,  128, 129, 130, 131, 144, 145, 146, 147};

// Turns the input into event arguments, one byte at a time from the front. After the last byte
// Byte() gives 0, so an event begun near the end still gets all its arguments and the same input
// always replays the same way.
class Reader {
public:
    Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool More() const { return p_ < n_; }
    int Byte() { return p_ < n_ ? d_[p_++] : 0; }
    int Seat() { return Byte() % 7 - 1; }  // -1 to 5
    // Mostly real tiles, sometimes anything.
    TileCode Tile() {
        const int a = Byte(), b = Byte();
        // Gives -100 to 1299, so negative and oversized codes occur too: a = 0x80 with b = 0 gives
        // 128 - 100 = 28.
        if (a & 0x80) return (a | (b << 8)) % 1400 - 100;
        // With a = 2 and b = 41 the last kind is picked: 147 * 4 + 2 = 590.
        return kKinds[b % (sizeof kKinds / sizeof kKinds[0])] * 4 + (a & 3);
    }
    // A tile of the seat's hand, so that claims and kongs often succeed.
    TileCode HandTile(const TEVORule& r, int seat) {
        // The choosing byte is consumed even when the hand is empty. A byte of 10 with seven tiles
        // in hand picks index 3; a byte with the high bit set falls back to Tile(), which reads
        // two more.
        const auto& h = r.GetHand(seat);
        const int i = Byte();
        return h.empty() || (i & 0x80) ? Tile() : h[static_cast<size_t>(i) % h.size()];
    }

private:
    const uint8_t* d_;
    size_t n_;
    size_t p_ = 0;
};

void Fail(int line) {
    std::fprintf(stderr, "invariant at line %d broken\n", line);
    std::abort();
}
// A macro, so that __LINE__ is the line of the failed check and not one inside Fail.
#define Check(ok) ((ok) ? (void)0 : Fail(__LINE__))

// Everything the getters show of the state, as numbers; lists end in a mark no value takes.
std::vector<long> Snapshot(const TEVORule& r) {
    // Without a mark between lists, a tile moving from the end of one list to the start of the
    // next would leave the same numbers, and the change would be missed.
    constexpr long kEnd = -1000000;
    std::vector<long> s;
    s.reserve(256);
    auto num = [&s](long v) { s.push_back(v); };
    auto list = [&](const std::vector<TileCode>& v) {
        s.insert(s.end(), v.begin(), v.end());
        s.push_back(kEnd);
    };
    for (long v : {long(r.GetMySeat()), long(r.GetCurrentSeat()), long(r.GetDealer()), long(r.GetEastSeat()),
                   long(r.GetRoundWind()), long(r.GetDealerRepeat()), long(r.GetRoundCount()),
                   long(r.GetLastDrawn()), long(r.GetLastDiscard()), long(r.GetKongTile()),
                   long(r.GetLastFlower()), long(r.IsBuHuaEnd()), long(r.IsReplacementDraw()),
                   long(r.IsDoubleReplacement()), long(r.IsJustClaimed()), long(r.IsFirstRound()),
                   long(r.IsNewCycle()), long(r.IsHandOver()), long(r.GetDiceTotal())})
        num(v);
    list(r.GetWall());
    list(r.GetDiscards());
    for (int seat = 0; seat < 4; ++seat) {
        num(r.GetTing(seat));
        for (int k : kKinds)  // only a tile's kind is ever kept
            if (r.IsPassedPeng(seat, k * 4)) num(k);
        list(r.GetHand(seat));
        list(r.GetFlowers(seat));
        list(r.GetPassOver(seat));
        for (const MeldRecord& m : r.GetMelds(seat))
            for (int v : {m.type, m.tile[0], m.tile[1], m.tile[2], m.tile[3]}) num(v);
        num(kEnd);
    }
    for (int w : r.GetWinnerSeats()) num(w);
    num(kEnd);
    for (int l : r.GetLoserSeats()) num(l);
    return s;
}

// Decodes one event and applies it, returning false when the rule refused it. Calls without a
// result count as applied, even if they change nothing. Arguments that take several bytes are
// mostly read into locals first, because the order in which function arguments are evaluated is
// not fixed, while declarations run left to right.
bool Apply(TEVORule& r, Reader& in) {
    const int seat = r.GetCurrentSeat();
    switch (in.Byte() % 30) {
    case 0: return r.SetMySeat(in.Seat());
    case 1: {
        const int w = in.Byte() % 6 - 1, d = in.Seat(), e = in.Seat(), rep = in.Byte() % 5 - 1, c = in.Seat();
        return r.SetTableStatus(w, d, e, rep, c, in.Byte() & 1);
    }
    // Fills the wall directly with 0 to 255 zero entries, so later events meet walls of many
    // lengths.
    case 2: r.ResetTable(); r.GetWall().assign(static_cast<size_t>(in.Byte()), 0); return true;
    case 3: return r.SetDealer(in.Seat());
    case 4: return r.SetRoundWind(in.Byte() % 6 - 1);
    case 5: return r.SetMenFeng(in.Seat(), in.Byte());
    case 6: return r.SetCurrentSeat(in.Seat());
    case 7: r.SetBuHuaEnd(); return true;
    case 8: { const int s = in.Seat(); return r.SetTing(s, in.Byte() % 4 - 1); }
    case 9: return r.SetLastDrawn(in.Tile());
    case 10: {
        const int n = in.Byte() % 16;
        // One element more than n, so that even n = 0 passes a pointer to a real tile.
        std::vector<TileCode> t(static_cast<size_t>(n) + 1);
        for (auto& v : t) v = in.Tile();
        return r.DealTile(t.data(), n);
    }
    case 11: {
        // n runs from -1 to 15 and always fits the 16 elements; -1 skips the loop and reaches
        // SetHand as a bad count.
        const int s = in.Seat(), n = in.Byte() % 17 - 1;
        std::vector<TileCode> t(16);
        for (int i = 0; i < n; ++i) t[static_cast<size_t>(i)] = in.Tile();
        return r.SetHand(s, n, t.data());
    }
    case 12: return r.DrawTile(in.Tile());
    case 13: return r.DropTile(in.HandTile(r, seat));
    case 14: return r.AddToRiver(in.Byte() & 1 ? r.GetLastDiscard() : in.Tile());
    case 15: { const TileCode t = in.Tile(); return r.RecruitTile(t, in.Byte() & 1); }
    case 16: return r.BuHua(in.HandTile(r, seat));
    case 17: {
        const TileCode a = in.HandTile(r, seat), b = in.HandTile(r, seat);
        return r.ChiPai(in.Byte() & 1 ? r.GetLastDiscard() : in.Tile(), a, b);
    }
    case 18: {
        const TileCode a = in.HandTile(r, seat), b = in.HandTile(r, seat);
        return r.PengPai(in.Byte() & 1 ? r.GetLastDiscard() : in.Tile(), a, b);
    }
    case 19: {
        const TileCode a = in.HandTile(r, seat), b = in.HandTile(r, seat), c = in.HandTile(r, seat);
        return r.MingGang(r.GetLastDiscard(), a, b, c);
    }
    case 20: {
        if (in.Byte() & 1) return r.AnGang(HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE);
        const TileCode a = in.HandTile(r, seat), b = in.HandTile(r, seat), c = in.HandTile(r, seat);
        return r.AnGang(a, b, c, in.HandTile(r, seat));
    }
    case 21: return r.BuGang(in.HandTile(r, seat));
    case 22: {
        const int s = in.Seat();
        const int pick = in.Byte() % 4;
        // Wins are tried with 0, the last discard, the kong tile or a freshly read tile, as random
        // tiles alone would seldom match the state.
        const TileCode t = pick == 0 ? 0 : pick == 1 ? r.GetLastDiscard() : pick == 2 ? r.GetKongTile() : in.Tile();
        return r.HuPai(s, t);
    }
    case 23: r.NextGame(); return true;
    case 24: { const int s = in.Seat(); return r.AddGuoShui(s, in.Tile()); }
    case 25: { const int s = in.Seat(); return r.SetPassedPeng(s, in.Tile()); }
    // pop_back on an empty vector is undefined, hence the guard. An empty wall still returns true,
    // and the main loop then sees an unchanged snapshot.
    case 26: if (!r.GetWall().empty()) r.GetWall().pop_back(); return true;
    case 27: return r.SetDealerRepeat(in.Byte() % 5 - 1);
    case 28: return r.SetRoundCount(in.Byte() % 9 - 1);
    default: r.SetDrawKeepsDealer(in.Byte() & 1); return true;
    }
}

void CheckState(const TEVORule& r) {
    Check(r.GetDiscards().size() <= 144u && r.GetWinnerSeats().size() <= 4u && r.GetLoserSeats().size() <= 3u);
    for (int s = 0; s < 4; ++s) {
        const auto& hand = r.GetHand(s);
        Check(r.GetMelds(s).size() <= 4u && r.GetFlowers(s).size() <= 8u);
        // Each meld counts as three tiles, kongs included: four melds leave room for two tiles in
        // hand, 2 + 12 = 14.
        Check(hand.size() + 3 * r.GetMelds(s).size() <= 14u);
        for (TileCode t : hand) Check(IsValidTile(t));
        for (TileCode t : r.GetFlowers(s)) Check(IsFlower(t) && IsValidTile(t));
        for (TileCode t : r.GetPassOver(s)) Check(IsValidTile(t));
    }
    for (TileCode t : r.GetDiscards()) Check(IsValidTile(t));
}

// Puts every seat's hand to the checker, with no extra tile, with the last discard and with the
// kong tile, and compares answers that must agree.
void CheckChecker(const TEVORule& r, const HandChecker& c) {
    static const int values[FAN_SLOTS] = {0, 1, 1, 1, 1, 1, 2, 8, 8, 1, 16, 8, 8, 4};
    for (int s = 0; s < 4; ++s) {
        const TileCode extras[] = {0, r.GetLastDiscard(), r.GetKongTile()};
        for (const TileCode& extra : extras) {
            // find returns the first equal entry, so a later duplicate has another address and is
            // skipped. The loop variable must stay a reference for this; a last discard of 0, for
            // instance, repeats the first entry.
            if (std::find(extras, &extra, extra) != &extra) continue;  // asked already
            TileCode t[16];
            const int n = r.CopyHand(s, t, 16, extra);
            Check(n >= 0);
            TileCode split[16];
            const bool win = c.CanWin(n, t);
            const bool split_ok = c.Decompose(n, t, split);
            // A win needs either a split of the hand or thirteen orphans, which has no such split;
            // the length test comes first, so orphans are asked about only with 14 tiles.
            Check(win == (split_ok || (n == 14 && IsThirteenOrphans(t, n))));
            FanResult f;
            if (c.CheckHu(r, values, f, s, extra)) {
                for (int i = 1; i < FAN_SLOTS; ++i) Check(f[i] >= 0 && f[i] <= 8);
            } else {
                // A refused hand must not leave partial fan counts behind.
                Check(f.IsEmpty());
            }
            std::vector<MeldRecord> options;
            MeldRecord m;
            c.FindChi(extra, t, n, &options);
            Check(options.size() <= static_cast<size_t>(n));
            c.FindPeng(extra, t, n, &m);
            c.FindMingGang(extra, t, n, &m);
            c.FindAnGang(t, n, &options);
            // Starts out of range, so a reported success that never sets the index fails the
            // check.
            int index = -1;
            if (c.FindBuGang(extra, r.GetMelds(s), &index)) Check(index >= 0 && index < 4);
        }
    }
}

// Events of one input: a deal, claims, kongs and a win fit in far fewer, and the checks after
// each change stay cheap enough for thousands of inputs a second.
constexpr int kMaxEvents = 32;

}  // namespace

// Keeps the last snapshot as the baseline for the next event. The refusal check must come before
// the skip for unchanged states, or a refused event that altered something would go on as a normal
// change. The state checks run before the checker, which reads the same hands and melds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    TEVORule rule;
    HandChecker checker;
    std::vector<long> snap = Snapshot(rule);
    for (int steps = 0; in.More() && steps < kMaxEvents; ++steps) {
        const bool applied = Apply(rule, in);
        std::vector<long> now = Snapshot(rule);
        // A refused event changes nothing; what was checked of an unchanged state still holds.
        if (!applied) Check(now == snap);
        if (now == snap) continue;
        snap.swap(now);
        CheckState(rule);
        CheckChecker(rule, checker);
    }
    return 0;
}
