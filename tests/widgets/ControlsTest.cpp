// Buttons, check boxes, edit boxes and list boxes on a headless screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLEditBox.h"
#include "widgets/GLLabel.h"
#include "widgets/GLListBox.h"
#include "widgets/WidgetCodes.h"

using fixture::At;

namespace {
// Exercises check boxes, edit boxes and list boxes, partly by calling their handlers directly and
// partly through the screen, which adds the hit test and the keyboard focus. Results are read from
// two sides: the widget's own state, and the messages in the recording sink. Taking the messages
// empties the sink, so each check sees just what was posted since the one before.
constexpr int kBase = GLBaseID(5);

std::vector<UINT> Codes(RecordingSink& sink) { return sink.TakeCodes(UINT(kBase)); }
}  // namespace

TEST(CheckBox, TogglesOnPressAndSetCheckedIsSilent) {
    fixture::Screen s;
    GLCheckBox c(kBase, s.screen.get(), 10, 10, 18, 18, s.archive.get(), "check.bmp", 8, 8, TRUE, TRUE);
    c.OnLButtonDown(0, At(14, 14));
    EXPECT_FALSE(c.IsChecked());
    EXPECT_EQ(Codes(s.sink), std::vector<UINT>{GLN_LBUTTONDOWN});
    c.SetChecked(TRUE);
    EXPECT_TRUE(c.IsChecked());
    EXPECT_EQ(s.sink.Count(), 0u);
    // The points are screen positions: (10, 10) is the widget's top left pixel, and its neighbour
    // one pixel to the right is already solid.
    EXPECT_TRUE(c.IsTransparentAt(0, At(10, 10))) << "key corner of the checked look";
    EXPECT_FALSE(c.IsTransparentAt(0, At(11, 10)));
}

TEST(EditBox, TypingThroughTheScreen) {
    fixture::Screen s;
    GLEditBox e(kBase, s.screen.get(), RECT{0, 0, 60, 16}, 0xFFFFFF, FALSE, 7, 14, "Arial", TRUE);
    EXPECT_EQ(s.screen->IndexOf(e.GetLabel()) + 1, s.screen->IndexOf(&e)) << "label directly below";
    // The press gives the box the focus, without which the screen would not pass it the characters
    // below. The messages of the press are then taken, so that the later count sees Enter's
    // message alone.
    s.screen->WindowProc(WM_LBUTTONDOWN, 0, At(5, 5));
    s.sink.Take();
    EXPECT_EQ(e.GetShownText(), "_");
    for (WPARAM c : {WPARAM('a'), WPARAM('b'), WPARAM(8)}) s.screen->WindowProc(WM_CHAR, c, 0);
    EXPECT_EQ(e.GetShownText(), "a_");
    EXPECT_EQ(e.GetLabel()->GetText(), "a_");
    s.screen->WindowProc(WM_CHAR, 0xA4, 0);
    // The second 0xA4 could itself be a lead byte, but with a lead pending it completes that
    // character.
    s.screen->WindowProc(WM_CHAR, 0xA4, 0);
    EXPECT_EQ(e.GetText(), "a\xA4\xA4");
    s.screen->WindowProc(WM_CHAR, 27, 0);
    s.screen->WindowProc(WM_CHAR, 9, 0);
    EXPECT_EQ(e.GetText(), "a\xA4\xA4") << "Esc and control characters add nothing";

    s.screen->WindowProc(WM_CHAR, 13, 0);
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, UINT(kBase + GLN_ENTER));
    // Enter hands over the length in bytes: 1 for 'a' and 2 for the double-byte character. The
    // caret is not counted.
    EXPECT_EQ(posted[0].wParam, 3u);
    const char* handed = reinterpret_cast<const char*>(posted[0].lParam);
    // Typing and clearing after Enter would show through the pointer if it referred to the text
    // being edited.
    s.screen->WindowProc(WM_CHAR, 'z', 0);
    e.ClearText();
    EXPECT_STREQ(handed, "a\xA4\xA4") << "the text handed out does not change before it is read";
    EXPECT_EQ(e.GetShownText(), "_");

    e.KillFocus(0, 0);
    EXPECT_EQ(e.GetShownText(), "");
    e.ClearText();
    EXPECT_EQ(e.GetShownText(), "") << "no caret without the focus";
    s.screen->WindowProc(WM_CHAR, 13, 0);
    EXPECT_EQ(s.sink.Count(), 0u) << "no focus: the character reaches nobody";
}

TEST(EditBox, MaskedAndFocusRoundTrip) {
    fixture::Screen s;
    GLEditBox e(kBase, s.screen.get(), RECT{0, 0, 60, 16}, 0xFFFFFF, TRUE, 7, 14, "Arial", TRUE);
    e.SetFocus(0, 0);
    for (WPARAM c : {WPARAM('x'), WPARAM(0xB0), WPARAM(0xA1)}) e.OnChar(c, 0);
    EXPECT_EQ(e.GetShownText(), "***_");
    e.OnChar(8, 0);
    EXPECT_EQ(e.GetShownText(), "*_") << "backspace over a double-byte character removes two stars";
    e.SetFocus(0, 0);
    EXPECT_EQ(e.GetShownText(), "*_") << "re-focusing keeps one caret";
    e.KillFocus(0, 0);
    e.SetFocus(0, 0);
    e.KillFocus(0, 0);
    EXPECT_EQ(e.GetShownText(), "*");
    // Called directly, the box answers Enter even without the focus; it is the screen that
    // withholds characters from an unfocused box. The length 1 again leaves out the mask and the
    // caret.
    e.OnChar(13, 0);
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 1u);
}

TEST(ListBox, RowsScrollingAndClicks) {
    fixture::Screen s(32, 200, 200);
    GLListBox l(kBase, s.screen.get(), RECT{0, 0, 100, 100}, 0xFFFFFF, 7, 18, "Arial", FALSE, TRUE);
    // A row takes 19 pixels, one more than the 18 passed in, and a partly fitting row is not
    // counted.
    EXPECT_EQ(l.GetRowsPerPage(), 5) << "100 / 19";
    for (int i = 0; i < 12; ++i) l.AddString(("line " + std::to_string(i)).c_str(), 0x00FF00, -1);
    struct Step {
        void (GLListBox::*op)();
        int first;
    };
    // Paging moves by 5 rows. The end position is 12 - 5 = 7, and a page down from there would
    // start at 12, past the last line, so nothing moves. Up goes 7, 2, then stops at 0 rather than
    // -3. Down from 0 reaches 5 and 10, and ScrollToEnd does not pull the view back from 10 to 7.
    const std::vector<Step> steps = {{&GLListBox::ScrollToEnd, 7}, {&GLListBox::ScrollDown, 7},
                                     {&GLListBox::ScrollUp, 2},    {&GLListBox::ScrollUp, 0},
                                     {&GLListBox::ScrollDown, 5},  {&GLListBox::ScrollDown, 10},
                                     {&GLListBox::ScrollDown, 10}, {&GLListBox::ScrollToEnd, 10}};
    for (const Step& st : steps) {
        (l.*st.op)();
        EXPECT_EQ(l.GetFirstVisible(), st.first);
    }
    EXPECT_EQ(l.GetRow(0)->GetText(), "line 10");
    EXPECT_EQ(l.GetRow(2)->GetText(), "") << "rows past the last line are empty";
    EXPECT_EQ(l.GetRow(0)->GetColor(), 0x00FF01u) << "a line's colour, lowest bit set";

    // ScrollToEnd leaves a view at 10 where it is, so the view is first brought back to 5, from
    // where the end position 7 is reached.
    l.ScrollUp();
    l.ScrollDown();
    l.ScrollUp();
    l.ScrollToEnd();
    ASSERT_EQ(l.GetFirstVisible(), 7);
    // y is 43, inside row 2, which covers 38 to 56. The message carries the row on the page and
    // the first visible line separately, so the clicked line is 2 + 7 = 9.
    s.screen->WindowProc(WM_LBUTTONDOWN, 0, At(10, 2 * 19 + 5));
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, UINT(kBase + GLN_LISTCLICK));
    EXPECT_EQ(posted[0].wParam, 2u);
    EXPECT_EQ(posted[0].lParam, 7);
}

TEST(ListBox, AtMostThirtyAppendedLines) {
    fixture::Screen s;
    GLListBox l(kBase, s.screen.get(), RECT{0, 0, 60, 40}, 0xFFFFFF, 7, 18, "Arial", FALSE, TRUE);
    for (int i = 0; i < 30; ++i) l.AddString(std::to_string(i).c_str(), -1);
    // Position -1 appends. The list is full at 30, so the first line drops out and the count stays
    // 30; the returned 30 is that count, not the new line's index, 29.
    EXPECT_EQ(l.AddString("new", -1), 30);
    EXPECT_EQ(l.GetLine(0)->text, "1") << "the oldest line went";
    EXPECT_EQ(l.AddString("top", 0), 0);
    EXPECT_EQ(l.GetLineCount(), 31) << "inserting drops nothing";
    // A position past the end does not fail: the line is added, and the result is one more than
    // the 31 lines before.
    EXPECT_EQ(l.AddString("end", 99), 32);
    EXPECT_EQ(l.GetLine(0)->colour, 0xFFFFFFu);
    EXPECT_EQ(l.GetLine(40), nullptr);

    GLListBox flat(kBase, s.screen.get(), RECT{0, 0, 60, 10}, 0xFFFFFF, 7, 18, "Arial", FALSE, TRUE);
    EXPECT_EQ(flat.GetRowsPerPage(), 0) << "lower than a row: no rows";
    flat.AddString("x", -1);
    flat.ScrollToEnd();
    s.screen->Flip();
}
