/*
 * Both parsers take a fixed run of records off one token stream, then walk those after the strip
 * and give each a y in it, moving y down by the heights already placed. The tile menu's trailing
 * ints come from the same stream, so they can be read only after its records. A false return can
 * leave the layout partly filled.
 */
#include "scene/MenuLayout.h"

#include "scene/ArtTokens.h"

namespace {

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

bool ReadRecords(ArtTokens& tokens, int n, t_MenuLayout& out, std::string* error) {
    out = t_MenuLayout{};
    out.records.resize(size_t(n));
    out.cutY.assign(size_t(n), -1);
    for (int i = 0; i < n; ++i)
        if (!ReadArtRecord(tokens, out.records[size_t(i)]))
            return Fail(error, "record " + std::to_string(i + 1) + " of " + std::to_string(n) + " is short or bad");
    return true;
}

// Record i is cut at y; it must lie inside the strip.
bool Cut(t_MenuLayout& out, int i, int y, std::string* error) {
    // The caller must set out.strip first, because its default of -1 is no index.
    const t_ArtRecord& s = out.records[size_t(out.strip)];
    const t_ArtRecord& r = out.records[size_t(i)];
    // The sum is widened so that it cannot overflow int. Ending exactly at the edge passes: y 60
    // and h 40 fit a strip 100 high.
    if (r.w > s.w || (long long)y + r.h > s.h)
        return Fail(error, "record " + std::to_string(i + 1) + " lies outside the strip");
    out.cutY[size_t(i)] = y;
    return true;
}

}  // namespace

bool ParseActionMenuLayout(const char* text, t_MenuLayout& out, std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    if (!ReadRecords(tokens, ACTION_MENU_RECORDS, out, error)) return false;
    out.strip = 1;
    int y = 0;
    for (int i = 2; i < ACTION_MENU_RECORDS; ++i) {
        if (!Cut(out, i, y, error)) return false;
        // Cut has just proved that y + h is within the strip, so this addition cannot overflow.
        y += out.records[size_t(i)].h;
    }
    return true;
}

bool ParseTileMenuLayout(const char* text, t_MenuLayout& out, std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    if (!ReadRecords(tokens, TILE_MENU_RECORDS, out, error)) return false;
    out.strip = 4;
    int y = 0;
    for (int i = 5; i < 9; ++i) {
        if (!Cut(out, i, y, error)) return false;
        y += out.records[size_t(i)].h;
    }
    for (int i = 9; i < 14; ++i)
        if (!Cut(out, i, y, error)) return false;
    // The five chow boxes share one y, so only the last one's height moves it: from 100, a box 40
    // high puts the kong boxes at 140.
    y += out.records[13].h;
    for (int i = 14; i < TILE_MENU_RECORDS; ++i)
        if (!Cut(out, i, y, error)) return false;
    for (int& v : out.extra)
        if (!tokens.NextInt(v) || v < -(1 << 16) || v > (1 << 16)) return Fail(error, "the nine offsets are short or bad");
    return true;
}
