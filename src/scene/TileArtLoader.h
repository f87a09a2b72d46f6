// Building the tile pictures from the checked art texts: the face pool, the places cut from a
// family's strip, and the seat-wind tiles. Every picture entry is looked at before a widget is
// made from it, so a missing or broken picture is a false result with its reason (the start-up
// step reports it), never a widget that ends the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/IconPool.h"
#include "scene/TileArtText.h"

class GLImage;
class GLResource;
class GLScreen;

// The source strips stay loaded while the pictures cut from them exist: those restore
// themselves from their strip.
struct t_ArtStrips {
    std::vector<std::unique_ptr<GLImage>> strips;
};

// The entry decodes as a picture; its size in width and height when given.
bool IsArtPicture(GLResource* archive, const std::string& entry, int* width = nullptr, int* height = nullptr);

// The entries of the first n records are pictures of the archive; else false and which not.
bool CheckArtPictures(GLResource* archive, const std::vector<t_ArtRecord>& records, int n, std::string* error);

// The face pool: four tile images per face of the text (views 0, 2, 3, 1 in that order of
// creation), hidden, base id 0x2EF8.
bool LoadFacePool(GLScreen* screen, GLResource* archive, const char* text, t_IconPool& pool, std::string* error);

// Receives the picture of one place; copy 0 is the blank (or only) picture, copy 1 the shown one.
using t_PlaceSink = std::function<void(int place, int copy, std::unique_ptr<GLImage> image)>;

// A strip family: the hidden source strip (kept in strips), then per record `copies` hidden
// pictures (base id baseId) cut from it, in file order.
bool LoadStripPlaces(GLScreen* screen, GLResource* archive, const char* text, const char* pattern, int placeCount,
                     int baseId, int copies, t_ArtStrips& strips, const t_PlaceSink& sink, std::string* error);

// The seat-wind tiles: per screen position the open tile twice (copies 0 and 1: blank and
// shown) and the closed tile (copy 2), hidden, loaded from their own entries.
bool LoadSeatWindTiles(GLScreen* screen, GLResource* archive, const char* text, const t_PlaceSink& sink,
                       std::string* error);
