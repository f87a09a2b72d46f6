// The crystal map file of the item shop: a count, then that many (token name, graphic
// caption) pairs of blank-separated tokens.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using CrystalPair = std::pair<std::string, std::string>;

// Appends the pairs in file order; stops at the end of the text whatever the count says.
// Returns an empty text, or what was wrong.
std::string ReadCrystalPairs(std::string_view text, std::vector<CrystalPair>& out);
