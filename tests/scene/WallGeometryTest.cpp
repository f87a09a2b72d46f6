// Where the wall breaks (dealer position, dice total, new cycle) and how the front and the
// back advance; counts that do not fit the wall are refused.
#include <gtest/gtest.h>

#include "scene/BiPaiCtrl.h"

namespace {

// Places are written as side, stack, layer, with sides 0 to 3, stacks 0 to 16 and layers 0 and 1.
struct BreakCase {
    int pos, total;
    bool newCycle;
    t_WallPlace front, back;
};

// The front lies as many stacks along the chosen side as the dice total, and the back is the stack
// just before it. A side has 17 stacks, so a total of 17 moves the front to stack 0 of the next
// side while the back stays on stack 16.
TEST(WallGeometry, BreakFromDealerAndDice) {
    const BreakCase cases[] = {
        {1, 9, false, {3, 9, 0}, {3, 8, 0}},     // (1 + 9 - 1) % 4 = 1 -> side 3
        {0, 17, true, {1, 0, 0}, {0, 16, 0}},    // new cycle: the dealer's side, 17 moves on
        {0, 17, false, {1, 0, 0}, {0, 16, 0}},   // (0 + 16) % 4 = 0, then + 1
        {0, 18, false, {3, 1, 0}, {3, 0, 0}},    // (0 + 17) % 4 = 1 -> side 3, stack 1
        {2, 9, true, {2, 9, 0}, {2, 8, 0}},      // new cycle: the dice total does not move the side
        {3, 3, false, {3, 3, 0}, {3, 2, 0}},     // (3 + 2) % 4 = 1 -> side 3
        {3, 3, true, {1, 3, 0}, {1, 2, 0}},      // position 3 is side 1
        {2, 17, false, {3, 0, 0}, {2, 16, 0}},   // (2 + 16) % 4 = 2, then + 1; back on the side before
    };
    for (const BreakCase& c : cases) {
        t_WallBreak b;
        ASSERT_TRUE(ComputeWallBreak(c.pos, c.total, c.newCycle, &b));
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " total " << c.total << " new " << c.newCycle);
        EXPECT_EQ(b.front.side, c.front.side);
        EXPECT_EQ(b.front.stack, c.front.stack);
        EXPECT_EQ(b.back.side, c.back.side);
        EXPECT_EQ(b.back.stack, c.back.stack);
        EXPECT_EQ(b.back.layer, 0);
    }
    t_WallBreak b;
    // 2 and 19 lie just outside 3 to 18, the totals three dice can give; both ends of that range
    // are accepted in the cases above.
    for (int total : {0, 1, 2, 19, 34, -5}) EXPECT_FALSE(ComputeWallBreak(0, total, false, &b)) << total;
    for (int pos : {-1, 4}) EXPECT_FALSE(ComputeWallBreak(pos, 9, false, &b)) << pos;
}

TEST(WallGeometry, FrontAndBackWrapAroundTheSides) {
    t_BiPaiCtrl wall;
    ASSERT_TRUE(wall.Restore(0, 17, 0, 136, false));
    // Both ends are set by hand to a corner, so that two takes from each must cross to another
    // side: the front from side 3 to 0, the back from side 2 to 1.
    wall.m_Front = {3, 16, 0};
    wall.m_Back = {2, 0, 0};
    ASSERT_TRUE(wall.TakeFront(false));
    EXPECT_TRUE(wall.m_Front == (t_WallPlace{3, 16, 1}));
    ASSERT_TRUE(wall.TakeFront(false));
    EXPECT_TRUE(wall.m_Front == (t_WallPlace{0, 0, 0}));
    ASSERT_TRUE(wall.TakeBack());
    ASSERT_TRUE(wall.TakeBack());
    EXPECT_TRUE(wall.m_Back == (t_WallPlace{1, 16, 0}));
    EXPECT_EQ(wall.GetCount(), 132);
    EXPECT_FALSE(wall.IsPresent({3, 16, 1}));
    EXPECT_FALSE(wall.IsPresent({2, 0, 1}));
    // The stack beside the emptied one must still stand, which shows that the back took only its
    // own two tiles.
    EXPECT_TRUE(wall.IsPresent({2, 1, 0}));
}

TEST(WallGeometry, RestoreReplaysWhatWasTaken) {
    t_BiPaiCtrl opened, restored;
    ASSERT_TRUE(opened.Restore(1, 9, 0, 136, false));
    ASSERT_TRUE(restored.Restore(1, 9, 0, 136, false));
    for (int i = 0; i < 136; ++i) EXPECT_EQ(opened.m_bPresent[i], 1);
    // 53 dealt, 2 flowers replaced, 3 drawn: 78 left.
    for (int i = 0; i < 56; ++i) opened.TakeFront(false);
    opened.TakeBack();
    opened.TakeBack();
    // Restore gets the number taken from the back and the number left, so the front's share
    // follows: 136 - 78 - 2 = 56, the same as the takes made one by one above.
    ASSERT_TRUE(restored.Restore(1, 9, 2, 78, false));
    EXPECT_EQ(restored.GetCount(), 78);
    EXPECT_TRUE(restored.m_Front == opened.m_Front);
    EXPECT_TRUE(restored.m_Back == opened.m_Back);
    for (int i = 0; i < 136; ++i) EXPECT_EQ(restored.m_bPresent[i], opened.m_bPresent[i]) << i;
}

TEST(WallGeometry, BadCountsAndAnEmptyWallChangeNothing) {
    t_BiPaiCtrl wall;
    ASSERT_TRUE(wall.Restore(0, 10, 0, 136, false));
    // The refused pairs are more tiles than the wall holds, a negative count on either side, and
    // 40 + 100 = 140, where each number fits alone but the sum does not.
    for (auto [back, left] : {std::pair{0, 137}, {0, -1}, {-1, 100}, {40, 100}})
        EXPECT_FALSE(wall.Restore(0, 10, back, left, false)) << back << " " << left;
    EXPECT_EQ(wall.GetCount(), 136);
    // None left is a valid count, unlike the refused ones, and gives the empty wall on which both
    // takes must fail without moving either end.
    ASSERT_TRUE(wall.Restore(0, 10, 0, 0, false));
    EXPECT_EQ(wall.GetCount(), 0);
    t_WallPlace front = wall.m_Front, back = wall.m_Back;
    EXPECT_FALSE(wall.TakeFront(true));
    EXPECT_FALSE(wall.TakeBack());
    EXPECT_EQ(wall.GetCount(), 0);
    EXPECT_TRUE(wall.m_Front == front);
    EXPECT_TRUE(wall.m_Back == back);
}

}  // namespace
