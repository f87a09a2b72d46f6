// Widgets that cannot be made: the box each shows, and the program's end recorded through
// the exit seam (never reported as success); the two-step forms fail without ending.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLFatal.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"
#include "widgets/GLTileImage.h"

namespace {

// Checks what happens when a widget or a background cannot be made. Widget constructors show a
// message box and then end the program through a replaceable exit handler; here that handler
// throws Ended, which carries the status and text back to the test instead of stopping the run.
// The two-step Create forms and SetBackground report the failure by returning false. The tests
// also check that failed widgets leave nothing in the screen's draw list and that the screen can
// still be drawn.
struct Ended : std::runtime_error {
    int status;
    Ended(int s, const std::string& text) : std::runtime_error(text), status(s) {}
};

[[noreturn]] void ThrowEnded(int status, const std::string& text) { throw Ended(status, text); }

// Installs the throwing handler for the length of a scope. GLSetExitHandler returns the handler it
// replaces, and the destructor puts that one back even when a failed ASSERT leaves the test early.
struct ExitSeam {
    GLExitHandler old = GLSetExitHandler(ThrowEnded);
    ~ExitSeam() { GLSetExitHandler(old); }
};

}  // namespace

TEST(Failures, ConstructorsShowTheirBoxAndEndTheProgram) {
    fixture::Screen s;
    ExitSeam seam;
    GLScreen* sc = s.screen.get();
    GLResource* a = s.archive.get();
    struct Case {
        const char* caption;
        std::string text;
        std::function<void()> make;
    };
    // Failures come from a missing bitmap, a null parent surface, or a zero width: RECT{5, 5, 5,
    // 9} is 5 - 5 = 0 wide, and the second check box has frames 0 wide. Each widget is built
    // inside a lambda so that its constructor runs within the try block below.
    const std::vector<Case> cases = {
        {"錯誤", "GLLabel::GLLabel() new CDXRSurface fail",
         [&] { GLLabel l(0, sc, RECT{0, 0, 0, 10}, "x", 0, 7, 14, "Arial", TRUE); }},
        {"錯誤", "GLImage::GLImage(missing.bmp) DDReLoadDIB() fail",
         [&] { GLImage i(0, sc, RECT{0, 0, 10, 10}, a, "missing.bmp", TRUE); }},
        {"錯誤", "GLImage::GLImage() new CDXRSurface fail", [&] { GLImage i(0, sc, RECT{5, 5, 5, 9}, TRUE); }},
        {"Error", "Bitmap loading failed",
         [&] { GLCheckBox c(0, sc, 0, 0, 8, 8, a, "missing.bmp", 8, 8, TRUE, TRUE); }},
        {"錯誤", "GLCheckBox::GLCheckBox() new CDXRSurface fail",
         [&] { GLCheckBox c(0, sc, 0, 0, 8, 8, a, "check.bmp", 0, 8, TRUE, TRUE); }},
        {"Error", "Bitmap loading failed",
         [&] { GLTileImage t(0, sc, RECT{0, 0, 4, 40}, a, "missing.bmp", 0, TRUE); }},
        {"Error", "Parent surface error", [&] { GLTileImage t(0, sc, RECT{0, 0, 4, 40}, nullptr, 0, TRUE); }},
    };
    for (const Case& c : cases) {
        // Without this, a case that showed no box could be judged by the box of the case before
        // it.
        s.boxes.Clear();
        try {
            c.make();
            ADD_FAILURE() << c.text << ": the program went on";
        } catch (const Ended& e) {
            // Zero would tell the system that the program ended well.
            EXPECT_NE(e.status, 0) << c.text;
            EXPECT_EQ(e.what(), c.text);
        }
        auto boxes = s.boxes.Boxes();
        ASSERT_FALSE(boxes.empty()) << c.text;
        // Just the last box is compared, so a constructor may show others before the one that ends
        // the program.
        EXPECT_EQ(boxes.back().text, c.text);
        EXPECT_EQ(boxes.back().caption, c.caption) << c.text;
    }
    // A constructor that threw leaves no object to be destroyed at the end of the scope, so an
    // entry it had left in the draw list would point to a dead widget at the next Flip.
    EXPECT_EQ(sc->GetObjectCount(), 0) << "nothing half-made stays in the draw list";
}

// No ExitSeam is set here: these forms must return to the caller, and nothing would turn an end of
// the program into an exception.
TEST(Failures, TwoStepFormsReturnFalse) {
    fixture::Screen s;
    GLLabel label;
    EXPECT_FALSE(label.Create(0, s.screen.get(), 0, 0, 0, 0, "x", 0, 7, 14, "Arial", TRUE));
    GLButton button;
    EXPECT_FALSE(button.Create(0, s.screen.get(), 0, 0, 10, 8, s.archive.get(), "missing.bmp", 10, 8, 3, TRUE));
    GLSprite sprite;
    EXPECT_FALSE(sprite.Create(0, s.screen.get(), 0, 0, 4, 4, s.archive.get(), "missing.bmp", 4, 4, 1, TRUE));
    GLSprite2 dice;
    EXPECT_FALSE(dice.CreateFromFile(0, s.screen.get(), 0, 0, 4, 4, "missing.bmp", 4, 4, 1, TRUE));
    EXPECT_EQ(s.screen->GetObjectCount(), 0);
    s.screen->Flip();  // the failed widgets draw nothing and can be destroyed
}

TEST(Failures, BackgroundThatCannotBeLoadedKeepsThePreviousOne) {
    fixture::Screen s;
    s.boxes.Clear();
    // A failed load still shows a box, but the call returns, so the screen stays usable.
    EXPECT_FALSE(s.screen->SetBackground(s.archive.get(), "missing.bmp"));
    auto boxes = s.boxes.Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "GLScreen::GLScreen() m_Screen->LoadDIB(missing.bmp) fail");
    s.screen->Flip();
    EXPECT_EQ(s.Frame().At(5, 5), 0u) << "still the black background";
}
