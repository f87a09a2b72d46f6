/*
 * Turns the text fields of two item messages into numbers and names. Both readers check the field
 * count before they touch a group, then step through groups of fixed size. Names are copied into
 * the item list, while the seat tokens keep pointers to the caller's fields.
 */
#include "shop/ItemMessages.h"

#include <cstdlib>
#include <cstring>

#include "widgets/Big5Text.h"

namespace {

constexpr int kShowTokenFields = 20;
constexpr int kSeatFields = 5;
constexpr int kItemFields = 4;
constexpr int kListHead = 3;

int Number(const char* text) { return text ? std::atoi(text) : 0; }

}  // namespace

void CopyItemName(char* out, size_t size, const char* name) {
    if (!out || size == 0) return;
    const size_t length = name ? std::strlen(name) : 0;
    // A name that fits is kept whole; otherwise RowEnd looks for a cut within size - 1 bytes,
    // leaving room for the NUL.
    size_t keep = length < size ? length : big5::RowEnd(name, 0, length, size - 1);
    if (keep > size - 1) keep = 0;  // a first character wider than the field
    if (keep) std::memcpy(out, name, keep);
    out[keep] = '\0';
}

ItemListRead ReadItemList(const char* const* fields, int count, ItemListMessage& out) {
    // Clears earlier results first, so a failed read leaves no old groups behind.
    out = ItemListMessage();
    if (!fields || count < kListHead || Number(fields[0]) != 0) return ItemListRead::NOT_TOKENS;
    out.nLimit = Number(fields[1]);
    // With 11 fields, (11 - 3) / 4 allows 2 groups, so a count of 3 is refused. nCount then still
    // holds 3 while vGroups is empty.
    out.nCount = Number(fields[2]);
    // Never 4n + 3 itself: a huge n would wrap it.
    if (out.nCount < 0 || out.nCount > (count - kListHead) / kItemFields) return ItemListRead::BAD_COUNT;
    for (int i = 0; i < out.nCount; ++i) {
        const char* const* group = fields + kListHead + kItemFields * i;
        ItemGroup item;
        CopyItemName(item.szName, sizeof item.szName, group[0]);
        item.nID = Number(group[1]);
        item.nRate = Number(group[2]);
        item.nCost = Number(group[3]);
        out.vGroups.push_back(item);
    }
    return ItemListRead::READ;
}

bool ReadShowToken(const char* const* fields, int count, SeatToken (&out)[4]) {
    if (!fields || count != kShowTokenFields) return false;
    for (int seat = 0; seat < 4; ++seat) {
        const char* const* group = fields + kSeatFields * seat;
        // A null uid becomes empty text, so callers can compare it without a null test.
        out[seat].uid = group[0] ? group[0] : "";
        out[seat].nID = Number(group[1]);
        out[seat].nRate = Number(group[2]);
        out[seat].nCost = Number(group[3]);
        out[seat].nRemain = Number(group[4]);
    }
    return true;
}
