// Whole games between four computer players: the tiles, the clients' states and the money
// are checked after every hand.
#include "TableTestSupport.h"

namespace {

using namespace tabletest;

struct GameCase {
    uint64_t seed;
    int cycles;
};

class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, TilesConservedStatesAgreeAndMoneyAddsUp) {
    table::TableConfig config = ComputerTable(GetParam().seed);
    config.params.cycle = GetParam().cycles;
    config.games = 1;
    CaptureOutput out;
    TileChecks checks;
    TableEngine engine(config, out);
    engine.SetObserver(&checks);
    int64_t now = 0;
    ASSERT_TRUE(RunUntil(engine, now, [&] { return engine.GamesPlayed() == 1; }));
    // A cycle is four round winds of at least four hands.
    EXPECT_GE(engine.HandsPlayed(), 16 * GetParam().cycles);
    EXPECT_EQ(checks.hands, engine.HandsPlayed());
    int money = 0, score = 0;
    for (int s = 0; s < TableEngine::kSeats; ++s) {
        money += engine.SeatMoney(s);
        score += engine.SeatScore(s);
    }
    EXPECT_EQ(money, 0);
    EXPECT_EQ(score, 0);
    EXPECT_FALSE(out.Logged("disagrees")) << "the clients' states of the hand differ";
    EXPECT_FALSE(out.Logged("not possible")) << "a computer move was refused";
    EXPECT_EQ(engine.Refusals(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame,
                         ::testing::Values(GameCase{1, 1}, GameCase{2, 1}, GameCase{3, 1}, GameCase{77, 2},
                                           GameCase{20240601, 1}),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

// The same seed plays the same game: every hand, every payment.
TEST(WholeGameSeed, SameSeedSameGame) {
    auto play = [](uint64_t seed) {
        table::TableConfig config = ComputerTable(seed);
        config.games = 1;
        CaptureOutput out;
        TableEngine engine(config, out);
        int64_t now = 0;
        RunUntil(engine, now, [&] { return engine.GamesPlayed() == 1; });
        std::vector<int> result{engine.HandsPlayed()};
        for (int s = 0; s < TableEngine::kSeats; ++s) result.push_back(engine.SeatMoney(s));
        return std::make_pair(result, out.log);
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5).second, play(6).second);
}

}  // namespace
