// The frame time of the whole program during play, at 32 and 16 bits: the game program in
// this process with all of its start-up (art, panels, shop, the session library stand-in
// joined to the table server stand-in with three computer players), its seat on automatic
// play, on the headless display and driven clock as `kova --headless` runs. One iteration is
// one idle pass that draws a frame (one in 34: a frame every 34 ms of game time); the passes
// between, and the server's messages, run untimed. Manual time is the pass's wall time; the counters give its
// thread CPU time and the spread (a loaded machine stretches wall time, not CPU time).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "FiguresRun.h"
#include "frame/CKovaApp.h"
#include "frame/CMainFrame.h"
#include "session/QORApi.h"
#include "support/ChildProcess.h"
#include "support/Headless.h"
#include "support/TempDir.h"

namespace {

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The lobby stand-in (windows only, no game started) for the whole run: the process's window
// sockets are made once, in a folder of this run.
struct Hall {
    testsupport::TempDir run{"bench-frame-play"};
    std::unique_ptr<testsupport::SetEnv> lobbyDir, config;
    std::unique_ptr<testsupport::ChildProcess> lobby;
    bool ready = false;
    Hall() {
        lobbyDir = std::make_unique<testsupport::SetEnv>("KOVA_LOBBY_DIR", run / "lobby");
        config = std::make_unique<testsupport::SetEnv>("XDG_CONFIG_HOME", run / "config");
        lobby = std::make_unique<testsupport::ChildProcess>(
            std::vector<std::string>{KOVA_LOBBY_PROGRAM, "--no-start", "--owner", "--alive", "0"});
        ready = lobby->ReadLine(10000) == "kova-lobby: ready";
        SetQORApiLibraryName(STANDIN_DIR "/QORAPI.DLL");
    }
};

Hall& TheHall() {
    static Hall hall;
    return hall;
}

// Idle passes as the program's loop runs them (each ends with a 1 ms sleep on the driven
// clock), the messages handled between them, until `done` or `passes` have run.
template <class Done>
bool RunPasses(CKovaApp& app, testsupport::Headless& h, int passes, Done done) {
    for (int i = 0; i < passes && !done(); ++i) {
        app.OnIdle(0);
        h.PumpReady();
    }
    return done();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_FrameDuringPlay(benchmark::State& state) {
    if (!figures::DefaultSetBuilt()) return state.SkipWithError("the default resource set is not built");
    Hall& hall = TheHall();
    if (!hall.ready) return state.SkipWithError("the lobby stand-in did not start");
    testsupport::TempDir run("bench-frame-table");
    figures::Table table(run.Path(), {"--computers", "3"});
    if (!table.Started()) return state.SkipWithError("the table server did not start");
    testsupport::SetEnv port("KOVA_QOR_PORT", table.Port()), host("KOVA_QOR_HOST", "127.0.0.1"),
        uid("KOVA_QOR_UID", "bench"), kind("KOVA_QOR_KIND", "ServerSession");
    const std::string game = figures::LinkedGameFolder(run.Path());
    testsupport::ChangeDir cwd(game);
    testsupport::Headless headless(int(state.range(0)));
    CKovaApp app;
    if (!app.InitInstance() || !app.Frame()) return state.SkipWithError("the frame was not made");
    CMainFrame& frame = *app.Frame();
    if (!RunPasses(app, headless, 2000000, [&] { return frame.m_fPlaying.IsSet(); }))
        return state.SkipWithError("the game did not start");
    frame.SendRequest("%d", 136);  // what the option bar's 自動 sends: the table plays the seat
    std::vector<double> walls, cpus;
    int playing = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 1000; ++pass) {  // a frame is due every 34 passes
            const int presents = headless.display.PresentCount();
            const double cpu = ThreadCpu();
            const auto start = std::chrono::steady_clock::now();
            app.OnIdle(0);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double used = ThreadCpu() - cpu;
            headless.PumpReady();
            if (headless.display.PresentCount() == presents) continue;
            cpus.push_back(used);
            walls.push_back(wall);
            state.SetIterationTime(wall);
            break;
        }
        playing += frame.m_fPlaying.IsSet() ? 1 : 0;
    }
    state.counters["cpu_us_mean"] = 1e6 * (cpus.empty() ? 0 : std::accumulate(cpus.begin(), cpus.end(), 0.0) / double(cpus.size()));
    state.counters["cpu_us_p99"] = 1e6 * Percentile(cpus, 0.99);
    state.counters["wall_us_p50"] = 1e6 * Percentile(walls, 0.5);
    state.counters["wall_us_p99"] = 1e6 * Percentile(walls, 0.99);
    state.counters["wall_us_max"] = 1e6 * Percentile(walls, 1.0);
    state.counters["frames_in_play"] = playing;
    state.counters["auto"] = frame.m_fAutoPlay.IsSet() ? 1 : 0;
    frame.Destroy();
    headless.PumpReady();
    state.SetLabel(std::to_string(state.range(0)) + " bits, default set");
}
BENCHMARK(BM_FrameDuringPlay)->Arg(32)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
