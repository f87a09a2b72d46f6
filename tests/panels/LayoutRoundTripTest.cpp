// Every panel of the default resource set built by its start-up step: no box, and the
// widgets where the set's layout files put them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "PanelsWorld.h"

namespace {

// One row of a placement table. The widget pointer is borrowed from the frame, so a row must not
// outlive the PanelsWorld it was taken from.
struct Place {
    const char* what;
    const GLObject* widget;
    RECT expected;
    bool shown;
};

// RECT has no comparison operator and gtest cannot print its fields, so rectangles are compared as
// text and a mismatch shows both sets of coordinates.
std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// A null widget ends this helper at once, because ASSERT returns from the enclosing void function;
// the remaining rows go unchecked, but the calling test carries on after the call. Wrong
// rectangles and wrong visibility are collected row by row instead.
void ExpectPlaces(const std::vector<Place>& places) {
    for (const Place& p : places) {
        ASSERT_NE(p.widget, nullptr) << p.what;
        EXPECT_EQ(Text(p.widget->GetRect()), Text(p.expected)) << p.what;
        EXPECT_EQ(p.widget->IsActive() != 0, p.shown) << p.what;
    }
}

}  // namespace

// The tokens of a layout file of the set, read apart from the panels' reader.
class Layout {
public:
    // Splits the file on whitespace into numbered tokens. A file that cannot be extracted fails
    // the test here and leaves the token list empty instead of building a stream from null. EXPECT
    // is used because ASSERT needs a plain return, which a constructor does not allow.
    Layout(GLResource* archive, const char* name) {
        const char* text = archive->ExtractStream(name);
        EXPECT_NE(text, nullptr) << name;
        std::istringstream in(text ? text : "");
        for (std::string t; in >> t;) m_Tokens.push_back(t);
    }
    // Throws std::out_of_range past the end, unlike Int.
    const std::string& Token(size_t i) const { return m_Tokens.at(i); }
    // A missing token yields -99999, far off any screen position, so a short file shows up as a
    // rectangle mismatch rather than an exception. A token that is not a number reads as 0 through
    // atoi.
    int Int(size_t i) const { return i < m_Tokens.size() ? std::atoi(m_Tokens[i].c_str()) : -99999; }
    // The rectangle whose left is token i, moved by (dx, dy).
    RECT At(size_t i, int dx = 0, int dy = 0) const { return {Int(i) + dx, Int(i + 1) + dy, Int(i + 2) + dx, Int(i + 3) + dy}; }
    // Tokens 1 and 2 are the left and top of the rectangle that At(1) reads. Panels whose other
    // records are relative to that corner add this point to reach screen coordinates.
    POINT Origin() const { return {Int(1), Int(2)}; }
    size_t Size() const { return m_Tokens.size(); }

private:
    std::vector<std::string> m_Tokens;
};

// The expectations describe the state straight after PanelsWorld is constructed. They are
// recomputed from the same archives the frame holds, so moving a widget in a layout file moves the
// expectation with it, while changing the token order breaks the indices used here.
TEST(LayoutRoundTrip, EveryPanelBuildsWhereItsLayoutSays) {
    PanelsWorld w;
    EXPECT_EQ(w.Boxes(), std::vector<std::string>{});
    CMainFrame& f = *w.frame;
    GLResource* k1 = f.m_pRes01.get();
    // The archive matters as much as the name: wom and emotion come from m_pResEmotion, wbm from
    // m_pRes02 and the rest from m_pRes01.
    const Layout wom(f.m_pResEmotion.get(), "resource\\wom.ini"), wsm(k1, "resource\\wsm.ini"),
        wim(k1, "resource\\wim.ini"), wpm(k1, "resource\\wpm.ini"), wbm(f.m_pRes02.get(), "resource\\wbm.ini"),
        wqm(k1, "resource\\wqm.ini"), wlm(k1, "resource\\wlm.ini"), wem(k1, "resource\\wem.ini"),
        emo(f.m_pResEmotion.get(), "resource\\emotion.ini");
    const std::vector<std::pair<const char*, size_t>> sizes = {{"wom", wom.Size()}, {"wsm", wsm.Size()}, {"wim", wim.Size()},
                                                               {"wpm", wpm.Size()}, {"wbm", wbm.Size()}, {"wqm", wqm.Size()},
                                                               {"wlm", wlm.Size()}, {"wem", wem.Size()}, {"emotion", emo.Size()}};
    // Runs parallel to sizes, so both lists must keep the same order. The counts are checked
    // before the placements because one inserted token shifts every later index; a wrong count
    // here explains a whole run of wrong rectangles below.
    const size_t expected[] = {92, 89, 109, 72, 743, 22, 34, 31, 197};
    for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i].second, expected[i]) << sizes[i].first << " tokens";
    const POINT sheet = wsm.Origin(), info = wim.Origin(), query = wqm.Origin(), list = wlm.Origin();
    // This origin sits at tokens 13 and 14, not 1 and 2, because wem.ini opens with the icon's own
    // absolute rectangle.
    const POINT setting{wem.Int(13), wem.Int(14)}, emotion = emo.Origin();
    // Repeated widgets are found by a token stride, a pixel step or both. Option button 5 is at
    // token 1 + 5 * 6 = 31. Digit column 2 is at token 58 + 2 * 4 = 66, and its row 5 lies five
    // times token 70 further down. Setting row 6 adds token 29 across for the off choice and six
    // times token 30 down.
    ExpectPlaces({
        // Option bar: bar-relative buttons (records of 6 tokens), the emotion button absolute.
        {"option button 0", f.m_OptionMenu.m_pButton[0][0].get(), wom.At(1, 264, 488), true},
        {"option button 5", f.m_OptionMenu.m_pButton[0][5].get(), wom.At(31, 264, 488), true},
        {"emotion button", f.m_OptionMenu.m_pEmotionButton.get(), wom.At(83), true},
        {"message log", f.m_OptionMenu.m_pLog.get(), {293, 497, 505, 587}, true},
        {"chat input", f.m_OptionMenu.m_pInputX.get(), {574, 498, 779, 516}, true},
        // Score sheet.
        {"score background", f.m_ScoreMenu.m_pBack.get(), wsm.At(1), false},
        {"score continue", f.m_ScoreMenu.m_pChooses[0].get(), wsm.At(6, sheet.x, sheet.y), false},
        {"score finish", f.m_ScoreMenu.m_pFinish.get(), wsm.At(30, sheet.x, sheet.y), false},
        {"score pool", f.m_ScoreMenu.m_pPool.get(), wsm.At(36), false},
        {"digit row 0 column 0", f.m_ScoreMenu.m_pNumbers[0][0].get(), wsm.At(58, sheet.x, sheet.y), false},
        {"digit row 5 column 2", f.m_ScoreMenu.m_pNumbers[5][2].get(), wsm.At(66, sheet.x, sheet.y + 5 * wsm.Int(70)), false},
        {"name 3", f.m_ScoreMenu.m_pNames[3].get(), wsm.At(76, sheet.x, sheet.y + 3 * wsm.Int(84)), false},
        {"money 0", f.m_ScoreMenu.m_pMoneys[0].get(), wsm.At(80, sheet.x, sheet.y), false},
        // Info strip shown, its board hidden.
        {"info strip", f.m_InfoMenu.m_pBack.get(), wim.At(1), true},
        {"countdown tens", f.m_InfoMenu.m_pNumbers[0], wim.At(6, info.x, info.y), true},
        {"round wind", f.m_InfoMenu.m_pQuan.get(), wim.At(18, info.x, info.y), true},
        {"info open", f.m_InfoMenu.m_pOpen.get(), wim.At(24, info.x, info.y), true},
        {"info board", f.m_InfoMenu.m_pTable.get(), wim.At(36, info.x, info.y), false},
        // Picture, phrase, query and list panels.
        {"picture background", f.m_PictureMenu.m_pBack.get(), wpm.At(1), false},
        {"phrase tone", f.m_PhraseMenu.m_pTone.get(), wbm.At(6, wbm.Int(1), wbm.Int(2)), false},
        {"phrase hot key", f.m_PhraseMenu.m_pHotKey.get(), wbm.At(47, wbm.Int(1), wbm.Int(2)), false},
        {"query face", f.m_QueryMenu.m_pFace.get(), wqm.At(12, query.x, query.y), false},
        {"query line 11", f.m_QueryMenu.m_pColumns[11].get(), wqm.At(17, query.x, query.y + 11 * wqm.Int(21)), false},
        {"list mute box 7", f.m_ListMenu.m_pIgnores[7].get(), wlm.At(24, list.x, list.y + 7 * wlm.Int(33)), false},
        // Setting panel: the icon absolute and visible, rows dy apart, the off choice dx right.
        {"setting icon", f.m_SettingMenu.m_pIcon.get(), wem.At(1), true},
        {"setting popup", f.m_SettingMenu.m_pButton.get(), wem.At(7), false},
        {"setting row 6 off", f.m_SettingMenu.m_pChecks[6][1].get(),
         wem.At(24, setting.x + wem.Int(29), setting.y + 6 * wem.Int(30)), false},
        // Emotion panel.
        {"emotion background", f.m_EmotionMenu.m_pBack.get(), emo.At(1), false},
        {"emotion 13", f.m_EmotionMenu.m_pButton[13].get(), emo.At(56 + 13 * 6, emotion.x, emotion.y), false},
    });
    // Cells and slide steps kept absolute.
    const RECT cell10 = wpm.At(17 + 10 * 4, wpm.Int(1), wpm.Int(2));
    // Cells are four tokens each from token 17, so cell 10 starts at 57.
    EXPECT_EQ(Text(f.m_PictureMenu.m_rcCell[10]), Text(cell10));
    EXPECT_EQ(Text(f.m_EmotionMenu.m_rcCell[7]), Text(emo.At(23 + 7 * 4, emotion.x, emotion.y)));
    // Slide steps also take four tokens: step 11 starts at 61 + 11 * 4 = 105. Its x is moved by
    // the strip's origin, but its height, token 108 and the last of the file, is a size and stays
    // unshifted.
    EXPECT_EQ(f.m_InfoMenu.m_Slide[11].x, wim.Int(61 + 44) + info.x);
    EXPECT_EQ(f.m_InfoMenu.m_Slide[11].h, wim.Int(61 + 47));
    // Rows use the same step, token 33, as the mute boxes checked above, so the two stay aligned.
    EXPECT_EQ(f.m_ListMenu.m_ptRow[7].y, list.y + wlm.Int(30) + 7 * wlm.Int(33));
    EXPECT_EQ(std::string(f.m_PictureMenu.GetPictureName(10)), "sound\\" + wpm.Token(71));
    // Sixteen pictures of 110 pixels make 0 to 15 the valid numbers; the malformed input table
    // uses 16 as the first one outside.
    EXPECT_EQ(f.m_pSFXPool->GetHeight() / 110, 16);
    // The fan values with a score limit each have a caption row, in item order.
    for (int i = 0; i < 79; ++i) EXPECT_EQ(f.m_ScoreMenu.RowOfFan(i), i) << i;
    // 79 is the first item past the loop, and -1 is the answer for an item without a caption row.
    EXPECT_EQ(f.m_ScoreMenu.RowOfFan(79), -1);
    // The phrase tables: waves under their voice directory, tile calls for all 34 kinds.
    EXPECT_NE(std::string(f.m_PhraseMenu.GetPhraseWave(0, 5)).find(".WAV"), std::string::npos);
    EXPECT_NE(std::string(f.m_PhraseMenu.GetSeatTileWave(0, 82)), "");
    EXPECT_EQ(f.m_ScoreMenu.m_vScoreTip.size(), 4u);
}

TEST(LayoutRoundTrip, StatusPanelsShowOnlyTheirClosedPlates) {
    PanelsWorld w;
    // Indexed by panel position. The plates are all 268 by 108, given as literals because no
    // layout file is read in this test.
    const RECT plates[4] = {{0, 487, 268, 595}, {532, 6, 800, 114}, {266, 6, 534, 114}, {0, 6, 268, 114}};
    for (int pos = 0; pos < 4; ++pos) {
        t_StatusMenu& p = w.frame->m_StatusMenu[pos];
        EXPECT_EQ(Text(p.m_pClose->GetRect()), Text(plates[pos]));
        EXPECT_TRUE(p.m_pClose->IsActive());
        // The members have different pointer types, and a braced list in a range-for needs one
        // element type, hence the casts to the common base.
        for (const GLObject* hidden : {(GLObject*)p.m_pExtend.get(), (GLObject*)p.m_pTiny.get(), (GLObject*)p.m_pName.get(),
                                       (GLObject*)p.m_pFace.get(), (GLObject*)p.m_pMedals[3].get(), (GLObject*)p.m_pNext.get(),
                                       (GLObject*)p.m_pTokenRate.get(), (GLObject*)p.m_pEmotionString.get()})
            EXPECT_FALSE(hidden->IsActive()) << pos;
    }
    // The top panel's icons and medals, as the construction places them.
    t_StatusMenu& top = w.frame->m_StatusMenu[2];
    // Opens the panel before its parts are measured. The medals stand edge to edge, 24 wide: 415 +
    // 3 * 24 = 487 for the last one.
    top.ShowExtend();
    EXPECT_EQ(Text(top.m_pIcons[2]->GetRect()), Text({304, 90, 324, 110}));
    EXPECT_EQ(Text(top.m_pMedals[0]->GetRect()), Text({415, 83, 439, 110}));
    EXPECT_EQ(Text(top.m_pMedals[3]->GetRect()), Text({487, 83, 511, 110}));
    // Same position order as the plates. The distance from the plate's left edge differs by
    // position (228, 234, 231, 230), so x cannot be derived from one offset; y is 6 below the
    // plate's top in all four.
    const int tokenX[4] = {228, 766, 497, 230}, tokenY[4] = {493, 12, 12, 12};
    for (int pos = 0; pos < 4; ++pos) {
        EXPECT_EQ(w.frame->m_StatusMenu[pos].m_nTokenIconX, tokenX[pos]);
        EXPECT_EQ(w.frame->m_StatusMenu[pos].m_nTokenIconY, tokenY[pos]);
    }
}
