/*
 * Plays one scripted table with a server process and a lobby process that is told which game
 * program to use, and hands back the lines they print on the client's side. Missing belongs before
 * Play: it gives the reason why a table cannot be played, or an empty text. Play lays out a game
 * tree under root, runs both processes and keeps the server's exit code. Shot and ErrorLog read
 * from that same tree, so they have something to find only after Play.
 */
#include "RealTable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "frame/CMainFrame.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

namespace scenetest {

namespace {

bool InTable(int step, bool directX) {
    const CMainFrame::StartupSteps& all = CMainFrame::GetStartupSteps();
    for (const auto& s : directX ? all.initDirectX : all.initialize)
        if (s.step == step) return true;
    return false;
}

}  // namespace

// Tells a drawn tile face by its brightness: at least a third of the pixels must have red, green
// and blue all above 150. For 8 by 10 pixels that means 27 light ones, since 27 * 3 = 81 reaches
// 80 and 26 * 3 = 78 does not. The rectangle is clipped to the bitmap, and one wholly outside
// gives false.
bool ShowsFace(const platform::Bitmap& b, const t_PosRecord& place) {
    const RECT r = place.FaceRect();
    int light = 0, all = 0;
    for (int y = std::max(0, int(r.top)); y < std::min(b.height, int(r.bottom)); ++y)
        for (int x = std::max(0, int(r.left)); x < std::min(b.width, int(r.right)); ++x, ++all) {
            const uint32_t p = b.At(x, y);
            light += (p >> 16 & 0xFF) > 150 && (p >> 8 & 0xFF) > 150 && (p & 0xFF) > 150;
        }
    return all > 0 && light * 3 >= all;
}

RealTable::RealTable(const char* name) : root(name) {}

std::string RealTable::Missing() {
#ifndef KOVA_TABLE_SERVER_PROGRAM
    return "the programs are not built";
#else
    if (!testsupport::Exists(std::string(KOVA_GAME_DIR) + "/resource/kova0001.wad"))
        return "the default resource set is not built";
    // Step 5 is looked up in the initialize table and step 24 in the initDirectX table; both must
    // be there.
    if (!InTable(5, false) || !InTable(24, true))
        return "the session's and the panels' steps are not in the start-up table yet";
    return std::string();
#endif
}

std::string RealTable::GameDir() const {
#ifdef KOVA_GAME_DIR
    return KOVA_GAME_DIR;
#else
    return std::string();
#endif
}

std::vector<std::string> RealTable::Play(const std::string& serverScript, const std::string& clientScript,
                                         const std::string& uid, const char* kind) {
    std::vector<std::string> lines;
#ifdef KOVA_TABLE_SERVER_PROGRAM
    const std::string set = GameDir();
    // mkdir makes one level and fails on a directory that exists, so parents come first and a root
    // serves for one Play.
    EXPECT_EQ(::mkdir((root / "lobby").c_str(), 0700), 0);
    EXPECT_EQ(::mkdir((root / "hall").c_str(), 0755), 0);
    EXPECT_EQ(::mkdir((root / "hall/kova").c_str(), 0755), 0);
    EXPECT_EQ(::symlink((set + "/resource").c_str(), (root / "hall/kova/resource").c_str()), 0);
    EXPECT_EQ(::symlink((set + "/sound").c_str(), (root / "hall/kova/sound").c_str()), 0);
    testsupport::WriteFile(root / "hall/env.ini", testsupport::ReadFile(set + "/../env.ini"));
    testsupport::WriteFile(root / "server.txt", serverScript);
    testsupport::WriteFile(root / "client.txt", clientScript);
    testsupport::SetEnv lobbyDir("KOVA_LOBBY_DIR", root / "lobby"), config("XDG_CONFIG_HOME", root / "config");

    testsupport::ChildProcess server({KOVA_TABLE_SERVER_PROGRAM, "--port", "0", "--script", root / "server.txt"});
    // Port 0 lets the system choose a free port. The server's first line names it, so it must be
    // read before the client's arguments are put together.
    const std::string port = server.ReadLine(10000);
    EXPECT_FALSE(port.empty());
    // The client's error stream joins its transcript: the session logs a dropped message there.
    std::vector<std::string> args = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", KOVA_LOBBY_PROGRAM, "--alive", "0",
                                     "--game", KOVA_PROGRAM, "--game-dir", root / "hall/kova", "--uid", uid,
                                     "--nickname", uid, "--kind", kind, "--host", "127.0.0.1", "--port", port, "--",
                                     "--headless", "--transcript", "-", "--script", root / "client.txt", "--boxes",
                                     "yes"};
    // A client that opens the table sets it: the lobby hands it a new table's command text.
    if (std::string(kind) == "ServerSession") args.insert(args.begin() + 6, "--owner");
    testsupport::ChildProcess lobby(args);
    for (std::string line = lobby.ReadLine(60000); !line.empty(); line = lobby.ReadLine(60000)) {
        // Stored before the test, so the "exit" line is the last one returned. An empty line also
        // ends the reading.
        lines.push_back(line);
        if (line.rfind("exit", 0) == 0) break;
    }
    // The script ends by itself once the client has gone; only a server still running then
    // is stopped.
    serverExit_ = server.WaitExitFor(30000);
    // A negative code means the wait ran out; the value from Finish then replaces it.
    if (serverExit_ < 0) serverExit_ = server.Finish(5000);
#else
    (void)serverScript, (void)clientScript, (void)uid, (void)kind;
#endif
    return lines;
}

// Shot(7) reads hall/Picture/KOVA0007.bmp; a file that does not load is recorded as a test failure
// and the bitmap is still returned.
platform::Bitmap RealTable::Shot(int i) const {
    platform::Bitmap b;
    char name[32];
    std::snprintf(name, sizeof name, "hall/Picture/KOVA%04d.bmp", i);
    EXPECT_EQ(platform::LoadImageFile(root / name, &b), platform::BitmapError::None) << name;
    return b;
}

// A log that was never written reads the same as an empty one.
std::string RealTable::ErrorLog() const {
    const std::string path = root / "hall/kova/ErrMsg.TXT";
    return testsupport::Exists(path) ? testsupport::ReadFile(path) : std::string();
}

}  // namespace scenetest
