/*
 * Reads a sprite record, a frame count and one position per frame from a single token stream,
 * stopping at the first bad value. The caller's script is replaced only once the record itself has
 * been read; a later failure leaves it partly filled.
 */
#include "scene/SpriteScript.h"

#include "scene/ArtTokens.h"
#include "scene/TileArtText.h"

namespace {

constexpr int kCoordLimit = 1 << 16;

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

bool ParseSpriteScript(const char* text, int minFrames, int maxFrames, t_SpriteScript& out,
                       std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    t_ArtRecord r;
    if (!ReadArtRecord(tokens, r)) return Fail(error, "the sprite record is short or bad");
    out = t_SpriteScript{};
    out.entry = r.entry;
    out.x = r.x;
    out.y = r.y;
    out.w = r.w;
    out.h = r.h;
    if (!tokens.NextInt(out.frames)) return Fail(error, "the frame count is missing or bad");
    // Must come before the resize: a count of -1 turned into size_t would ask for a huge array. It
    // relies on minFrames not being negative.
    if (out.frames < minFrames || out.frames > maxFrames)
        return Fail(error, "frame count " + std::to_string(out.frames) + " outside " + std::to_string(minFrames) +
                               " to " + std::to_string(maxFrames));
    out.points.resize(size_t(out.frames));
    for (POINT& p : out.points) {
        int x = 0, y = 0;
        if (!tokens.NextInt(x) || !tokens.NextInt(y) || x < -kCoordLimit || x > kCoordLimit || y < -kCoordLimit ||
            y > kCoordLimit)
            return Fail(error, "a frame position is missing or bad");
        p.x = x;
        p.y = y;
    }
    return true;
}
