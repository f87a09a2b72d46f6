// The start-up of the game program and the cost of one pass of its game loop.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "frame/CKovaApp.h"
#include "frame/CMainFrame.h"
#include "platform/LobbyLink.h"
#include "support/ArchiveWriter.h"
#include "support/BmpPainter.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bmp;

// The default set when it is there, else a game folder with the few entries the frame's own
// steps read.
struct GameFolder {
    testsupport::TempDir root{"bench-frame"};
    std::string dir;
    bool defaultSet = false;

    GameFolder() {
        ::mkdir((root / "lobby").c_str(), 0700);
        if (testsupport::Exists(std::string(KOVA_GAME_DIR) + "/resource/kova0001.wad")) {
            dir = KOVA_GAME_DIR;
            defaultSet = true;
            return;
        }
        dir = root / "hall/kova";
        const std::vector<archive::Entry> first = {{"str.ini", "fan1 fan2"},
                                                   {"back.bmp", Bmp(800, 600, 0x204020)},
                                                   {"cursor.bmp", Bmp(12, 20, 0xFFFFFF)},
                                                   {"loading.bmp", Bmp(136 * 8, 136, 0x808080)}};
        const std::vector<archive::Entry> second = {{"bet.ini", "RoomCount 0"}, {"crystalmap.ini", "0"}};
        testsupport::WriteFile(dir + "/resource/kova0001.wad", archive::Directory(first));
        testsupport::WriteFile(dir + "/resource/kova0002.wad", archive::Directory(second));
        testsupport::WriteFile(dir + "/resource/guild.wad", archive::Directory({{"x", "x"}}));
        testsupport::WriteFile(dir + "/resource/emotion.wad", archive::Directory({{"x", "x"}}));
    }
};

// One for the whole run: the program's lobby link keeps the folder it was first made on.
GameFolder& Game() {
    static GameFolder game;
    static testsupport::SetEnv lobbyDir("KOVA_LOBBY_DIR", game.root / "lobby");
    static testsupport::SetEnv config("XDG_CONFIG_HOME", game.root / "config");
    return game;
}

// A table to join when start-up joins one (its step 5), through the session library's
// environment; FALSE when one is needed and there is no table server.
bool TableFor(std::unique_ptr<testsupport::ChildProcess>& server, std::vector<std::unique_ptr<testsupport::SetEnv>>& env) {
    bool joins = false;
    for (const auto& step : CMainFrame::GetStartupSteps().initialize) joins = joins || step.step == 5;
    if (!joins) return true;
#ifdef KOVA_TABLE_SERVER_PROGRAM
    server = std::make_unique<testsupport::ChildProcess>(
        std::vector<std::string>{KOVA_TABLE_SERVER_PROGRAM, "--port", "0"});  // seats free again after each run
    const std::string port = server->ReadLine(10000);
    if (port.empty()) return false;
    env.push_back(std::make_unique<testsupport::SetEnv>("KOVA_QOR_PORT", port));
    env.push_back(std::make_unique<testsupport::SetEnv>("KOVA_QOR_UID", "bench"));
    return true;
#else
    return false;
#endif
}

void BM_KovaHeadlessStartUp(benchmark::State& state) {
    GameFolder& game = Game();
    std::unique_ptr<testsupport::ChildProcess> server;
    std::vector<std::unique_ptr<testsupport::SetEnv>> env;
    if (!TableFor(server, env)) return state.SkipWithError("start-up joins a table and there is no table server");
    testsupport::ChangeDir cwd(game.dir);
    testsupport::WriteFile(game.root / "script.txt", "startup\nclose\n");
    testsupport::ChildProcess lobby({KOVA_LOBBY_PROGRAM, "--no-start", "--alive", "0"});
    if (lobby.ReadLine(10000) != "kova-lobby: ready") return state.SkipWithError("the lobby stand-in did not start");
    for (auto _ : state) {
        // A joiner of its own each time (the table keeps its seats).
        testsupport::SetEnv uid("KOVA_QOR_UID", "bench" + std::to_string(state.iterations()));
        auto start = std::chrono::steady_clock::now();
        testsupport::ChildProcess kova({KOVA_PROGRAM, "--headless", "--transcript", "-",
                                        "--script", game.root / "script.txt"});
        std::string line;
        while (!(line = kova.ReadLine(20000)).empty() && line != "started") {
        }
        auto end = std::chrono::steady_clock::now();
        if (line != "started") return state.SkipWithError("kova did not finish its start-up");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        while (!(line = kova.ReadLine(20000)).empty() && line.compare(0, 4, "exit") != 0) {
        }
    }
    state.SetLabel(game.defaultSet ? "default set" : "generated set");
}
BENCHMARK(BM_KovaHeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The lobby in this process: registration and the texts answered at once.
struct Lobby {
    platform::Window window{"TQORZone", "QORZone"};
    Lobby() {
        window.ReplaceHandler([](platform::Window& self, UINT message, WPARAM sender, LPARAM lParam) -> LRESULT {
            if (message != WM_COPYDATA) return 0;
            auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            platform::LobbyLink::Shared().SendCopyData(platform::WindowId(sender), self, cds->dwData, "4", 2);
            return 1;
        });
        platform::LobbyLink::Shared().Publish(window);
    }
};

void BM_IdlePassWithRendering(benchmark::State& state) {
    GameFolder& game = Game();
    testsupport::ChangeDir cwd(game.dir);
    testsupport::Headless headless(int(state.range(0)));
    Lobby lobby;
    CKovaApp app;
    if (!app.InitInstance()) return state.SkipWithError("the frame was not made");
    // All the art and panels, but no session (its library and table are not this loop's cost).
    auto& init = app.Frame()->m_StartupSteps.initialize;
    const auto own = CMainFrame::FrameStartupSteps().initialize;
    init.erase(std::remove_if(init.begin(), init.end(),
                              [&](const CMainFrame::StartupStep& s) {
                                  return std::none_of(own.begin(), own.end(), [&](const auto& o) { return o.run == s.run; });
                              }),
               init.end());
    while (headless.PumpReady() > 0) {
    }
    CMainFrame* frame = app.Frame();
    if (!frame || !frame->m_fInitialized.IsSet()) return state.SkipWithError("no start-up");
    for (auto _ : state) {
        headless.clock.Advance(34);  // a frame is due on every pass
        app.OnIdle(0);
        headless.PumpReady();  // the frame's WM_FLIPPED
    }
    frame->Destroy();
    headless.PumpReady();
    state.SetLabel(game.defaultSet ? "default set" : "generated set");
}
BENCHMARK(BM_IdlePassWithRendering)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
