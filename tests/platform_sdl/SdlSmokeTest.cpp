/*
 * Runs the SDL layer end to end: frames are presented and read back, the audio device pulls
 * samples from the mixer, and SDL events travel through the message queue to a window's handler.
 * The fixture's tests use SDL's dummy drivers in this process and need no screen or sound card.
 * The X server tests start a separate probe under xvfb-run instead, judge it by its exit status or
 * its first line of output, and are skipped where xvfb-run is not installed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/MessageLoop.h"
#include "platform/Mixer.h"
#include "platform/SurfaceOps.h"
#include "platform/sdl/SdlBundle.h"
#include "platform/sdl/SdlMessageBoxes.h"

using namespace platform;

namespace {

class SdlDummy : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its drivers when its subsystems start, so both variables must be set before a
        // test opens a display or a device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::unique_ptr<sdl::Bundle> Make(int depth = 32) {
        BundleOptions options;
        options.depth = depth;
        return sdl::MakeBundle(options);
    }
};

}  // namespace

TEST_F(SdlDummy, WindowPresentsAndReadsBack) {
    auto bundle = Make(16);
    SdlDisplay& d = bundle->display;
    EXPECT_GT(d.DesktopSize().cx, 0);  // known before the window opens
    ASSERT_TRUE(d.Open("Kova", 800, 600));
    EXPECT_EQ(d.Format(), PixelFormat::RGB565());
    EXPECT_EQ(d.ClientSize().cx, 800);
    Surface back(800, 600, d.Format());
    RECT left{0, 0, 400, 600};
    Fill(back, &left, 0xF800);
    // A surface in another pixel format than the display's is refused, not converted.
    EXPECT_FALSE(d.Present(Surface(800, 600, PixelFormat::XRGB8888()), PresentMode::Stretch, false));
    ASSERT_TRUE(d.Present(back, PresentMode::Stretch, false));
    Surface read;
    ASSERT_TRUE(d.ReadBack(&read));
    // 0xF800 is full red in five bits. How the low three bits are filled when it widens to eight
    // is left open, so the mask compares the top five of each channel.
    EXPECT_EQ(GetPixel(read, 10, 10) & 0xF8F8F8, 0xF80000u);
    EXPECT_EQ(GetPixel(read, 700, 10) & 0xFFFFFF, 0u);
    // The same frame again, then one with a band of rows changed: the window shows each.
    ASSERT_TRUE(d.Present(back, PresentMode::Stretch, false));
    // The band covers columns 600 to 799 and rows 200 to 259: (700,230) lies inside it, (700,300)
    // below it, and (10,10) in the red half that must survive the partial change.
    RECT band{600, 200, 800, 260};
    Fill(back, &band, 0x001F);
    ASSERT_TRUE(d.Present(back, PresentMode::Stretch, false));
    ASSERT_TRUE(d.ReadBack(&read));
    EXPECT_EQ(GetPixel(read, 10, 10) & 0xF8F8F8, 0xF80000u);
    EXPECT_EQ(GetPixel(read, 700, 230) & 0xF8F8F8, 0x0000F8u);
    EXPECT_EQ(GetPixel(read, 700, 300) & 0xFFFFFF, 0u);
    d.ShowCursor(false);
    EXPECT_FALSE(d.CursorVisible());
    d.Close();
    EXPECT_FALSE(d.Present(back, PresentMode::Stretch, false));
}

TEST_F(SdlDummy, AudioDevicePullsFromTheMixer) {
    auto bundle = Make();
    Mixer& mixer = bundle->GetMixer();
    SdlAudio& sink = bundle->audio;
    std::mutex m;
    std::condition_variable cv;
    size_t pulled = 0;
    // SDL calls this on its audio thread, hence the lock around pulled. Rendering happens before
    // the lock is taken, so the waiting test never holds up the mixing.
    ASSERT_TRUE(sink.Open({22050, 2}, [&](int16_t* out, size_t frames) {
        mixer.Render(out, frames);
        std::lock_guard<std::mutex> g(m);
        pulled += frames;
        cv.notify_all();
    }));
    // The mixer follows the format the device reports, not the one asked for above.
    mixer.SetOutputFormat(sink.Format());
    {
        std::unique_lock<std::mutex> lk(m);
        EXPECT_TRUE(cv.wait_for(lk, std::chrono::seconds(5), [&] { return pulled > 0; }));
    }
    // The callback refers to locals of this test and the scope below opens the same sink again, so
    // the first use has to end here.
    sink.Close();
    EXPECT_FALSE(sink.IsOpen());
    {
        BundleScope use(*bundle);  // starts the device for the bundle's mixer
        EXPECT_TRUE(use.HasSound());
        EXPECT_TRUE(sink.IsOpen());
        EXPECT_EQ(mixer.OutputFormat().rate, sink.Format().rate);
    }
    EXPECT_FALSE(sink.IsOpen());
}

TEST_F(SdlDummy, WindowEventsBecomeMessagesOfTheRoutedWindow) {
    auto bundle = Make();
    SdlDisplay& d = bundle->display;
    ASSERT_TRUE(d.Open("Kova", 800, 600));
    BundleScope use(*bundle);
    std::vector<Message> got;
    Window frame("CMainFrame", "Kova");
    frame.ReplaceHandler([&](Window&, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        got.push_back(Message{m, w, l});
        return 0;
    });
    MessageLoop().PumpReady();
    use.RouteInputTo(frame.Id());
    // Whatever arrived while the window was made and routed is dropped, so the count below covers
    // just the three events pushed next.
    got.clear();
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.windowID = d.WindowId();
    e.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so it is cleared before each reuse; otherwise fields of the previous
    // event would show through as values of the new one.
    SDL_zero(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = d.WindowId();
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.clicks = 1;
    e.button.x = 30, e.button.y = 40;
    SDL_PushEvent(&e);
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = d.WindowId();
    // These three bytes are one UTF-8 character. It reaches the handler as two messages carrying
    // one byte each of a double-byte code, which is why three events give four messages.
    SDL_strlcpy(e.text.text, "\xE4\xB8\xAD", sizeof e.text.text);
    SDL_PushEvent(&e);
    MessageLoop().PumpReady();  // the queue pumps the window's events
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, WPARAM(VK_F12));
    EXPECT_EQ(got[1].message, WM_RBUTTONDOWN);
    // The position is packed with y in the high 16 bits and x in the low: 40 * 65536 + 30 =
    // 2621470.
    EXPECT_EQ(got[1].lParam, LPARAM(30 | 40 << 16));
    EXPECT_EQ(got[2].message, WM_CHAR);
    EXPECT_EQ(got[2].wParam, 0xA4u);
    EXPECT_EQ(got[3].wParam, 0xA4u);
}

// A box SDL cannot show (here: no display at all) is taken as answered by its default, and
// says so on the error stream, since the player never saw the question.
TEST_F(SdlDummy, ABoxThatCannotBeShownAnswersItsDefaultAndSaysSo) {
    const char* display = std::getenv("DISPLAY");
    // The text is copied because unsetenv may invalidate the pointer from getenv. The pointer
    // itself is later tested only for null, to tell an unset variable from an empty one.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    sdl::SdlMessageBoxes boxes;
    testing::internal::CaptureStderr();
    const int answer = boxes.Show(nullptr, "text", "caption", MB_YESNO | MB_ICONQUESTION);
    const std::string said = testing::internal::GetCapturedStderr();
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(answer, DefaultAnswer(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(said.find("could not be shown"), std::string::npos) << said;
    EXPECT_NE(said.find("caption | text"), std::string::npos) << said;
}

TEST(SdlKeys, ScancodesToKeys) {
    struct C { int sdl; Key key; };
    // The last row holds the fallback: a scancode with no key of its own gives Key::None.
    const C cases[] = {
        {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_1, Key::D1}, {SDL_SCANCODE_0, Key::D0},
        {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_KP_ENTER, Key::KpEnter}, {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen}, {SDL_SCANCODE_RALT, Key::RAlt},
        {SDL_SCANCODE_KP_0, Key::Kp0}, {SDL_SCANCODE_GRAVE, Key::Grave}, {SDL_SCANCODE_F13, Key::None},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromSdlScancode(c.sdl), c.key) << c.sdl;
}

TEST(SdlXvfb, PresentedFrameReadsBackInAnXServer) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The X libraries' own allocations outlive the probe; sanitizer builds leave them alone.
    const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' ") +
                            KOVA_XVFB_PROBE + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

namespace {

// Returns what the command writes to its standard output, joined from pieces of up to 255
// characters. The exit status is dropped, and a failed popen gives an empty string, so callers
// judge by the text alone.
std::string Output(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

}  // namespace

// SDL's software renderer by default; a renderer the user names in the environment wins.
TEST(SdlXvfb, TheSoftwareRendererUnlessTheUserNamesAnother) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string probe = std::string("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24' ") +
                              KOVA_XVFB_PROBE + " --renderer 2>&1";
    // Both variables are removed for this run, so a setting in the caller's environment cannot
    // decide the default.
    const std::string byDefault = Output("env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION " + probe);
    EXPECT_EQ(byDefault.substr(0, byDefault.find('\n')), "software") << byDefault;
    const std::string asked = Output("env SDL_RENDER_DRIVER=opengl " + probe);
    // After the renderer's name the probe prints whether SDL could create an OpenGL renderer; on
    // "no" the request could not have been met, so the test is skipped.
    if (asked.find("opengl no") != std::string::npos) GTEST_SKIP() << "no OpenGL in this X server";
    EXPECT_EQ(asked.substr(0, asked.find('\n')), "opengl") << asked;
}
