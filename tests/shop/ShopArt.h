// The shop's scripts and pictures for the tests: the layout of the default resource set, drawn
// plainly (flat panels, seven-segment digits, coloured diamonds) so that frames stay readable.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shopart {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Everything the shop reads from the second archive, keyed by entry name.
Entries ShopEntries();
// The same without the named entries.
Entries ShopEntriesWithout(const std::vector<std::string>& names);
// A 800 x 600 table cloth.
std::string Background();

}  // namespace shopart
