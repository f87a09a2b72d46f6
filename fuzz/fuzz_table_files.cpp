// The files the table server reads and the scripts of script mode: a parser refuses what it
// cannot use and never takes a half-read file. The first byte chooses the parser.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "table_server/Script.h"
#include "table_server/TableConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 4) {
    case 0: {
        table::FanValues v = table::DefaultFanValues();
        const table::FanValues before = v;
        if (!table::ReadFanValues(text, v, error) && std::memcmp(&v, &before, sizeof v) != 0) std::abort();
        break;
    }
    case 1: {
        std::vector<table::PlayerRecord> players;
        if (table::ReadPlayers(text, players, error) == !error.empty()) std::abort();
        break;
    }
    case 2: {
        std::vector<table::ShopItem> items;
        int limit = 3;
        if (!table::ReadItems(text, items, limit, error) && (!items.empty() || limit != 3)) std::abort();
        if (items.size() > 3) std::abort();
        break;
    }
    default: {
        std::vector<table::ScriptLine> lines;
        if (table::ParseScript(text, lines, error)) {
            for (const table::ScriptLine& l : lines)
                if (l.line <= 0) std::abort();
        } else if (!lines.empty()) {
            std::abort();
        }
        if (!text.empty()) table::GlobMatch(text.substr(0, text.size() / 2), text.substr(text.size() / 2));
        break;
    }
    }
    return 0;
}
