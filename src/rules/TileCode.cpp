#include "rules/TileCode.h"

#include <algorithm>
#include <cstdint>

namespace {

// Index of each orphan kind (rank 1 and 9 of the number suits, winds, dragons), else -1.
struct OrphanIndex {
    int8_t index[TILE_CODE_LIMIT / 4];
    constexpr OrphanIndex() : index() {
        constexpr int kinds[13] = {1, 9, 17, 25, 33, 41, 64, 65, 66, 67, 80, 81, 82};
        for (int k = 0; k < TILE_CODE_LIMIT / 4; ++k) index[k] = -1;
        for (int i = 0; i < 13; ++i) index[kinds[i]] = static_cast<int8_t>(i);
    }
};
constexpr OrphanIndex kOrphans{};

}  // namespace

// Every suit must be 0 to 2, 4 or 5, and the product of the thirteen orphan counts exactly 2:
// with fourteen tiles that is every orphan once and one of them twice.
bool IsThirteenOrphans(const TileCode* tiles, int n) {
    if (n != 14 || tiles == nullptr) return false;
    int count[13] = {};
    for (int i = 0; i < n; ++i) {
        const TileCode t = tiles[i];
        const int suit = SuitOf(t);
        if (t < 0 || suit == 3 || suit > SUIT_DRAGON) return false;
        const int o = kOrphans.index[KindOf(t)];
        if (o < 0) return false;  // a tile that is no orphan leaves a product of 0
        ++count[o];
    }
    int product = 1;
    for (int c : count) product *= c;
    return product == 2;
}

void InsertTileSorted(std::vector<TileCode>& list, TileCode tile, bool append) {
    if (append) {
        list.push_back(tile);
        return;
    }
    // The first greater element, by a scan: a hand set from the server may be unsorted.
    list.insert(std::find_if(list.begin(), list.end(), [tile](TileCode t) { return t > tile; }), tile);
}

bool RemoveTile(std::vector<TileCode>& list, TileCode tile) {
    auto it = std::find(list.begin(), list.end(), tile);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool ContainsTile(const std::vector<TileCode>& list, TileCode tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}
