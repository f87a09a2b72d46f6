// Medal animation scripts: parsing and playing on a driven time line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/CAnimScript.h"
#include "panels/MedalSlot.h"

namespace {

struct ParseCase {
    const char* what;
    const char* text;
    std::vector<int> header;
    int records;
    int played;                 // FindRecord(1)
    std::vector<int> values;    // of the played record
};

// A record of -1, as FindRecord gives when nothing matches, yields an empty list.
std::vector<int> Values(const CAnimScript& s, int r) {
    std::vector<int> out;
    for (int i = 0; i < s.GetValueCount(r); ++i) out.push_back(s.GetValue(r, i));
    return out;
}

std::string ManyValues(int n) {
    // Counting modulo 40 keeps the values small, yet a shift in position still shows: value 63 in
    // the list is 23.
    std::string s = "24,27,0,0 {1,1";
    for (int i = 0; i < n; ++i) s += " " + std::to_string(i % 40);
    return s + "}";
}

std::string ManyBlocks(int n) {
    std::string s = "0,0,0,0";
    for (int i = 0; i < n; ++i) s += " {2," + std::to_string(i) + " 7}";
    // The only block with the number 1 comes last. With nine blocks before it, it is the tenth and
    // falls outside the eight that are kept, so FindRecord(1) gives -1.
    return s + " {1,1 9}";
}

}  // namespace

TEST(AnimScript, Parses) {
    // The cases hold bare pointers into these strings, so the strings must outlive the table.
    const std::string values70 = ManyValues(70), blocks9 = ManyBlocks(9);
    std::vector<int> first64;
    for (int i = 0; i < 64; ++i) first64.push_back(i % 40);
    // The text is a header of up to four numbers, with missing ones read as 0, followed by blocks.
    // In a block the first number is what FindRecord looks for, the second says whether look-ups
    // wrap, and the values follow. A block counts only if it has a blank and a closing brace. Runs
    // of blanks between values add nothing, but two before the brace add a 0.
    const ParseCase cases[] = {
        {"empty text shows frame 0", "", {0, 0, 0, 0}, 1, 0, {0}},
        {"one looping block", "24,27,0,0 {1,1 0 300 1 300}", {24, 27, 0, 0}, 1, 0, {0, 300, 1, 300}},
        {"two blanks at the end add a 0", "24,27,0,0 {1,1 5  }", {24, 27, 0, 0}, 1, 0, {5, 0}},
        {"blanks between values", "1,2 {1,0 3   4}", {1, 2, 0, 0}, 1, 0, {3, 4}},
        {"second record is the played one", "0,0,0,0 {2,1 8} {3,1 9 60}", {0, 0, 0, 0}, 2, 1, {9, 60}},
        {"no played record", "1,1,0,0 {2,1 0}", {1, 1, 0, 0}, 1, -1, {}},
        {"block without blank skipped", "1,1,1,1 {1,1} {}", {1, 1, 1, 1}, 0, -1, {}},
        {"unclosed block ends", "1,1,1,1 {1,1 4} {1,1 5", {1, 1, 1, 1}, 1, 0, {4}},
        {"header alone", "5,6,7,8", {5, 6, 7, 8}, 0, -1, {}},
        {"header without numbers", "x {1,1 2}", {0, 0, 0, 0}, 1, 0, {2}},
        {"more than 64 values keep the first 64", values70.c_str(), {24, 27, 0, 0}, 1, 0, first64},
        {"at most eight records", blocks9.c_str(), {0, 0, 0, 0}, 8, -1, {}},
    };
    for (const ParseCase& c : cases) {
        CAnimScript s;
        s.Load(c.text);
        std::vector<int> header{s.GetHeader(0), s.GetHeader(1), s.GetHeader(2), s.GetHeader(3)};
        EXPECT_EQ(header, c.header) << c.what;
        EXPECT_EQ(s.GetRecordCount(), c.records) << c.what;
        EXPECT_EQ(s.FindRecord(1), c.played) << c.what;
        EXPECT_EQ(Values(s, c.played), c.values) << c.what;
    }
}

TEST(AnimScript, LooksUpValues) {
    CAnimScript s;
    s.Load("0,0,0,0 {1,0 3 -1 70} {1,1 4 1000000 1003000}");
    struct Case {
        // Low values are frames and high ones are waits; -1 means that there is nothing there.
        // Record 1 has three values and wraps, so index 3 reads value 0, which is 4, and index 4
        // reads value 1, which is 1000000.
        int record, index, high, value;
    } cases[] = {
        {0, 0, 0, 3},  {0, 1, -1, -1}, {0, 2, 1, 70}, {0, 3, -1, -1},  // loop 0: no wrap
        {1, 3, 0, 4},  {1, 4, 1, 0},                                  // wraps; exactly 1000000 waits 0
        {2, 0, -1, -1}, {-1, 0, -1, -1}, {0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.IsHigh(c.record, c.index), c.high) << c.record << "," << c.index;
        EXPECT_EQ(s.GetValue(c.record, c.index), c.value) << c.record << "," << c.index;
    }
    // The stored 1003000 stands for a random wait below 3000, so it is drawn repeatedly and only
    // its range is checked.
    for (int i = 0; i < 50; ++i) {
        int wait = s.GetValue(1, 2);
        EXPECT_TRUE(wait >= 0 && wait < 3000) << wait;
    }
    // Records set past the end leave gaps that no look-up falls into.
    s.SetRecord(5, 1, 1, 1, nullptr);
    // Index 8 is past the last of the eight records and is ignored. The count is therefore 6, from
    // the highest record set, 5, and includes the empty ones before it.
    s.SetRecord(8, 1, 1, 1, nullptr);
    EXPECT_EQ(s.GetRecordCount(), 6);
    EXPECT_EQ(s.IsHigh(4, 0), -1);
    // A record set without a value array reads as 0.
    EXPECT_EQ(s.GetValue(5, 0), 0);
}

// Frames shown at each 50 ms tick of a slot, from the moment it was filled.
TEST(AnimScript, PlaysOnTheSlotClock) {
    struct Case {
        const char* what;
        const char* script;
        int ticks;
        std::vector<int> frames;  // -1: nothing drawn at that tick
    } cases[] = {
        {"empty script keeps frame 0", "", 4, {0, 0, 0, 0}},
        {"two frames 300 ms each", "24,27,0,0 {1,1 0 300 1 300}", 16,
         {0, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, 0, 0}},
        {"no wrap: an idle step, then from the start", "0,0,0,0 {1,0 2 5}", 5, {2, 5, -1, 2, 5}},
        {"a -1 value does nothing", "0,0,0,0 {1,1 -1 3}", 5, {-1, 3, -1, -1, 3}},
        {"no played record draws nothing", "0,0,0,0 {2,1 1}", 3, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        MedalSlot slot;
        // An empty bitmap is enough, because Step only needs the slot to have a strip.
        slot.pBitmap = std::make_unique<platform::Bitmap>();
        slot.Script.Load(c.script);
        std::vector<int> frames;
        // One value is taken per tick, and a wait counts from the tick that reads it. With 0 300 1
        // 300, tick 0 shows frame 0, tick 1 reads 300 and ends at 350 ms, so frame 1 appears at
        // tick 7, and frame 0 at tick 14. A looping script reads its first value once by wrapping
        // and once more from index 0, which is why tick 15 shows frame 0 again.
        for (int t = 0; t < c.ticks; ++t) frames.push_back(slot.Step(DWORD(1000 + 50 * t)));
        EXPECT_EQ(frames, c.frames) << c.what;
    }
    MedalSlot empty;
    empty.Script.Load("");
    EXPECT_EQ(empty.Step(5000), -1) << "a slot without a strip draws nothing";
    // The script does not advance while there is no strip, so it starts from its beginning once
    // one is there.
    EXPECT_EQ(empty.nIndex, 0);
}
