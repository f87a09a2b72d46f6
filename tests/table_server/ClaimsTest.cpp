// Claims on a discard and on a kong, decided between human players by priority: a win over a
// kong or pung over a chow, several winners on one tile, a chow only by the next seat, an
// added kong robbed; the fan items a win lists.
#include <sstream>

#include "TableTestSupport.h"

namespace {

using namespace tabletest;

// The first deal: the dealer (seat 0) 13 tiles, seats 1, 2, 3 13 each, the dealer's 14th,
// then the draws.
std::vector<TileCode> Deal(const std::vector<std::vector<TileCode>>& parts) {
    std::vector<TileCode> wall;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i < 4) {
            EXPECT_EQ(parts[i].size(), 13u) << "seat " << i << "'s deal";
        }
        wall.insert(wall.end(), parts[i].begin(), parts[i].end());
    }
    return wall;
}

std::vector<std::string> Starting(const std::vector<std::string>& got, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& m : got)
        if (m.rfind(prefix, 0) == 0) out.push_back(m);
    return out;
}

struct DiscardCase {
    const char* name;
    const char* seat2Tail;  // two tiles that make seat 2 a pung only, or a pung and a win
    bool seat1Wins, seat2Wins;
    std::vector<std::string> wins;  // SC_HUPAI messages everyone gets
    bool pung;                      // seat 2's pung is made
    const char* nextHand;           // the SC_NEXTGAME after the hand, when it ended
};

class DiscardClaims : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(DiscardClaims, DecidedByPriority) {
    const DiscardCase& c = GetParam();
    HumanTable t(3);
    TileNotation& n = t.n;
    const TileCode discard = n.One("5p");
    const std::vector<TileCode> seat0 = n("123s 456s 789s ESW");
    const std::vector<TileCode> seat1 = n("123m 456m 789m 123p 5p");
    const std::vector<TileCode> pair = n("5p5p");
    const std::vector<TileCode> seat2 = n(std::string("222m 333m 444m ") + c.seat2Tail);
    const std::vector<TileCode> seat3 = n("666p 777p 888p 99p BB");
    std::vector<TileCode> own0 = seat0;
    own0.push_back(discard);
    std::vector<TileCode> own2 = pair;
    own2.insert(own2.end(), seat2.begin(), seat2.end());
    t.Start(Deal({own0, seat1, own2, seat3, n("N")}));

    ASSERT_EQ(Starting(t.Got(0), "181").back(), "181 0");
    t.Say(0, HumanTable::Tiles(122, {discard}));
    // Both claimants are waited for; the answers come in either order.
    t.Say(2, c.seat2Wins ? t.WinRequest(2) : HumanTable::Tiles(126, pair));
    EXPECT_TRUE(Starting(t.Got(0), "196").empty()) << "resolved before seat 1 answered";
    t.Say(1, c.seat1Wins ? t.WinRequest(1) : HumanTable::Tiles(132, {discard}));

    EXPECT_EQ(Starting(t.Got(0), "196"), c.wins);
    const std::vector<std::string> pungs = Starting(t.Got(0), "187");
    EXPECT_EQ(pungs.size(), c.pung ? 1u : 0u);
    if (c.pung) {
        EXPECT_EQ(Starting(t.Got(0), "181").back(), "181 2 187");
    }
    EXPECT_EQ(t.engine->Refusals(), 0);
    EXPECT_FALSE(t.out.Logged("differ")) << "the client's fan counts are the server's";
    if (c.nextHand[0] != 0) {
        // Every client recorded the winners: the deal passes as they compute it.
        for (int s = 0; s < 4; ++s) EXPECT_EQ(t.engine->Mirror(s).Rule().GetWinnerSeats().size(), c.wins.size());
        t.Tick(200);
        EXPECT_EQ(Starting(t.Got(0), "154"), std::vector<std::string>{c.nextHand});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscardClaims,
    ::testing::Values(DiscardCase{"WinBeatsPung", "CF", true, false, {"196 1"}, false, "154 1 0 0 0"},
                      DiscardCase{"PungWhenTheWinIsPassed", "CF", false, false, {}, true, ""},
                      DiscardCase{"TwoWinnersOnOneDiscard", "CC", true, true, {"196 1", "196 2"}, false, "154 1 0 0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Claims, ChowOnlyByTheNextSeat) {
    HumanTable t(3);
    TileNotation& n = t.n;
    const TileCode discard = n.One("3m");
    const std::vector<TileCode> run1 = n("1m2m");
    const std::vector<TileCode> run2 = n("4m5m");
    std::vector<TileCode> seat0 = n("123s 456s 789s ESW");
    seat0.push_back(discard);
    std::vector<TileCode> seat1 = run1;
    const std::vector<TileCode> rest1 = n("456p 789p 11s C F B");
    seat1.insert(seat1.end(), rest1.begin(), rest1.end());
    std::vector<TileCode> seat2 = run2;
    const std::vector<TileCode> rest2 = n("456p 789p 22s C F B");
    seat2.insert(seat2.end(), rest2.begin(), rest2.end());
    t.Start(Deal({seat0, seat1, seat2, n("111p 222p 333p 99s NW"), n("N")}));

    t.Say(0, HumanTable::Tiles(122, {discard}));
    t.Say(2, HumanTable::Tiles(125, run2));  // seat 2 does not sit after the discarder
    EXPECT_EQ(t.engine->Refusals(), 1);
    EXPECT_TRUE(Starting(t.Got(0), "186").empty());
    t.Say(1, HumanTable::Tiles(125, run1));
    EXPECT_EQ(Starting(t.Got(0), "181").back(), "181 1 186");
    EXPECT_EQ(Starting(t.Got(0), "186"), std::vector<std::string>{HumanTable::Tiles(186, run1)});
    EXPECT_EQ(t.engine->Tiles(1).melds.size(), 1u);
}

// Seat 1 pungs the dealer's 7p, later draws the fourth and adds it; seat 2, waiting on 7p,
// robs the kong and seat 1 pays.
TEST(Claims, AddedKongRobbed) {
    HumanTable t(4);
    TileNotation& n = t.n;
    const TileCode first = n.One("7p");
    const std::vector<TileCode> pair = n("7p7p");
    std::vector<TileCode> seat0 = n("123s 456s 89s ESWN");
    seat0.push_back(first);
    std::vector<TileCode> seat1 = pair;
    const std::vector<TileCode> rest1 = n("111m 234p 99m 4m 6m N");
    seat1.insert(seat1.end(), rest1.begin(), rest1.end());
    const std::vector<TileCode> seat2 = n("234m 567m BBB 55p 6p F");
    const std::vector<TileCode> seat3 = n("111p 999p 777s 22s 3m 8m");
    const TileCode draw1 = n.One("8p"), draw2 = n.One("E"), draw3 = n.One("S"), fourth = n.One("7p");
    t.Start(Deal({seat0, seat1, seat2, seat3, n("C"), {draw1, draw2, draw3, fourth}}));

    t.Say(0, HumanTable::Tiles(122, {first}));
    t.Say(1, HumanTable::Tiles(126, pair));
    t.Say(1, HumanTable::Tiles(122, {rest1.back()}));
    const TileCode f = seat2.back();
    const std::vector<std::pair<int, TileCode>> turns = {{2, f}, {3, draw2}, {0, draw3}};
    for (const auto& [seat, tile] : turns) {
        t.Say(seat, "121");
        t.Say(seat, HumanTable::Tiles(122, {tile}));
    }
    t.Say(1, "121");
    ASSERT_EQ(t.engine->Tiles(1).hand.back(), fourth);
    t.Say(1, HumanTable::Tiles(129, {fourth}));
    ASSERT_EQ(Starting(t.Got(0), "190"), std::vector<std::string>{HumanTable::Tiles(190, {fourth})});
    ASSERT_TRUE(t.engine->Mirror(2).LastOffers().hu);
    t.Say(2, t.WinRequest(2));

    EXPECT_EQ(Starting(t.Got(3), "196"), std::vector<std::string>{"196 2"});
    // The robbed kong is shown as the pung it was, the winner's hand with the kong tile.
    EXPECT_EQ(Starting(t.Got(3), "193 1")[0].substr(0, 9), "193 1 1 1");
    EXPECT_NE(Starting(t.Got(3), "192 2")[0].find(" " + std::to_string(fourth)), std::string::npos);
    EXPECT_GT(t.engine->SeatMoney(2), 0);
    EXPECT_LT(t.engine->SeatMoney(1), 0);
    EXPECT_EQ(t.engine->SeatMoney(0), 0);
    EXPECT_EQ(t.engine->Mirror(2).Rule().GetWinnerSeats(), std::vector<int>{2});
    EXPECT_EQ(t.engine->Refusals(), 0);
}

// The dealer wins on the deal itself: a self-drawn win with its fourteenth tile, and the
// dealer keeps the deal.
TEST(Claims, DealerWinsOnTheDealAndKeepsTheDeal) {
    HumanTable t(1);
    TileNotation& n = t.n;
    const std::vector<TileCode> seat0 = n("123m 456m 789m 123p 5p");
    const TileCode last = n.One("5p");
    t.Start(Deal({seat0, n("111s 222s 333s 44s EE"), n("555s 666s 777s 88s SS"), n("WWW NNN CCC FFF B"), {last}}));
    ASSERT_TRUE(t.engine->Mirror(0).LastOffers().ziMo);
    t.Say(0, t.WinRequest(0));
    EXPECT_EQ(Starting(t.Got(0), "196"), std::vector<std::string>{HumanTable::Tiles(196, {0, last})});
    const std::vector<std::string> bonus = Starting(t.Got(0), "198");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].substr(bonus[0].size() - 2), " 0") << "the deal does not pass";
    // Each of the three pays the fan and the dealer's fan: (Point + fan × Net) × Rate.
    const int tai = std::stoi(bonus[0].substr(4));
    const table::TableParams& p = t.config.params;
    const int fan = std::min(tai + t.config.values.value[73], p.tai);
    EXPECT_EQ(t.engine->SeatMoney(0), 3 * (p.point + fan * p.net) * p.rate);
    EXPECT_EQ(t.engine->SeatScore(0), 3 * fan);
    t.Tick(200);
    EXPECT_EQ(Starting(t.Got(0), "154"), std::vector<std::string>{"154 0 1 0 0"});
}

}  // namespace

// The score sheet lists each fan item of a win with its fan (its count times the table's
// value) above the total: the listed fans add up to the total, and an item the table values
// at 0 is not listed.
TEST(Claims, TheListedFanItemsOfAWinAddUpToItsTotal) {
    table::TableConfig base = ComputerTable(1, 0);
    base.values.value[21] = 0;  // no pung anywhere: counted, but worth nothing at this table
    HumanTable t(1, base);
    TileNotation& n = t.n;
    t.Start(Deal({n("123m 456m 789m 123p 5p"), n("111s 222s 333s 44s EE"), n("555s 666s 777s 88s SS"),
                  n("WWW NNN CCC FFF B"), {n.One("5p")}}));
    t.Say(0, t.WinRequest(0));
    const std::vector<std::string> bonus = Starting(t.Got(0), "198");
    ASSERT_EQ(bonus.size(), 1u);
    std::vector<int> fields;
    std::istringstream in(bonus[0]);
    for (int f; in >> f;) fields.push_back(f);
    ASSERT_EQ(fields.size(), 75u);  // the code, the total, items 1 to 72, the deal's passing
    std::map<int, int> listed;
    for (int i = 1; i <= 72; ++i)
        if (fields[size_t(i) + 1] != 0) listed[i] = fields[size_t(i) + 1];
    // The dealer's concealed self-drawn win on the deal: 不求人 (3) and 天胡 (24).
    EXPECT_EQ(listed, (std::map<int, int>{{6, 3}, {7, 24}}));
    EXPECT_EQ(fields[1], 27);
}
