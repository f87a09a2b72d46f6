// The fields of the server's item messages read into values, with every count checked
// against the fields present: the item list (SC_ITEMLIST) and each seat's token
// (SC_SHOWTOKEN).
#pragma once

#include <cstddef>
#include <vector>

// Copies a name of the server into a field of `size` bytes, cut on a whole Big5 character.
void CopyItemName(char* out, size_t size, const char* name);

struct ItemGroup {
    char szName[52] = {};  // at most 51 bytes of text
    int nID = 0;
    int nRate = 0;
    int nCost = 0;
};

struct ItemListMessage {
    int nLimit = 0;  // purchases allowed in this cycle
    int nCount = 0;  // the items announced
    std::vector<ItemGroup> vGroups;
};

enum class ItemListRead {
    NOT_TOKENS,   // fewer than three fields, or a kind other than 0: nothing to take
    BAD_COUNT,    // the count does not fit the fields (the limit is read)
    READ,
};

// Fields: kind, limit, n, then n groups of name, id, rate, cost; numbers read as atoi does.
ItemListRead ReadItemList(const char* const* fields, int count, ItemListMessage& out);

struct SeatToken {
    const char* uid = nullptr;  // points into the fields
    int nID = 0;
    int nRate = 0;
    int nCost = 0;
    int nRemain = 0;
};

// Exactly 20 fields: uid, item id, rate, cost, remaining purchases for server seats 0 to 3.
bool ReadShowToken(const char* const* fields, int count, SeatToken (&out)[4]);
