// Sprite scripts: one animated sprite whose every frame has a screen position of its own.
// "name x y w h frames" then frames pairs "x y"; the strip is the entry "resource\" + name.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

struct t_SpriteScript {
    std::string entry;  // "resource\" + name
    int x = 0, y = 0, w = 0, h = 0;
    int frames = 0;
    std::vector<POINT> points;  // one per frame

    RECT Rect() const { return RECT{x, y, x + w, y + h}; }
};

// Reads a script; a frame count below minFrames or above maxFrames, a missing pair or a token
// that is not a number gives false and a reason. Tokens after the last pair are not read.
bool ParseSpriteScript(const char* text, int minFrames, int maxFrames, t_SpriteScript& out,
                       std::string* error);
