// Paged lists: rows placed, hidden and shown, the page pulled back and indexes checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "widgets/GLObject.h"
#include "widgets/PagedList.h"

namespace {

// Counts its living instances through a counter owned by the test, which must outlive every row.
class Row : public GLObject {
public:
    explicit Row(int* alive) : m_pAlive(alive) { ++*m_pAlive; }
    ~Row() override { --*m_pAlive; }

private:
    int* m_pAlive;
};

// alive is declared before list, so it still exists when the list deletes its rows. widgets only
// borrows the pointers: after RemoveLast its tail refers to deleted rows and must not be read
// beyond GetCount.
struct Lists {
    int alive = 0;
    std::vector<POINT> rows;
    PagedList list;
    std::vector<GLObject*> widgets;

    explicit Lists(int pageSize, int capacity = 80) {
        for (int r = 0; r < pageSize; ++r) rows.push_back(POINT{10, 100 + 20 * r});
        list.Setup(capacity, pageSize, rows.data());
    }
    // The list takes over both the widget and its malloc block. The block holds the loop number,
    // which starts again at 0 with each call.
    void AddEntries(int n) {
        for (int i = 0; i < n; ++i) {
            auto* w = new Row(&alive);
            void* data = std::malloc(4);
            std::memcpy(data, &i, sizeof i);
            ASSERT_EQ(list.Add(w, data), 0);
            widgets.push_back(w);
        }
    }
    // Which entries are active, and is every active one at its row position?
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < list.GetCount(); ++i) {
            if (!widgets[size_t(i)]->IsActive()) continue;
            out.push_back(i);
            // The row is the distance from the first shown entry: with the page at 4, entry 6 sits
            // in row 2, at y = 100 + 20 * 2 = 140.
            int row = i - list.GetFirst();
            EXPECT_TRUE(row >= 0 && row < int(rows.size())) << "entry " << i;
            // EXPECT_TRUE does not stop the test, so the range is checked again before it is used
            // as an index.
            if (row >= 0 && row < int(rows.size())) {
                EXPECT_EQ(widgets[size_t(i)]->GetY(), rows[size_t(row)].y) << "entry " << i;
            }
        }
        return out;
    }
};

}  // namespace

TEST(PagedList, AddPastThePageLeavesEntriesHidden) {
    Lists l(6);
    l.AddEntries(7);
    EXPECT_EQ(l.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(PagedList, ScrollingAtTheEnds) {
    Lists l(6);
    l.AddEntries(10);
    // Negative positions are raised to 0, but the upper end is not limited: 8 and even 12 are
    // accepted with ten entries.
    l.list.ScrollTo(-5);
    EXPECT_EQ(l.list.GetFirst(), 0);
    EXPECT_EQ(l.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    l.list.ScrollTo(8);
    EXPECT_EQ(l.Shown(), (std::vector<int>{8, 9})) << "a partial last page";
    l.list.ScrollTo(12);
    EXPECT_EQ(l.Shown(), std::vector<int>{}) << "past the end: an empty page";
    l.AddEntries(1);  // row would be negative: stays hidden
    EXPECT_EQ(l.Shown(), std::vector<int>{});
    l.list.ScrollTo(4);
    // Hiding keeps the page position, so ShowPage brings back the same page from entry 4.
    l.list.HidePage();
    EXPECT_EQ(l.Shown(), std::vector<int>{});
    l.list.ShowPage();
    EXPECT_EQ(l.Shown(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

TEST(PagedList, RemoveLastPullsThePageBack) {
    Lists l(6);
    l.AddEntries(10);
    l.list.ScrollTo(4);
    // Seven entries remain, and a page starting at 4 would show only three of them. The page is
    // pulled back to 7 - 6 = 1 so that all six rows are filled.
    EXPECT_EQ(l.list.RemoveLast(3), 0);
    EXPECT_EQ(l.alive, 7) << "removed entries are deleted";
    EXPECT_EQ(l.list.GetFirst(), 1);
    EXPECT_EQ(l.Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A count that is out of range is refused as a whole; nothing is removed.
    EXPECT_EQ(l.list.RemoveLast(8), -1) << "more than there are";
    EXPECT_EQ(l.list.RemoveLast(-1), -1);
    EXPECT_EQ(l.list.GetCount(), 7);

    l.list.ScrollTo(5);
    EXPECT_EQ(l.list.RemoveLast(0), 0);
    EXPECT_EQ(l.list.GetFirst(), 1) << "RemoveLast(0) still pulls back to a full page";
    EXPECT_EQ(l.Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PagedList, IndexesAndCapacity) {
    Lists l(3, 5);
    l.AddEntries(5);
    // This row lives on the stack, so the list must not keep or delete it when it is full.
    Row extra(&l.alive);
    EXPECT_EQ(l.list.Add(&extra, nullptr), -1) << "full: the caller keeps ownership";
    l.list.ScrollTo(3);
    // FALSE counts from the first shown entry: 3 + (-1) = 2. The look-up also makes that entry the
    // current one. TRUE takes the index as it is, so -1 finds nothing.
    int* d = static_cast<int*>(l.list.GetData(-1, FALSE));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(*d, 2);
    EXPECT_EQ(l.list.GetCurrent(), 2);
    EXPECT_EQ(l.list.GetData(-1, TRUE), nullptr);
    EXPECT_EQ(l.list.GetWidget(5, TRUE), nullptr);
    // Counted from the page start, 3 + 1 is entry 4, the last one.
    EXPECT_EQ(l.list.GetWidget(1, FALSE), l.widgets[4]);
}

TEST(PagedStringList, OwnsItsStrings) {
    // The counter stands outside the block, so it can be read after the list is gone and show that
    // the list deleted the rest.
    int alive = 0;
    POINT rows[2] = {{0, 0}, {0, 20}};
    {
        PagedStringList list;
        list.Setup(4, 2, rows);
        for (int i = 0; i < 3; ++i) list.Add(new Row(&alive), new std::string(3, char('a' + i)));
        EXPECT_EQ(*list.GetData(2, TRUE), "ccc");
        EXPECT_EQ(list.RemoveLast(1), 0);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

// Counts made with new are freed with delete (the sanitizer build checks the pairing).
TEST(PagedIntList, OwnsItsCounts) {
    int alive = 0;
    POINT rows[2] = {{0, 0}, {0, 20}};
    {
        PagedIntList list;
        list.Setup(4, 2, rows);
        for (int i = 0; i < 4; ++i) list.Add(new Row(&alive), new int(10 * i));
        EXPECT_EQ(*list.GetData(3, TRUE), 30);
        EXPECT_EQ(list.RemoveLast(2), 0);
        EXPECT_EQ(alive, 2);
        // Only entries 0 and 1 are left, so index 2 is now past the end and gives null.
        EXPECT_EQ(list.GetData(2, TRUE), nullptr);
    }
    EXPECT_EQ(alive, 0);
}
