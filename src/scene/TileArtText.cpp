/*
 * Turns the art texts into checked records, with no picture loaded yet. ReadArtRecord reads and
 * bounds one record, ScanArtNumber takes the number out of a file name, and the Parse functions
 * join these for one kind of text each. They stop at the first bad item and pass the reason
 * through Fail. A failed parse can leave out partly filled, so it may be used only after true.
 */
#include "scene/TileArtText.h"

#include <cstdio>

#include "platform/ContainedName.h"
#include "rules/TileCode.h"
#include "scene/ArtTokens.h"

namespace {

// With both limits, x + w in Rect() reaches at most 65536 + 4096 = 69632, so the sum cannot
// overflow.
constexpr int kCoordLimit = 1 << 16;
constexpr int kSizeLimit = 4096;

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

std::string RecordText(int i) { return "record " + std::to_string(i); }

}  // namespace

// The name is written at once, the other fields only after all four numbers pass. number is
// cleared here and filled by the caller where the family has one.
bool ReadArtRecord(ArtTokens& tokens, t_ArtRecord& record) {
    // The name is joined to "resource\": none may lead out of that folder.
    if (!tokens.NextWord(record.name) || !platform::IsContainedName(record.name)) return false;
    int v[4];
    for (int& f : v)
        if (!tokens.NextInt(f)) return false;
    if (v[0] < -kCoordLimit || v[0] > kCoordLimit || v[1] < -kCoordLimit || v[1] > kCoordLimit) return false;
    if (v[2] < 1 || v[2] > kSizeLimit || v[3] < 1 || v[3] > kSizeLimit) return false;
    record.x = v[0];
    record.y = v[1];
    record.w = v[2];
    record.h = v[3];
    record.entry = "resource\\" + record.name;
    record.number = 0;
    return true;
}

// %n stores how many characters were read and does not count in got. "mddf_12.bmp" with
// "mddf_%2d.bmp" gives value 12 and used 11, the full length. With "mddf_12.png" got is still 1,
// but %n is never reached and used stays -1, so the name fails.
bool ScanArtNumber(const std::string& name, const char* pattern, int* number) {
    std::string format = std::string(pattern) + "%n";
    int value = 0, used = -1;
    // The pattern is one of the families' own, holding one bounded %d conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int got = std::sscanf(name.c_str(), format.c_str(), &value, &used);
#pragma GCC diagnostic pop
    if (got != 1 || used != int(name.size())) return false;
    *number = value;
    return true;
}

bool ParseStripArt(const char* text, const char* pattern, int placeCount, t_StripArt& out,
                   std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    out = t_StripArt{};
    if (!ReadArtRecord(tokens, out.source)) return Fail(error, "the source strip record is short or bad");
    if (!tokens.NextInt(out.step) || out.step < 0 || out.step > kSizeLimit)
        return Fail(error, "the step is missing or bad");
    // Marks the places seen. A place given twice passes and both records are kept, so places can
    // be longer than placeCount.
    std::vector<bool> given(size_t(placeCount), false);
    while (!tokens.AtEnd()) {
        t_ArtRecord r;
        if (!ReadArtRecord(tokens, r)) return Fail(error, RecordText(int(out.places.size()) + 1) + " is short or bad");
        int n = 0;
        if (!ScanArtNumber(r.name, pattern, &n)) return Fail(error, r.name + " does not match " + pattern);
        if (n < 1 || n > placeCount) return Fail(error, r.name + ": place number outside the table");
        r.number = n - 1;
        // Place 3 has number 2: with step 40 its cut starts at 80, and a height of 40 needs a
        // strip at least 120 high.
        long long top = (long long)out.step * r.number;
        if (r.w > out.source.w || top + r.h > out.source.h)
            return Fail(error, r.name + ": the cut lies outside the strip");
        given[size_t(r.number)] = true;
        out.places.push_back(r);
    }
    for (int i = 0; i < placeCount; ++i)
        if (!given[size_t(i)]) return Fail(error, "place " + std::to_string(i + 1) + " is missing");
    return true;
}

bool ParseFaceArt(const char* text, const char* pattern, t_FaceArt& out, std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    out = t_FaceArt{};
    if (!tokens.NextInt(out.width) || !tokens.NextInt(out.height) || out.width < 1 || out.width > kSizeLimit ||
        out.height < 1 || out.height > kSizeLimit)
        return Fail(error, "the face size is missing or bad");
    std::string name;
    while (tokens.NextWord(name)) {
        t_ArtRecord r;
        r.name = name;
        r.entry = "resource\\" + name;
        if (!platform::IsContainedName(name)) return Fail(error, name + " leads out of the resource folder");
        if (!ScanArtNumber(name, pattern, &r.number)) return Fail(error, name + " does not match " + pattern);
        if (!IsValidKind(r.number) || r.number >= 256) return Fail(error, name + ": no tile has this kind");
        r.w = out.width;
        r.h = out.height;
        out.faces.push_back(r);
    }
    return true;
}

// Names follow no pattern here, so number stays 0 and the position in records tells the tiles
// apart.
bool ParseSeatWindArt(const char* text, t_SeatWindArt& out, std::string* error) {
    if (!text) return Fail(error, "no text");
    ArtTokens tokens(text);
    for (int i = 0; i < 8; ++i)
        if (!ReadArtRecord(tokens, out.records[i])) return Fail(error, RecordText(i + 1) + " of 8 is short or bad");
    return true;
}
