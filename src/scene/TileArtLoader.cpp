/*
 * Builds the table's images from layout texts and archive pictures. Each loader parses its text,
 * checks that the pictures it needs decode, and only then creates images, so a bad text or missing
 * picture returns false before anything reaches the pool or the sink. The sink receives ownership
 * of each image along with its place and copy number.
 */
#include "scene/TileArtLoader.h"

#include "platform/Bitmap.h"
#include "widgets/GLImage.h"
#include "widgets/GLResource.h"
#include "widgets/GLTileImage.h"
#include "widgets/WidgetCodes.h"

namespace {

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

bool CheckPicture(GLResource* archive, const std::string& entry, std::string* error) {
    return IsArtPicture(archive, entry) || Fail(error, "no picture " + entry);
}

}  // namespace

// Decodes the whole entry into a temporary bitmap, so an entry that exists but does not decode
// also counts as no picture. The sizes are written only on success.
bool IsArtPicture(GLResource* archive, const std::string& entry, int* width, int* height) {
    if (!archive) return false;
    std::size_t size = 0;
    const uint8_t* dib = archive->GetDIB(entry.c_str(), &size);
    platform::Bitmap bmp;
    if (!dib || platform::DecodePackedDib(dib, size, &bmp) != platform::BitmapError::None || bmp.Empty()) return false;
    if (width) *width = bmp.width;
    if (height) *height = bmp.height;
    return true;
}

bool CheckArtPictures(GLResource* archive, const std::vector<t_ArtRecord>& records, int n, std::string* error) {
    // An n above the number of records checks just those there are.
    for (int i = 0; i < n && i < int(records.size()); ++i)
        if (!CheckPicture(archive, records[size_t(i)].entry, error)) return false;
    return true;
}

bool LoadFacePool(GLScreen* screen, GLResource* archive, const char* text, t_IconPool& pool, std::string* error) {
    t_FaceArt art;
    if (!ParseFaceArt(text, "tpi_%03d.bmp", art, error)) return false;
    // All faces are checked in a loop of their own, so a missing last picture cannot leave the
    // pool half filled.
    for (const t_ArtRecord& face : art.faces)
        if (!CheckPicture(archive, face.entry, error)) return false;
    const RECT rc{0, 0, art.width, art.height};
    // Stored at view 0 as loaded, 2 turned half round, 3 a quarter, 1 three quarters.
    const struct {
        int view;
        double turn;
    } views[] = {{0, 0}, {2, 180}, {3, 90}, {1, 270}};
    for (const t_ArtRecord& face : art.faces)
        for (const auto& v : views) {
            auto* image = new GLTileImage(GL_BASE_ID_FIRST, screen, rc, archive, face.entry.c_str(), 0, FALSE);
            if (v.turn != 0) image->SetRotateVector(v.turn);
            // Each view has its own block of 256 indexes: face 5 is stored at 5 for view 0 and at
            // 773 for view 3.
            pool.SetIcon(v.view * 256 + face.number, image);
        }
    return true;
}

bool LoadStripPlaces(GLScreen* screen, GLResource* archive, const char* text, const char* pattern, int placeCount,
                     int baseId, int copies, t_ArtStrips& strips, const t_PlaceSink& sink, std::string* error) {
    t_StripArt art;
    if (!ParseStripArt(text, pattern, placeCount, art, error)) return false;
    if (!CheckPicture(archive, art.source.entry, error)) return false;
    auto source = std::make_unique<GLImage>(GL_BASE_ID_FIRST, screen, art.source.Rect(), archive,
                                            art.source.entry.c_str(), FALSE);
    // The offset into the strip follows the place's number, not its position in the list: with a
    // step of 40, number 3 is cut at 120.
    for (const t_ArtRecord& place : art.places)
        for (int copy = 0; copy < copies; ++copy)
            sink(place.number, copy,
                 std::make_unique<GLImage>(baseId, screen, place.Rect(), source.get(), 0, art.step * place.number, FALSE));
    // The places were built from a raw pointer to this strip. Moving it into strips keeps it alive
    // after the return, at the same address.
    strips.strips.push_back(std::move(source));
    return true;
}

bool LoadSeatWindTiles(GLScreen* screen, GLResource* archive, const char* text, const t_PlaceSink& sink,
                       std::string* error) {
    t_SeatWindArt art;
    if (!ParseSeatWindArt(text, art, error)) return false;
    for (const t_ArtRecord& r : art.records)
        if (!CheckPicture(archive, r.entry, error)) return false;
    for (int pos = 0; pos < 4; ++pos) {
        // Records come in pairs, open then closed: position 2 uses records 4 and 5. Copies 0 and 1
        // are separate images of the open tile, and copy 2 is the closed one.
        const t_ArtRecord& open = art.records[2 * pos];
        const t_ArtRecord& closed = art.records[2 * pos + 1];
        for (int copy = 0; copy < 2; ++copy)
            sink(pos, copy, std::make_unique<GLImage>(GL_BASE_ID_FIRST, screen, open.Rect(), archive, open.entry.c_str(), FALSE));
        sink(pos, 2, std::make_unique<GLImage>(GL_BASE_ID_FIRST, screen, closed.Rect(), archive, closed.entry.c_str(), FALSE));
    }
    return true;
}
