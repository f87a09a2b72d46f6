#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "support/Headless.h"

using namespace platform;

namespace {

TEST(MessageBoxes, ScriptedAnswersInOrderThenTheDefaultButton) {
    testsupport::Headless headless;
    auto& boxes = headless.boxes;
    Window owner("CMainFrame", "Kova");
    boxes.Script({IDNO, IDYES});
    EXPECT_EQ(MessageBox(&owner, "離開?", "Lumo麻將館", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "再試?", "Lumo麻將館", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "Failed to create GLScreen\n", "Lumo麻將館", MB_OK | MB_ICONERROR), IDOK);
    // The script ran out after two boxes, so the second of the yes and no buttons answers.
    EXPECT_EQ(MessageBox(nullptr, "x", "y", MB_YESNO | MB_DEFBUTTON2), IDNO);

    auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "離開?");  // kept as Big5, as shown
    EXPECT_EQ(shown[0].caption, "Lumo麻將館");
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(shown[0].owned);
    EXPECT_FALSE(shown[1].owned);
    // Answers from the default button are recorded just like scripted ones.
    EXPECT_EQ(shown[2].answer, IDOK);
}

TEST(MessageBoxes, DefaultAnswerIsTheDefaultButton) {
    // The MB_DEFBUTTON bits pick the button by its place in the row: the second of abort, retry
    // and ignore is IDRETRY.
    const struct {
        UINT type;
        int answer;
    } table[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDNO},  // no third button: the last one
    };
    for (const auto& row : table) EXPECT_EQ(DefaultAnswer(row.type), row.answer) << std::hex << row.type;
}

TEST(MessageBoxes, ApplicationAndFrameBoxes) {
    testsupport::Headless headless;
    auto& boxes = headless.boxes;
    {
        App app("TEVO");
        // With only a text given, the application's name becomes the caption.
        EXPECT_EQ(app.MessageBox("Previous version detected, will now restore it"), IDOK);
        FrameWindow frame("CMainFrame", "Kova");
        // This frame lives on the stack, so it must not delete itself when its window ends.
        frame.SetAutoDelete(false);
        boxes.Script({IDYES});
        EXPECT_EQ(frame.MessageBox("text", "Lumo麻將館", MB_YESNO), IDYES);
    }
    auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "TEVO");
    EXPECT_FALSE(shown[0].owned);  // no main window yet
    EXPECT_TRUE(shown[1].owned);
}

}  // namespace
