#include "rules/TileCode.h"

#include <algorithm>

namespace {
constexpr int kOrphanKinds[13] = {1, 9, 17, 25, 33, 41, 64, 65, 66, 67, 80, 81, 82};
}

bool IsThirteenOrphans(const TileCode* tiles, int n) {
    if (n != 14 || tiles == nullptr) return false;
    int count[13] = {};
    for (int i = 0; i < n; ++i) {
        const TileCode t = tiles[i];
        const int suit = SuitOf(t);
        if (t < 0 || suit == 3 || suit > SUIT_DRAGON) return false;
        for (int o = 0; o < 13; ++o) {
            if (KindOf(t) == kOrphanKinds[o]) {
                ++count[o];
                break;
            }
        }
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
