/*
 * Cuts the text into rows that are offsets and lengths into the given string, not copies, so they
 * are valid only together with it.
 */
#include "widgets/LabelLayout.h"

#include "widgets/Big5Text.h"

std::vector<LabelRow> LayoutLabelText(const std::string& text, size_t bytesPerRow) {
    // A limit of 0 could leave pos standing still.
    if (bytesPerRow == 0) bytesPerRow = 1;
    std::vector<LabelRow> rows;
    const char* s = text.data();
    size_t n = text.size();
    size_t lineStart = 0;
    while (lineStart < n) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = n;
        // Rows start on character boundaries counted from the line's start.
        size_t pos = lineStart;
        while (pos < lineEnd) {
            size_t end = lineEnd - pos <= bytesPerRow
                             ? lineEnd
                             : big5::RowEnd(s + lineStart, pos - lineStart, lineEnd - lineStart,
                                            bytesPerRow) + lineStart;
            rows.push_back(LabelRow{pos, end - pos});
            pos = end;
        }
        // Steps over the line feed: "ab\n\ncd" gives rows (0, 2) and (4, 2).
        lineStart = lineEnd + 1;
    }
    return rows;
}
