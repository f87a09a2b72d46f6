/*
 * Turns layout text into checked values. Next cuts out one token and the typed reads build on it;
 * a failure goes through Fail, which clears m_bOk so that each later read fails as well. Calls can
 * therefore be chained and tested once, but an output may already be written when its range check
 * fails.
 */
#include "panels/LayoutReader.h"

#include <cerrno>
#include <cstdlib>

#include "platform/ContainedName.h"

namespace panels {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool LayoutReader::Next(std::string* out) {
    if (!m_bOk) return false;
    while (m_pText[m_nAt] && IsBlank(m_pText[m_nAt])) ++m_nAt;
    if (!m_pText[m_nAt]) return Fail();
    size_t start = m_nAt;
    while (m_pText[m_nAt] && !IsBlank(m_pText[m_nAt])) ++m_nAt;
    out->assign(m_pText + start, m_nAt - start);
    ++m_nTokens;
    return true;
}

bool LayoutReader::Word(std::string* out) { return Next(out); }

bool LayoutReader::Name(std::string* out) {
    if (!Next(out)) return false;
    // Names are joined to the program's folders ("resource\", "sound\"): none may lead out.
    return (out->size() <= kMaxName && platform::IsContainedName(*out)) || Fail();
}

bool LayoutReader::Int(int* out) {
    std::string token;
    if (!Next(&token)) return false;
    const char* s = token.c_str();
    const char* digits = (*s == '-' || *s == '+') ? s + 1 : s;
    // Demands a digit right after the optional sign, so "-" and "+-5" fail.
    if (*digits < '0' || *digits > '9') return Fail();
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // A long may be wider than an int, so ERANGE alone is not enough. Testing *end refuses
    // trailing text such as "12px".
    if (*end || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return Fail();
    *out = int(v);
    return true;
}

bool LayoutReader::Coordinate(int* out) {
    if (!Int(out)) return false;
    return (*out >= -kMaxCoordinate && *out <= kMaxCoordinate) || Fail();
}

bool LayoutReader::Rect(RECT* out) {
    int l = 0, t = 0, r = 0, b = 0;
    if (!Coordinate(&l) || !Coordinate(&t) || !Coordinate(&r) || !Coordinate(&b)) return false;
    // Corners within 4096 either way could lie 8192 apart, hence the separate size limit. Equal
    // edges pass.
    if (r < l || b < t || r - l > kMaxSize || b - t > kMaxSize) return Fail();
    *out = RECT{l, t, r, b};
    return true;
}

bool LayoutReader::Point(POINT* out) {
    int x = 0, y = 0;
    if (!Coordinate(&x) || !Coordinate(&y)) return false;
    *out = POINT{x, y};
    return true;
}

bool LayoutReader::Frames(int* out) {
    if (!Int(out)) return false;
    return (*out >= 1 && *out <= kMaxFrames) || Fail();
}

}  // namespace panels
