/*
 * Checks that a bundle of headless devices becomes the current clock, message boxes, display,
 * input and sound while a BundleScope is alive, and that the former ones return afterwards.
 * Options set before the bundle is made decide what its devices report or refuse. The last test
 * follows scripted input and clock time through the message loop to a window and to the recorded
 * sound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/Devices.h"
#include "platform/MessageBox.h"
#include "platform/MessageLoop.h"
#include "platform/headless/HeadlessBundle.h"

using namespace platform;

namespace {

TEST(Bundle, InstalledForAScopeThenWhatWasThereBeforeComesBack) {
    Clock& before = CurrentClock();
    MessageBoxes& boxesBefore = CurrentMessageBoxes();
    // Made outside the inner block, so the bundle outlives its scope and its audio can be
    // inspected after the scope has closed it.
    auto bundle = headless::MakeBundle(BundleOptions{});
    {
        BundleScope use(*bundle);
        EXPECT_EQ(&CurrentClock(), &bundle->clock);
        EXPECT_EQ(&CurrentMessageBoxes(), &bundle->boxes);
        const Devices d = CurrentDevices();
        EXPECT_EQ(d.display, &bundle->display);
        EXPECT_EQ(d.input, &bundle->input);
        EXPECT_TRUE(use.HasSound());
        EXPECT_EQ(d.mixer, &bundle->GetMixer());
        EXPECT_TRUE(bundle->audio.IsOpen());
    }
    EXPECT_EQ(&CurrentClock(), &before);
    EXPECT_EQ(&CurrentMessageBoxes(), &boxesBefore);
    EXPECT_EQ(CurrentDevices().display, nullptr);
    EXPECT_FALSE(bundle->audio.IsOpen());
}

TEST(Bundle, OptionsShapeTheHeadlessDevices) {
    BundleOptions o;
    o.depth = 16;
    o.desktopWidth = 640;
    o.desktopHeight = 480;
    // 16 ticks before the 32-bit counter wraps to 0.
    o.startTick = 0xFFFFFFF0u;
    o.sound = false;
    // The display object still exists and reports its desktop; only opening it fails.
    o.display = false;
    auto bundle = MakeBundle(Backend::Headless, o);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Kind(), Backend::Headless);
    BundleScope use(*bundle);
    EXPECT_EQ(Tick(), 0xFFFFFFF0u);
    EXPECT_EQ(bundle->GetDisplay().DesktopDepth(), 16);
    EXPECT_EQ(bundle->GetDisplay().DesktopSize().cx, 640);
    EXPECT_FALSE(bundle->GetDisplay().Open("Kova", 800, 600));
    EXPECT_FALSE(use.HasSound());
    EXPECT_EQ(CurrentDevices().mixer, nullptr);  // no sound device: no mixer for the sound layer
}

TEST(Bundle, RealTimeHeadlessRunsOnTheSystemClock) {
    BundleOptions o;
    o.realTime = true;
    auto bundle = headless::MakeBundle(o);
    BundleScope use(*bundle);
    // The bundle keeps its scripted clock, but that is not the one installed.
    EXPECT_NE(&CurrentClock(), static_cast<Clock*>(&bundle->clock));
}

// The installing thread's queue pumps the scripted input; its messages go to the routed window,
// and the sound of the time that passed is pulled from the mixer.
TEST(Bundle, QueuePumpsInputToTheRoutedWindowAndSoundFollowsTheClock) {
    auto bundle = headless::MakeBundle(BundleOptions{});
    BundleScope use(*bundle);
    std::vector<UINT> got;
    Window frame("CMainFrame", "Kova");
    frame.ReplaceHandler([&](Window&, UINT m, WPARAM, LPARAM) -> LRESULT {
        got.push_back(m);
        return 0;
    });
    bundle->input.Push(InputEvent::Button(0, true, 5, 6));
    // An event with no target is used up, not kept: the button press does not show up in the list
    // checked at the end.
    MessageLoop().PumpReady();
    EXPECT_TRUE(got.empty());  // nowhere routed yet: dropped
    use.RouteInputTo(frame.Id());
    bundle->input.Push({InputEvent::Button(0, false, 5, 6), InputEvent::KeyEvent(Key::F12, true)});
    // 100 ms at 44100 Hz in stereo make 4410 * 2 = 8820 samples. The first pump added none, as no
    // time had passed.
    bundle->clock.Advance(100);
    MessageLoop().PumpReady();
    EXPECT_EQ(got, (std::vector<UINT>{WM_LBUTTONUP, WM_KEYDOWN}));
    EXPECT_EQ(bundle->audio.Samples().size(), size_t(44100 / 10 * 2));
}

}  // namespace
