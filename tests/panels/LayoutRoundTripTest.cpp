// Every panel of the default resource set built by its start-up step: no box, and the
// widgets where the set's layout files put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace {

struct Place {
    const char* what;
    const GLObject* widget;
    RECT expected;
    bool shown;
};

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

void ExpectPlaces(const std::vector<Place>& places) {
    for (const Place& p : places) {
        ASSERT_NE(p.widget, nullptr) << p.what;
        EXPECT_EQ(Text(p.widget->GetRect()), Text(p.expected)) << p.what;
        EXPECT_EQ(p.widget->IsActive() != 0, p.shown) << p.what;
    }
}

}  // namespace

TEST(LayoutRoundTrip, EveryPanelBuildsWhereItsLayoutSays) {
    PanelsWorld w;
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{});
    CMainFrame& f = *w.frame;
    ExpectPlaces({
        // Option bar (wom.ini, bar origin 264,488): buttons 42 px apart, the emotion button absolute.
        {"option button 0", f.m_OptionMenu.m_pButton[0][0].get(), {534, 530, 574, 566}, true},
        {"option button 5", f.m_OptionMenu.m_pButton[0][5].get(), {744, 530, 784, 566}, true},
        {"emotion button", f.m_OptionMenu.m_pEmotionButton.get(), {526, 494, 566, 522}, true},
        {"message log", f.m_OptionMenu.m_pLog.get(), {293, 497, 505, 587}, true},
        {"chat input", f.m_OptionMenu.m_pInputX.get(), {574, 498, 779, 516}, true},
        // Score sheet (wsm.ini, origin 150,92).
        {"score background", f.m_ScoreMenu.m_pBack.get(), {150, 92, 650, 432}, false},
        {"score continue", f.m_ScoreMenu.m_pChooses[0].get(), {412, 342, 492, 366}, false},
        {"score finish", f.m_ScoreMenu.m_pFinish.get(), {534, 382, 624, 414}, false},
        {"digit row 0 column 0", f.m_ScoreMenu.m_pNumbers[0][0].get(), {310, 165, 322, 183}, false},
        {"digit row 5 column 2", f.m_ScoreMenu.m_pNumbers[5][2].get(), {334, 295, 346, 313}, false},
        {"name 3", f.m_ScoreMenu.m_pNames[3].get(), {412, 250, 522, 266}, false},
        {"money 0", f.m_ScoreMenu.m_pMoneys[0].get(), {522, 172, 638, 188}, false},
        // Info strip (wim.ini, origin 596,118): the strip shown, the board hidden.
        {"info strip", f.m_InfoMenu.m_pBack.get(), {596, 118, 716, 150}, true},
        {"round wind", f.m_InfoMenu.m_pQuan.get(), {598, 120, 626, 148}, true},
        {"info open", f.m_InfoMenu.m_pOpen.get(), {666, 122, 712, 146}, true},
        {"info board", f.m_InfoMenu.m_pTable.get(), {560, 150, 750, 330}, false},
        {"countdown tens", f.m_InfoMenu.m_pNumbers[0], {630, 122, 646, 146}, true},
        // Picture, phrase, query, list panels.
        {"picture background", f.m_PictureMenu.m_pBack.get(), {238, 150, 562, 386}, false},
        {"phrase tone", f.m_PhraseMenu.m_pTone.get(), {250, 210, 330, 234}, false},
        {"phrase hot key", f.m_PhraseMenu.m_pHotKey.get(), {340, 310, 552, 326}, false},
        {"query face", f.m_QueryMenu.m_pFace.get(), {266, 170, 334, 246}, false},
        {"query line 11", f.m_QueryMenu.m_pColumns[11].get(), {350, 368, 538, 382}, false},
        {"list mute box 7", f.m_ListMenu.m_pIgnores[7].get(), {570, 345, 590, 363}, false},
        // Setting panel (wem.ini): the icon visible, rows 28 px apart, the off choice 64 px right.
        {"setting icon", f.m_SettingMenu.m_pIcon.get(), {722, 120, 748, 146}, true},
        {"setting popup", f.m_SettingMenu.m_pButton.get(), {674, 148, 744, 172}, false},
        {"setting row 6 off", f.m_SettingMenu.m_pChecks[6][1].get(), {470, 354, 492, 376}, false},
        // Emotion panel (emotion.ini, origin 380,296).
        {"emotion background", f.m_EmotionMenu.m_pBack.get(), {380, 296, 642, 484}, false},
        {"emotion 13 (cell 5)", f.m_EmotionMenu.m_pButton[13].get(), {446, 404, 496, 470}, false},
    });
    // Cells (four a row) and slide steps kept absolute.
    EXPECT_EQ(Text(f.m_PictureMenu.m_rcCell[10]), Text({404, 316, 476, 372}));
    EXPECT_EQ(Text(f.m_EmotionMenu.m_rcCell[7]), Text({554, 404, 604, 470}));
    EXPECT_EQ(f.m_InfoMenu.m_Slide[11].x, 560);
    EXPECT_EQ(f.m_InfoMenu.m_Slide[11].h, 180);
    EXPECT_EQ(f.m_ListMenu.m_ptRow[7].y, 178 + 7 * 24);
    EXPECT_EQ(std::string(f.m_PictureMenu.GetPictureName(0)).rfind("sound\\", 0), 0u);
    EXPECT_EQ(f.m_pSFXPool->GetHeight() / 110, 16);
    // The fan values with a score limit each have a caption row, in item order.
    for (int i = 0; i < 79; ++i) EXPECT_EQ(f.m_ScoreMenu.RowOfFan(i), i) << i;
    EXPECT_EQ(f.m_ScoreMenu.RowOfFan(79), -1);
    // The phrase tables: waves under their voice directory, tile calls for all 34 kinds.
    EXPECT_NE(std::string(f.m_PhraseMenu.GetPhraseWave(0, 5)).find(".WAV"), std::string::npos);
    EXPECT_NE(std::string(f.m_PhraseMenu.GetSeatTileWave(0, 82)), "");
    EXPECT_EQ(f.m_ScoreMenu.m_vScoreTip.size(), 4u);
}

TEST(LayoutRoundTrip, StatusPanelsShowOnlyTheirClosedPlates) {
    PanelsWorld w;
    const RECT plates[4] = {{0, 487, 268, 595}, {532, 6, 800, 114}, {266, 6, 534, 114}, {0, 6, 268, 114}};
    for (int pos = 0; pos < 4; ++pos) {
        t_StatusMenu& p = w.frame->m_StatusMenu[pos];
        EXPECT_EQ(Text(p.m_pClose->GetRect()), Text(plates[pos]));
        EXPECT_TRUE(p.m_pClose->IsActive());
        for (const GLObject* hidden : {(GLObject*)p.m_pExtend.get(), (GLObject*)p.m_pTiny.get(), (GLObject*)p.m_pName.get(),
                                       (GLObject*)p.m_pFace.get(), (GLObject*)p.m_pMedals[3].get(), (GLObject*)p.m_pNext.get(),
                                       (GLObject*)p.m_pTokenRate.get(), (GLObject*)p.m_pEmotionString.get()})
            EXPECT_FALSE(hidden->IsActive()) << pos;
    }
    // The top panel's icons and medals, as the construction places them.
    t_StatusMenu& top = w.frame->m_StatusMenu[2];
    top.ShowExtend();
    EXPECT_EQ(Text(top.m_pIcons[2]->GetRect()), Text({304, 90, 324, 110}));
    EXPECT_EQ(Text(top.m_pMedals[0]->GetRect()), Text({415, 83, 439, 110}));
    EXPECT_EQ(Text(top.m_pMedals[3]->GetRect()), Text({487, 83, 511, 110}));
    const int tokenX[4] = {228, 766, 497, 230}, tokenY[4] = {493, 12, 12, 12};
    for (int pos = 0; pos < 4; ++pos) {
        EXPECT_EQ(w.frame->m_StatusMenu[pos].m_nTokenIconX, tokenX[pos]);
        EXPECT_EQ(w.frame->m_StatusMenu[pos].m_nTokenIconY, tokenY[pos]);
    }
}
