// The option bar: automatic play and pause locked for ten seconds after a request, the switch
// to the small layout with its cards fanning out under the pointer, the slide frame's exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace {

POINT Middle(const GLObject* w) { return POINT{w->GetX() + w->GetWidth() / 2, w->GetY() + w->GetHeight() / 2}; }

}  // namespace

TEST(OptionBar, AutomaticPlayIsLockedTenSecondsAfterARequest) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    f.m_Rule.SetMySeat(0);  // the own turn, the flower phase over, no hand end
    f.m_Rule.SetBuHuaEnd();
    f.m_fHandOver.Clear();
    const POINT auto4 = Middle(f.m_OptionMenu.m_pButton[0][4].get());
    w.Notify(16, GLN_LBUTTONUP, auto4.x, auto4.y);
    w.Notify(16, GLN_LBUTTONUP, auto4.x, auto4.y);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"136"});
    EXPECT_EQ(f.m_OptionMenu.m_pButton[0][4]->GetFrame(), 1) << "shown on";
    w.RunFor(10010);  // timer 113 unlocks
    EXPECT_FALSE(f.m_fOptionLocked.IsSet());
    w.Notify(16, GLN_LBUTTONUP, auto4.x, auto4.y);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{"136"});
    // Pause is never asked while automatic play is on.
    w.RunFor(10010);
    f.m_fAutoPlay.Set();
    const POINT pause = Middle(f.m_OptionMenu.m_pButton[0][5].get());
    w.Notify(16, GLN_LBUTTONUP, pause.x, pause.y);
    EXPECT_EQ(w.TakeRequests(), std::vector<std::string>{});
}

TEST(OptionBar, TheSmallLayoutFansItsCardsOut) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    t_OptionMenu& bar = f.m_OptionMenu;
    const POINT box{bar.m_rcBar.left + 20, bar.m_rcBar.top + 9};
    w.PointAt(box.x, box.y);
    w.Notify(13, GLN_LBUTTONUP, box.x, box.y);
    ASSERT_FALSE(bar.m_pScale.empty());
    w.PlayOut(30);  // the 13 frames of the switch, then its end
    EXPECT_EQ(bar.m_nLayout, t_OptionMenu::OPTION_SMALL);
    EXPECT_TRUE(bar.m_pScale.empty());
    EXPECT_TRUE(bar.m_pBack[t_OptionMenu::OPTION_SMALL]->IsActive());
    EXPECT_FALSE(bar.m_pLog->IsActive());
    // Over card 3: cards 0..3 rise, 4 and 5 rest; once they stand still, button 3 shows.
    const POINT o = bar.Origin();
    const POINT over{o.x + bar.m_ptRest[3].x + 20, o.y + bar.m_ptRest[3].y + 20};  // left of card 4
    w.Notify(13, GLN_MOUSEMOVE, over.x, over.y);
    EXPECT_EQ(bar.m_nHover, 3);
    w.RunFor(3000);
    for (int i = 0; i < 6; ++i) {
        const POINT want = i <= 3 ? bar.m_ptRaised[i] : bar.m_ptRest[i];
        EXPECT_EQ(bar.Card(i)->GetX(), o.x + want.x) << i;
        EXPECT_EQ(bar.Card(i)->GetY(), o.y + want.y) << i;
    }
    EXPECT_TRUE(bar.m_pButton[t_OptionMenu::OPTION_SMALL][3]->IsActive());
    EXPECT_FALSE(bar.m_pButton[t_OptionMenu::OPTION_SMALL][2]->IsActive());
    // And back to the large layout.
    const POINT back{o.x + 12, o.y + 75};
    w.PointAt(back.x, back.y);
    w.Notify(13, GLN_LBUTTONUP, back.x, back.y);
    w.PlayOut(30);
    EXPECT_EQ(bar.m_nLayout, t_OptionMenu::OPTION_LARGE);
    EXPECT_TRUE(bar.m_pLog->IsActive());
    EXPECT_FALSE(bar.Card(0)->IsActive());
}

TEST(OptionBar, TheSlideFrameTogglesAndItsExitCloses) {
    PanelsWorld w;
    CMainFrame& f = *w.frame;
    t_OptionMenu& bar = f.m_OptionMenu;
    w.RunFor(2000);  // it slides in to its home
    GLSprite* frame = bar.SlideSprite();
    EXPECT_EQ(frame->GetX(), bar.m_ptSlide[0][0].x);
    const RECT toggle = panels::Offset(bar.m_rcFrameArea[0], frame->GetX(), frame->GetY());
    w.Notify(17, GLN_LBUTTONUP, toggle.left + 1, toggle.top + 1);
    w.RunFor(2000);
    EXPECT_EQ(frame->GetX(), bar.m_ptSlide[0][1].x);
    const RECT exit = panels::Offset(bar.m_rcFrameArea[1], frame->GetX(), frame->GetY());
    w.Notify(17, GLN_LBUTTONUP, exit.left + 1, exit.top + 1);
    EXPECT_FALSE(f.IsAlive()) << "closed through the normal close path";
}
