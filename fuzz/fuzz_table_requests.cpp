// Requests from two human players of a table whose other seats are computer players: each
// line of the input is one request, its first byte choosing the player and how much time
// passes before it. Whatever they send, the table never breaks: every tile stays in exactly
// one place and each seat's client state agrees with the table's record.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

// What one input may ask for. Every turn of play costs the computer players' search and the
// four seats' offers, so the time an input lets pass is bounded: a few turns of play.
constexpr int kMaxLines = 64;
constexpr int kMaxTicks = 8;    // of 7 ms, besides the last one
constexpr int kFinalTicks = 1;  // of 25 ms

// A first line "W" and kind numbers (one byte each, taken modulo the 42 kinds, each the next
// unused copy of its kind) lays out the front of the first hand's wall: 13 tiles a seat from
// the dealer, then the dealer's fourteenth, then the draws. So a short input can end a hand.
std::vector<TileCode> FrontOfWall(const std::string& line) {
    std::vector<std::vector<TileCode>> kinds;
    for (TileCode t : table::Wall::AllTiles()) {
        if (kinds.empty() || !IsSameKind(kinds.back().front(), t)) kinds.emplace_back();
        kinds.back().push_back(t);
    }
    std::vector<TileCode> front;
    for (size_t i = 1; i < line.size(); ++i) {
        std::vector<TileCode>& copies = kinds[static_cast<unsigned char>(line[i]) % kinds.size()];
        if (copies.empty()) continue;
        front.push_back(copies.front());
        copies.erase(copies.begin());
    }
    return front;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    table::TableConfig config;
    config.values = table::DefaultFanValues();
    config.computers = 2;
    config.startAtOnce = true;
    config.timeouts.turnMs = config.timeouts.claimMs = 20;
    config.timeouts.startMs = config.timeouts.sheetMs = config.timeouts.joinMs = 20;
    NoOutput out;
    Checks checks;
    table::TableEngine engine(config, out);
    engine.SetObserver(&checks);
    int64_t now = 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    if (!input.empty() && input[0] == 'W') {
        at = std::min(input.find('\n'), input.size());
        engine.SetNextWall(FrontOfWall(input.substr(0, at)));
    }
    for (int conn = 1; conn <= 2; ++conn) {
        const std::string uid = "u" + std::to_string(conn);
        engine.Hello(conn, uid, "n" + uid, conn == 1 ? "ServerSession" : "JoinSession", now);
        engine.Request(conn, "107 0 join", now);
        engine.Request(conn, "112 " + uid + " 1 1", now);
    }
    int ticks = 0;
    bool left = false;
    for (int lines = 0; at < input.size() && lines < kMaxLines; ++lines) {
        size_t end = input.find('\n', at);
        if (end == std::string::npos) end = input.size();
        const std::string line = input.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        const unsigned char head = static_cast<unsigned char>(line[0]);
        for (int i = 0; i < (head >> 4) && ticks < kMaxTicks; ++i, ++ticks) engine.Tick(now += 7, 200);
        // One of the two may leave: with no human left, the computers play the whole game at
        // once and nothing of the input is read any more.
        if (head & 8) {
            if (!left) engine.Disconnected(1 + (head & 1), now);
            left = true;
        } else {
            engine.Request(1 + (head & 1), line.substr(1), now);
        }
    }
    for (int i = 0; i < kFinalTicks; ++i) engine.Tick(now += 25, 200);
    return 0;
}
