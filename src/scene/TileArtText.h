// The tile-art texts of the archives: the face pool file (tpi), the strip families (one
// source strip cut into one picture per place), and the seat-wind tiles (tzf). Each reader
// checks the whole text before anything is built from it: names match their family's
// pattern, place numbers lie inside the target, every place is given, and every cut lies
// inside its strip. A text that fails gives false and a reason.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

class ArtTokens;

// One record: a picture name and its screen rectangle (x, y, w, h).
struct t_ArtRecord {
    std::string entry;  // "resource\" + the name
    std::string name;   // as written
    int number = 0;     // place number scanned from the name (0-based), where the family has one
    int x = 0, y = 0, w = 0, h = 0;

    RECT Rect() const { return RECT{x, y, x + w, y + h}; }
};

// Reads "name x y w h"; sizes must be positive and the name must stay inside the resource
// folder (no root, drive or climbing ".."). Prefixes the entry with "resource\".
bool ReadArtRecord(ArtTokens& tokens, t_ArtRecord& record);

// The number in name, scanned with a family pattern holding one %d conversion
// ("tds_%02d.bmp", "mddf_%2d.bmp"); the whole name must match the pattern.
bool ScanArtNumber(const std::string& name, const char* pattern, int* number);

// A strip family: the source strip, the step between two places' pictures in it, and one
// record per place (number 0-based). Place n is cut at (0, step * n) of the strip.
struct t_StripArt {
    t_ArtRecord source;
    int step = 0;
    std::vector<t_ArtRecord> places;  // in file order; each place at least once
};
bool ParseStripArt(const char* text, const char* pattern, int placeCount, t_StripArt& out,
                   std::string* error);

// The face pool file: the face size, then one name per face, its number the tile kind.
struct t_FaceArt {
    int width = 0;
    int height = 0;
    std::vector<t_ArtRecord> faces;  // number = kind; x, y, w, h unused
};
bool ParseFaceArt(const char* text, const char* pattern, t_FaceArt& out, std::string* error);

// The seat-wind tiles: eight direct pictures, an open and a closed tile per screen position.
struct t_SeatWindArt {
    t_ArtRecord records[8];
};
bool ParseSeatWindArt(const char* text, t_SeatWindArt& out, std::string* error);
