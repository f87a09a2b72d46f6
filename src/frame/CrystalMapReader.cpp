/*
 * Reads the count, then the pairs, through one token reader; blank text succeeds with none, and
 * pairs read before a failure stay in out.
 */
#include "frame/CrystalMapReader.h"

#include "frame/TokenReader.h"

std::string ReadCrystalPairs(std::string_view text, std::vector<CrystalPair>& out) {
    TokenReader tokens(text);
    int count = 0;
    if (tokens.AtEnd()) return {};
    if (!tokens.NextInt(count)) return "no count";
    for (int i = 0; i < count; ++i) {
        CrystalPair pair;
        if (!tokens.Next(pair.first) || !tokens.Next(pair.second)) return "fewer pairs than the count";
        out.push_back(std::move(pair));
    }
    return {};
}
