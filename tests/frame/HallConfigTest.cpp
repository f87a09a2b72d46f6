/*
 * Checks the hall's table readers and the character lookup on plain strings, without a frame. The
 * readers return a problem text that is empty when the input was accepted, and they keep what was
 * read before the problem. The tests therefore check the stored entries and the problem together,
 * since a short file may give both.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/CrystalMapReader.h"
#include "frame/HallConfig.h"

namespace {

// Both lookups are asked for each number, so a number that counted as both or as neither would
// fail. Numbers such as -1 and 19 answer male.
TEST(HallConfig, FemaleCharactersAreTheFixedTable) {
    HallConfig config;
    struct Row {
        int n;
        bool male;
        bool female;
    } rows[] = {{0, true, false},  {19, true, false}, {-1, true, false}, {6, false, true},
                {1, true, false},  {18, false, true}, {11, true, false}, {13, false, true}};
    for (const Row& r : rows) {
        EXPECT_EQ(config.IsMaleCharacter(r.n) != 0, r.male) << r.n;
        EXPECT_EQ(config.IsFemaleCharacter(r.n) != 0, r.female) << r.n;
    }
}

struct RoomCase {
    const char* name;
    const char* text;
    size_t rooms, sectionsOfFirst, betLevels, fanEntries;
    int fanCount;
    bool problem;
};

class RoomTable : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RoomTable, ReadsWhatIsSound) {
    const RoomCase& c = GetParam();
    HallConfig config;
    const std::string problem = config.LoadRoomTable(c.text);
    EXPECT_EQ(!problem.empty(), c.problem) << problem;
    EXPECT_EQ(config.m_lstRooms.size(), c.rooms);
    // front() on an empty list is undefined, so a case without rooms leaves its section count
    // unchecked.
    if (!config.m_lstRooms.empty()) {
        EXPECT_EQ(config.m_lstRooms.front().lstSections.size(), c.sectionsOfFirst);
    }
    EXPECT_EQ(config.m_lstBetLevels.size(), c.betLevels);
    EXPECT_EQ(config.m_mapFanCount.size(), c.fanEntries);
    EXPECT_EQ(config.m_nFanCount, c.fanCount);
}

const char kSection[] = "s1 1 2 3 4 5 6 7 8 9 10";

// An entry cut short is dropped whole: in "section cut short" the second section has 2 of its 10
// numbers, and the room goes with it. A count too large keeps the complete rooms and reports a
// problem, while a negative one just reads none. In "a later k replaces" the entries 1 1 1, 1 2 2
// and 2 3 3 leave two keys, but the fan count stays 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomTable,
    ::testing::Values(
        RoomCase{"whole", "RoomCount 1\nhall SectionCount 1 s1 1 2 3 4 5 6 7 8 9 10\n"
                          "BetLevelCount 2 1 2 3 4 5 6 7 8\nFANCount 2 1 10 20 2 30 40\n",
                 1, 1, 2, 2, 2, false},
        RoomCase{"no rooms, later blocks read", "RoomCount 0 BetLevelCount 1 1 2 3 4 FANCount 1 5 6 7", 0, 0, 1, 1, 1,
                 false},
        RoomCase{"misspelt keyword skips only its count", "RoomCnt 1 BetLevelCount 1 1 2 3 4", 0, 0, 1, 0, 0, false},
        RoomCase{"room with a wrong section keyword", "RoomCount 1 hall Sections 1 BetLevelCount 1 9 9 9 9", 1, 0, 1,
                 0, 0, false},
        RoomCase{"a later k replaces", "RoomCount 0 BetLevelCount 0 FANCount 3 1 1 1 1 2 2 2 3 3", 0, 0, 0, 2, 3,
                 false},
        RoomCase{"negative count", "RoomCount -5 BetLevelCount 1 1 2 3 4", 0, 0, 1, 0, 0, false},
        RoomCase{"count larger than the tokens", "RoomCount 1000000 hall SectionCount 0 other SectionCount 0", 2, 0,
                 0, 0, 0, true},
        RoomCase{"section cut short", "RoomCount 1 hall SectionCount 2 s1 1 2 3 4 5 6 7 8 9 10 s2 1 2", 0, 0, 0, 0, 0,
                 true},
        RoomCase{"word where a number belongs", "RoomCount 0 BetLevelCount 1 1 two 3 4", 0, 0, 0, 0, 0, true},
        RoomCase{"empty", "", 0, 0, 0, 0, 0, false}),
    [](const auto& info) {
        std::string n;
        // GoogleTest allows only letters, digits and underscores here, so each other character
        // becomes an underscore. The cast is needed because isalnum is undefined for negative char
        // values.
        for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(RoomTableText, TenMegabytesOfOneCountAreReadToTheirEnd) {
    // The count promises two billion rooms, but each takes 44 characters, so the text holds only
    // about 238,000. The reader must stop at the end of the text and still keep the last room
    // whole.
    std::string text = "RoomCount 2000000000";
    text.reserve(10 << 20);
    while (text.size() < (10u << 20)) text += std::string(" hall SectionCount 1 ") + kSection;
    HallConfig config;
    config.LoadRoomTable(text);
    EXPECT_GT(config.m_lstRooms.size(), 100000u);
    EXPECT_EQ(config.m_lstRooms.back().lstSections.size(), 1u);
}

TEST(CrystalMap, PairsInOrderAndShortFilesStopAtTheirEnd) {
    // A missing half drops its pair: "1 tokA" gives none and a problem, while "3 tokA capA" keeps
    // the one complete pair. A negative count and an empty text are no problem, but a word in
    // place of the count is. Tabs and CR LF separate tokens as spaces do.
    struct Row {
        const char* text;
        size_t pairs;
        bool problem;
    } rows[] = {{"2 tokA capA tokB capB", 2, false}, {"3 tokA capA", 1, true},   {"-1 tokA capA", 0, false},
                {"x tokA capA", 0, true},           {"", 0, false},             {"1 tokA", 0, true},
                {"1\r\ntokA\tcapA\r\n", 1, false}};
    for (const Row& r : rows) {
        std::vector<CrystalPair> pairs;
        const std::string problem = ReadCrystalPairs(r.text, pairs);
        EXPECT_EQ(pairs.size(), r.pairs) << r.text;
        EXPECT_EQ(!problem.empty(), r.problem) << r.text;
    }
    std::vector<CrystalPair> pairs = {{"old", "pair"}};
    ReadCrystalPairs("1 tok cap", pairs);
    ASSERT_EQ(pairs.size(), 2u);  // appended behind what was there
    EXPECT_EQ(pairs[1], CrystalPair("tok", "cap"));
}

}  // namespace
