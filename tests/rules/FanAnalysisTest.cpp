/*
 * Checks which fan items the hand analysis reports for a win. A table of cases gives each hand,
 * its winning tile and how that tile arrived; a fixture replays this into a fresh TEVORule, and
 * CheckHu fills a FanResult that is compared with the expected items as text, so an extra item
 * fails just as a missing one does. Separate tests follow what one table row cannot express: the
 * robbed eighth flower, wins around a kong, failed analyses, and a win analysed again after it was
 * recorded. The order of the state calls matters, because ResetTable clears what the later calls
 * fill in.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"
#include "support/TileNotation.h"

namespace {

// How the winning tile reaches the hand. For the first three it is drawn into the hand and CheckHu
// gets 0 as the claimed tile; for the last two it stays outside the hand and is handed to CheckHu
// separately.
enum class Win { SelfDrawn, Replacement, DoubleReplacement, Discard, RobbedKong };

// One row of the table, filled as an aggregate. Fields after expect may be left off, but to set
// one of them a row must spell out those before it: the ting rows write 0, 0, 0, 1, false, false
// just to reach the last field.
struct FanCase {
    const char* name;
    const char* hand;     // the own hand before the winning tile
    const char* winning;  // the winning tile
    Win how;
    std::vector<std::pair<int, const char*>> melds;  // type, tiles
    const char* flowers;
    // Item number to its worth; items not named are worth 0. In the table a worth makes a combined
    // item replace the ones it covers: with {{6, 2}} the concealed self-draw shows item 6 once
    // instead of items 4 and 5. The result holds 1, not the worth 2.
    std::map<int, int> values;
    std::map<int, int> expect;  // every item not listed must be 0
    // The number of a seat's own flower is its distance from the East seat plus one: seat 1 with
    // east 0 owns 2f and 2g, so "2f 2g 3f" gives item 31 twice and item 34 three times. The
    // default dealer is not the default seat, which on the first go-around selects item 8 rather
    // than item 7.
    int seat = 0, east = 0, roundWind = 0, dealer = 1;
    bool firstRound = false, wallEnd = false;
    int ting = 0;
};

// Builds the state of the hand for one case through the state's own operations.
class FanFixture {
public:
    // Replays the case and returns the verdict of CheckHu, with the items in r. Seats and winds
    // are set before ResetTable; river, wall, melds, flowers and hand come after it because it
    // would clear them. The winning tile comes last, so that it meets a finished hand.
    bool Run(const FanCase& c, FanResult& r) {
        TileNotation n;
        const int seat = c.seat, other = (seat + 1) & 3;
        rule.SetMySeat(seat);
        rule.SetDealer(c.dealer);
        rule.SetRoundWind(c.roundWind);
        rule.SetMenFeng(c.east);
        rule.ResetTable();
        rule.SetBuHuaEnd();
        // Four discards in the river end the first go-around, which keeps items 7 and 8 out of
        // ordinary cases. Another seat makes them, since a discard from the own, still empty hand
        // is refused.
        if (!c.firstRound) {
            rule.SetCurrentSeat(other);
            for (const char* t : {"9s", "9s", "9s", "9s"}) {
                const TileCode d = n.One(t);
                rule.DropTile(d);
                rule.AddToRiver(d);
            }
        }
        // Only the length counts here: a wall that is not empty keeps the last-tile items 24 and
        // 25 out of the result. With wallEnd it stays empty, as ResetTable left it.
        if (!c.wallEnd) rule.GetWall().assign(20, 0);
        for (const auto& m : c.melds) {
            const auto t = n(m.second);
            // Runs and pungs have three tiles; the fourth place is then 0.
            rule.GetMelds(seat).push_back(MeldRecord(m.first, t[0], t[1], t[2], t.size() > 3 ? t[3] : 0));
        }
        rule.GetFlowers(seat) = n(c.flowers);
        const auto hand = n(c.hand);
        rule.SetHand(seat, static_cast<int>(hand.size()), hand.data());
        // Rows may list tiles out of order, such as "ESWN CF E" with its second East at the end,
        // so the hand is put in code order before the winning tile arrives.
        std::sort(rule.GetHand(seat).begin(), rule.GetHand(seat).end());
        rule.SetTing(seat, c.ting);
        const TileCode w = n.One(c.winning);
        TileCode extra = 0;
        switch (c.how) {
        case Win::SelfDrawn:
            rule.SetCurrentSeat(seat);
            rule.DrawTile(w);
            break;
        case Win::Replacement:
            rule.SetCurrentSeat(seat);
            rule.RecruitTile(w, true);
            break;
        case Win::DoubleReplacement: {
            rule.SetCurrentSeat(seat);
            // The first replacement was a flower laid out at once.
            rule.RecruitTile(n.One("1g"), true);
            // The flower is taken out directly and not entered in the flowers, so item 34 stays
            // unset and item 21 holds. Left in, it would be the fourteenth tile and the next
            // RecruitTile would be refused. Two replacement draws in a row give item 58 in place
            // of item 23.
            rule.GetHand(seat).pop_back();
            rule.RecruitTile(w, true);
            break;
        }
        case Win::Discard:
            rule.SetCurrentSeat(other);
            rule.DropTile(w);
            extra = w;
            break;
        case Win::RobbedKong: {
            rule.SetCurrentSeat(other);
            // BuGang can only extend a pung of the same kind. Copies of a kind have consecutive
            // codes, so p, p + 1 and p + 2 make one.
            const TileCode p = MakeTile(SuitOf(w), RankOf(w), 0);
            rule.GetMelds(other).push_back(MeldRecord(MELD_PENG, p, p + 1, p + 2));
            rule.BuGang(w);
            extra = w;
            break;
        }
        }
        int values[FAN_SLOTS] = {};
        for (const auto& v : c.values) values[v.first] = v.second;
        return checker.CheckHu(rule, values, r, seat, extra);
    }

    TEVORule rule;
    HandChecker checker;
};

// Keeps the items that are set. Counting starts at 1 because slot 0 is not an item.
std::map<int, int> Items(const FanResult& r) {
    std::map<int, int> m;
    for (int i = 1; i < FAN_SLOTS; ++i)
        if (r[i] != 0) m[i] = r[i];
    return m;
}

// The map is ordered by item number, so equal results give equal text, and a mismatch prints
// readable pairs such as "4=1 5=1 21=1 ".
std::string Show(const std::map<int, int>& m) {
    std::string s;
    for (const auto& e : m) s += std::to_string(e.first) + "=" + std::to_string(e.second) + " ";
    return s;
}

// Items every plain hand below shows: mixed suits, runs, no flowers.
const std::vector<FanCase>& Cases() {
    // Many rows come in pairs that differ in one input, so a wrong item points at its rule. "Four
    // concealed pungs" gives item 15 when self-drawn but item 20 on a discard, where the pung
    // finished by the claimed 9s does not count as concealed. In "round and seat wind apart" the
    // trailing 2, 0, 1 are seat, east and round wind: West belongs to seat 2 and South is round
    // wind 1, hence two wind pungs in item 35 and one each in items 65 and 70.
    static const std::vector<FanCase> cases = {
        {"concealed self-draw", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "", {}, {{4, 1}, {5, 1}, {21, 1}}},
        {"concealed self-draw valued", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "", {{6, 2}},
         {{6, 1}, {21, 1}}},
        {"on a discard", "123m 456m 789p 234s 5s", "5s", Win::Discard, {}, "", {}, {{5, 1}, {21, 1}}},
        {"chi meld clears concealed", "456m 789p 234s 5s", "5s", Win::SelfDrawn, {{MELD_CHI, "213m"}}, "", {},
         {{4, 1}, {21, 1}}},
        {"concealed kong keeps concealed", "456m 789p 234s 5s", "5s", Win::SelfDrawn, {{MELD_ANGANG, "1111m"}},
         "", {}, {{4, 1}, {5, 1}}},
        {"flower clears no-pung", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "2f", {},
         {{4, 1}, {5, 1}, {34, 1}}},
        {"own flowers counted", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "2f 2g 3f", {},
         {{4, 1}, {5, 1}, {31, 2}, {34, 3}}, 1, 0},
        {"four flowers of a set", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "1234f", {},
         {{4, 1}, {5, 1}, {28, 1}, {31, 1}, {34, 4}}},
        {"one suit", "1112345678999m", "5m", Win::SelfDrawn, {}, "", {}, {{4, 1}, {5, 1}, {18, 1}}},
        {"one suit and honours", "123m 456m 789m E", "E", Win::Discard, {{MELD_PENG, "CCC"}}, "", {},
         {{19, 1}, {30, 1}}},
        {"all honours four pungs", "EE SSS WWW NN", "N", Win::SelfDrawn, {{MELD_PENG, "CCC"}}, "", {},
         {{4, 1}, {17, 1}, {30, 1}, {35, 3}}},  // East is only the pair
        {"four concealed pungs self-drawn", "111m 555p 777s 999s C", "C", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {15, 1}}},
        {"four concealed pungs on a discard", "111m 555p 777s 99s CC", "9s", Win::Discard, {}, "", {},
         {{5, 1}, {20, 1}}},
        {"discard completes a triplet", "111m 555p 777s 99s CC", "C", Win::Discard, {}, "", {},
         {{5, 1}, {20, 1}, {30, 1}}},
        {"claimed kind in a run makes the triplet concealed", "111m 23m 555p 777s CC", "1m", Win::Discard, {}, "",
         {}, {{5, 1}}},
        {"all terminals", "111m 999m 111p 9s", "9s", Win::Discard, {{MELD_PENG, "999p"}}, "", {},
         {{20, 1}, {53, 1}}},
        {"terminals and honours", "111m 999m 111p E", "E", Win::Discard, {{MELD_PENG, "999p"}}, "", {},
         {{20, 1}, {54, 1}}},
        {"four kongs", "E", "E", Win::Discard,
         {{MELD_ANGANG, "1111m"}, {MELD_MINGGANG, "2222p"}, {MELD_BUGANG, "3333s"}, {MELD_ANGANG, "5555s"}}, "", {},
         {{22, 1}, {72, 1}}},
        {"thirteen orphans self-drawn", "19m 19p 19s ESWN CF E", "B", Win::SelfDrawn, {}, "", {}, {{4, 1}, {52, 1}}},
        {"thirteen orphans on a discard", "19m 19p 19s ESWN CFB", "E", Win::Discard, {}, "", {}, {{52, 1}}},
        {"four winds valued", "EEE SSS WWW 5m", "5m", Win::SelfDrawn, {{MELD_PENG, "NNN"}}, "", {{10, 5}},
         {{4, 1}, {10, 1}, {20, 1}, {19, 1}}},
        {"four winds unvalued", "EEE SSS WWW 5m", "5m", Win::SelfDrawn, {{MELD_PENG, "NNN"}}, "", {},
         {{4, 1}, {20, 1}, {19, 1}, {35, 4}, {60, 1}}},
        {"three winds and a pair valued", "EEE SSS WWW N 555m", "N", Win::Discard, {}, "", {{11, 3}},
         {{5, 1}, {11, 1}, {19, 1}, {20, 1}}},
        {"round and seat wind apart", "SSS WWW 123m 456m 5m", "5m", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {19, 1}, {35, 2}, {65, 1}, {70, 1}}, 2, 0, 1},
        {"three dragons valued", "CCC FFF BBB 123m 5m", "5m", Win::SelfDrawn, {}, "", {{12, 8}},
         {{4, 1}, {5, 1}, {12, 1}, {19, 1}}},
        {"three dragons unvalued", "CCC FFF BBB 123m 5m", "5m", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {19, 1}, {30, 3}}},
        {"two dragons and a pair valued", "CCC FFF B 123m 555m", "B", Win::Discard, {}, "", {{13, 4}},
         {{5, 1}, {13, 1}, {19, 1}}},
        {"first go-around dealer", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {7, 1}, {21, 1}}, 0, 0, 0, 0, true},
        {"first go-around other", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {8, 1}, {21, 1}}, 0, 0, 0, 1, true},
        {"first go-around on a discard", "123m 456m 789p 234s 5s", "5s", Win::Discard, {}, "", {},
         {{5, 1}, {8, 1}, {21, 1}}, 0, 0, 0, 1, true},
        {"last tile self-drawn", "123m 456m 789p 234s 5s", "5s", Win::SelfDrawn, {}, "", {},
         {{4, 1}, {5, 1}, {21, 1}, {24, 1}}, 0, 0, 0, 1, false, true},
        {"last tile on a discard", "123m 456m 789p 234s 5s", "5s", Win::Discard, {}, "", {},
         {{5, 1}, {21, 1}, {25, 1}}, 0, 0, 0, 1, false, true},
        {"replacement draw", "123m 456m 789p 234s 5s", "5s", Win::Replacement, {}, "", {},
         {{4, 1}, {5, 1}, {21, 1}, {23, 1}}},
        {"replacement after a replacement", "123m 456m 789p 234s 5s", "5s", Win::DoubleReplacement, {}, "", {},
         {{4, 1}, {5, 1}, {21, 1}, {58, 1}}, 0, 0, 0, 1, false, false},
        {"robbing an added kong", "123m 456m 789p 234s 5s", "5s", Win::RobbedKong, {}, "", {},
         {{5, 1}, {21, 1}, {29, 1}}},
        {"single tile left on a discard", "5s", "5s", Win::Discard,
         {{MELD_CHI, "123m"}, {MELD_CHI, "456m"}, {MELD_PENG, "777p"}, {MELD_CHI, "234s"}}, "", {}, {{22, 1}}},
        {"ting 1", "123m 456m 789p 234s 5s", "5s", Win::Discard, {}, "", {}, {{5, 1}, {21, 1}, {42, 1}}, 0, 0, 0, 1,
         false, false, 1},
        {"ting 2", "123m 456m 789p 234s 5s", "5s", Win::Discard, {}, "", {}, {{5, 1}, {21, 1}, {43, 1}}, 0, 0, 0, 1,
         false, false, 2},
        {"eight flowers", "1m", "2m", Win::SelfDrawn, {}, "1234f 1234g", {}, {{26, 1}}},
    };
    return cases;
}

}  // namespace

TEST(FanAnalysis, ItemsPerCase) {
    for (const FanCase& c : Cases()) {
        // A new fixture for each row, so no river, meld or flag carries over from the row before.
        FanFixture f;
        FanResult r;
        EXPECT_TRUE(f.Run(c, r)) << c.name;
        std::map<int, int> expect;
        // Items drops zero slots, so an entry listed as 0 has to be dropped here too or the texts
        // could not match.
        for (const auto& e : c.expect)
            if (e.second != 0) expect[e.first] = e.second;
        EXPECT_EQ(Show(Items(r)), Show(expect)) << c.name;
    }
}

namespace {

// Own seat 0 with seven flowers laid out; seat 1 is to play.
struct SevenFlowers {
    SevenFlowers() {
        rule.SetMySeat(0);
        rule.SetDealer(1);
        rule.ResetTable();
        rule.SetBuHuaEnd();
        rule.GetWall().assign(20, 0);
        rule.GetFlowers(0) = T("1234f 123g");
        // Ten tiles that lack a second 2s: as they stand they are no winning hand, so a win
        // reported without a further tile can only come from the flowers.
        const auto hand = T("123m 456m 789p 2s");
        rule.SetHand(0, static_cast<int>(hand.size()), hand.data());
        rule.SetCurrentSeat(1);
    }
    TEVORule rule;
    HandChecker checker;
    FanResult r;
};

}  // namespace

TEST(FanAnalysis, EighthFlowerOfAnotherSeatIsOfferedBeforeTheWinIsRecorded) {
    SevenFlowers f;
    ASSERT_TRUE(f.rule.BuHua(T1("4g")));  // seat 1 lays out the eighth flower
    EXPECT_TRUE(f.checker.CheckHu(f.rule, nullptr, f.r, 0, 0));
    EXPECT_EQ(Show(Items(f.r)), "27=1 ");

    // The server's win: the flower goes into the winner's hand, still item 27 alone.
    ASSERT_TRUE(f.rule.HuPai(0, T1("4g")));
    // Emptied so that the second text cannot be left over from the first analysis.
    f.r.Clear();
    EXPECT_TRUE(f.checker.CheckHu(f.rule, nullptr, f.r, 0, 0));
    EXPECT_EQ(Show(Items(f.r)), "27=1 ");
}

TEST(FanAnalysis, SevenFlowersWithoutARobbedFlowerAreAnalysedAsUsual) {
    SevenFlowers f;  // nobody has laid out a flower this turn, nobody pays yet
    EXPECT_FALSE(f.checker.CheckHu(f.rule, nullptr, f.r, 0, 0));
    EXPECT_TRUE(f.r.IsEmpty());
    ASSERT_TRUE(f.rule.DropTile(T1("2s")));
    EXPECT_TRUE(f.checker.CheckHu(f.rule, nullptr, f.r, 0, f.rule.GetLastDiscard()));
    // All seven flowers count in item 34. Item 28 is 1 because only 1234f is a full set; 123g
    // lacks its fourth.
    EXPECT_EQ(f.r[34], 7);
    EXPECT_EQ(f.r[27], 0);
    EXPECT_EQ(f.r[28], 1);
}

TEST(FanAnalysis, AFailedAnalysisLeavesNoItemSet) {
    TEVORule rule;
    rule.SetMySeat(0);
    rule.ResetTable();
    // In a winning hand these would set items 28 and 34, so they show whether flower items are
    // written although the hand itself fails.
    rule.GetFlowers(0) = T("1234f");
    const auto hand = T("123m 456m 789p 24s 5s");  // no pair: not a winning hand
    rule.SetHand(0, static_cast<int>(hand.size()), hand.data());
    HandChecker checker;
    int result[FAN_SLOTS];
    // Filled with 7 so that a slot the analysis does not clear stands out.
    std::fill(result, result + FAN_SLOTS, 7);
    EXPECT_FALSE(checker.CheckHu(rule, nullptr, result, 0, 0));
    for (int i = 1; i < FAN_SLOTS; ++i) EXPECT_EQ(result[i], 0) << i;

    HandInput in;
    in.handCount = 14;
    std::copy(hand.begin(), hand.end(), in.hand);
    MeldCounts counts;
    FanResult r;
    EXPECT_FALSE(checker.CountFans(in, r, counts, NO_CLAIMED_TILE));
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_FALSE(checker.CheckHu(rule, nullptr, r, 4, 0));
    std::fill(result, result + FAN_SLOTS, 7);
    // The cast selects the form that takes the rule by pointer. Even without a rule the result has
    // to be cleared, which slot 52 shows.
    EXPECT_FALSE(checker.CheckHu(static_cast<const TEVORule*>(nullptr), nullptr, result, 0, 0));
    EXPECT_EQ(result[52], 0);
    EXPECT_FALSE(checker.CheckHu(rule, nullptr, r, -1, 0));
}

TEST(FanAnalysis, KongReplacementWinsAndRobbedConcealedKong) {
    TileNotation n;
    TEVORule rule;
    HandChecker checker;
    FanResult r;
    rule.SetMySeat(0);
    rule.SetDealer(0);
    rule.ResetTable();
    rule.SetBuHuaEnd();
    rule.GetWall().assign(20, 0);
    const auto hand = n("1111m 456m 789p 234s 5s");
    rule.SetHand(0, 14, hand.data());
    ASSERT_TRUE(rule.AnGang(hand[0], hand[1], hand[2], hand[3]));
    ASSERT_TRUE(rule.RecruitTile(n.One("5s"), true));
    ASSERT_TRUE(checker.CheckHu(rule, nullptr, r, 0, 0));
    EXPECT_EQ(Show(Items(r)), "4=1 5=1 23=1 ");  // the kong tile is set, item 29 is not

    // The same kong tile as seen by another seat holding thirteen orphans.
    TEVORule other;
    other.SetMySeat(1);
    other.ResetTable();
    other.GetWall().assign(20, 0);
    const auto orphans = n("9m 19p 19s ESWN CFB E");
    other.SetHand(1, 13, orphans.data());
    other.SetCurrentSeat(0);
    ASSERT_TRUE(other.AnGang(hand[0], hand[1], hand[2], hand[3]));
    // The orphans lack only 1m, the kind of the kong. r still holds the items of the first hand,
    // so the exact text below also shows that CheckHu starts from a cleared result.
    EXPECT_TRUE(checker.CheckHu(other, nullptr, r, 1, MakeTile(0, 1, 3)));
    EXPECT_EQ(Show(Items(r)), "29=1 52=1 ");  // a kong ends the first go-around
}

TEST(FanAnalysis, SingleTileWaitCountsWithTheTileAlreadyTaken) {
    TEVORule rule;
    HandChecker checker;
    FanResult r;
    rule.SetMySeat(0);
    rule.ResetTable();
    rule.GetWall().assign(20, 0);
    for (const char* m : {"123m", "456m", "789p", "234s"}) {
        const auto t = T(m);
        rule.GetMelds(0).push_back(MeldRecord(MELD_CHI, t[0], t[1], t[2], t[0]));
    }
    const TileCode single = MakeTile(2, 5, 0), discard = MakeTile(2, 5, 1);
    rule.SetHand(0, 1, &single);
    rule.SetCurrentSeat(2);
    ASSERT_TRUE(rule.DropTile(discard));
    ASSERT_TRUE(checker.CheckHu(rule, nullptr, r, 0, discard));
    EXPECT_EQ(r[22], 1);
    // Moves the discard into the hand, which then has two tiles. Item 22 must still be found with
    // 0 as the claimed tile, when the hand no longer shows a single one.
    ASSERT_TRUE(rule.HuPai(0, discard));
    ASSERT_TRUE(checker.CheckHu(rule, nullptr, r, 0, 0));
    EXPECT_EQ(r[22], 1);
    EXPECT_EQ(r[8], 1);  // first go-around: nothing has reached the river
}
