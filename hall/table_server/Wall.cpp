/*
 * Keeps the real tiles in a deque and, beside it, a shown count that moves separately. Build
 * resets both; dealing takes tiles without counting, and CountDeal subtracts the whole deal. That
 * leaves 144 - 53 = 91 real tiles against 83 shown. Taking from an empty wall gives 0.
 */
#include "table_server/Wall.h"

#include <algorithm>

namespace table {

// Three suits give 108 tiles, winds 16, dragons 12 and the single-copy flowers 8: 144 in all.
std::vector<TileCode> Wall::AllTiles() {
    std::vector<TileCode> all;
    all.reserve(kTiles);
    for (int suit = 0; suit < 3; ++suit)
        for (int rank = 1; rank <= 9; ++rank)
            for (int copy = 0; copy < 4; ++copy) all.push_back(MakeTile(suit, rank, copy));
    for (int rank = 0; rank < 4; ++rank)
        for (int copy = 0; copy < 4; ++copy) all.push_back(MakeTile(SUIT_WIND, rank, copy));
    for (int rank = 0; rank < 3; ++rank)
        for (int copy = 0; copy < 4; ++copy) all.push_back(MakeTile(SUIT_DRAGON, rank, copy));
    for (int rank = 0; rank < 4; ++rank) {
        all.push_back(MakeTile(SUIT_FLOWER_A, rank));
        all.push_back(MakeTile(SUIT_FLOWER_B, rank));
    }
    return all;
}

void Wall::Build(Rng& rng, int dealer, int diceTotal, const std::vector<TileCode>& front,
                 const std::vector<TileCode>& back) {
    std::vector<TileCode> all = AllTiles();
    for (size_t i = all.size(); i > 1; --i) std::swap(all[i - 1], all[rng.Below(static_cast<uint32_t>(i))]);
    // The break: counted from the dealer's side by the dice, two tiles a stack, 36 a side.
    const int side = (dealer + diceTotal - 1) & 3;
    // Dealer 1 with dice 7 gives side 3, so the break is at 3 * 36 + 14 = 122, and that tile
    // becomes the front.
    const size_t at = static_cast<size_t>(side * 36 + (diceTotal % 18) * 2) % all.size();
    std::rotate(all.begin(), all.begin() + static_cast<long>(at), all.end());
    if (!front.empty() || !back.empty()) {
        auto fixed = [&](TileCode t) {
            return std::find(front.begin(), front.end(), t) != front.end() ||
                   std::find(back.begin(), back.end(), t) != back.end();
        };
        // Fixed tiles are taken out of the shuffled ones first, or they would be in the wall
        // twice.
        std::vector<TileCode> rest;
        for (TileCode t : all)
            if (!fixed(t)) rest.push_back(t);
        all = front;
        all.insert(all.end(), rest.begin(), rest.end());
        // Reversed so that back[0] ends up last, where TakeBack finds it first.
        all.insert(all.end(), back.rbegin(), back.rend());
    }
    tiles_.assign(all.begin(), all.end());
    shown_ = kShown;
}

TileCode Wall::TakeFront() {
    if (tiles_.empty()) return 0;
    const TileCode t = tiles_.front();
    tiles_.pop_front();
    if (shown_ > 0) --shown_;
    return t;
}

TileCode Wall::TakeBack() {
    if (tiles_.empty()) return 0;
    const TileCode t = tiles_.back();
    tiles_.pop_back();
    return t;
}

TileCode Wall::TakeDeal() {
    if (tiles_.empty()) return 0;
    const TileCode t = tiles_.front();
    tiles_.pop_front();
    return t;
}

}  // namespace table
