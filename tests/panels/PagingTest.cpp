// The paged panels: score rows six a page, the player list eight a page, the emotions eight a
// page (the medals page in PlayerInfoTest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsWorld.h"

TEST(Paging, ScoreRowsKeepTheLastPageFull) {
    struct Case {
        int rows;
        std::vector<int> firsts;  // after page down, page down, page up
    } cases[] = {{7, {1, 1, 0}}, {4, {0, 0, 0}}, {13, {6, 7, 1}}, {0, {0, 0, 0}}};
    for (const Case& c : cases) {
        PanelsWorld w;
        t_ScoreMenu& s = w.frame->m_ScoreMenu;
        s.ShowSheet();
        for (int i = 0; i < c.rows; ++i) s.AddRow(s.m_rcRow, i, 10 + i);
        s.ShowRows();
        std::vector<int> firsts;
        w.Notify(27, GLN_LBUTTONUP);
        firsts.push_back(s.m_RowList.GetFirst());
        w.Notify(27, GLN_LBUTTONUP);
        firsts.push_back(s.m_RowList.GetFirst());
        w.Notify(26, GLN_LBUTTONUP);
        firsts.push_back(s.m_RowList.GetFirst());
        EXPECT_EQ(firsts, c.firsts) << c.rows << " rows";
        // Rows past the last show no digits; the others show their counts.
        for (int r = 0; r < t_ScoreMenu::kRows; ++r) {
            const bool filled = s.m_RowList.GetFirst() + r < c.rows;
            EXPECT_EQ(s.m_pNumbers[r][2]->IsActive() != 0, filled) << c.rows << " rows, row " << r;
            if (filled) {
                EXPECT_EQ(s.m_pNumericCtrls[r]->GetValue(), 10 + s.m_RowList.GetFirst() + r);
            }
        }
    }
}

TEST(Paging, PlayerListPlayersFirstEightAPage) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    for (int i = 0; i < 10; ++i) {
        const std::string uid = "u" + std::to_string(i);
        f.m_mapNickname[uid] = ("N" + std::to_string(i)).c_str();
        f.m_mapPlayerType[uid] = i < 7 ? 1 : 0;  // three players, seven watchers
        f.m_mapRecord[uid];
    }
    f.m_mapMute["u8"] = 1;
    f.m_OptionMenu.m_nHover = 1;
    f.OnOptionButtonClick(0, 0);
    ASSERT_TRUE(f.m_ListMenu.m_bShown);
    auto row = [&](int i) { return *f.m_ListMenu.GetRow(i); };
    EXPECT_EQ(row(0), "u7") << "players first";
    EXPECT_EQ(row(3), "u0") << "then the watchers, by user id";
    EXPECT_FALSE(f.m_ListMenu.m_pIgnores[1]->IsChecked()) << "u8 is muted";
    EXPECT_TRUE(f.m_ListMenu.m_pIgnores[0]->IsChecked());
    w.Notify(45, GLN_LBUTTONUP);
    EXPECT_EQ(f.m_ListMenu.m_List.GetFirst(), 2) << "the last page is full";
    w.Notify(44, GLN_LBUTTONUP);
    EXPECT_EQ(f.m_ListMenu.m_List.GetFirst(), 0);
    // A box clicked off mutes, on again un-mutes.
    RECT box = f.m_ListMenu.m_pIgnores[0]->GetRect();
    f.m_ListMenu.m_pIgnores[0]->SetChecked(FALSE);
    w.Notify(43, GLN_LBUTTONUP, box.left + 1, box.top + 1);
    EXPECT_EQ(f.m_mapMute["u7"], 1);
    f.m_ListMenu.m_pIgnores[0]->SetChecked(TRUE);
    w.Notify(43, GLN_LBUTTONUP, box.left + 1, box.top + 1);
    EXPECT_EQ(f.m_mapMute["u7"], 0);
}

TEST(Paging, EmotionsEightAPage) {
    PanelsWorld w;
    t_EmotionMenu& e = w.frame->m_EmotionMenu;
    e.Show();
    w.Notify(51, GLN_LBUTTONUP);
    EXPECT_EQ(e.m_nPage, 0) << "no page before the first";
    w.Notify(52, GLN_LBUTTONUP);
    EXPECT_EQ(e.m_nPage, 1);
    w.Notify(52, GLN_LBUTTONUP);
    EXPECT_EQ(e.m_nPage, 1) << "no page after the second";
    EXPECT_TRUE(e.m_pButton[13]->IsActive());
    // Cell 6 of the second page has no emotion: no tip; cell 2 shows emotion 10's.
    const RECT& c6 = e.m_rcCell[6];
    w.Notify(48, GLN_MOUSEMOVE, c6.left + 1, c6.top + 1);
    EXPECT_EQ(e.m_nTip, -1);
    const RECT& c2 = e.m_rcCell[2];
    w.Notify(48, GLN_MOUSEMOVE, c2.left + 1, c2.top + 1);
    EXPECT_EQ(e.m_nTip, 10);
    EXPECT_TRUE(e.m_pEmotionTipBack[10]->IsActive());
    // No second tip until the first one's second has passed.
    const RECT& c0 = e.m_rcCell[0];
    w.Notify(48, GLN_MOUSEMOVE, c0.left + 1, c0.top + 1);
    EXPECT_EQ(e.m_nTip, 10);
    w.RunFor(1010);
    EXPECT_EQ(e.m_nTip, -1);
    EXPECT_FALSE(e.m_pEmotionTipBack[10]->IsActive());
    // A pick sends the emotion with its text; "憤怒" when the lobby gave none.
    w.Notify(48, GLN_LBUTTONUP, c2.left + 1, c2.top + 1);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"219 10 憤怒"});
    EXPECT_FALSE(e.m_bShown);
}
