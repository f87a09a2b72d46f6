#include <gtest/gtest.h>

#include "foundation/Flag.h"
#include "foundation/OwnerPtr.h"

namespace {

int g_nDeleted = 0;

struct Widget {
    virtual ~Widget() { ++g_nDeleted; }
    int n = 7;
};
struct Button : Widget {};

struct Plain {  // no virtual destructor, like the sound classes
    ~Plain() { ++g_nDeleted; }
};

class OwnerPtrTest : public ::testing::Test {
protected:
    void SetUp() override { g_nDeleted = 0; }
};

TEST_F(OwnerPtrTest, DefaultHolderIsEmptyAndDeletesNothing) {
    {
        t_OwnerPtr<Widget> p;
        EXPECT_TRUE(p.empty());
        EXPECT_FALSE(p.IsOwner());
    }
    EXPECT_EQ(g_nDeleted, 0);
}

TEST_F(OwnerPtrTest, ACopyIsAnAliasAndTheOwnerDeletesOnce) {
    {
        t_OwnerPtr<Widget> owner(new Button);
        {
            t_OwnerPtr<Widget> alias(owner);
            EXPECT_EQ(alias.get(), owner.get());
            EXPECT_EQ(alias->n, 7);
            EXPECT_FALSE(alias.IsOwner());
            alias.Release();  // an alias never frees the owner's object
            EXPECT_TRUE(alias.empty());
        }
        EXPECT_EQ(g_nDeleted, 0);
    }
    EXPECT_EQ(g_nDeleted, 1);
}

TEST_F(OwnerPtrTest, AssignDeletesTheOwnedObjectFirst) {
    t_OwnerPtr<Widget> p;
    p.Assign(new Widget);  // empty holder: nothing deleted
    EXPECT_EQ(g_nDeleted, 0);
    Widget* pFirst = p.get();
    p.Assign(pFirst);  // the same object: kept alive
    EXPECT_EQ(g_nDeleted, 0);
    p.Assign(new Widget);
    EXPECT_EQ(g_nDeleted, 1);
    p.Release();
    EXPECT_EQ(g_nDeleted, 2);
    EXPECT_TRUE(p.empty());
}

TEST_F(OwnerPtrTest, AssignOnACopyDeletesNothingAndOwnsTheNewObject) {
    t_OwnerPtr<Widget> owner(new Widget);
    {
        t_OwnerPtr<Widget> alias(owner);
        alias.Assign(new Widget);
        EXPECT_EQ(g_nDeleted, 0);
        EXPECT_TRUE(alias.IsOwner());
    }
    EXPECT_EQ(g_nDeleted, 1);
}

TEST_F(OwnerPtrTest, ClassesWithoutVirtualDestructorAndArrays) {
    {
        t_OwnerPtr<Plain> plain(new Plain);
        t_OwnerPtr<char> text(new char[1024]);
        t_OwnerPtr<int> args(new int[16]);
        args.get()[15] = 1;
    }
    EXPECT_EQ(g_nDeleted, 1);  // the arrays are freed with delete[] (checked by the sanitizer)
}

TEST_F(OwnerPtrTest, MovingHandsOwnershipOver) {
    t_OwnerPtr<Widget> a(new Widget);
    t_OwnerPtr<Widget> b(std::move(a));
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.IsOwner());
    t_OwnerPtr<Widget> c;
    c = std::move(b);
    EXPECT_EQ(g_nDeleted, 0);
    c = t_OwnerPtr<Widget>(new Widget);
    EXPECT_EQ(g_nDeleted, 1);
}

TEST(FlagTest, StartsClearAndSwitches) {
    t_Flag f;
    EXPECT_TRUE(f.IsClear());
    f.Set();
    EXPECT_TRUE(f.IsSet());
    EXPECT_TRUE(f.m_bValue);
    f.Clear();
    EXPECT_TRUE(f.IsClear());
    EXPECT_EQ(sizeof(t_Flag), sizeof(bool));
}

}  // namespace
