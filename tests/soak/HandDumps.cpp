/*
 * Splits the dumps of played hands and compares the server's with the client's by position, so one
 * hand missing in the middle makes the later ones differ too.
 */
#include "HandDumps.h"

#include <sstream>

namespace soak {

std::vector<std::string> SplitHands(const std::string& text) {
    std::vector<std::string> hands;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Text before the first "hand " line opens a hand of its own, which also keeps back()
        // valid.
        if (line.rfind("hand ", 0) == 0 || hands.empty()) hands.emplace_back();
        hands.back() += line + '\n';
    }
    return hands;
}

namespace {

// Returns the first differing pair of lines; a side that has run out counts as "(nothing)". Texts
// that differ just in a final newline give an empty result.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, r;
    for (;;) {
        const bool more = static_cast<bool>(std::getline(x, l)), other = static_cast<bool>(std::getline(y, r));
        if (!more && !other) return std::string();
        if (!more) l = "(nothing)";
        if (!other) r = "(nothing)";
        if (l != r) return "server '" + l + "', client '" + r + "'";
    }
}

}  // namespace

std::vector<std::string> CompareHands(const std::vector<std::string>& server, const std::vector<std::string>& client) {
    std::vector<std::string> out;
    const size_t n = std::min(server.size(), client.size());
    for (size_t i = 0; i < n; ++i)
        if (server[i] != client[i]) out.push_back("hand " + std::to_string(i + 1) + ": " + FirstDifference(server[i], client[i]));
    // Hands beyond the shorter list are reported by count alone.
    if (server.size() != client.size())
        out.push_back("the server ended " + std::to_string(server.size()) + " hands, the client dumped " +
                      std::to_string(client.size()));
    return out;
}

}  // namespace soak
