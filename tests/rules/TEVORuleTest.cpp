/*
 * Drives TEVORule through the events of a hand and checks the state each one leaves: hands, melds,
 * river, pending tiles, winners and the passing of the deal. Most tests start from MidHand, a
 * fixed position in which seat 1 is about to discard, and feed single events to it; one test
 * replays a whole hand instead. Snapshot turns the state into text, so that a refused event can be
 * shown to have changed nothing in it. TileNotation hands out a further copy of a kind on each
 * request, so the order in which tiles are asked for decides their codes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"
#include "support/TileNotation.h"

namespace {

// Writes the state as one text, so that two moments can be compared in a single check and a
// difference can be read in the output. Only what is printed here is compared: a new field of the
// state has to be added, or a refused event could change it unnoticed.
std::string Snapshot(const TEVORule& r) {
    std::ostringstream o;
    auto list = [&o](const std::vector<TileCode>& v) {
        o << '[';
        for (TileCode t : v) o << t << ' ';
        o << ']';
    };
    // The single values come first, separated by blanks; the flags are run together as digits.
    o << r.GetMySeat() << ' ' << r.GetCurrentSeat() << ' ' << r.GetDealer() << ' ' << r.GetEastSeat() << ' '
      << r.GetRoundWind() << ' ' << r.GetDealerRepeat() << ' ' << r.GetRoundCount() << ' ' << r.GetLastDrawn()
      << ' ' << r.GetLastDiscard() << ' ' << r.GetKongTile() << ' ' << r.GetLastFlower() << ' ' << r.IsBuHuaEnd()
      << r.IsReplacementDraw() << r.IsDoubleReplacement() << r.IsJustClaimed() << r.IsFirstRound()
      << r.IsNewCycle() << r.IsHandOver();
    list(r.GetWall());
    list(r.GetDiscards());
    for (int s = 0; s < 4; ++s) {
        o << " seat" << s << ' ' << r.GetTing(s) << ' ' << r.IsPassedPeng(s, 0);
        list(r.GetHand(s));
        list(r.GetFlowers(s));
        list(r.GetPassOver(s));
        // Type and all four places are written, so a pung that turns into a kong shows up even
        // though the number of melds stays the same.
        for (const MeldRecord& m : r.GetMelds(s))
            o << '{' << m.type << ' ' << m.tile[0] << ' ' << m.tile[1] << ' ' << m.tile[2] << ' ' << m.tile[3] << '}';
    }
    for (int s : r.GetWinnerSeats()) o << " w" << s;
    for (int s : r.GetLoserSeats()) o << " l" << s;
    return o.str();
}

// A player at seat 0 in the middle of a hand: own hand known, seat 1 to play.
struct MidHand {
    // Brings the table to the point where seat 1 has drawn and must discard, with one tile in the
    // river and 13 tiles in the own hand.
    MidHand() {
        rule.SetMySeat(0);
        rule.SetDealer(0);
        rule.ResetTable();
        rule.GetWall().assign(40, 0);
        // This spells 15 tiles but only the first 14 are dealt. deal[13] is the first East, which
        // is discarded below, so 123m 456m 789p 22s 55s remain and the second East is never in
        // play.
        const auto deal = n("123m 456m 789p 22s 55s EE");
        rule.DealTile(deal.data(), 14);
        rule.SetBuHuaEnd();
        rule.DropTile(deal[13]);
        rule.AddToRiver(deal[13]);
        rule.SetCurrentSeat(1);
        rule.DrawTile(n.One("9s"));  // seat 1's hand is unknown: the draw makes it one tile
        // Emptied again because an empty hand stands for an unknown one: seat 1 may then discard
        // or claim with tiles that were never seen in its hand.
        rule.SetHand(1, 0, nullptr);
    }
    TileNotation n;
    TEVORule rule;
};

}  // namespace

TEST(TEVORule, ConstructionAndNewHand) {
    TEVORule r;
    EXPECT_EQ(r.GetMySeat(), -1);
    EXPECT_TRUE(r.IsFirstRound());
    EXPECT_FALSE(r.IsPassedPeng(0, 0));
    // A getter answers a seat out of range with a fixed value, here -1, and does not index with
    // it.
    EXPECT_EQ(r.GetTing(-1), -1);
    r.SetMySeat(2);
    EXPECT_TRUE(r.IsNewCycle());
    r.SetDealer(3);
    r.ResetTable();
    EXPECT_EQ(r.GetCurrentSeat(), 3);
    // ResetTable leaves the wall empty, so a test that needs tiles left in it has to fill the wall
    // afterwards.
    EXPECT_TRUE(r.IsWallEnd());
}

TEST(TEVORule, WatcherRecordsMeldsWithoutKnownHands) {
    TEVORule r;
    ASSERT_TRUE(r.SetTableStatus(1, 2, 2, 0, 2, false));
    r.ResetTable();
    EXPECT_EQ(r.GetMySeat(), -1);
    const auto t = T("5m 5m 5m 5m 6m 7m");
    ASSERT_TRUE(r.DropTile(t[0]));
    r.SetCurrentSeat(3);
    // The hand of seat 3 is unknown, so its two tiles are taken on trust: the meld is recorded and
    // the hand stays empty.
    ASSERT_TRUE(r.PengPai(t[0], t[1], t[2]));
    EXPECT_TRUE(r.GetHand(3).empty());
    ASSERT_EQ(r.GetMelds(3).size(), 1u);
    EXPECT_TRUE(r.IsJustClaimed());
    // The claim alone ends the first go-around, although no tile has reached the river yet.
    EXPECT_FALSE(r.IsFirstRound());
    EXPECT_FALSE(r.RecruitTile(t[3], true));  // a watcher has no own hand
    EXPECT_FALSE(r.DealTile(t.data(), 6));
}

TEST(TEVORule, MissingTilesAreCheckedBeforeAnythingIsRemoved) {
    MidHand h;
    const std::string before = Snapshot(h.rule);
    h.rule.SetCurrentSeat(3);
    const TileCode discard = h.n.One("2s");
    ASSERT_TRUE(h.rule.DropTile(discard));
    h.rule.SetCurrentSeat(0);
    // A reference to the live hand, so the later size checks see what the refused claim did to it.
    const auto& hand = h.rule.GetHand(0);
    const TileCode twoS = *std::find_if(hand.begin(), hand.end(), [&](TileCode t) { return IsSameKind(t, discard); });
    const size_t size = hand.size();
    // The own hand holds the first two copies of 2s, the discard is the third and this call asks
    // for the fourth. twoS is there and the fourth is not, so removing tiles while checking them
    // would already have cost the hand one tile.
    EXPECT_FALSE(h.rule.PengPai(discard, twoS, h.n.One("2s")));  // second copy not in hand
    EXPECT_EQ(hand.size(), size);
    EXPECT_TRUE(h.rule.GetMelds(0).empty());
    EXPECT_EQ(h.rule.GetLastDiscard(), discard);
    // The change of seat and the accepted discard are part of the state, so the text must differ
    // from the first one. That the claim itself left no trace is shown by the three checks above.
    EXPECT_NE(Snapshot(h.rule), before);
}

TEST(TEVORule, DiscardOfAMissingTileIsStillRecorded) {
    MidHand h;
    h.rule.SetCurrentSeat(0);
    h.rule.DrawTile(h.n.One("9m"));
    const size_t size = h.rule.GetHand(0).size();
    // The own hand has 14 tiles but no C. The discard is still taken as the pending tile and
    // nothing is removed, unlike a discard from an empty own hand, which is refused.
    ASSERT_TRUE(h.rule.DropTile(h.n.One("C")));
    EXPECT_EQ(h.rule.GetHand(0).size(), size);
    // One returns the next copy of C, so one less is the code of the tile just discarded.
    EXPECT_EQ(h.rule.GetLastDiscard(), h.n.One("C") - 1);
}

TEST(TEVORule, FirstGoAroundEndsWithTheFourthDiscard) {
    MidHand h;  // one discard in the river
    // The river goes from one tile to three here, and the go-around must still be open. All these
    // discards come from seat 1, so it is the number of tiles in the river that counts, not the
    // seats that had a turn.
    for (int i = 0; i < 2; ++i) {
        const TileCode t = h.n.One("N");
        h.rule.DropTile(t);
        h.rule.AddToRiver(t);
        EXPECT_TRUE(h.rule.IsFirstRound());
    }
    const TileCode t = h.n.One("N");
    h.rule.DropTile(t);
    h.rule.AddToRiver(t);
    EXPECT_FALSE(h.rule.IsFirstRound());
}

// A watcher or a rejoining player gets the river restated: every tile is taken as given (a
// tile twice is not), the go-around ends with the fourth, and the last discard is recorded.
TEST(TEVORule, RestoredRiverIsTakenAsTheServerGivesIt) {
    TEVORule r;
    TileNotation n;
    ASSERT_TRUE(r.SetTableStatus(0, 1, 1, 0, 3, false));
    const auto river = n("1m 9p E C 5s");
    for (size_t i = 0; i < river.size(); ++i) {
        // No DropTile comes before these calls: with no discard pending, a tile is accepted into
        // the river directly.
        ASSERT_TRUE(r.AddToRiver(river[i])) << i;
        // True for i = 0 to 2 and false from i = 3, when the river reaches four tiles.
        EXPECT_EQ(r.IsFirstRound(), i < 3) << i;
    }
    EXPECT_FALSE(r.AddToRiver(river[2]));
    EXPECT_EQ(r.GetDiscards(), river);
    const TileCode last = n.One("6s");
    // A discard after the restored river is pending as usual, so the win below can be made on it.
    ASSERT_TRUE(r.DropTile(last));
    EXPECT_EQ(r.GetLastDiscard(), last);
    ASSERT_TRUE(r.HuPai(0, last));
}

// The hand revealed before a win on a discard already holds the winning tile: the win is
// recorded without a fifteenth tile. A full hand without that tile is still refused.
TEST(TEVORule, WinOnADiscardIntoAHandThatHoldsTheTile) {
    MidHand h;
    const TileCode d = h.n.One("9s");
    ASSERT_TRUE(h.rule.DropTile(d));
    auto revealed = h.n("123m 456m 789p 11s 99s");
    // 13 tiles plus the discard itself, by its exact code. The other two 9s are different copies,
    // which is why the count below finds d exactly once.
    revealed.push_back(d);
    ASSERT_TRUE(h.rule.SetHand(2, 14, revealed.data()));
    const auto full = h.n("111m 222m 333m 444m 55m");
    ASSERT_TRUE(h.rule.SetHand(3, 14, full.data()));
    // These 14 tiles do not contain d, so the win would need a fifteenth. It is tried before the
    // good win, so the list of winners also shows that seat 3 was not entered.
    EXPECT_FALSE(h.rule.HuPai(3, d));
    ASSERT_TRUE(h.rule.HuPai(2, d));
    EXPECT_EQ(h.rule.GetHand(2).size(), 14u);
    EXPECT_EQ(std::count(h.rule.GetHand(2).begin(), h.rule.GetHand(2).end(), d), 1);
    EXPECT_EQ(h.rule.GetWinnerSeats(), (std::vector<int>{2}));
    EXPECT_EQ(h.rule.GetLoserSeats(), (std::vector<int>{1}));
    EXPECT_EQ(h.rule.GetLastDrawn(), d);
}

TEST(TEVORule, TwoWinnersOnOneDiscard) {
    MidHand h;
    const TileCode d = h.n.One("7s");
    ASSERT_TRUE(h.rule.DropTile(d));
    ASSERT_TRUE(h.rule.HuPai(2, d));
    // The first win must leave the discard available, or the second seat could not win on the same
    // tile. Seat 1, which discarded it, is still listed only once as the loser.
    ASSERT_TRUE(h.rule.HuPai(3, d));
    EXPECT_EQ(h.rule.GetWinnerSeats(), (std::vector<int>{2, 3}));
    EXPECT_EQ(h.rule.GetLoserSeats(), (std::vector<int>{1}));
    EXPECT_FALSE(h.rule.HuPai(3, d));  // already a winner
    EXPECT_FALSE(h.rule.NeedDiscard());
}

TEST(TEVORule, SelfDrawnWinListsTheOthers) {
    MidHand h;
    // A zero tile means a self-drawn win, here by seat 1, whose turn it is. There is no discarder,
    // so the other three seats all lose.
    ASSERT_TRUE(h.rule.HuPai(1, 0));
    EXPECT_EQ(h.rule.GetLoserSeats(), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(h.rule.IsHandOver());
}

TEST(TEVORule, DealerRotation) {
    // One row of the rotation table: the state before the hand, who won it, and what NextGame must
    // leave. The repeat count is 2 at the start of each row, so it becomes 3 when the deal stays
    // and 0 when it passes on.
    struct Row {
        int dealer, winner;  // winner -1: no winner
        bool drawKeeps;
        int rounds, wind;
        int dealerAfter, repeatAfter, windAfter;
        bool result, newCycle;
    } rows[] = {
        {2, 1, false, 0, 0, 3, 0, 0, false, false},
        {3, 1, false, 0, 0, 0, 0, 1, true, false},
        {3, 0, false, 2, 3, 0, 0, 0, true, false},  // North goes back to East
        {3, 0, false, 3, 3, 0, 0, 0, true, true},   // rounds reach 4: a new cycle
        {1, 1, false, 0, 0, 1, 3, 0, false, false},  // the dealer won
        {1, -1, true, 0, 0, 1, 3, 0, false, false},
        {1, -1, false, 0, 0, 2, 0, 0, false, false},
    };
    for (const Row& r : rows) {
        // SetMySeat also raises the new-cycle flag, so the rows that expect false show that the
        // flag is down again once NextGame has run.
        TEVORule rule;
        rule.SetMySeat(0);
        rule.SetDealer(r.dealer);
        rule.SetDealerRepeat(2);
        rule.SetRoundCount(r.rounds);
        rule.SetRoundWind(r.wind);
        rule.SetDrawKeepsDealer(r.drawKeeps);
        rule.ResetTable();
        // Without a winner no win is recorded and the setting for drawn hands decides: dealer 1
        // keeps the deal if it is set, otherwise seat 2 deals.
        if (r.winner >= 0) rule.HuPai(r.winner, 0);
        // True when the deal passes from seat 3 to seat 0, which ends a round: the wind moves on
        // by one, with 3 going back to 0, and the round count rises. In the fourth row it goes
        // from 3 to 4, which starts a new cycle.
        EXPECT_EQ(rule.NextGame(), r.result) << r.dealer << ' ' << r.winner;
        EXPECT_EQ(rule.GetDealer(), r.dealerAfter) << r.dealer << ' ' << r.winner;
        EXPECT_EQ(rule.GetDealerRepeat(), r.repeatAfter) << r.dealer << ' ' << r.winner;
        EXPECT_EQ(rule.GetRoundWind(), r.windAfter) << r.dealer << ' ' << r.winner;
        EXPECT_EQ(rule.IsNewCycle(), r.newCycle) << r.dealer << ' ' << r.winner;
    }
}

TEST(TEVORule, PassOverListAndDeclinedPung) {
    MidHand h;
    const auto two = h.n("3p 3p");
    ASSERT_TRUE(h.rule.AddGuoShui(0, two[0]));
    ASSERT_TRUE(h.rule.AddGuoShui(0, two[1]));
    // Both calls succeed, but the list keeps one entry per kind, so the second 3p adds nothing.
    EXPECT_EQ(h.rule.GetPassOver(0).size(), 1u);
    // A third copy is covered too: the list is matched by kind, not by code.
    EXPECT_TRUE(h.rule.MustGuoShui(0, h.n.One("3p")));
    EXPECT_FALSE(h.rule.MustGuoShui(1, two[0]));
    h.rule.SetPassedPeng(0, two[0]);
    EXPECT_TRUE(h.rule.IsPassedPeng(0, h.n.One("3p")));
    h.rule.SetCurrentSeat(0);
    // The seat's own draw empties its pass-over list, while the declined pung lasts until the seat
    // discards.
    h.rule.DrawTile(h.n.One("9m"));
    EXPECT_FALSE(h.rule.MustGuoShui(0, two[0]));
    EXPECT_TRUE(h.rule.IsPassedPeng(0, two[0]));  // cleared by the seat's discard only
    // The second request for a 9m returns the copy after the drawn one, so one less names the
    // drawn tile.
    h.rule.DropTile(h.n.One("9m") - 1);
    EXPECT_FALSE(h.rule.IsPassedPeng(0, two[0]));
}

TEST(TEVORule, CopyHandAndFlowerQueries) {
    MidHand h;
    const auto& hand = h.rule.GetHand(0);
    TileCode out[15];
    // An extra tile of 0 means none. The return value is the number of tiles written, here 13.
    ASSERT_EQ(h.rule.CopyHand(0, out, 15, 0), static_cast<int>(hand.size()));
    EXPECT_TRUE(std::equal(hand.begin(), hand.end(), out));
    const TileCode extra = h.n.One("4p");
    ASSERT_EQ(h.rule.CopyHand(0, out, 15, extra), static_cast<int>(hand.size()) + 1);
    // The extra tile is put in its place by code and not at the end, so the copy can be used where
    // sorted tiles are needed.
    EXPECT_TRUE(std::is_sorted(out, out + hand.size() + 1));
    // The room given is too small for 14 tiles, which is reported as -1.
    EXPECT_EQ(h.rule.CopyHand(0, out, 3, extra), -1);
    EXPECT_EQ(h.rule.FindFlowerInHand(0), 0);
    // A seat out of range gets an empty list, so a caller can loop over the result without
    // checking the seat first.
    EXPECT_TRUE(h.rule.GetHand(7).empty());
    EXPECT_TRUE(h.rule.GetMelds(-2).empty());
}

// A whole hand followed from the server's events, watched from seat 0.
TEST(TEVORule, WholeHandReplayedFromEvents) {
    TileNotation n;
    const auto deal = n("111m 234m 678p 9s EE N 1f");  // seat 0 deals: 14 tiles with a flower
    const TileCode f1 = deal[13];
    using Event = std::function<bool(TEVORule&)>;
    // Asked for before the replay starts, so these codes do not depend on the events. Copies
    // already dealt are passed over: winTile is the third 9s, after the dealt one and d3.
    const TileCode repl = n.One("5s"), d1 = deal[12], d2 = n.One("E"), chi1 = n.One("6s"), chi2 = n.One("7s");
    const TileCode d3 = n.One("9s"), draw2 = n.One("1m"), kongRepl = n.One("C"), d4 = n.One("5s"), draw3 = n.One("6s");
    const TileCode winTile = n.One("9s");
    const std::vector<std::pair<const char*, Event>> events = {
        {"assign seat", [](TEVORule& r) { return r.SetMySeat(0); }},
        {"new hand", [](TEVORule& r) { r.ResetTable(); r.GetWall().assign(136, 0); return true; }},
        {"seat winds", [](TEVORule& r) { return r.SetMenFeng(0, 7); }},
        {"deal", [&](TEVORule& r) { return r.DealTile(deal.data(), 14); }},
        {"flower", [&](TEVORule& r) { return r.BuHua(f1); }},
        {"flower replacement", [&](TEVORule& r) { return r.RecruitTile(repl, false); }},
        {"flower phase over", [](TEVORule& r) { r.SetBuHuaEnd(); return r.NeedDiscard(); }},
        {"dealer discards", [&](TEVORule& r) { return r.DropTile(d1); }},
        {"unclaimed", [&](TEVORule& r) { return r.SetCurrentSeat(1) && r.AddToRiver(d1); }},
        {"seat 1 draws", [&](TEVORule& r) { return r.DrawTile(n.One("3s")); }},
        {"seat 1 hand stays unknown", [](TEVORule& r) { r.SetHand(1, 0, nullptr); return true; }},
        {"seat 1 discards East", [&](TEVORule& r) { return r.DropTile(d2); }},
        {"seat 0 pungs it", [&](TEVORule& r) {
             const auto& h = r.GetHand(0);
             // The pung needs the exact codes of the two Easts in the hand, so they are looked up
             // there by kind.
             std::vector<TileCode> e;
             for (TileCode t : h)
                 if (IsSameKind(t, d2)) e.push_back(t);
             // The claiming seat must be the current one before the claim is made, because PengPai
             // acts for the current seat.
             return r.SetCurrentSeat(0) && r.PengPai(d2, e[0], e[1]);
         }},
        {"seat 0 discards", [&](TEVORule& r) { return r.DropTile(repl); }},
        {"seat 1 chows it", [&](TEVORule& r) { return r.SetCurrentSeat(1) && r.ChiPai(repl, chi1, chi2); }},
        {"seat 1 discards", [&](TEVORule& r) { return r.DropTile(d3); }},
        {"committed", [&](TEVORule& r) { return r.SetCurrentSeat(2) && r.AddToRiver(d3); }},
        {"seat 2 draws", [&](TEVORule& r) { return r.DrawTile(n.One("2p")); }},
        {"seat 2 discards", [&](TEVORule& r) { return r.DropTile(n.One("2p") - 1); }},
        {"committed", [&](TEVORule& r) { return r.SetCurrentSeat(0) && r.AddToRiver(n.One("2p") - 2); }},
        {"seat 0 draws the fourth 1m", [&](TEVORule& r) { return r.DrawTile(draw2); }},
        {"concealed kong", [&](TEVORule& r) {
             // 1m is the lowest kind, so its four copies are the first four tiles of the hand.
             const auto& h = r.GetHand(0);
             return r.AnGang(h[0], h[1], h[2], h[3]);
         }},
        {"kong replacement", [&](TEVORule& r) { return r.RecruitTile(kongRepl, true); }},
        {"seat 0 discards", [&](TEVORule& r) { return r.DropTile(kongRepl); }},
        {"committed", [&](TEVORule& r) { return r.SetCurrentSeat(1) && r.AddToRiver(kongRepl); }},
        {"seat 1 draws", [&](TEVORule& r) { return r.DrawTile(d4); }},
        {"seat 1 discards", [&](TEVORule& r) { return r.DropTile(d4); }},
        {"committed", [&](TEVORule& r) { return r.SetCurrentSeat(0) && r.AddToRiver(d4); }},
        {"seat 0 draws", [&](TEVORule& r) { return r.DrawTile(draw3); }},
        {"seat 0 discards", [&](TEVORule& r) { return r.DropTile(draw3); }},
        {"seat 3 discards the winning tile", [&](TEVORule& r) {
             // Commits the own 6s and goes straight to seat 3, so the turns of seats 1 and 2 are
             // left out.
             return r.AddToRiver(draw3) && r.SetCurrentSeat(3) && r.DropTile(winTile);
         }},
        {"seat 0 wins on it", [&](TEVORule& r) {
             HandChecker c;
             TileCode t[15];
             // A sorted copy of the 7 tiles in hand plus the winning tile, 8 in all, for CanWin,
             // which takes plain tiles. The hand itself stays as it is.
             const int k = r.CopyHand(0, t, 15, winTile);
             FanResult f;
             // HuPai has to come last: it moves the tile into the hand, while CheckHu is given it
             // here as a claimed tile that is still outside.
             return c.CanWin(k, t) && c.CheckHu(r, nullptr, f, 0, winTile) && r.HuPai(0, winTile);
         }},
        {"dealer keeps the deal", [](TEVORule& r) { return !r.NextGame(); }},
    };
    TEVORule rule;
    // Each step builds on the state left by the one before, so the replay stops at the first
    // refusal and names it.
    for (const auto& e : events) ASSERT_TRUE(e.second(rule)) << e.first;

    EXPECT_EQ(rule.GetDealer(), 0);
    // The dealer won, so the deal stays and the repeat count goes from 0 to 1.
    EXPECT_EQ(rule.GetDealerRepeat(), 1);
    EXPECT_EQ(rule.GetWinnerSeats(), (std::vector<int>{0}));
    EXPECT_EQ(rule.GetLoserSeats(), (std::vector<int>{3}));
    EXPECT_EQ(rule.GetDiceTotal(), 7);
    EXPECT_EQ(rule.GetFlowers(0), (std::vector<TileCode>{f1}));
    ASSERT_EQ(rule.GetMelds(0).size(), 2u);
    EXPECT_EQ(rule.GetMelds(0)[0].type, MELD_PENG);
    EXPECT_EQ(rule.GetMelds(0)[1].type, MELD_ANGANG);
    ASSERT_EQ(rule.GetMelds(1).size(), 1u);
    // The claimed 5s is the lowest of 5s 6s 7s.
    EXPECT_EQ(rule.GetMelds(1)[0].GetChiLowest(), repl);
    // N, 9s, 2p, C, 5s and 6s. The East and the 5s that were claimed lie in melds, and the winning
    // 9s was never committed to the river.
    EXPECT_EQ(rule.GetDiscards().size(), 6u);
    // The pung takes two tiles and the kong four, so 7 tiles wait for the win: 234m 678p and one
    // 9s. The winning 9s is the eighth.
    EXPECT_EQ(rule.GetHand(0).size(), 8u);  // 234m 678p 99s + 9s
    EXPECT_EQ(rule.GetLastDrawn(), winTile);
    EXPECT_FALSE(rule.IsFirstRound());
    // Clears hands, melds and winners for the next hand but keeps the dealer, who is again the
    // current seat.
    rule.ResetTable();
    EXPECT_EQ(rule.GetCurrentSeat(), 0);
    EXPECT_TRUE(rule.GetHand(0).empty());
    EXPECT_TRUE(rule.GetMelds(1).empty());
    EXPECT_TRUE(rule.GetWinnerSeats().empty());
}

// Events that cannot be right are refused and leave the state exactly as it was.
TEST(TEVORule, BadEventsLeaveTheStateUnchanged) {
    using Step = std::function<bool(TEVORule&, TileNotation&)>;
    // For rows where the position of MidHand is already enough.
    const Step none = [](TEVORule&, TileNotation&) { return true; };
    // prepare brings the table to the point of the bad event and must succeed; bad must then be
    // refused.
    struct Row {
        const char* name;
        Step prepare, bad;
    };
    const std::vector<Row> rows = {
        {"seat out of range", none, [](TEVORule& r, TileNotation&) { return r.SetCurrentSeat(4); }},
        {"negative seat", none, [](TEVORule& r, TileNotation&) { return r.SetTing(-1, 1); }},
        {"ting state", none, [](TEVORule& r, TileNotation&) { return r.SetTing(1, 3); }},
        {"dealer", none, [](TEVORule& r, TileNotation&) { return r.SetDealer(9); }},
        {"round wind", none, [](TEVORule& r, TileNotation&) { return r.SetRoundWind(4); }},
        {"east seat", none, [](TEVORule& r, TileNotation&) { return r.SetMenFeng(-1); }},
        {"table status", none, [](TEVORule& r, TileNotation&) { return r.SetTableStatus(0, 0, 5, 0, 0, true); }},
        {"dealer repeat", none, [](TEVORule& r, TileNotation&) { return r.SetDealerRepeat(-1); }},
        {"own seat", none, [](TEVORule& r, TileNotation&) { return r.SetMySeat(4); }},
        {"pass-over seat", none, [](TEVORule& r, TileNotation& n) { return r.AddGuoShui(4, n.One("1m")); }},
        {"pass-over tile", none, [](TEVORule& r, TileNotation&) { return r.AddGuoShui(1, 2000); }},
        {"declined pung seat", none, [](TEVORule& r, TileNotation& n) { return r.SetPassedPeng(-1, n.One("1m")); }},
        {"tile code", none, [](TEVORule& r, TileNotation&) { return r.DrawTile(601); }},
        {"tile of no kind", none, [](TEVORule& r, TileNotation&) { return r.DrawTile(MakeTile(3, 2)); }},
        {"zero tile", none, [](TEVORule& r, TileNotation&) { return r.DropTile(0); }},
        {"negative tile", none, [](TEVORule& r, TileNotation&) { return r.SetLastDrawn(-8); }},
        {"short deal", none,
         [](TEVORule& r, TileNotation& n) {
             const auto t = n("123m");
             return r.DealTile(t.data(), 3);
         }},
        {"deal of bad codes", none,
         [](TEVORule& r, TileNotation&) {
             std::vector<TileCode> t(14, 4);
             // One bad code among good ones, so the codes have to be checked before the first tile
             // is stored.
             t[5] = 5000;
             return r.DealTile(t.data(), 14);
         }},
        {"hand count", none,
         [](TEVORule& r, TileNotation& n) {
             // Fifteen good tiles: only the count is wrong.
             const auto t = n("111122223333m 444p");
             return r.SetHand(2, 15, t.data());
         }},
        {"hand of bad codes", none,
         [](TEVORule& r, TileNotation&) {
             // The first tile is good and the second is not, so storing tiles while checking them
             // would leave a changed hand.
             const TileCode t[2] = {4, 9999};
             return r.SetHand(2, 2, t);
         }},
        {"fifteenth tile", [](TEVORule& r, TileNotation& n) { return r.SetCurrentSeat(0) && r.DrawTile(n.One("9m")); },
         [](TEVORule& r, TileNotation& n) { return r.DrawTile(n.One("9m")); }},
        {"fifteenth tile by replacement",
         [](TEVORule& r, TileNotation& n) { return r.SetCurrentSeat(0) && r.DrawTile(n.One("9m")); },
         [](TEVORule& r, TileNotation& n) { return r.RecruitTile(n.One("9m"), true); }},
        {"claim of nothing discarded", [](TEVORule& r, TileNotation&) { return r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation& n) { return r.PengPai(n.One("2s"), n.One("2s"), n.One("2s")); }},
        {"claim of another tile",
         [](TEVORule& r, TileNotation& n) { return r.DropTile(n.One("4s")) && r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation& n) { return r.ChiPai(n.One("4s"), n.One("4s"), n.One("4s")); }},
        {"claim with bad tiles",
         [](TEVORule& r, TileNotation& n) { return r.DropTile(n.One("4s")) && r.SetCurrentSeat(2); },
         [](TEVORule& r, TileNotation&) { return r.MingGang(r.GetLastDiscard(), 1, 2, 3); }},
        {"river with another tile pending", [](TEVORule& r, TileNotation& n) { return r.DropTile(n.One("7m")); },
         [](TEVORule& r, TileNotation& n) { return r.AddToRiver(n.One("8m")); }},
        {"river of no tile", none, [](TEVORule& r, TileNotation&) { return r.AddToRiver(0); }},
        {"river twice",
         [](TEVORule& r, TileNotation& n) {
             const TileCode t = n.One("7m");
             return r.DropTile(t) && r.AddToRiver(t);
         },
         [](TEVORule& r, TileNotation&) { return r.AddToRiver(r.GetDiscards().back()); }},
        {"own discard from an empty hand",
         [](TEVORule& r, TileNotation&) { return r.SetHand(0, 0, nullptr) && r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation& n) { return r.DropTile(n.One("1m")); }},
        {"fifth meld",
         [](TEVORule& r, TileNotation& n) {
             // Four melds are put in directly, because only their number matters: a fifth cannot
             // belong to a hand.
             for (int i = 0; i < 4; ++i) r.GetMelds(2).push_back(MeldRecord(MELD_PENG, 4, 5, 6));
             return r.DropTile(n.One("3m")) && r.SetCurrentSeat(2);
         },
         [](TEVORule& r, TileNotation& n) { return r.PengPai(r.GetLastDiscard(), n.One("3m"), n.One("3m")); }},
        {"fifth meld by a concealed kong",
         [](TEVORule& r, TileNotation&) {
             for (int i = 0; i < 4; ++i) r.GetMelds(2).push_back(MeldRecord(MELD_PENG, 4, 5, 6));
             return r.SetCurrentSeat(2);
         },
         [](TEVORule& r, TileNotation&) { return r.AnGang(HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE, HIDDEN_TILE); }},
        {"kong tiles not in the hand", [](TEVORule& r, TileNotation&) { return r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation& n) {
             // Four proper copies of one kind; the only fault is that the own hand, which is
             // known, holds no 5p.
             const auto t = n("5p 5p 5p 5p");
             return r.AnGang(t[0], t[1], t[2], t[3]);
         }},
        {"kong tile twice", [](TEVORule& r, TileNotation&) { return r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation&) {
             // The tile is in the hand, but once. Looking up each of the four on its own would
             // find it four times.
             const TileCode t = r.GetHand(0)[0];
             return r.AnGang(t, t, t, t);
         }},
        {"added kong without a pung", [](TEVORule& r, TileNotation&) { return r.SetCurrentSeat(0); },
         [](TEVORule& r, TileNotation& n) { return r.BuGang(n.One("1m")); }},
        {"added kong tile not in the hand",
         [](TEVORule& r, TileNotation& n) {
             // The pung to extend is there, so what remains to refuse is the fourth 6p, which the
             // own hand does not hold.
             const auto t = n("6p 6p 6p");
             r.GetMelds(0).push_back(MeldRecord(MELD_PENG, t[0], t[1], t[2]));
             return r.SetCurrentSeat(0);
         },
         [](TEVORule& r, TileNotation& n) { return r.BuGang(n.One("6p")); }},
        {"flower that is no flower", none, [](TEVORule& r, TileNotation& n) { return r.BuHua(n.One("1m")); }},
        {"ninth flower",
         [](TEVORule& r, TileNotation& n) {
             // Eight flowers are all there are, so a further one cannot be right.
             r.GetFlowers(1) = n("1234f 1234g");
             return true;
         },
         [](TEVORule& r, TileNotation& n) { return r.BuHua(n.One("1f")); }},
        {"win on a tile nobody offered", none, [](TEVORule& r, TileNotation& n) { return r.HuPai(0, n.One("3m")); }},
        {"win of a bad seat", none, [](TEVORule& r, TileNotation&) { return r.HuPai(4, 0); }},
        {"self-draw after a win",
         [](TEVORule& r, TileNotation& n) {
             // Seat 2 wins on the discard of seat 1. After that the hand is over, and a self-drawn
             // win of seat 1 contradicts it.
             const TileCode t = n.One("9m");
             return r.DropTile(t) && r.HuPai(2, t);
         },
         [](TEVORule& r, TileNotation&) { return r.HuPai(1, 0); }},
    };
    for (const Row& row : rows) {
        // A new position for each row, so one row cannot hide or cause a failure in another.
        MidHand h;
        ASSERT_TRUE(row.prepare(h.rule, h.n)) << row.name;
        // Taken after prepare, so that only the effect of the bad event is compared.
        const std::string before = Snapshot(h.rule);
        EXPECT_FALSE(row.bad(h.rule, h.n)) << row.name;
        EXPECT_EQ(Snapshot(h.rule), before) << row.name;
    }
}

// Kongs of the other two kinds, a robbed added kong and the deal passing on, from seat 3.
TEST(TEVORule, KongsRobbingAndTheDealPassingOn) {
    TileNotation n;
    TEVORule r;
    ASSERT_TRUE(r.SetMySeat(3));
    r.SetDealer(3);
    r.SetRoundWind(2);
    r.ResetTable();
    r.GetWall().assign(60, 0);
    r.SetBuHuaEnd();
    const auto own = n("555m 678m 22p 345s 99s");
    ASSERT_TRUE(r.SetHand(3, static_cast<int>(own.size()), own.data()));
    // The hand is put in code order because front() is used below to pick the lowest tile.
    std::sort(r.GetHand(3).begin(), r.GetHand(3).end());

    // Seat 0 discards the fourth 5m; seat 3 makes a kong of it and draws a replacement.
    r.SetCurrentSeat(0);
    const TileCode five = n.One("5m");
    ASSERT_TRUE(r.DropTile(five));
    r.SetCurrentSeat(3);
    // The kong uses the three 5m in the hand, which leaves 10 tiles; the replacement makes 11 and
    // the discard brings it back to 10.
    ASSERT_TRUE(r.MingGang(five, own[0], own[1], own[2]));
    // A pung or a run sets this flag, since its seat discards next. After a kong the seat draws
    // first, so it stays down.
    EXPECT_FALSE(r.IsJustClaimed());
    ASSERT_TRUE(r.RecruitTile(n.One("9s"), true));
    EXPECT_TRUE(r.IsReplacementDraw());
    ASSERT_TRUE(r.DropTile(r.GetHand(3).front()));  // a 6m

    // Seat 1 upgrades its pung of West; seat 2 robs the kong with the added tile.
    const auto west = n("WWWW");
    r.SetCurrentSeat(1);
    r.GetMelds(1).push_back(MeldRecord(MELD_PENG, west[0], west[1], west[2]));
    // The hand of seat 1 is unknown, so the fourth West need not be found there. The pung is
    // turned into a kong in place and no second meld is added.
    ASSERT_TRUE(r.BuGang(west[3]));
    EXPECT_EQ(r.GetMelds(1)[0].type, MELD_BUGANG);
    EXPECT_EQ(r.GetKongTile(), west[3]);
    ASSERT_TRUE(r.HuPai(2, west[3]));
    // The loser is the seat that made the kong, although it discarded nothing.
    EXPECT_EQ(r.GetLoserSeats(), (std::vector<int>{1}));
    // Nothing is known of the hand of seat 2, so the winning tile is all it holds.
    EXPECT_EQ(r.GetHand(2), (std::vector<TileCode>{west[3]}));

    // Dealer at seat 3 loses the deal: seat 0 deals, the round wind moves from West to North.
    EXPECT_TRUE(r.NextGame());
    EXPECT_EQ(r.GetDealer(), 0);
    EXPECT_EQ(r.GetRoundWind(), 3);
    EXPECT_EQ(r.GetRoundCount(), 1);
    // The kong tile and the end of the go-around belong to the finished hand and are cleared,
    // while dealer, round wind and round count carry over.
    r.ResetTable();
    EXPECT_EQ(r.GetCurrentSeat(), 0);
    EXPECT_EQ(r.GetKongTile(), 0);
    EXPECT_TRUE(r.IsFirstRound());
}

// A kong after a flower in the same turn: the flower can no longer be robbed, so a win on
// another seat's tile is a win on the kong tile.
TEST(TEVORule, KongAfterAFlowerLeavesTheKongTileToRob) {
    for (const bool added : {false, true}) {
        MidHand h;
        const auto kong = h.n("7s7s7s7s");
        // Seat 1 is to play, so the flower is its own and becomes the tile another seat could win
        // on, until the kong that follows.
        ASSERT_TRUE(h.rule.BuHua(h.n.One("2f")));
        if (added) {
            // The pung is put in directly, as BuGang needs one to extend; the concealed kong takes
            // all four tiles from the unknown hand.
            h.rule.GetMelds(1).push_back(MeldRecord(MELD_PENG, kong[0], kong[1], kong[2]));
            ASSERT_TRUE(h.rule.BuGang(kong[3]));
        } else {
            ASSERT_TRUE(h.rule.AnGang(kong[0], kong[1], kong[2], kong[3]));
        }
        EXPECT_EQ(h.rule.GetLastFlower(), 0) << (added ? "added kong" : "concealed kong");
        // An added kong offers the tile that was added, a concealed kong the first of its four
        // tiles.
        EXPECT_EQ(h.rule.GetKongTile(), added ? kong[3] : kong[0]);
    }
}
