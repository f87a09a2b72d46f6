// How a label's text falls into rows: lines split at line feeds (empty lines skipped), a line
// longer than the row limit broken without splitting a double-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LabelRow {
    size_t offset;
    size_t length;
};

std::vector<LabelRow> LayoutLabelText(const std::string& text, size_t bytesPerRow = 256);
