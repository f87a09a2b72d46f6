// The hand dumps of a soak run (the table server's and each client's --dump files), split
// into hands and compared.
#pragma once

#include <string>
#include <vector>

namespace soak {

// The hands of a dump file, one text each (its "hand N" line first).
std::vector<std::string> SplitHands(const std::string& text);

// One line per disagreement between the server's hands and a client's: a hand whose text
// differs (its first differing line on both sides), and a count that differs.
std::vector<std::string> CompareHands(const std::vector<std::string>& server, const std::vector<std::string>& client);

}  // namespace soak
