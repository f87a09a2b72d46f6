/*
 * Cuts a text into tokens by moving one pointer forward through the caller's buffer, which is not
 * copied and must outlive the reader. NextInt reads through NextWord, so both share the position
 * and the count.
 */
#include "scene/ArtTokens.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void ArtTokens::SkipSpace() {
    while (*m_p && IsSpace(*m_p)) ++m_p;
}

bool ArtTokens::AtEnd() {
    SkipSpace();
    return *m_p == '\0';
}

bool ArtTokens::NextWord(std::string& word) {
    SkipSpace();
    if (!*m_p) return false;
    const char* start = m_p;
    while (*m_p && !IsSpace(*m_p)) ++m_p;
    word.assign(start, size_t(m_p - start));
    ++m_nCount;
    return true;
}

bool ArtTokens::NextInt(int& value) {
    std::string token;
    if (!NextWord(token)) return false;
    const char* s = token.c_str();
    if (*s == '+' || *s == '-') ++s;
    // Needs a digit after at most one sign, so "+-5" and a lone "-" fail here.
    if (*s < '0' || *s > '9') return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(token.c_str(), &end, 10);
    // Refuses "12a", where end stops at the a, and values past int where long is wider.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    value = int(v);
    return true;
}
