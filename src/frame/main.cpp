// kova: the game program. Picks the back-end (a window, or --headless: the same program with
// its frames in memory, no sound device and recorded boxes), then runs the application.
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "frame/CKovaApp.h"
#include "frame/CMainFrame.h"
#include "frame/HeadlessScript.h"
#include "platform/Bundle.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBundle.h"
#include "rules/HandDump.h"

namespace {

const char kHelp[] =
    "usage: kova [--headless] [options]\n"
    "The game program of the hall's mahjong table. The hall's lobby starts it in the game's\n"
    "folder (resource\\ and sound\\ in it, env.ini and Picture\\ beside it).\n"
    "  --headless          no window and no sound device: frames in memory, boxes answered\n"
    "  --depth N           the display's depth: 15, 16, 24 or 32 (32)\n"
    "  --script FILE       steps taken from the idle loop: startup, passes N, screenshot, close,\n"
    "                      log TEXT, await STATE [N]; key NAME, click X Y, rclick X Y,\n"
    "                      move X Y, type TEXT (headless only); src/frame/HeadlessScript.h\n"
    "  --transcript FILE   what happened, one line each (boxes, start-up, exit); - for stdout\n"
    "headless only:\n"
    "  --real-time         real time instead of the driven clock (1 ms per idle pass)\n"
    "  --sound             a sound device mixing into memory\n"
    "  --boxes LIST        the answers of the boxes in order: yes,no,ok,cancel\n"
    "  --dump FILE         the state of every hand at its end (hands, melds, flowers, river,\n"
    "                      wall count, money and score), as the table server's --dump writes it\n";

// The defaults stand for an option that was not given; an empty string means no such file or list.
struct Options {
    bool headless = false;
    bool realTime = false;
    bool sound = false;
    int depth = 32;
    std::string script, transcript, boxes, dump;
};

// Later arguments override earlier ones. A false return means the reason is already on stderr, and
// main only turns it into exit status 2. --help just sets a flag, so a bad option after it still
// fails.
bool ParseOptions(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the value it takes. For an option that ends the command line it returns
        // false, the else-if chain falls through, and the option is reported as unknown.
        auto value = [&](std::string& v) { return i + 1 < argc ? (v = argv[++i], true) : false; };
        std::string v;
        if (a == "--help" || a == "-h") help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--real-time") o.realTime = true;
        else if (a == "--sound") o.sound = true;
        else if (a == "--depth" && value(v)) o.depth = std::atoi(v.c_str());
        else if (a == "--script" && value(v)) o.script = v;
        else if (a == "--transcript" && value(v)) o.transcript = v;
        else if (a == "--boxes" && value(v)) o.boxes = v;
        else if (a == "--dump" && value(v)) o.dump = v;
        else return std::fprintf(stderr, "kova: unknown option %s\n(kova --help lists them)\n", a.c_str()), false;
    }
    // Tested after the loop so that --dump may stand before --headless.
    if (!o.dump.empty() && !o.headless) return std::fprintf(stderr, "kova: --dump is for --headless runs\n"), false;
    // atoi gives 0 for text that is not a number, so "--depth abc" is refused here too.
    if (o.depth != 15 && o.depth != 16 && o.depth != 24 && o.depth != 32)
        return std::fprintf(stderr, "kova: --depth is 15, 16, 24 or 32\n"), false;
    return true;
}

// The main window for the signal thread, 0 before input is first routed and again after the run.
// Atomic because the main thread writes it while the signal thread reads it.
std::atomic<platform::WindowId> g_frame{0};

// --dump: the hand's state as the money message leaves it, appended hand by hand.
void InstallHandDump(CMainFrame& frame, std::FILE* file) {
    // The hand counter lives in the closure, hence mutable; the first hand is numbered 1. The file
    // is only borrowed: main closes it after the application is gone.
    frame.m_Hooks.ServerMessageHandled = [file, hands = 0](CMainFrame& f, int code) mutable {
        if (code != TEVOProtocol::SC_MONEY) return;
        HandDump d = HandDumpOf(f.m_Rule);
        // Money and score are taken from the frame's table arrays, as HandDumpOf is given only the
        // rule object.
        for (int s = 0; s < TEVORule::SEATS; ++s) d.money[s] = f.m_nTableMoney[s], d.score[s] = f.m_nTableScore[s];
        std::fputs(HandDumpText(d, ++hands).c_str(), file);
        // Flushed hand by hand, so finished hands are in the file even if the process ends
        // abruptly.
        std::fflush(file);
    };
}

// An ending asked for from outside closes the window as its close box would: the teardown
// runs and the settings are written.
void CloseOnSignal(sigset_t set) {
    // sigwait takes the blocked signals in an ordinary thread, so the code here is free of the
    // limits of a signal handler and may post a message.
    int sig = 0;
    while (sigwait(&set, &sig) == 0)
        if (platform::WindowId frame = g_frame.load()) platform::PostTo(frame, WM_CLOSE);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ParseOptions(argc, argv, options, help)) return 2;
    if (help) return std::fputs(kHelp, stdout), 0;

    // Blocked before this function starts a thread, because a thread inherits the mask of its
    // creator. Otherwise a signal could be delivered to another thread and end the process without
    // the teardown.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Detached because the loop stays in sigwait until the process exits; there is nothing to
    // join.
    std::thread(CloseOnSignal, signals).detach();

    platform::Runtime runtime;
    platform::BundleOptions bundleOptions;
    bundleOptions.depth = options.depth;
    bundleOptions.realTime = options.realTime;
    // A window run asks for sound in any case, a headless run only with --sound.
    bundleOptions.sound = !options.headless || options.sound;
    auto bundle = platform::MakeBundle(options.headless ? platform::Backend::Headless : platform::Backend::Sdl,
                                       bundleOptions);
    if (!bundle) return std::fprintf(stderr, "kova: this build has no window back-end; use kova --headless\n"), 1;
    if (!options.headless && bundle->GetDisplay().DesktopSize().cx <= 0)
        return std::fprintf(stderr, "kova: no display to open a window on; use kova --headless\n"), 1;

    Transcript transcript;
    if (!options.transcript.empty() && !transcript.Open(options.transcript))
        return std::fprintf(stderr, "kova: cannot write %s\n", options.transcript.c_str()), 2;
    std::vector<int> answers;
    if (!ParseBoxAnswers(options.boxes, answers)) return std::fprintf(stderr, "kova: bad --boxes\n"), 2;
    // Mode "w" empties an earlier dump; the hands of this run then follow each other through the
    // one handle.
    std::FILE* dump = options.dump.empty() ? nullptr : std::fopen(options.dump.c_str(), "w");
    if (!options.dump.empty() && !dump) return std::fprintf(stderr, "kova: cannot write %s\n", options.dump.c_str()), 2;
    HeadlessScript script;
    std::string text, error;
    if (!options.script.empty() && (!platform::ReadTextFile(options.script, text) || !script.Load(text, error)))
        return std::fprintf(stderr, "kova: script %s: %s\n", options.script.c_str(), error.c_str()), 2;

    int status = 0;
    {
        // The block ends the application, the scripted boxes and the bundle scope, in that order,
        // before the dump file is closed and while the bundle still exists.
        platform::BundleScope use(*bundle);
        ScriptedMessageBoxes scripted(transcript, answers);
        platform::MessageBoxes* previousBoxes = nullptr;
        if (options.headless) previousBoxes = platform::InstallMessageBoxes(&scripted);
        CKovaApp app;
        // Besides routing input to the view, this is where g_frame learns the main window, so a
        // signal can close it from then on.
        app.m_RouteInput = [&use, &app](platform::WindowId view) {
            use.RouteInputTo(view);
            if (CMainFrame* frame = app.Frame()) g_frame = frame->Id();
        };
        // The static_cast holds because the same option chose the headless back-end above.
        auto* headless = options.headless ? static_cast<platform::headless::Bundle*>(bundle.get()) : nullptr;
        bool started = false;
        int activations = 0;
        // Runs on each idle pass. The script advances last, so "started" and the activation lines
        // of a pass stand in the transcript before whatever the script writes in it.
        app.m_OnIdlePass = [&](CMainFrame& frame) {
            // The frame is first at hand here. The test keeps the hook from being installed again
            // on the next pass, which would restart the hand count at 1.
            if (dump && !frame.m_Hooks.ServerMessageHandled) InstallHandDump(frame, dump);
            if (!started && frame.m_fInitialized.IsSet()) transcript.Line("started"), started = true;
            // Catches up when several activations fell between two passes: a count going from 2 to
            // 5 writes three lines.
            for (; activations < frame.m_nActivations; ++activations) transcript.Line("activated");
            HeadlessScript::PushInput push;
            // Stays empty in a window run, where there is no headless input queue to push to.
            if (headless) push = [headless](const platform::InputEvent& e) { headless->input.Push(e); };
            script.Advance(frame, push, transcript);
        };
        status = app.Start();
        // Cleared before app is destroyed, so that a late signal does not post to a window that is
        // gone.
        g_frame = 0;
        // Put back before scripted leaves its scope, or the platform would keep a pointer to a
        // dead object.
        if (options.headless) platform::InstallMessageBoxes(previousBoxes);
    }
    if (dump) std::fclose(dump);
    transcript.Line("exit " + std::to_string(status));
    return status;
}
