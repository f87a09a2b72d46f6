// Per-call cost of the hand checker on the paths that run on every draw and discard: the
// claim options for one discard, the complete-hand test and the fan analysis of a winning
// hand. Each iteration is one whole pass over a fixed, shuffled set of generated hands;
// the per-call figure is the pass time divided by the set size (take the median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "rules/HandChecker.h"
#include "rules/TEVORule.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation is counted, so that the figures show the paths allocate nothing.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kHandsPerKind = 1500;

struct GeneratedHand {
    std::vector<TileCode> tiles;  // concealed tiles, sorted, winning tile included
    std::vector<MeldRecord> melds;
    TileCode winning = 0;
    bool wins = false;
};

class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    std::vector<GeneratedHand> Make() {
        std::vector<GeneratedHand> all;
        for (int i = 0; i < kHandsPerKind; ++i) {
            all.push_back(Winning(0, 3));
            all.push_back(Winning(1 + static_cast<int>(rng_() % 4), 3));
            all.push_back(ThirteenOrphans());
            all.push_back(Winning(0, 1));  // one suit: many splits
            all.push_back(NearMiss());
        }
        std::shuffle(all.begin(), all.end(), rng_);
        return all;
    }

private:
    void Reset() { std::fill(used_, used_ + 160, 0); }
    TileCode Take(int kind) { return kind * 4 + used_[kind]++; }
    bool Free(int kind, int n) const { return used_[kind] + n <= 4; }

    int RandomKind(int suits) {
        const int r = static_cast<int>(rng_() % (suits == 1 ? 9 : 34));
        if (r < 27) return (suits == 1 ? 0 : r / 9) * 16 + 1 + r % 9;
        return r < 31 ? 64 + (r - 27) : 80 + (r - 31);
    }

    // Sets (a few as melds) and a pair; the last concealed tile added is the winning tile.
    GeneratedHand Winning(int melds, int suits) {
        for (;;) {
            Reset();
            GeneratedHand h;
            bool ok = true;
            for (int s = 0; s < 4 && ok; ++s) {
                const int k = RandomKind(suits);
                const bool run = k < 64 && (k & 15) <= 7 && rng_() % 3 != 0;
                TileCode t[3];
                if (run && Free(k, 1) && Free(k + 1, 1) && Free(k + 2, 1)) {
                    t[0] = Take(k), t[1] = Take(k + 1), t[2] = Take(k + 2);
                } else if (!run && Free(k, 3)) {
                    t[0] = Take(k), t[1] = Take(k), t[2] = Take(k);
                } else {
                    ok = false;
                    break;
                }
                if (s < melds)
                    h.melds.push_back(MeldRecord(run ? MELD_CHI : MELD_PENG, t[0], t[1], t[2], t[0]));
                else
                    h.tiles.insert(h.tiles.end(), t, t + 3);
            }
            const int p = RandomKind(suits);
            if (!ok || !Free(p, 2)) continue;
            h.tiles.push_back(Take(p));
            h.tiles.push_back(Take(p));
            h.winning = h.tiles[rng_() % h.tiles.size()];
            std::sort(h.tiles.begin(), h.tiles.end());
            h.wins = true;
            return h;
        }
    }

    GeneratedHand ThirteenOrphans() {
        static const int kinds[13] = {1, 9, 17, 25, 33, 41, 64, 65, 66, 67, 80, 81, 82};
        Reset();
        GeneratedHand h;
        for (int k : kinds) h.tiles.push_back(Take(k));
        h.tiles.push_back(Take(kinds[rng_() % 13]));
        std::sort(h.tiles.begin(), h.tiles.end());
        h.winning = h.tiles[rng_() % 14];
        h.wins = true;
        return h;
    }

    // A winning hand with one tile changed so that it no longer wins.
    GeneratedHand NearMiss() {
        HandChecker checker;
        for (;;) {
            GeneratedHand h = Winning(static_cast<int>(rng_() % 2), 3);
            const size_t i = rng_() % h.tiles.size();
            const int k = RandomKind(3);
            if (!Free(k, 1)) continue;
            h.tiles[i] = Take(k);
            std::sort(h.tiles.begin(), h.tiles.end());
            if (checker.CanWin(static_cast<int>(h.tiles.size()), h.tiles.data())) continue;
            h.winning = h.tiles[0];
            h.wins = false;
            return h;
        }
    }

    std::mt19937 rng_;
    int used_[160];
};

const std::vector<GeneratedHand>& Hands() {
    static const std::vector<GeneratedHand> hands = Generator(20261218).Make();
    return hands;
}

// The state of the hand for a winning hand: won on a discard, or self-drawn every third hand.
struct WinningState {
    TEVORule rule;
    TileCode extra = 0;
};

const std::vector<WinningState>& WinningStates() {
    static const std::vector<WinningState> states = [] {
        std::vector<WinningState> out;
        int n = 0;
        for (const GeneratedHand& h : Hands()) {
            if (!h.wins) continue;
            WinningState s;
            s.rule.SetMySeat(0);
            s.rule.ResetTable();
            s.rule.SetBuHuaEnd();
            s.rule.GetWall().assign(30, 0);
            s.rule.GetMelds(0) = h.melds;
            std::vector<TileCode> hand = h.tiles;
            const bool selfDrawn = n++ % 3 == 0;
            if (selfDrawn) {
                s.rule.SetHand(0, static_cast<int>(hand.size()), hand.data());
                s.rule.SetLastDrawn(h.winning);
            } else {
                hand.erase(std::find(hand.begin(), hand.end(), h.winning));
                s.rule.SetHand(0, static_cast<int>(hand.size()), hand.data());
                s.rule.SetCurrentSeat(1);
                s.rule.DropTile(h.winning);
                s.extra = h.winning;
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return states;
}

void ReportPerCall(benchmark::State& state, size_t calls, long allocations) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(calls),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["hands"] = static_cast<double>(calls);
}

// Hands laid out one after another, as a caller's own hand would sit in memory.
struct FlatHand {
    TileCode tiles[MAX_HAND_TILES];
    int count;
    TileCode discard;
};

void BM_ClaimOptions(benchmark::State& state) {
    // 13 concealed tiles (one taken out) and a discard of a kind near the hand's.
    std::vector<FlatHand> cases;
    std::mt19937 rng(7);
    for (const GeneratedHand& h : Hands()) {
        if (h.tiles.size() < 3) continue;
        FlatHand c{};
        const size_t out = rng() % h.tiles.size();
        c.discard = h.tiles[out] ^ 3;  // another copy of the kind
        for (size_t i = 0; i < h.tiles.size(); ++i)
            if (i != out) c.tiles[c.count++] = h.tiles[i];
        cases.push_back(c);
    }
    HandChecker checker;
    std::vector<MeldRecord> options;
    options.reserve(16);
    MeldRecord peng, kong;
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (const FlatHand& c : cases) {
            options.clear();
            bool any = checker.FindChi(c.discard, c.tiles, c.count, &options);
            any |= checker.FindPeng(c.discard, c.tiles, c.count, &peng);
            any |= checker.FindMingGang(c.discard, c.tiles, c.count, &kong);
            benchmark::DoNotOptimize(any);
        }
        benchmark::ClobberMemory();
    }
    ReportPerCall(state, cases.size(), g_allocations.load() - before);
}

void BM_CanWin(benchmark::State& state) {
    HandChecker checker;
    std::vector<FlatHand> hands;  // the fourteen-tile ones: concealed, orphans, near misses
    for (const GeneratedHand& h : Hands()) {
        if (h.tiles.size() != 14) continue;
        FlatHand f{};
        f.count = 14;
        std::copy(h.tiles.begin(), h.tiles.end(), f.tiles);
        hands.push_back(f);
    }
    const long before = g_allocations.load();
    for (auto _ : state) {
        int wins = 0;
        for (const FlatHand& h : hands) wins += checker.CanWin(h.count, h.tiles);
        benchmark::DoNotOptimize(wins);
    }
    ReportPerCall(state, hands.size(), g_allocations.load() - before);
}

void BM_CheckHu(benchmark::State& state) {
    HandChecker checker;
    const auto& states = WinningStates();
    int values[FAN_SLOTS] = {};
    for (int i = 1; i < FAN_SLOTS; ++i) values[i] = 1 + i % 5;
    FanResult result;
    long failures = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (const WinningState& s : states) {
            failures += !checker.CheckHu(s.rule, values, result, 0, s.extra);
            benchmark::DoNotOptimize(result.item);
        }
    }
    ReportPerCall(state, states.size(), g_allocations.load() - before);
    state.counters["failed"] = static_cast<double>(failures);
}

}  // namespace

BENCHMARK(BM_ClaimOptions)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanWin)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckHu)->Repetitions(11)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
