/*
 * Fills a HallConfig from the room table text and answers which character numbers are female or
 * male. One token cursor runs through the room, bet level and fan count blocks in that fixed
 * order, each handing its records to a matching method. The first failure leaves its message in
 * m_Problem and ends the reading, while records stored before it stay in the config.
 */
#include "frame/HallConfig.h"

#include "frame/TokenReader.h"

namespace {

// The file says how many records follow; the reading stops at the end of the text.
class RoomTableReader {
public:
    RoomTableReader(std::string_view text, HallConfig& config) : m_Tokens(text), m_Config(config) {}

    std::string Read() {
        if (!Block("RoomCount", &RoomTableReader::Room)) return m_Problem;
        if (!Block("BetLevelCount", &RoomTableReader::BetLevel)) return m_Problem;
        if (!Block("FANCount", &RoomTableReader::FanCount)) return m_Problem;
        return {};
    }

private:
    using Record = bool (RoomTableReader::*)();

    bool Fail(const std::string& what) {
        m_Problem = what;
        return false;
    }

    // Keyword and count; a block only when the keyword matches and the count is above 0.
    // A missing keyword at the very end is no fault: the file may stop after any block.
    bool Block(const char* keyword, Record record) {
        std::string token;
        if (!m_Tokens.Next(token)) return true;
        int count = 0;
        if (!m_Tokens.NextInt(count)) return Fail(std::string("no count after ") + token);
        // Keyword and count are both used up by now, so "RoomCount 0 BetLevelCount 2" leaves the
        // next call starting at BetLevelCount.
        if (token != keyword || count <= 0) return true;
        // Set before the records are read, so it holds the stated count even when a record fails
        // or repeats a key.
        if (record == &RoomTableReader::FanCount) m_Config.m_nFanCount = count;
        for (int i = 0; i < count; ++i)
            if (!(this->*record)()) return false;
        return true;
    }

    // Numbers before a bad one are already written; callers pass locals, so no half-read record
    // reaches the config.
    bool Ints(int* out, int n, const char* what) {
        for (int i = 0; i < n; ++i)
            if (!m_Tokens.NextInt(out[i])) return Fail(std::string("short or bad ") + what);
        return true;
    }

    bool Room() {
        HallRoom room;
        std::string keyword;
        int sections = 0;
        if (!m_Tokens.Next(room.strName) || !m_Tokens.Next(keyword) || !m_Tokens.NextInt(sections))
            return Fail("short or bad room record");
        if (keyword == "SectionCount") {
            for (int i = 0; i < sections; ++i) {
                HallSection section;
                if (!m_Tokens.Next(section.strName)) return Fail("short section record");
                if (!Ints(section.nValues, 10, "section record")) return false;
                room.lstSections.push_back(section);
            }
        }
        // Reached only after every section was read; a bad section drops the whole room.
        m_Config.m_lstRooms.push_back(std::move(room));
        return true;
    }

    bool BetLevel() {
        HallBetLevel level;
        if (!Ints(level.nValues, 4, "bet level")) return false;
        m_Config.m_lstBetLevels.push_back(level);
        return true;
    }

    bool FanCount() {
        int v[3];
        if (!Ints(v, 3, "fan count")) return false;
        // The first number is the key, so "5 1 2" followed by "5 3 4" leaves {3, 4} under 5.
        m_Config.m_mapFanCount[v[0]] = {v[1], v[2]};
        return true;
    }

    TokenReader m_Tokens;
    HallConfig& m_Config;
    std::string m_Problem;
};

}  // namespace

HallConfig::HallConfig() {
    // Character numbers start at 1, so 6 marks index 5.
    for (int n : {6, 7, 8, 9, 10, 13, 14, 17, 18}) m_nFemaleChar[n - 1] = 1;
}

BOOL HallConfig::IsFemaleCharacter(int n) const {
    return n >= 1 && n <= CHARACTERS && m_nFemaleChar[n - 1] == 1;
}

// Numbers outside 1 to CHARACTERS count as male, and the range tests must come first to guard the
// index.
BOOL HallConfig::IsMaleCharacter(int n) const {
    return n < 1 || n > CHARACTERS || m_nFemaleChar[n - 1] == 0;
}

std::string HallConfig::LoadRoomTable(std::string_view text) { return RoomTableReader(text, *this).Read(); }
