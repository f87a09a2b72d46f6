// The real programs: `kova --headless` started by the lobby stand-in (or on its own), each
// telling what happened on its standard output.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/FrameTexts.h"
#include "platform/Bitmap.h"
#include "platform/Codepage.h"
#include "support/ArchiveWriter.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

const std::string kKova = KOVA_PROGRAM;
const std::string kLobby = KOVA_LOBBY_PROGRAM;
constexpr int kWaitMs = 30000;  // a bound for a hung program, never reached when it works

// Whether start-up goes through the session (its library and a table to join).
bool StartUpJoinsATable() {
    for (const auto& step : CMainFrame::GetStartupSteps().initialize)
        if (step.step == 5) return true;
    return false;
}

// Whether start-up has steps of other subsystems (their art: the default set).
bool StartUpBuildsTheTable() {
    const CMainFrame::StartupSteps own = CMainFrame::FrameStartupSteps();
    return CMainFrame::GetStartupSteps().initDirectX.size() > own.initDirectX.size();
}

const std::string kDefaultSet = KOVA_GAME_DIR;

bool DefaultSetBuilt() { return testsupport::Exists(kDefaultSet + "/resource/kova0001.wad"); }

class ProgramTest : public ::testing::Test {
protected:
    // A table server when start-up needs one: its port goes to the session library through
    // the environment (the lobby passes it on). FALSE when one is needed and not built. No
    // computer players: the table never fills, so no game starts and closing asks nothing.
    bool TableReady() {
        if (!StartUpJoinsATable()) return true;
#ifdef KOVA_TABLE_SERVER_PROGRAM
        if (!server) {
            server = std::make_unique<testsupport::ChildProcess>(
                std::vector<std::string>{KOVA_TABLE_SERVER_PROGRAM, "--port", "0", "--computers", "0"});
            port = server->ReadLine(kWaitMs);
            if (port.empty()) return false;
            env.push_back(std::make_unique<testsupport::SetEnv>("KOVA_QOR_PORT", port));
            env.push_back(std::make_unique<testsupport::SetEnv>("KOVA_QOR_UID", "tester"));
            env.push_back(std::make_unique<testsupport::SetEnv>("KOVA_QOR_KIND", "JoinSession"));
        }
        return true;
#else
        return false;
#endif
    }
    std::unique_ptr<testsupport::ChildProcess> server;
    std::string port;
    std::vector<std::unique_ptr<testsupport::SetEnv>> env;

    // The game's folder of this test: the default set's resource\ and sound\ linked in when it
    // is built (so that CDX.TMP and the pictures stay this test's), else a small generated set.
    ProgramTest()
        : lobbyDir("KOVA_LOBBY_DIR", root / "lobby"), configHome("XDG_CONFIG_HOME", root / "config") {
        ::mkdir((root / "lobby").c_str(), 0700);
        ::mkdir((root / "hall").c_str(), 0755);
        ::mkdir(game.c_str(), 0755);
        if (DefaultSetBuilt()) {
            EXPECT_EQ(::symlink((kDefaultSet + "/resource").c_str(), (game + "/resource").c_str()), 0);
            EXPECT_EQ(::symlink((kDefaultSet + "/sound").c_str(), (game + "/sound").c_str()), 0);
            testsupport::WriteFile(root / "hall/env.ini", testsupport::ReadFile(kDefaultSet + "/../env.ini"));
        } else {
            const char* names[] = {"kova0001.wad", "kova0002.wad", "guild.wad", "emotion.wad"};
            for (int i = 1; i <= 4; ++i) {
                std::vector<archive::Entry> entries;
                for (auto& [name, data] : DefaultArchiveEntries(i)) entries.push_back({name, data});
                testsupport::WriteFile(game + "/resource/" + names[i - 1], archive::Directory(entries));
            }
        }
        testsupport::WriteFile(root / "close.txt", "startup\nclose\n");
        testsupport::WriteFile(root / "stay.txt", "startup\n");
        testsupport::WriteFile(root / "picture.txt", "startup\npasses 50\nscreenshot\nclose\n");
        cwd = std::make_unique<testsupport::ChangeDir>(game);
    }
    // What a whole start-up needs: the default set for the table's art, a table server to join.
    // The reason it cannot run here, or empty.
    std::string WholeStartUp() {
        if (StartUpBuildsTheTable() && !DefaultSetBuilt()) return "the default resource set is not built";
        if (!TableReady()) return "start-up joins a table and no table server is built";
        return {};
    }

    std::vector<std::string> Kova(const std::string& script) {
        return {kKova, "--headless", "--transcript", "-", "--script", root / script};
    }
    // The lines up to and with the one that begins with `last` (empty when it never came).
    static std::vector<std::string> LinesUntil(testsupport::ChildProcess& p, const std::string& last) {
        std::vector<std::string> lines;
        for (std::string line = p.ReadLine(kWaitMs); !line.empty() || p.running(); line = p.ReadLine(kWaitMs)) {
            if (line.empty()) return {};
            lines.push_back(line);
            if (line.compare(0, last.size(), last) == 0) return lines;
        }
        return lines;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir root{"kova-program"};
    std::string game = root / "hall/kova";
    testsupport::SetEnv lobbyDir;
    testsupport::SetEnv configHome;
    std::unique_ptr<testsupport::ChangeDir> cwd;
};

TEST_F(ProgramTest, WithoutALobbyItEndsWithoutABoxAndAFailure) {
    testsupport::ChildProcess kova(Kova("close.txt"));
    auto lines = LinesUntil(kova, "exit");
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(Has(lines, "box"));
    EXPECT_NE(lines.back(), "exit 0");
}

// The lobby's window blocks on the registration: after the link's bounded wait the lobby is
// taken as missing, as when it is not there at all.
TEST_F(ProgramTest, ALobbyThatStopsAnsweringIsTakenAsMissing) {
    testsupport::ChildProcess lobby({kLobby, "--no-start", "--alive", "0", "--hang-on", "27"});
    ASSERT_EQ(lobby.ReadLine(kWaitMs), "kova-lobby: ready");
    testsupport::ChildProcess kova(Kova("close.txt"));
    auto lines = LinesUntil(kova, "exit");
    EXPECT_FALSE(Has(lines, "box"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back(), "exit 0");
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoUnlessHeadless) {
    // With no driver named, SDL falls back on one that shows nothing ("offscreen"): that is
    // no display either, or a player would get a game running without a window.
    for (const char* driver : {"x11", ""}) {
        SCOPED_TRACE(driver);
        testsupport::SetEnv noX("DISPLAY", ""), noWayland("WAYLAND_DISPLAY", ""), named("SDL_VIDEODRIVER", driver);
        testsupport::ChildProcess kova({kKova, "--transcript", "-"});
        EXPECT_EQ(kova.ReadLine(kWaitMs), "");  // nothing started: it ends at once
        EXPECT_EQ(kova.Finish(kWaitMs), 1);
    }
}

TEST_F(ProgramTest, ALobbyAnsweringFiveGetsTheBoxAndAFailure) {
    std::vector<std::string> args = {kLobby, "--state", "5", "--alive", "0", "--game-dir", game, "--"};
    auto kova = Kova("close.txt");
    args.insert(args.end(), kova.begin() + 1, kova.end());
    args.insert(args.begin() + 7, "--game");
    args.insert(args.begin() + 8, kKova);
    testsupport::ChildProcess lobby(args);
    auto lines = LinesUntil(lobby, "exit");
    // The transcript is UTF-8; the texts are Big5 in the program (and here).
    EXPECT_TRUE(Has(lines, "box " + platform::Cp950ToUtf8(std::string(texts::HALL_TITLE) + " | " + texts::BAD_LOBBY_STATE)));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back(), "exit 0");
}

TEST_F(ProgramTest, SettingsRoundTripThroughAWholeRun) {
    if (std::string why = WholeStartUp(); !why.empty()) GTEST_SKIP() << why;
    testsupport::WriteFile(root / "config/KovaTable/TEVO.ini", "[Setting]\nTone=4\nPicture=0\n");
    std::vector<std::string> args = {kLobby, "--alive", "0", "--game", kKova, "--game-dir", game, "--"};
    auto kova = Kova("close.txt");
    args.insert(args.end(), kova.begin() + 1, kova.end());
    testsupport::ChildProcess lobby(args);
    auto lines = LinesUntil(lobby, "exit");
    EXPECT_TRUE(Has(lines, "started"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    const std::string settings = testsupport::ReadFile(root / "config/KovaTable/TEVO.ini");
    EXPECT_NE(settings.find("tone=0"), std::string::npos) << settings;
    EXPECT_NE(settings.find("picture=0"), std::string::npos) << settings;
}

TEST_F(ProgramTest, ASecondStartBringsTheFirstForwardAndEnds) {
    if (std::string why = WholeStartUp(); !why.empty()) GTEST_SKIP() << why;
    testsupport::ChildProcess lobby({kLobby, "--no-start", "--alive", "0"});
    ASSERT_EQ(lobby.ReadLine(kWaitMs), "kova-lobby: ready");
    testsupport::ChildProcess first(Kova("stay.txt"));
    ASSERT_TRUE(Has(LinesUntil(first, "started"), "started"));
    testsupport::ChildProcess second(Kova("close.txt"));
    auto lines = LinesUntil(second, "exit");
    EXPECT_TRUE(Has(lines, "box TEVO | Previous version detected, will now restore it"));
    EXPECT_FALSE(Has(lines, "started"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    EXPECT_TRUE(Has(LinesUntil(first, "activated"), "activated"));
    ::kill(first.Pid(), SIGTERM);  // closes the window: the teardown runs
    auto end = LinesUntil(first, "exit");
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back(), "exit 0");
}

TEST_F(ProgramTest, AStartAfterTheFirstWasKilledIsTheFirstInstance) {
    if (std::string why = WholeStartUp(); !why.empty()) GTEST_SKIP() << why;
    testsupport::ChildProcess lobby({kLobby, "--no-start", "--alive", "0"});
    ASSERT_EQ(lobby.ReadLine(kWaitMs), "kova-lobby: ready");
    {
        testsupport::ChildProcess first(Kova("stay.txt"));
        ASSERT_TRUE(Has(LinesUntil(first, "started"), "started"));
        first.Kill();
    }
    testsupport::ChildProcess again(Kova("close.txt"));
    auto lines = LinesUntil(again, "exit");
    EXPECT_TRUE(Has(lines, "started"));
    EXPECT_FALSE(Has(lines, "Previous version"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

// The program in a window of a real X server: it starts, draws, saves the frame and closes.
TEST_F(ProgramTest, InAWindowUnderXvfb) {
    if (!KOVA_HAS_WINDOW) GTEST_SKIP() << "built without the window back-end";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    if (std::string why = WholeStartUp(); !why.empty()) GTEST_SKIP() << why;
    testsupport::SetEnv leaks("ASAN_OPTIONS", "detect_leaks=0");  // X client libraries keep theirs
    testsupport::SetEnv audio("SDL_AUDIODRIVER", "dummy");  // no sound card here
    testsupport::ChildProcess run({"/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1024x768x24", kLobby, "--alive", "0",
                                   "--game", kKova, "--game-dir", game, "--", "--transcript", "-", "--script",
                                   root / "picture.txt"});
    auto lines = LinesUntil(run, "exit");
    EXPECT_TRUE(Has(lines, "started"));
    EXPECT_TRUE(Has(lines, "screenshot"));
    EXPECT_FALSE(Has(lines, "box"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    platform::Bitmap picture;
    ASSERT_EQ(platform::LoadImageFile(root / "hall/Picture/KOVA0000.bmp", &picture), platform::BitmapError::None);
    EXPECT_EQ(picture.width, 800);
    EXPECT_EQ(picture.height, 600);
    if (!DefaultSetBuilt()) {
        EXPECT_EQ(picture.At(10, 10), 0x204020u);    // the background of the small set
        EXPECT_EQ(picture.At(330, 220), 0x808080u);  // the loading animation
    }
}

TEST_F(ProgramTest, StartsOnTheDefaultSetWithoutABox) {
    if (!DefaultSetBuilt()) GTEST_SKIP() << "the default resource set is not built";
    if (std::string why = WholeStartUp(); !why.empty()) GTEST_SKIP() << why;
    testsupport::ChildProcess lobby({kLobby, "--alive", "0", "--game", kKova, "--game-dir", game, "--", "--headless",
                                     "--transcript", "-", "--script", root / "close.txt"});
    auto lines = LinesUntil(lobby, "exit");
    EXPECT_TRUE(Has(lines, "started"));
    EXPECT_FALSE(Has(lines, "box")) << testing::PrintToString(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
}

}  // namespace
