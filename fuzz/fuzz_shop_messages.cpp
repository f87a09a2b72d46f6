// The fields of the shop's server messages from a hostile table server: the input is split at
// blanks as the dispatch splits a message, and read as an item list and as the seats' tokens.
// Nothing may crash or over-read, no more items may come out than the fields hold, and every
// name ends within its field on a whole character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shop/ItemMessages.h"
#include "widgets/Big5Text.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// The name is a whole-character prefix of the field it came from.
void CheckName(const char* name, const char* source) {
    const size_t n = strnlen(name, sizeof ItemGroup().szName);
    Check(n < sizeof ItemGroup().szName);
    Check(std::strncmp(name, source, n) == 0);
    if (n < std::strlen(source)) Check(big5::RowEnd(source, 0, std::strlen(source), n) == n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<char*> fields;
    for (char* p = std::strtok(text.data(), " "); p && fields.size() < 256; p = std::strtok(nullptr, " "))
        fields.push_back(p);
    const int count = int(fields.size());
    ItemListMessage list;
    if (ReadItemList(fields.data(), count, list) == ItemListRead::READ) {
        Check(int(list.vGroups.size()) == list.nCount);
        Check(3 + 4 * list.vGroups.size() <= fields.size());
        for (size_t i = 0; i < list.vGroups.size(); ++i) CheckName(list.vGroups[i].szName, fields[3 + 4 * i]);
    }
    SeatToken seats[4];
    if (ReadShowToken(fields.data(), count, seats)) {
        Check(count == 20);
        for (int s = 0; s < 4; ++s) Check(seats[s].uid == fields[size_t(5 * s)]);
    }
    return 0;
}
