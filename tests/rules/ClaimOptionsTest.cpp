/*
 * Checks the claims a hand can make: chi, peng and the kongs. Two tests use written hands with
 * known answers; the other two draw random hands and compare HandChecker with the functions of the
 * reference namespace. A tile code is its kind times 4 plus the copy, 0 to 3, and suits lie 16
 * kinds apart, so 5p is kind 21 with codes 84 to 87. In a claimed chi or peng the discard sits at
 * tile[1], between the two hand tiles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "ReferenceChecker.h"
#include "rules/HandChecker.h"
#include "support/TileNotation.h"

namespace {

// Options of the first suit as kinds (= ranks): "first hand tile-discard-second hand tile".
std::string Describe(const std::vector<MeldRecord>& options) {
    std::string s;
    for (const MeldRecord& m : options) {
        if (!s.empty()) s += ' ';
        for (int i = 0; i < 3; ++i) s += std::to_string(KindOf(m.tile[i])) + (i < 2 ? "-" : "");
    }
    return s;
}

}  // namespace

TEST(ClaimOptions, ChiPengAndKongOnADiscard) {
    // Options are ordered by their lower hand tile. For 2356m and a discarded 4m the pairs are
    // 2+3, 3+5 and 5+6, so the discard is the highest, the middle and then the lowest tile. Three
    // tiles of the discard's kind, as in 444m, allow both peng and kong.
    struct Row {
        const char* hand;
        const char* discard;
        const char* chi;  // kinds of each option
        bool peng, kong;
    } rows[] = {
        {"2356m", "4m", "2-4-3 3-4-5 5-4-6", false, false},
        {"335m", "4m", "3-4-5", false, false},           // the second 3 gives no new option
        {"335m 44m", "4m", "3-4-5", true, false},
        {"444m 9s", "4m", "", true, true},
        {"123m 456p", "E", "", false, false},            // honours never make a chi
        {"EE 123p", "E", "", true, false},
        {"23m", "1p", "", false, false},                 // another suit
        {"89m", "7m", "8-7-9", false, false},
        {"12m", "3m", "1-3-2", false, false},
        {"8m 9m", "1p", "", false, false},
        {"3334m 78s", "2m", "3-2-4", false, false},
        {"33344m5m", "4m", "3-4-5", true, false},
        {"5m", "5m", "", false, false},
    };
    HandChecker checker;
    for (const Row& r : rows) {
        TileNotation n;
        const std::vector<TileCode> hand = n(r.hand);
        std::vector<TileCode> sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        const TileCode d = n.One(r.discard);
        std::vector<MeldRecord> chi;
        EXPECT_EQ(checker.FindChi(d, sorted, &chi), *r.chi != '\0') << r.hand;
        // A null output asks only whether a chi exists, and the answer must be the same as with a
        // list.
        EXPECT_EQ(checker.FindChi(d, sorted, nullptr), *r.chi != '\0') << r.hand;
        EXPECT_EQ(Describe(chi), r.chi) << r.hand;
        for (const MeldRecord& m : chi) {
            EXPECT_EQ(m.type, MELD_CHI);
            EXPECT_EQ(m.tile[1], d);
        }
        MeldRecord peng;
        EXPECT_EQ(checker.FindPeng(d, sorted, &peng), r.peng) << r.hand;
        if (r.peng) {
            EXPECT_EQ(peng.type, MELD_PENG);
            EXPECT_EQ(peng.tile[1], d);
            EXPECT_TRUE(IsSameKind(peng.tile[0], d) && IsSameKind(peng.tile[2], d));
            // Both tiles have the discard's kind, so this makes sure that two different copies
            // were taken from the hand, not one of them twice.
            EXPECT_NE(peng.tile[0], peng.tile[2]);
        }
        MeldRecord kong;
        EXPECT_EQ(checker.FindMingGang(d, sorted, &kong), r.kong) << r.hand;
        if (r.kong) {
            EXPECT_EQ(kong.type, MELD_MINGGANG);
        }
    }
}

TEST(ClaimOptions, KongsFromTheHandAndMelds) {
    HandChecker checker;
    const auto hand = T("2222m 5p 9999s E");
    std::vector<MeldRecord> kongs;
    ASSERT_TRUE(checker.FindAnGang(hand, &kongs));
    // The kongs come in order of kind: 2m is kind 2, and 9s is 2 * 16 + 9 = 41.
    ASSERT_EQ(kongs.size(), 2u);
    EXPECT_EQ(kongs[0].type, MELD_ANGANG);
    EXPECT_EQ(KindOf(kongs[0].tile[0]), 2);
    EXPECT_EQ(KindOf(kongs[1].tile[3]), 41);
    EXPECT_TRUE(checker.FindAnGang(hand, nullptr));
    EXPECT_FALSE(checker.FindAnGang(T("222m 5p"), nullptr));
    EXPECT_TRUE(checker.HasAnGang(T1("9s"), hand));
    EXPECT_FALSE(checker.HasAnGang(T1("5p"), hand));

    const std::vector<MeldRecord> melds = {MeldRecord(MELD_CHI, T1("1m"), T1("2m"), T1("3m")),
                                           MeldRecord(MELD_ANGANG, 64, 65, 66, 67),
                                           MeldRecord(MELD_PENG, T1("7p"), T1("7p") + 1, T1("7p") + 2)};
    int index = -1;
    // The fourth 7p extends the open peng, and index receives the position of that meld, 2 when
    // counted from zero.
    EXPECT_TRUE(checker.FindBuGang(T1("7p") + 3, melds, &index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(checker.FindBuGang(T1("E"), melds, nullptr));  // a concealed kong is no pung
    EXPECT_FALSE(checker.FindBuGang(T1("1m"), melds, nullptr));
}

// Every position scanned against the checker, on sorted and unsorted hands.
TEST(ClaimOptions, ChiAgreesWithAFullScan) {
    // A fixed seed draws the same hands on each run, so the round number printed on a failure is
    // enough to find the case again.
    std::mt19937 rng(99);
    HandChecker checker;
    int withOptions = 0;
    for (int round = 0; round < 20000; ++round) {
        int used[160] = {};
        std::vector<TileCode> hand;
        const int n = 1 + static_cast<int>(rng() % 13);
        while (static_cast<int>(hand.size()) < n) {
            // Suit 0 or 1 times 16, plus a rank from 1 to 9. A kind whose four copies are used up
            // is drawn again; the 18 kinds give 72 tiles, so a hand of 13 can be filled.
            const int kind = static_cast<int>(rng() % 2) * 16 + 1 + static_cast<int>(rng() % 9);
            if (used[kind] < 4) hand.push_back(kind * 4 + used[kind]++);
        }
        if (round % 4 != 0) std::sort(hand.begin(), hand.end());
        const int kd = static_cast<int>(rng() % 2) * 16 + 1 + static_cast<int>(rng() % 9);
        const TileCode d = kd * 4 + 3;
        std::vector<MeldRecord> got;
        checker.FindChi(d, hand, &got);
        const auto want = reference::FindChi(d, hand);
        ASSERT_EQ(got, want) << round;
        withOptions += !want.empty();
    }
    // Without this the test could pass on hands where both sides merely agree that there is no
    // chi.
    EXPECT_GT(withOptions, 3000);
}

// All three claims against full scans on hands of every size up to sixteen, sorted and
// unsorted, of few kinds so that pairs and triples of the discard's kind are common.
TEST(ClaimOptions, AllClaimsAgreeWithFullScansOnEveryHandSize) {
    std::mt19937 rng(5);
    HandChecker checker;
    int pengs = 0, kongs = 0;
    for (int round = 0; round < 20000; ++round) {
        int used[160] = {};
        std::vector<TileCode> hand;
        // Sizes run from 1 to 16 in turn. The sort below skips every third round, and as 3 and 16
        // share no factor, each size is met both sorted and unsorted.
        const int n = 1 + round % 16;
        while (static_cast<int>(hand.size()) < n) {
            const int r = static_cast<int>(rng() % 8);
            const int kind = r < 6 ? 3 + r : 64 + (r - 6);  // 3m..8m, east, south
            if (used[kind] < 4) hand.push_back(kind * 4 + used[kind]++);
        }
        if (round % 3 != 0) std::sort(hand.begin(), hand.end());
        // A kind of the hand or a neighbour of one.
        const TileCode d = (KindOf(hand[rng() % hand.size()]) + static_cast<int>(rng() % 3) - 1) * 4 + 3;

        std::vector<MeldRecord> chi;
        checker.FindChi(d, hand, &chi);
        ASSERT_EQ(chi, reference::FindChi(d, hand)) << round;
        MeldRecord got, want;
        const bool peng = reference::FindPeng(d, hand, &want);
        ASSERT_EQ(checker.FindPeng(d, hand, &got), peng) << round;
        if (peng) {
            ASSERT_EQ(got, want) << round;
        }
        const bool kong = reference::FindMingGang(d, hand, &want);
        ASSERT_EQ(checker.FindMingGang(d, hand, &got), kong) << round;
        // got and want were also used for the peng and may still hold it after a miss, so they are
        // compared only when a kong was found.
        if (kong) {
            ASSERT_EQ(got, want) << round;
        }
        pengs += peng;
        kongs += kong;
    }
    EXPECT_GT(pengs, 3000);
    EXPECT_GT(kongs, 500);
}
