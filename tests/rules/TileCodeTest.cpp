/*
 * Checks the basic operations on tile codes, where a code is kind * 4 + copy and a kind is suit *
 * 16 + rank. T and T1 turn written tiles into codes, which then go through predicates, sorted-list
 * helpers, meld records and the set tests of HandChecker. The tests share no state and can run in
 * any order; the last one compares the run test with its definition over a whole range of kinds.
 */
#include <gtest/gtest.h>

#include "rules/HandChecker.h"
#include "rules/MeldRecord.h"
#include "rules/TileCode.h"
#include "support/TileNotation.h"

TEST(TileCode, PredicatesOnCodes) {
    EXPECT_TRUE(IsSameKind(T1("5m"), T("5m 5m")[1]));
    EXPECT_FALSE(IsSameKind(T1("9m"), T1("1p")));  // kinds 9 and 17
    EXPECT_TRUE(IsTerminal(T1("1s")));
    EXPECT_TRUE(IsTerminal(T1("9p")));
    EXPECT_FALSE(IsTerminal(T1("2m")));
    EXPECT_FALSE(IsTerminal(T1("E")));
    EXPECT_TRUE(IsHonorOrTerminal(T1("C")));
    EXPECT_TRUE(IsWind(T1("N")));
    EXPECT_FALSE(IsWind(T1("C")));
    EXPECT_TRUE(IsFlower(T1("2f")));
    EXPECT_TRUE(IsFlower(T1("4g")));
    EXPECT_TRUE(IsNumberTile(T1("9s")));
    EXPECT_FALSE(IsNumberTile(T1("E")));
    EXPECT_FALSE(IsNextInSuit(T1("9m"), T1("1p")));
    EXPECT_TRUE(IsNextInSuit(T1("3p"), T1("4p")));
    // Flower ranks start at 0, so the third tile has rank 2, while number tiles keep their written
    // digit.
    EXPECT_EQ(RankOf(T1("3g")), 2);  // rank is the seat wind the flower belongs to
}

TEST(TileCode, ValidCodesAreExactlyTheRealTiles) {
    int valid = 0;
    for (int code = -8; code < 1100; ++code) valid += IsValidTile(code);
    EXPECT_EQ(valid, (27 + 4 + 3 + 8) * 4);
    EXPECT_FALSE(IsValidTile(0));
    // A suit has room for sixteen ranks, but the unused ones are no tiles: this is code 40, in the
    // gap between 9m (36 to 39) and 1p (from 68).
    EXPECT_FALSE(IsValidTile(MakeTile(0, 10)));
    EXPECT_FALSE(IsValidTile(MakeTile(3, 1)));
    EXPECT_FALSE(IsValidTile(MakeTile(SUIT_DRAGON, 3)));
    EXPECT_FALSE(IsValidTile(NO_CLAIMED_TILE));
}

TEST(TileCode, SetPredicates) {
    // Order does not matter, as 312m shows. ESW has neighbouring kinds but is no run, and 89m1p
    // holds terminals without being a set, so its last flag is false.
    struct Row {
        const char* tiles;
        bool run, triplet, setWithTerminal;
    } rows[] = {
        {"312m", true, false, true},    {"234m", true, false, false}, {"89m1p", false, false, false},
        {"EEE", false, true, true},     {"ESW", false, false, false}, {"225m", false, false, false},
        {"555p", false, true, false},   {"789s", true, false, true},
    };
    for (const Row& r : rows) {
        const std::vector<TileCode> t = T(r.tiles);
        EXPECT_EQ(HandChecker::IsRun(t[0], t[1], t[2]), r.run) << r.tiles;
        EXPECT_EQ(HandChecker::IsTriplet(t[0], t[1], t[2]), r.triplet) << r.tiles;
        EXPECT_EQ(HandChecker::IsSetWithTerminal(t[0], t[1], t[2]), r.setWithTerminal) << r.tiles;
    }
    const auto q = T("7777p");
    EXPECT_TRUE(HandChecker::IsQuad(q[0], q[1], q[2], q[3]));
    EXPECT_FALSE(HandChecker::IsQuad(q[0], q[1], q[2], T1("8p")));
}

TEST(TileCode, ThirteenOrphans) {
    const auto orphans = T("19m 19p 19s ESWN CFB");
    auto hand = orphans;
    // The second E goes in after the dragons, so the hand is accepted unsorted.
    hand.push_back(T1("E"));
    EXPECT_TRUE(IsThirteenOrphans(hand.data(), 14));
    EXPECT_FALSE(IsThirteenOrphans(orphans.data(), 13));
    auto withFlower = orphans;
    withFlower.push_back(T1("1f"));
    EXPECT_FALSE(IsThirteenOrphans(withFlower.data(), 14));
    auto withSimple = orphans;
    withSimple.push_back(T1("5m"));
    EXPECT_FALSE(IsThirteenOrphans(withSimple.data(), 14));
    EXPECT_FALSE(IsThirteenOrphans(nullptr, 14));
}

TEST(TileCode, ListOperations) {
    std::vector<TileCode> list = {8, 20, 33};
    InsertTileSorted(list, 21);
    EXPECT_EQ(list, (std::vector<TileCode>{8, 20, 21, 33}));
    list = {8, 20, 33};
    // With true as third argument the tile goes to the end whatever its code.
    InsertTileSorted(list, 21, true);
    EXPECT_EQ(list, (std::vector<TileCode>{8, 20, 33, 21}));
    list.clear();
    InsertTileSorted(list, 5);
    InsertTileSorted(list, 99);
    InsertTileSorted(list, 50);
    EXPECT_EQ(list, (std::vector<TileCode>{5, 50, 99}));

    list = {20, 22};
    EXPECT_FALSE(RemoveTile(list, 21));  // same kind, different code
    EXPECT_EQ(list, (std::vector<TileCode>{20, 22}));
    EXPECT_TRUE(RemoveTile(list, 22));
    EXPECT_EQ(list, (std::vector<TileCode>{20}));
}

TEST(TileCode, MeldRecordAccessors) {
    const MeldRecord chi(MELD_CHI, 8, 12, 16, 8);
    EXPECT_EQ(chi.GetChiLowest(), 8);
    EXPECT_EQ(chi.GetTile1(), 12);
    const MeldRecord peng(MELD_PENG, 20, 21, 22, 7);
    EXPECT_EQ(peng.GetChiLowest(), 0);
    EXPECT_FALSE(peng.IsKong());
    EXPECT_TRUE(MeldRecord(MELD_BUGANG, 20, 21, 22, 23).IsKong());
}

TEST(TileCode, CopyExcept3) {
    const TileCode src[6] = {1, 2, 3, 4, 5, 6};
    TileCode out[3] = {};
    // Copies the three tiles left when indexes 4, 0 and 2 are skipped. The indexes may come in any
    // order but must differ and lie in 0 to 5; a repeated one would leave four tiles for three
    // places.
    ASSERT_TRUE(CopyExcept3(3, src, 4, 0, 2, out));
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 4);
    EXPECT_EQ(out[2], 6);
    EXPECT_FALSE(CopyExcept3(3, src, 1, 1, 2, out));
    EXPECT_FALSE(CopyExcept3(3, src, 0, 1, 6, out));
}

// The run test against its definition: some order of the three in which each tile is a
// number tile followed in its suit by the next.
TEST(TileCode, RunTestMatchesTheChainDefinition) {
    auto chain = [](TileCode x, TileCode y, TileCode z) { return IsNextInSuit(x, y) && IsNextInSuit(y, z); };
    int runs = 0;
    for (int a = -8; a < 160; ++a)
        for (int b = -8; b < 160; ++b)
            for (int c = -8; c < 160; ++c) {
                // Different copy numbers make the codes differ even for equal kinds, so the run
                // test has to ignore the copy.
                const TileCode x = a * 4, y = b * 4 + 1, z = c * 4 + 2;
                const bool expect = IsNumberTile(x) && (chain(x, y, z) || chain(x, z, y) || chain(y, z, x) ||
                                                        chain(y, x, z) || chain(z, y, x) || chain(z, x, y));
                ASSERT_EQ(HandChecker::IsRun(x, y, z), expect) << a << ' ' << b << ' ' << c;
                runs += expect;
            }
    // Guards against both sides agreeing on false throughout. Three suits with seven runs each, in
    // six orders, give 126.
    EXPECT_GT(runs, 100);
}
