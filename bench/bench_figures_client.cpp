// Figures of the whole client as a person runs it: kova started by the lobby stand-in and
// joined to the table server stand-in on loopback, in a window when $DISPLAY is set (Xvfb is
// fine), else headless on the real clock. Start-up to the first playable frame, the CPU an
// idle client uses while it waits (its own turn and another's), and peak resident sets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FiguresRun.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// kova's own options: the display the figure is about, a transcript on its standard output
// (which the lobby shares) and a script of steps.
std::vector<std::string> KovaArgs(bool window, const std::string& script) {
    std::vector<std::string> args = {"--transcript", "-", "--script", script};
    if (!window) args.insert(args.end(), {"--headless", "--real-time"});
    return args;
}

const char* Mode(bool window) { return window ? "window" : "headless, real clock"; }

// From the lobby's start (it starts kova at once) to the transcript's "started": the staged
// start-up done, the table joined, the next idle pass draws the table (within a frame, 34 ms).
void BM_StartUpToFirstPlayableFrame(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    if (!figures::DefaultSetBuilt()) return state.SkipWithError("the default resource set is not built");
    if (window && !figures::HasDisplay()) return state.SkipWithError("no display (set DISPLAY, e.g. Xvfb)");
    for (auto _ : state) {
        testsupport::TempDir run("bench-startup");
        testsupport::WriteFile(run / "script.txt", "startup\nclose\n");
        figures::Table table(run.Path(), {});  // no computers: the table waits, the close asks nothing
        if (!table.Started()) return state.SkipWithError("the table server did not start");
        const auto start = Clock::now();
        figures::Client client(run / "owner", table.Port(), {"bench", true, KovaArgs(window, run / "script.txt")});
        if (!client.WaitFor("started", 30000)) return state.SkipWithError("kova did not finish its start-up");
        state.SetIterationTime(Since(start));
        client.WaitFor("exit 0", 10000);
    }
    state.SetLabel(Mode(window));
}
BENCHMARK(BM_StartUpToFirstPlayableFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The last seat the table gave the turn to ("181 s" to a client) and the uids by seat ("176").
struct TurnOfTable {
    int seat = -1;
    std::vector<std::string> seats;
};
TurnOfTable ReadTurn(const std::string& log) {
    TurnOfTable turn;
    std::istringstream in(testsupport::ReadFile(log));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string stamp, direction, who, code;
        words >> stamp >> direction >> who >> code;
        if (direction != "out") continue;
        if (code == "181") words >> turn.seat;
        if (code == "176") {
            turn.seats.clear();
            for (std::string uid; words >> uid;) turn.seats.push_back(uid);
        }
    }
    return turn;
}

// Waits until the table's log has not grown for `quietMs`: every seat waits for a person.
bool TableQuiet(const std::string& log, int quietMs, int timeoutMs) {
    size_t size = 0;
    int quiet = 0;
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const size_t now = testsupport::ReadFile(log).size();
        quiet = now == size && now > 0 ? quiet + 100 : 0;
        size = now;
        if (quiet >= quietMs) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Two people and two computer players; nobody touches anything. Once the deal is over the
// table waits for the person whose turn it is (ten minutes a turn): one client waits for its
// player, the other for its turn. Their CPU over ten seconds, in % of one core.
void BM_IdleClientCpu(benchmark::State& state) {
    const bool window = state.range(0) == 1;
    if (!figures::DefaultSetBuilt()) return state.SkipWithError("the default resource set is not built");
    if (window && !figures::HasDisplay()) return state.SkipWithError("no display (set DISPLAY, e.g. Xvfb)");
    constexpr double kWindowSeconds = 10;
    for (auto _ : state) {
        testsupport::TempDir run("bench-idle");
        testsupport::WriteFile(run / "script.txt", "startup\n");
        figures::Table table(run.Path(), {"--computers", "2", "--turn-timeout", "600000", "--claim-timeout", "600000"});
        if (!table.Started()) return state.SkipWithError("the table server did not start");
        figures::Client owner(run / "a", table.Port(), {"bench-a", true, KovaArgs(window, run / "script.txt")});
        if (!owner.WaitFor("started", 30000)) return state.SkipWithError("the first kova did not start");
        figures::Client second(run / "b", table.Port(), {"bench-b", false, KovaArgs(window, run / "script.txt")});
        if (!second.WaitFor("started", 30000)) return state.SkipWithError("the second kova did not start");
        if (!TableQuiet(table.LogPath(), 3000, 60000)) return state.SkipWithError("the table never waited");
        const int pids[2] = {owner.KovaPid(), second.KovaPid()};
        const double before[2] = {figures::CpuSeconds(pids[0]), figures::CpuSeconds(pids[1])};
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kWindowSeconds));
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        const TurnOfTable turn = ReadTurn(table.LogPath());
        const bool firstOnTurn = turn.seat >= 0 && size_t(turn.seat) < turn.seats.size() && turn.seats[turn.seat] == "bench-a";
        for (int i = 0; i < 2; ++i) {
            const double pct = 100 * (figures::CpuSeconds(pids[i]) - before[i]) / seconds;
            const bool onTurn = (i == 0) == firstOnTurn;
            state.counters[onTurn ? "cpu_pct_own_turn" : "cpu_pct_others_turn"] = pct;
            state.counters[onTurn ? "rss_peak_MiB_own_turn" : "rss_peak_MiB_others_turn"] =
                double(figures::PeakRssKiB(pids[i])) / 1024;
        }
    }
    state.SetLabel(Mode(window));
}
BENCHMARK(BM_IdleClientCpu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// One whole game (one cycle) of a headless client on automatic play from its first turn
// against three computer players: its peak resident set after start-up and at the end.
void BM_PeakRssOverAGame(benchmark::State& state) {
    if (!figures::DefaultSetBuilt()) return state.SkipWithError("the default resource set is not built");
    for (auto _ : state) {
        testsupport::TempDir run("bench-rss");
        testsupport::WriteFile(run / "script.txt",
                               "startup\nawait discard 2000000000\nclick 686 548\nawait auto 100000\n");
        figures::Table table(run.Path(), {"--computers", "3", "--games", "1"});
        if (!table.Started()) return state.SkipWithError("the table server did not start");
        const auto start = Clock::now();
        figures::Client client(run / "owner", table.Port(),
                               {"bench", true, {"--headless", "--transcript", "-", "--script", run / "script.txt"}});
        if (!client.WaitFor("started", 30000)) return state.SkipWithError("kova did not start");
        const int pid = client.KovaPid();
        const long atStart = figures::PeakRssKiB(pid);
        long peak = atStart;
        for (long now; (now = figures::PeakRssKiB(pid)) > 0 && Since(start) < 600;) {
            peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        state.SetIterationTime(Since(start));
        std::istringstream log(testsupport::ReadFile(table.LogPath()));
        int hands = 0;
        for (std::string line; std::getline(log, line);) hands += line.find("/bench 199 ") != std::string::npos;
        state.counters["rss_peak_MiB_after_startup"] = double(atStart) / 1024;
        state.counters["rss_peak_MiB_whole_game"] = double(peak) / 1024;
        state.counters["hands"] = hands;
    }
}
BENCHMARK(BM_PeakRssOverAGame)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
