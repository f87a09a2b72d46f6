// The display names of the 79 fan items, entry i for fan item i, read from the fan-name
// file "resource\str.ini" (Big5 words separated by white space).
#pragma once

class NameTable {
public:
    enum { ITEMS = 79, ENTRY_SIZE = 16 };

    NameTable();
    void Load(const char* szText);
    const char* GetName(int i) const;  // "" outside 1 to 79

private:
    char m_szNames[ITEMS + 1][ENTRY_SIZE];
};
