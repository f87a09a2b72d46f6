#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ReferenceChecker.h"
#include "rules/HandChecker.h"
#include "support/TileNotation.h"

namespace {

std::vector<TileCode> Sorted(std::vector<TileCode> t) {
    std::sort(t.begin(), t.end());
    return t;
}

std::vector<int> Kinds(const std::vector<TileCode>& t) {
    std::vector<int> k;
    for (TileCode c : t) k.push_back(KindOf(c));
    return k;
}

}  // namespace

TEST(WinDecomposition, CompleteAndIncompleteHands) {
    struct Row {
        const char* tiles;
        bool win;
    } rows[] = {
        {"11123m", true},
        {"12355578m", false},  // eight tiles: no pair left over
        {"11m", true},
        {"12m", false},
        {"19m 19p 19s ESWN CFB E", true},  // thirteen orphans
        {"19m 19p 19s ESWN CFB 5m", false},
        {"19m 19p 19s ESWN CF 1m", false},  // a missing orphan
        {"1112345678999m", false},          // thirteen: the nine-gates wait, not yet complete
        {"11123456789999m", true},
        {"11122233344455m", true},           // many splits
        {"22334456m 234p EEE", false},
        {"223344m 55p 234s EEE", true},
        {"11m 11m 22m 22m 33m 33m 44m", true},  // runs through pairs of the same kind
        {"1122m 3344p 5566s CC", false},         // seven pairs are not a form here
        {"EEE SSS WWW NNN CC", true},
        {"EEEE SSS WWW NN", false},              // four of an honour cannot split
        {"123m 456p 789s 1f1f1f 55s", true},     // three copies of one kind count as a set
        {"123m 456p 789s 2f 55s 11m", false},
        {"555567m 666m 77m", true},
        {"234567m 234p 99s", true},
    };
    HandChecker checker;
    for (const Row& r : rows) {
        const auto t = Sorted(T(r.tiles));
        EXPECT_EQ(checker.CanWin(static_cast<int>(t.size()), t.data()), r.win) << r.tiles;
        EXPECT_EQ(reference::CanWin(t), r.win) << r.tiles;
    }
}

TEST(WinDecomposition, DecomposeOrderAndPair) {
    HandChecker checker;
    struct Row {
        const char* tiles;
        const char* split;  // kinds in output order, written with the same notation
    } rows[] = {
        {"11123m", "123m 11m"},              // the triplet 111 leaves 23, which fails
        {"22233344499m", "222m 333m 444m 99m"},  // triplets first
        {"11122233344455m", "111m 222m 333m 444m 55m"},
        {"123m 11p", "123m 11p"},
        {"111123m 55p", "111m 123m 55p"},    // four copies: triplet then the run
        {"234m 222p 678s 99s", "222p 234m 678s 99s"},
    };
    for (const Row& r : rows) {
        const auto t = Sorted(T(r.tiles));
        std::vector<TileCode> out(t.size());
        ASSERT_TRUE(checker.Decompose(static_cast<int>(t.size()), t.data(), out.data())) << r.tiles;
        EXPECT_EQ(Kinds(out), Kinds(T(r.split))) << r.tiles;
    }
    const auto orphans = Sorted(T("19m 19p 19s ESWN CFB E"));
    std::vector<TileCode> out(14);
    EXPECT_FALSE(checker.Decompose(14, orphans.data(), out.data()));
}

TEST(WinDecomposition, DecomposeUsesTheLowestCopies) {
    // 1m copies 0..2 form the triplet, copy 3 the run; the output keeps the codes.
    HandChecker checker;
    const auto t = Sorted(T("1111m 23m 55p"));
    std::vector<TileCode> out(t.size());
    ASSERT_TRUE(checker.Decompose(8, t.data(), out.data()));
    const std::vector<TileCode> expect = {MakeTile(0, 1, 0), MakeTile(0, 1, 1), MakeTile(0, 1, 2),
                                          MakeTile(0, 1, 3), MakeTile(0, 2, 0), MakeTile(0, 3, 0),
                                          MakeTile(1, 5, 0), MakeTile(1, 5, 1)};
    EXPECT_EQ(out, expect);
}

TEST(WinDecomposition, RefusesBadInput) {
    HandChecker checker;
    const std::vector<TileCode> fifteen = Sorted(T("111222333444555m"));
    EXPECT_FALSE(checker.CanWin(15, fifteen.data()));
    EXPECT_FALSE(checker.CanWin(-3, fifteen.data()));
    EXPECT_FALSE(checker.CanWin(2, nullptr));
    const TileCode bad[2] = {MakeTile(0, 10), MakeTile(0, 10, 1)};  // rank 10 names no tile
    EXPECT_FALSE(checker.CanWin(2, bad));
    const TileCode negative[2] = {-4, -3};
    EXPECT_FALSE(checker.CanWin(2, negative));
    TileCode out[2];
    EXPECT_FALSE(checker.Decompose(2, bad, out));
}

// The fast checker against the plain backtracking on many generated hands: same answer,
// same split, for hands near completion in one or two suits.
TEST(WinDecomposition, AgreesWithPlainBacktracking) {
    std::mt19937 rng(1234);
    HandChecker checker;
    int wins = 0;
    for (int round = 0; round < 20000; ++round) {
        const int suits = 1 + static_cast<int>(rng() % 2);
        const int n = 3 * static_cast<int>(rng() % 5) + 2;
        int used[160] = {};
        std::vector<TileCode> t;
        while (static_cast<int>(t.size()) < n) {
            const int r = static_cast<int>(rng() % 12);
            const int kind = r < 9 ? static_cast<int>(rng() % suits) * 16 + 1 + r : 64 + (r - 9);
            if (used[kind] < 4) t.push_back(kind * 4 + used[kind]++);
        }
        std::sort(t.begin(), t.end());
        const bool fast = checker.CanWin(n, t.data());
        ASSERT_EQ(fast, reference::CanWin(t)) << round;
        std::vector<TileCode> a(n), b;
        const bool split = checker.Decompose(n, t.data(), a.data());
        ASSERT_EQ(split, reference::Decompose(t, b)) << round;
        if (split) {
            ASSERT_EQ(a, b) << round;
        }
        wins += fast;
    }
    EXPECT_GT(wins, 300);  // the generator must reach complete hands
}

// Codes repeated by a bad server can put more than four tiles on a kind; the answers must
// still be those of the plain search.
TEST(WinDecomposition, MoreThanFourOfAKindAgreeWithPlainBacktracking) {
    std::mt19937 rng(77);
    HandChecker checker;
    for (int round = 0; round < 20000; ++round) {
        const int n = 3 * static_cast<int>(rng() % 5) + 2;
        std::vector<TileCode> t;
        for (int i = 0; i < n; ++i) {
            const int r = static_cast<int>(rng() % 5);
            const int kind = r < 4 ? 6 + r : 64;  // ranks up to 9: the largest digits
            t.push_back(kind * 4 + static_cast<int>(rng() % 4));
        }
        std::sort(t.begin(), t.end());
        ASSERT_EQ(checker.CanWin(n, t.data()), reference::CanWin(t)) << round;
        std::vector<TileCode> a(n), b;
        const bool split = checker.Decompose(n, t.data(), a.data());
        ASSERT_EQ(split, reference::Decompose(t, b)) << round;
        if (split) {
            ASSERT_EQ(a, b) << round;
        }
    }
    const auto six = Sorted(T("111111m 234m 55p"));
    EXPECT_TRUE(checker.CanWin(11, six.data()));
}
