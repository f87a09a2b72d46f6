/*
 * Runs a real main frame on headless devices, so that tests can send it input and server data and
 * then read back requests, log lines and pictures. The constructor catches both logs, enters a
 * temporary game folder and attaches the screen, resources and motion control, and the panel build
 * steps run after these. Input is posted to the frame and handled before the call returns, since
 * the helpers end by pumping the queue. Records and medals go straight into the frame's handlers
 * instead. The clock is driven by hand through RunFor and PlayOut.
 */
#include "PanelsWorld.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cdx/CDXScreen.h"
#include "panels/PanelLog.h"
#include "session/SessionLog.h"
#include "cdx/CDXSurface.h"
#include "platform/Display.h"
#include "platform/Devices.h"
#include "platform/InputEvent.h"
#include "platform/headless/DisplayHeadless.h"
#include "support/Files.h"
#include "widgets/GLMotionType.h"

std::string GameDir() { return KOVA_GAME_DIR; }

namespace {

void Link(const std::string& target, const std::string& link) { EXPECT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link; }

}  // namespace

PanelsWorld::PanelsWorld(int depth, bool build) : h(depth) {
    const std::string dropped = "request dropped: no session (";
    SetSessionLogSink([this, dropped](const std::string& line) {
        // Keeps what stands between the prefix and the closing bracket: "request dropped: no
        // session (118 gg)" is stored as "118 gg". Other session lines are ignored.
        if (line.rfind(dropped, 0) == 0) requests.push_back(line.substr(dropped.size(), line.size() - dropped.size() - 1));
    });
    panels::SetPanelLogSink([this](const std::string& line) { logged.push_back(line); });
    // A hall of our own around links to the generated set, so that nothing is written there.
    ::mkdir((root / "hall").c_str(), 0755);
    ::mkdir((root / "hall/kova").c_str(), 0755);
    Link(GameDir() + "/resource", root / "hall/kova/resource");
    Link(GameDir() + "/sound", root / "hall/kova/sound");
    for (const std::string& name : testsupport::ListDir(KOVA_HALL_DIR)) {
        // The length check keeps the start position of compare from wrapping on names shorter than
        // the suffix.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".qrm") == 0)
            Link(std::string(KOVA_HALL_DIR) + "/" + name, root / ("hall/" + name));
    }
    // The resource paths below are relative, so the folder has to be entered before the first
    // GLResource is made.
    cwd = std::make_unique<testsupport::ChangeDir>(root / "hall/kova");

    frame = new CMainFrame();
    // The frame stays allocated after its window closes, so tests can still ask IsAlive; the
    // destructor deletes it.
    frame->SetAutoDelete(false);
    platform::Display* display = platform::CurrentDevices().display;
    frame->m_pScreen.Assign(new GLScreen(nullptr, *display, &frame->m_NotifySink, 800, 600, FALSE, TRUE));
    frame->m_pRes01.Assign(new GLResource("resource\\kova0001.wad"));
    frame->m_pRes02.Assign(new GLResource("resource\\kova0002.wad"));
    frame->m_pResGuild.Assign(new GLResource("resource\\guild.wad"));
    frame->m_pResEmotion.Assign(new GLResource("resource\\emotion.wad"));
    // The motion worker stays off: RunFor drives its passes.
    frame->m_pMontionCtrl.Assign(new GLMotionType(&frame->m_NotifySink, FALSE, 50, 10));
    frame->m_pScreen->SetBackground(frame->m_pRes01.get(), "resource\\back.bmp");
    if (build) {
        EXPECT_EQ(BuildPanels(), std::vector<std::string>{});
    }
}

PanelsWorld::~PanelsWorld() {
    // The frame goes first, while the sinks and the folder still exist; Pump then handles what is
    // left on the queue. Both sinks capture this, so they are cleared before the object is gone.
    delete frame;
    Pump();
    cwd.reset();
    SetSessionLogSink(nullptr);
    panels::SetPanelLogSink(nullptr);
}

std::vector<std::string> PanelsWorld::TakeRequests() {
    std::vector<std::string> out;
    // The swap leaves requests empty, so the next call returns just what was sent in between.
    out.swap(requests);
    return out;
}

std::vector<std::string> PanelsWorld::BuildPanels() {
    std::vector<std::string> failed;
    // A failed step is noted and the later ones still run, so one call names every failure.
    for (const CMainFrame::StartupStep& s : CMainFrame::PanelsBuildSteps())
        if ((frame->*s.run)() != CMainFrame::STEP_NEXT) failed.push_back(s.name);
    Pump();
    return failed;
}

void PanelsWorld::Pump() {
    // The limit of 100 rounds ends the loop even when handlers keep posting new messages.
    for (int i = 0; i < 100 && h.PumpReady() > 0; ++i) {
    }
}

void PanelsWorld::RunFor(DWORD ms) {
    // Time moves in steps of 10 ms, rounded up: 15 gives two steps, 20 ms. The clock moves first,
    // so that the motion pass and the pump see the new time.
    for (DWORD t = 0; t < ms; t += 10) {
        h.clock.Advance(10);
        if (frame->m_pMontionCtrl.get()) frame->m_pMontionCtrl->RunOnce();
        Pump();
    }
}

void PanelsWorld::Notify(int k, int code, int x, int y) {
    // The masks keep a negative coordinate inside its own 16 bits; without them x = -1 would
    // overwrite y.
    frame->Post(UINT(GLBaseID(k) + code), 0, LPARAM(x & 0xFFFF) | (LPARAM(y & 0xFFFF) << 16));
    Pump();
}

void PanelsWorld::PointAt(int x, int y) {
    // The move goes both to the screen's window procedure and to the input device. Coordinates
    // must not be negative, as they are packed without masks.
    frame->m_pScreen->WindowProc(WM_MOUSEMOVE, 0, LPARAM(x) | (LPARAM(y) << 16));
    h.input.Feed(platform::InputEvent::Move(x, y));
    Pump();
}

platform::Bitmap PanelsWorld::Frame() {
    frame->RenderFrame();
    Pump();
    return platform::SurfaceToBitmap(h.display.Frame());
}

void PanelsWorld::PlayOut(int frames, DWORD step) {
    // Each round draws once, so the defaults cover 40 frames and 1600 ms. Unlike RunFor, this runs
    // no motion passes.
    for (int i = 0; i < frames; ++i) {
        h.clock.Advance(step);
        frame->RenderFrame();
        Pump();
    }
}

void PanelsWorld::Record(const char* uid, std::vector<std::string> pairs) {
    std::vector<const char*> fields;
    for (const std::string& p : pairs) fields.push_back(p.c_str());
    // The strings alternate key and value, so the pair count is half the field count: {"32", "x"}
    // gives 1 and 2. The pointers borrow from pairs and hold for this call.
    frame->UserRecord(uid, 0, int(fields.size() / 2), fields.data(), int(fields.size()));
}

void PanelsWorld::Medals(const char* uid, std::vector<std::string> ids) {
    std::vector<const char*> fields;
    for (const std::string& id : ids) fields.push_back(id.c_str());
    frame->UserMedal(uid, 0, int(fields.size()), fields.data(), int(fields.size()));
}

void PanelsWorld::SeatFourPlayers() {
    CMainFrame& f = *frame;
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
    std::snprintf(f.m_szChief, sizeof f.m_szChief, "me");
    const char* uids[4] = {"me", "east", "north", "west"};
    for (int seat = 0; seat < 4; ++seat) f.m_strSeatUID[seat] = uids[seat];
    const char* list[] = {"me", "Mei", "east", "Ace", "north", "North", "west", "Wendy"};
    f.PlayerList(4, 0, 0, list, 8);
    const char* titles[4] = {"Rookie", "Tile Master", "Lucky", "Night Owl"};
    const int characters[4] = {7, 2, 98, 13}, guilds[4] = {1, 3, 0, 2};
    const int cash[4] = {125000, -3500, 980, 4400000};
    for (int i = 0; i < 4; ++i) {
        // Player 1 gets six medals, more than the four slots of a page; the others get one each,
        // with ids 7, 9 and 10.
        Medals(uids[i], i == 1 ? std::vector<std::string>{"1", "2", "3", "4", "5", "6"}
                               : std::vector<std::string>{std::to_string(7 + i)});
        // Player 1 has a winning streak of 3 (key 7) and player 2 a losing streak of 2 (key 9), so
        // both title endings appear.
        Record(uids[i], {"1", std::to_string(cash[i]), "2", "40", "3", "20", "4", "15", "6", "1", "7", i == 1 ? "3" : "0",
                         "9", i == 2 ? "2" : "0", "21", std::to_string(characters[i]), "23", std::to_string(guilds[i]),
                         "26", i == 1 ? "3" : "0", "29", std::to_string(characters[i] * 100 + 1), "32", titles[i]});
    }
    f.m_Rule.SetDealer(1);
    f.m_fSeatsListed.Set();
    for (int seat = 0; seat < 4; ++seat) f.FillStatus(f.StatusPos(uids[seat]), uids[seat]);
    PlayOut();
}

platform::Bitmap PanelsWorld::Crop(const platform::Bitmap& frame, RECT r) {
    platform::Bitmap out;
    // The right and bottom edges are exclusive: RECT{10, 20, 14, 22} gives 4 x 2, eight pixels,
    // stored row by row from the top.
    out.width = r.right - r.left;
    out.height = r.bottom - r.top;
    out.bitCount = 24;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) out.pixels.push_back(frame.At(x, y));
    return out;
}
