// Requests from two human players of a table whose other seats are computer players: each
// line of the input is one request, its first byte choosing the player and how much time
// passes before it. Whatever they send, the table never breaks: every tile stays in exactly
// one place and each seat's client state agrees with the table's record.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "table_server/TableEngine.h"

namespace {

struct NoOutput : table::TableEngine::Output {
    void Send(int, const std::string&) override {}
    void Close(int) override {}
    void Log(const std::string&) override {}
};

struct Checks : table::TableEngine::Observer {
    void HandEnding(const table::TableEngine& t) override {
        size_t tiles = static_cast<size_t>(t.GetWall().Size()) + t.River().size() + (t.PendingTile() ? 1 : 0);
        for (int s = 0; s < table::TableEngine::kSeats; ++s) {
            const SeatTiles& st = t.Tiles(s);
            tiles += st.hand.size() + st.flowers.size();
            for (const MeldRecord& m : st.melds) tiles += m.IsKong() ? 4 : 3;
            const TEVORule& r = t.Mirror(s).Rule();
            if (r.GetMySeat() == s && r.GetHand(s) != st.hand) std::abort();
        }
        if (tiles != static_cast<size_t>(table::Wall::kTiles)) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    table::TableConfig config;
    config.values = table::DefaultFanValues();
    config.computers = 2;
    config.startAtOnce = true;
    config.timeouts.turnMs = config.timeouts.claimMs = 20;
    config.timeouts.startMs = config.timeouts.sheetMs = 20;
    NoOutput out;
    Checks checks;
    table::TableEngine engine(config, out);
    engine.SetObserver(&checks);
    int64_t now = 0;
    for (int conn = 1; conn <= 2; ++conn) {
        const std::string uid = "u" + std::to_string(conn);
        engine.Hello(conn, uid, "n" + uid, conn == 1 ? "ServerSession" : "JoinSession", now);
        engine.Request(conn, "107 0 join", now);
        engine.Request(conn, "112 " + uid + " 1 1", now);
    }
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    for (int lines = 0; at < input.size() && lines < 400; ++lines) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        const unsigned char head = static_cast<unsigned char>(line[0]);
        for (int i = 0; i < (head >> 4); ++i) engine.Tick(now += 7, 200);
        if (head & 8)
            engine.Disconnected(1 + (head & 1), now);
        else
            engine.Request(1 + (head & 1), line.substr(1), now);
    }
    for (int i = 0; i < 50; ++i) engine.Tick(now += 25, 200);
    return 0;
}
