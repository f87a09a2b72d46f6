// The layout texts of the action bar ("resource\wam.ini") and the tile-choice menu
// ("resource\wtm.ini"): records "name x y w h" relative to the menu's origin; some records
// are whole pictures, the others are cut from a strip record at x 0 and a running y.
#pragma once

#include <string>
#include <vector>

#include "scene/TileArtText.h"

struct t_MenuLayout {
    std::vector<t_ArtRecord> records;  // in file order
    std::vector<int> cutY;             // per record: y in the strip, -1 for a whole picture or the strip
    int strip = -1;                    // index of the strip record
    int extra[9] = {};                 // the tile menu's trailing ints
};

// A record's rectangle on the screen, the menu's origin added.
inline RECT MenuRect(const t_ArtRecord& r, int x, int y) { return RECT{x + r.x, y + r.y, x + r.x + r.w, y + r.y + r.h}; }

constexpr int ACTION_MENU_RECORDS = 16;
constexpr int TILE_MENU_RECORDS = 23;

// wam: background, strip, 7 buttons, 7 highlighted buttons (cut at y 0, growing by each
// button's height).
bool ParseActionMenuLayout(const char* text, t_MenuLayout& out, std::string* error);
// wtm: 2 shades and 2 frames, strip, 2 highlights and 2 titles (cut at y 0, growing), 5 chow
// boxes (one y), 9 kong boxes (one y, below the chow boxes), then 9 ints.
bool ParseTileMenuLayout(const char* text, t_MenuLayout& out, std::string* error);
