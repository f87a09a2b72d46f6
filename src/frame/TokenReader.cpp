/*
 * Cuts a text into tokens and turns them into ints. Each read goes on from m_nPos, which only
 * moves forward, so every token is delivered once. Tokens are copied out, but the text itself is
 * only viewed and must outlive the reader.
 */
#include "frame/TokenReader.h"

#include <cctype>
#include <climits>

namespace {

// Zero bytes count as blanks, so padding in the text does not become a token.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; }

}  // namespace

bool ParseDecimal(std::string_view token, int& value) {
    size_t i = 0;
    bool negative = false;
    // Steps over either sign; a sign alone then fails the next test.
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
    if (i == token.size()) return false;
    long long v = 0;
    for (; i < token.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
        v = v * 10 + (token[i] - '0');
        // One more than INT_MAX is let through so that -2147483648 can be read; the range test
        // below refuses the same digits without the minus.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    // Written only on success, so a failed parse leaves the caller's value as it was.
    value = static_cast<int>(v);
    return true;
}

void TokenReader::SkipBlanks() {
    while (m_nPos < m_Text.size() && IsBlank(m_Text[m_nPos])) ++m_nPos;
}

// Skips blanks first, so a text with only blanks left is at its end.
bool TokenReader::AtEnd() {
    SkipBlanks();
    return m_nPos >= m_Text.size();
}

bool TokenReader::Next(std::string& token) {
    SkipBlanks();
    if (m_nPos >= m_Text.size()) return false;
    size_t start = m_nPos;
    while (m_nPos < m_Text.size() && !IsBlank(m_Text[m_nPos])) ++m_nPos;
    token.assign(m_Text.substr(start, m_nPos - start));
    return true;
}

bool TokenReader::NextInt(int& value) {
    std::string token;
    return Next(token) && ParseDecimal(token, value);
}
