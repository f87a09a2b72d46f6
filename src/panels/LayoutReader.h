// Reader of the panels' layout files: whitespace-separated tokens read in a fixed order. A
// missing text, a token that is not what the panel reads next, a value outside the sane
// range or the end of the text stops the reader for good; the builder then creates nothing.
#pragma once

#include <string>

#include "platform/win_types.h"

namespace panels {

// The common record forms: a bitmap name with a rectangle and an optional count.
struct LayoutRecord {
    std::string name;
    RECT rc{0, 0, 0, 0};
    int n = 0;
    int Width() const { return rc.right - rc.left; }
    int Height() const { return rc.bottom - rc.top; }
};

class LayoutReader {
public:
    // Coordinates, sizes and counts beyond these come from no layout the panels use.
    static constexpr int kMaxCoordinate = 4096;
    static constexpr int kMaxSize = 2048;
    static constexpr int kMaxFrames = 256;
    static constexpr size_t kMaxName = 63;

    explicit LayoutReader(const char* text) : m_pText(text), m_bOk(text != nullptr) {}

    bool Ok() const { return m_bOk; }
    // Tokens read so far (where a short or bad file stopped).
    int Position() const { return m_nTokens; }

    bool Word(std::string* out);   // any token (a text of the phrase table)
    // A bitmap or file name, at most kMaxName bytes, that stays inside the folder it is
    // joined to (no root, drive or climbing "..").
    bool Name(std::string* out);
    bool Int(int* out);            // a decimal integer
    bool Coordinate(int* out);     // an integer within +-kMaxCoordinate
    bool Step(int* out) { return Coordinate(out); }
    bool Rect(RECT* out);          // left top right bottom, right >= left, bottom >= top
    bool Point(POINT* out);
    bool Frames(int* out);         // 1 .. kMaxFrames

    // Record forms.
    bool Background(LayoutRecord* out) { return Name(&out->name) && Rect(&out->rc); }
    bool Image(LayoutRecord* out) { return Background(out); }
    bool Strip(LayoutRecord* out) { return Background(out) && Frames(&out->n); }
    bool Check(LayoutRecord* out) { return Background(out) && Int(&out->n); }
    bool Label(RECT* out) { return Rect(out); }
    bool Group(RECT* out, int* step) { return Rect(out) && Step(step); }

private:
    bool Next(std::string* out);
    bool Fail() { return m_bOk = false; }

    const char* m_pText;
    size_t m_nAt = 0;
    int m_nTokens = 0;
    bool m_bOk;
};

}  // namespace panels
