// The table in play, as the scene draws it: four hands, the river, melds, flowers, the wall and
// the action bar, composed by GLScreen::Flip at 32 and 16 bits on the headless display; and
// the cost of one discard of another seat (the river grows, the claims are checked).
// The default resource set is used when it is built, else the scene tests' small art.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "TestArt.h"
#include "frame/CMainFrame.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"

namespace {

int T(int suit, int rank, int copy = 0) { return MakeTile(suit, rank, copy); }

struct Table {
    testsupport::WorkDir dir{"bench-scene"};
    testsupport::Headless headless;
    std::unique_ptr<CMainFrame> frame;

    explicit Table(int depth) : headless(depth) {
        std::string folder = std::string(KOVA_BINARY_DIR) + "/hallroot/kova/resource";
        if (!testsupport::Exists(folder + "/kova0001.wad")) {
            testart::WriteArchives();
            folder = "resource";
        }
        frame = std::make_unique<CMainFrame>();
        CMainFrame& f = *frame;
        headless.display.Open("bench", CMainFrame::SCREEN_WIDTH, CMainFrame::SCREEN_HEIGHT);
        f.m_pRes01.Assign(new GLResource((folder + "/kova0001.wad").c_str()));
        f.m_pRes02.Assign(new GLResource((folder + "/kova0002.wad").c_str()));
        f.m_pScreen.Assign(new GLScreen(nullptr, headless.display, &f.m_NotifySink, CMainFrame::SCREEN_WIDTH,
                                        CMainFrame::SCREEN_HEIGHT, FALSE, TRUE));
        f.m_pScreen->SetBackground(f.m_pRes01.get(), "resource\\back.bmp");
        for (const CMainFrame::StartupStep& s : CMainFrame::SceneBuildSteps()) (f.*s.run)();
        for (int i = 1; i < FAN_SLOTS; ++i) f.m_Score[i] = 1;
        Deal();
        Play();
    }

    // Seat 0 deals in a later hand of the cycle; the deal and sort finished at once.
    void Deal() {
        CMainFrame& f = *frame;
        std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "me");
        for (int s = 0; s < 4; ++s) f.m_strSeatUID[s] = s == 0 ? "me" : ("p" + std::to_string(s)).c_str();
        f.m_Rule.SetMySeat(0);
        f.m_Rule.SetDrawKeepsDealer(true);
        f.m_Rule.NextGame();
        f.m_Rule.ResetTable();
        f.StartGame();
        const int dice[3] = {2, 5, 6};
        f.StoreDice(3, dice, 0);
        f.MenFeng(0);
        const int own[14] = {T(0, 2), T(0, 3), T(0, 5), T(0, 6), T(0, 7), T(1, 7), T(1, 8), T(1, 9),
                             T(4, 0), T(4, 0, 1), T(4, 0, 2), T(5, 0), T(5, 0, 1), T(2, 9)};
        f.DealTile(14, own);
        f.TakeDealFromWallList();
        f.BeginAnimeDeal();
        f.DeAnimeDeal();
        f.m_Rule.SetBuHuaEnd();
    }

    // Flowers and melds at every seat, a river of 40 tiles, then the left seat's discard that
    // the own seat may claim: the action bar is open.
    void Play() {
        CMainFrame& f = *frame;
        for (int seat = 0; seat < 4; ++seat) {
            const int flowers[2] = {T(8, seat), T(9, seat)};
            f.HuaPai(seat, 2, flowers);
        }
        for (int seat = 1; seat < 4; ++seat) {
            const int melds[8] = {MELD_PENG, T(2, 1, seat), T(2, 1, (seat + 1) % 4), T(2, 1, (seat + 2) % 4),
                                  MELD_CHI, T(1, 1, seat), T(1, 2, seat), T(1, 3, seat)};
            f.MenQian(seat, 2, melds);
        }
        f.CurrentSeat(0, CMainFrame::REASON_TURN);
        f.DropTile(T(2, 9));
        for (int i = 0; i < 39; ++i) Discard(1 + i % 3, T(2, 2 + (i % 7), i / 7 % 4));
        f.CurrentSeat(3, CMainFrame::REASON_TURN);
        f.DropTile(T(0, 4, 2));
    }

    void Discard(int seat, int tile) {
        CMainFrame& f = *frame;
        f.CurrentSeat(seat, CMainFrame::REASON_TURN);
        f.m_Rule.GetHand(seat).clear();
        f.DropTile(tile);
        f.CancelActionMenu(FALSE);
    }
};

void FullTable(benchmark::State& state) {
    Table t(int(state.range(0)));
    GLScreen& screen = *t.frame->m_pScreen;
    if (t.frame->m_fActionMenuShown.IsClear()) state.SkipWithError("no action bar");
    for (auto _ : state) screen.Flip();
    state.counters["widgets"] = screen.GetObjectCount();
}
BENCHMARK(FullTable)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// SC_DROPTILE of another seat: a face into the river, the hand refreshed, the claims checked.
void OneDiscard(benchmark::State& state) {
    Table t(32);
    CMainFrame& f = *t.frame;
    f.CancelActionMenu(FALSE);
    int n = 0;
    for (auto _ : state) {
        if (f.m_HePaiCtrl.GetCount() >= t_HePaiCtrl::CAPACITY - 1) {
            state.PauseTiming();
            f.m_HePaiCtrl.SetCount(40, true);
            state.ResumeTiming();
        }
        f.m_Rule.SetCurrentSeat(2);
        f.DropTile(T(2, 2 + n % 7, n / 7 % 4));
        f.m_Rule.AddToRiver(f.m_Rule.GetLastDiscard());
        ++n;
    }
}
BENCHMARK(OneDiscard)->Unit(benchmark::kMicrosecond);

}  // namespace
