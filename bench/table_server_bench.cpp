// The table server's speed: whole hands between four computer players with no client
// connected (one core), and messages delivered to four loopback clients whose seats play
// automatically.
#include <benchmark/benchmark.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

#include "support/TestClient.h"
#include "table_server/TableServer.h"

namespace {

struct NoOutput : table::TableEngine::Output {
    void Send(int, const std::string&) override {}
    void Close(int) override {}
    void Log(const std::string&) override {}
};

table::TableConfig Computers() {
    table::TableConfig c;
    c.values = table::DefaultFanValues();
    c.computers = 4;
    c.startAtOnce = true;
    return c;
}

// One iteration is one whole game; the rate of hands is what the target is about.
void BM_ComputerGames(benchmark::State& state) {
    NoOutput out;
    table::TableEngine engine(Computers(), out);
    int64_t now = 0;
    for (auto _ : state) {
        const int games = engine.GamesPlayed();
        while (engine.GamesPlayed() == games) engine.Tick(++now);
    }
    state.counters["hands/s"] = benchmark::Counter(engine.HandsPlayed(), benchmark::Counter::kIsRate);
    state.counters["games/s"] = benchmark::Counter(engine.GamesPlayed(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComputerGames)->Unit(benchmark::kMillisecond);

// One iteration is one whole game on a server of its own, four clients reading every message.
void BM_LoopbackMessages(benchmark::State& state) {
    int64_t messages = 0, hands = 0;
    for (auto _ : state) {
        table::TableConfig config = Computers();
        config.computers = 0;
        config.games = 1;
        config.timeouts.startMs = config.timeouts.sheetMs = 0;
        std::ostringstream diag;
        table::TableServer server(config, nullptr, diag);
        std::string error;
        if (!server.Listen(0, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::thread serving([&] { server.Run(); });
        std::atomic<int64_t> received{0};
        std::vector<std::thread> clients;
        for (int i = 0; i < 4; ++i)
            clients.emplace_back([&, i] {
                tabletest::TestClient c;
                const std::string uid = "b" + std::to_string(i);
                if (!c.Connect(server.Port()) || !c.Hello(uid)) return;
                c.Send("107 0 bench");
                c.Send("112 " + uid + " 1 1");
                int64_t n = 0;
                while (auto m = c.Next()) {
                    ++n;
                    if (m->rfind("153 ", 0) == 0) c.Send("136");  // the seat plays automatically
                    if (*m == "209") c.Send("144 209");
                }
                received += n;
            });
        for (std::thread& t : clients) t.join();
        serving.join();
        messages += received;
        hands += server.Engine().HandsPlayed();
    }
    state.counters["messages/s"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoopbackMessages)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
