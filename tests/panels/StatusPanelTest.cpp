// A seat status panel's own operations: the token icon across the forms, the seat icons,
// the medal slots drawn by their scripts.
#include <gtest/gtest.h>

#include "PanelsWorld.h"
#include "cdx/CDXSurface.h"

TEST(StatusPanel, TheTokenIconFollowsTheForms) {
    PanelsWorld w;
    t_StatusMenu& p = w.frame->m_StatusMenu[2];
    p.ShowTiny();
    auto* icon = new GLImage(GLBaseID(0), w.frame->m_pScreen.get(), RECT{0, 0, 20, 20}, FALSE);
    p.SetTokenIcon(icon, 7, 3, 100);
    EXPECT_EQ(icon->GetX(), p.m_nTokenIconX);
    EXPECT_EQ(icon->GetY(), p.m_nTokenIconY);
    EXPECT_FALSE(icon->IsActive()) << "placed but hidden on a tiny panel";
    p.ShowExtend();
    EXPECT_TRUE(icon->IsActive());
    EXPECT_TRUE(p.m_pTokenRate->IsActive());
    EXPECT_EQ(p.m_pTokenRate->GetX(), p.m_rcOrigin.left + 228);
    EXPECT_EQ(p.m_pTokenRate->GetY(), p.m_rcOrigin.top + 4);
    EXPECT_EQ(p.m_pTokenRate->GetText(), "3");
    p.ShowClose();
    EXPECT_FALSE(icon->IsActive());
    EXPECT_FALSE(p.m_pTokenRate->IsActive()) << "the closed form hides the rate with the icon";
    p.SetTokenIcon(nullptr, 0, 1, 0);
    EXPECT_EQ(p.m_pTokenIcon, nullptr);
    EXPECT_EQ(p.m_nTokenRate, 1);
}

TEST(StatusPanel, SeatIcons) {
    PanelsWorld w;
    t_StatusMenu& p = w.frame->m_StatusMenu[1];
    struct Case {
        const char* what;
        void (*set)(t_StatusMenu&);
        int icon, frame;
        const char* zhuang;
    } cases[] = {
        {"wind 2", [](t_StatusMenu& s) { s.SetFeng(2); }, 0, 4, nullptr},
        {"no wind", [](t_StatusMenu& s) { s.ResetFeng(); }, 0, 1, nullptr},
        {"owner", [](t_StatusMenu& s) { s.SetChief(TRUE); }, 1, 8, nullptr},
        {"not owner", [](t_StatusMenu& s) { s.SetChief(FALSE); }, 1, 1, nullptr},
        {"dealer kept twice", [](t_StatusMenu& s) { s.SetZhuang(TRUE, 2); }, 2, 9, "2"},
        {"dealer, first hand", [](t_StatusMenu& s) { s.SetZhuang(TRUE, 0); }, 2, 9, ""},
        {"not dealer", [](t_StatusMenu& s) { s.SetZhuang(FALSE, 0); }, 2, 1, ""},
    };
    for (const Case& c : cases) {
        c.set(p);
        EXPECT_EQ(p.m_pIcons[c.icon]->GetFrame(), c.frame) << c.what;
        if (c.zhuang) {
            EXPECT_EQ(p.m_pZhuang->GetText(), c.zhuang) << c.what;
        }
    }
    // The turn: the wind blinks between its two frames, the highlight shows on an extended panel.
    p.SetFeng(1);
    p.ShowExtend();
    p.SetTurn(TRUE);
    EXPECT_TRUE(p.m_pIcons[0]->IsPlaying());
    EXPECT_TRUE(p.m_pFlash->IsActive());
    p.SetTurn(FALSE);
    EXPECT_EQ(p.m_pIcons[0]->GetFrame(), 2);
    EXPECT_FALSE(p.m_pFlash->IsActive());
}

// The default set's medal strips: four frames of 24 x 27; the script shows frame 0 for 400 ms,
// then frame 1; the slot's picture follows.
TEST(StatusPanel, MedalSlotsPlayTheirScripts) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
    const char* list[] = {"me", "Mei"};
    f.PlayerList(1, 0, 0, list, 2);
    w.PlayOut();
    w.Medals("me", {"5"});
    w.Record("me", {"32", "x"});
    t_StatusMenu& p = f.m_StatusMenu[0];
    ASSERT_NE(p.m_MedalAnim[0].pBitmap, nullptr);
    EXPECT_EQ(p.m_MedalAnim[0].pBitmap->width, 4 * 24);
    EXPECT_STRNE(p.m_MedalAnim[0].szTooltip, "");
    auto pixels = [&] { return platform::SurfaceToBitmap(*p.m_pMedals[0]->GetSurface()->GetDDS()).pixels; };
    w.PlayOut(2, 50);
    const auto first = pixels();
    w.PlayOut(12, 50);  // past the 400 ms wait: the next frame
    EXPECT_NE(pixels(), first);
    EXPECT_TRUE(p.m_pMedals[0]->IsActive());
}
