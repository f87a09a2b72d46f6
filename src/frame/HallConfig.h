// The hall configuration of the main frame: which character numbers are female, and the room
// table of "resource\bet.ini" (rooms with their sections, bet levels, fan counts).
#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win_types.h"

struct HallSection {
    std::string strName;
    int nValues[10] = {};
};

struct HallRoom {
    std::string strName;
    std::list<HallSection> lstSections;
};

struct HallBetLevel {
    int nValues[4] = {};
};

class HallConfig {
public:
    enum { CHARACTERS = 18 };

    HallConfig();
    virtual ~HallConfig() = default;

    // TRUE when n is outside 1 to 18 or the character is not female.
    BOOL IsMaleCharacter(int n) const;
    // TRUE when n is inside 1 to 18 and the character is female.
    BOOL IsFemaleCharacter(int n) const;

    // Reads the room table from the text of bet.ini, adding to what is there. Reads every
    // block that is sound; returns an empty text, or what was wrong (the reading stopped there).
    std::string LoadRoomTable(std::string_view text);

    int m_nFemaleChar[CHARACTERS] = {};
    std::list<HallRoom> m_lstRooms;
    std::list<HallBetLevel> m_lstBetLevels;
    std::map<int, std::pair<int, int>> m_mapFanCount;
    int m_nFanCount = 0;
};
