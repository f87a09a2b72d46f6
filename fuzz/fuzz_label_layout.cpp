// A label's text split into rows as the label draws it: the first byte is the row limit, the
// rest the text. Rows cover every byte but the line feeds, in order, within their line and the
// limit, never ending inside a double-byte character; each row is then drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/win_macros.h"
#include "widgets/Big5Text.h"
#include "widgets/LabelLayout.h"

namespace {

// Whether `end` falls on a character boundary of the line that starts at lineStart.
bool OnBoundary(const std::string& text, size_t lineStart, size_t lineEnd, size_t end) {
    size_t i = lineStart;
    while (i < end) i += big5::CharLength(text.data() + lineStart, i - lineStart, lineEnd - lineStart);
    return i == end;
}

void CheckRows(const std::string& text, size_t perRow, const std::vector<LabelRow>& rows) {
    size_t pos = 0;
    for (const LabelRow& row : rows) {
        while (pos < row.offset && text[pos] == '\n') ++pos;  // line feeds and empty lines
        if (row.offset != pos || row.length == 0 || row.length > perRow || row.offset + row.length > text.size())
            std::abort();
        size_t lineStart = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        size_t lineEnd = text.find('\n', pos);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        size_t end = row.offset + row.length;
        if (end > lineEnd) std::abort();
        if (perRow >= 2 && !OnBoundary(text, lineStart, lineEnd, end)) std::abort();
        pos = end;
    }
    while (pos < text.size() && text[pos] == '\n') ++pos;
    if (pos != text.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    size_t perRow = data[0];
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<LabelRow> rows = LayoutLabelText(text, perRow);
    CheckRows(text, perRow == 0 ? 1 : perRow, rows);

    static const std::shared_ptr<const platform::Font> font = platform::Font::Get("Arial", 0, 12);
    static platform::Surface surface(64, 32, platform::PixelFormat::RGB565());
    int y = 0;
    for (const LabelRow& row : rows) {
        std::string piece = text.substr(row.offset, row.length);
        font->DrawText(surface, 0, y % 32 - 12, piece, RGB(255, 255, 255));
        y += 10;
    }
    return 0;
}
