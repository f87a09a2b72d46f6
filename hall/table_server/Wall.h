// The wall of one hand: all 144 tiles shuffled, broken where the dice say, drawn from the
// front and replaced from the back. It also keeps the count the clients keep: their wall
// shows 136 pictures, loses the 53 of the deal, one per draw from the front and one per
// flower or kong, and never goes below 0. A hand is drawn when that count is 0 and a tile is
// due, so the last-tile fan items agree on both sides; the real wall still holds the tiles
// the clients do not show.
#pragma once

#include <deque>
#include <vector>

#include "rules/TileCode.h"
#include "table_server/Rng.h"

namespace table {

class Wall {
public:
    static constexpr int kTiles = 144;
    static constexpr int kShown = 136;
    static constexpr int kDeal = 53;

    // All 144 tile codes in order.
    static std::vector<TileCode> AllTiles();

    // Shuffles and breaks at the dealer's dice total. Tests may fix the order: `front` is dealt
    // and drawn first, in order, `back` replaces first, in order; the rest stays shuffled.
    void Build(Rng& rng, int dealer, int diceTotal, const std::vector<TileCode>& front = {},
               const std::vector<TileCode>& back = {});

    TileCode TakeFront();  // a draw (counted)
    TileCode TakeBack();   // a replacement (counted by the flower or kong message before it)
    TileCode TakeDeal();   // a dealt tile (the deal is counted at once)
    void CountDeal() { shown_ -= kDeal; }
    void CountBack() { if (shown_ > 0) --shown_; }

    int Shown() const { return shown_; }
    int Size() const { return static_cast<int>(tiles_.size()); }
    const std::deque<TileCode>& Tiles() const { return tiles_; }

private:
    std::deque<TileCode> tiles_;
    int shown_ = kShown;
};

}  // namespace table
