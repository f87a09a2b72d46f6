// kova_soak: whole games between `kova --headless` clients on automatic play and computer
// players, on loopback, from fixed seeds. After every hand each client's state of the hand
// must equal the table server's, nothing may be logged as an error, and a client's peak
// memory must stay flat from game to game. Exit status 0 when all of that holds.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <memory>
#include <vector>

#include "SoakTable.h"
#include "support/TempDir.h"

namespace {

const char kUsage[] =
    "usage: kova_soak [--games N] [--tables T] [--clients C] [--seed S] [--keep]\n"
    "  --games N     whole games in all (default 2), shared out over the tables\n"
    "  --tables T    tables played at once (default 1), table i from seed S + i\n"
    "  --clients C   kova clients per table, 1 to 4 (default 1); computers take the other seats\n"
    "  --seed S      the first table's seed (default 1)\n"
    "  --stall N     seconds without a hand's end after which a table is stopped (default 120)\n"
    "  --keep        keeps the tables' folders (dumps, transcripts, logs) and names them; a run\n"
    "                with faults always does\n"
    "  --full        the full soak: 1000 games over 8 tables of 1 client\n";

struct Options {
    int games = 2, tables = 1, clients = 1, seed = 1, stall = 120;
    bool keep = false;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int& v, int low, int high) {
            if (i + 1 >= argc) return false;
            v = std::atoi(argv[++i]);
            return v >= low && v <= high;
        };
        bool ok = true;
        if (a == "--games") ok = number(o.games, 1, 1000000);
        else if (a == "--tables") ok = number(o.tables, 1, 64);
        else if (a == "--clients") ok = number(o.clients, 1, 4);
        else if (a == "--seed") ok = number(o.seed, 0, 999999);
        else if (a == "--stall") ok = number(o.stall, 1, 3600);
        else if (a == "--keep") o.keep = true;
        else if (a == "--full") o.games = 1000, o.tables = 8, o.clients = 1;
        else ok = false;
        if (!ok) return std::fputs(kUsage, stderr), false;
    }
    o.tables = std::min(o.tables, o.games);
    return true;
}

// Growth of the peak after the warm-up, per game: the first quarter of the games (at least
// one) warms up.
struct Growth {
    long warmKb = 0, endKb = 0;
    double perGameKb = 0;
    bool measured = false;
};

Growth GrowthOf(const std::vector<soak::Memory>& samples) {
    std::vector<long> peaks;
    for (const soak::Memory& m : samples)
        if (m.hwmKb > 0) peaks.push_back(m.hwmKb);
    Growth g;
    const size_t warm = std::max<size_t>(1, peaks.size() / 4);
    if (peaks.size() < warm + 3) return g;
    g.warmKb = peaks[warm - 1];
    g.endKb = peaks.back();
    g.perGameKb = double(g.endKb - g.warmKb) / double(peaks.size() - warm);
    g.measured = true;
    return g;
}

// The curve of one client: its peak and resident memory at about ten games.
void PrintCurve(const std::vector<soak::Memory>& samples) {
    const size_t step = std::max<size_t>(1, samples.size() / 10);
    std::printf("    game:peak/rss KB");
    for (size_t i = 0; i < samples.size(); i += step)
        std::printf(" %zu:%ld/%ld", i + 1, samples[i].hwmKb, samples[i].rssKb);
    if (!samples.empty() && (samples.size() - 1) % step != 0)
        std::printf(" %zu:%ld/%ld", samples.size(), samples.back().hwmKb, samples.back().rssKb);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    const soak::Programs programs{KOVA_TABLE_SERVER_PROGRAM, KOVA_LOBBY_PROGRAM, KOVA_PROGRAM, KOVA_GAME_DIR};
    testsupport::TempDir root("kova-soak");
    std::vector<std::unique_ptr<soak::SoakTable>> tables;
    for (int t = 0; t < o.tables; ++t) {
        soak::TableSetup setup;
        setup.seed = o.seed + t;
        setup.games = o.games / o.tables + (t < o.games % o.tables ? 1 : 0);
        setup.clients = o.clients;
        setup.stallSeconds = o.stall;
        setup.dir = root / ("table" + std::to_string(t + 1));
        ::mkdir(setup.dir.c_str(), 0700);
        tables.push_back(std::make_unique<soak::SoakTable>(programs, setup));
        tables.back()->Start();
    }
    for (bool over = false; !over; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        over = true;
        for (auto& t : tables) over = t->Poll() && over;
    }
    int games = 0, hands = 0, faults = 0;
    double seconds = 0;
    bool flat = true;
    for (size_t t = 0; t < tables.size(); ++t) {
        const soak::TableResult r = tables[t]->Finish();
        games += r.gamesSeen, hands += r.hands, faults += static_cast<int>(r.faults.size());
        seconds = std::max(seconds, r.seconds);
        std::printf("table %zu (seed %d): %d games, %d hands, %.1f s, %zu faults\n", t + 1, o.seed + int(t), r.gamesSeen,
                    r.hands, r.seconds, r.faults.size());
        for (const std::string& f : r.faults) std::printf("  fault: %s\n", f.c_str());
        for (size_t c = 0; c < r.memory.size(); ++c) {
            const Growth g = GrowthOf(r.memory[c]);
            // Flat: at most 16 KB a game on average after the warm-up, and 1 MB in all.
            const bool ok = !g.measured || (g.perGameKb <= 16.0 && g.endKb - g.warmKb <= 1024);
            flat = flat && ok;
            if (g.measured)
                std::printf("  client %zu peak %ld KB after warm-up, %ld KB at the end, %+.2f KB a game%s\n", c + 1,
                            g.warmKb, g.endKb, g.perGameKb, ok ? "" : " (grows)");
            PrintCurve(r.memory[c]);
        }
    }
    std::printf("soak: %d games, %d hands, %d faults, %.1f s (%.2f s a game at each table), memory %s\n", games, hands,
                faults, seconds, games ? seconds * double(tables.size()) / games : 0.0, flat ? "flat" : "GROWS");
    // A run with faults keeps its folders, to be looked into.
    if (o.keep || faults > 0) {
        const std::string kept = root.Path() + ".kept";
        std::rename(root.Path().c_str(), kept.c_str());
        ::mkdir(root.Path().c_str(), 0700);
        std::printf("soak: the tables' folders are in %s\n", kept.c_str());
    }
    return faults == 0 && flat && games == o.games ? 0 : 1;
}
