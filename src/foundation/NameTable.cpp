#include "foundation/NameTable.h"

#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

NameTable::NameTable() { std::memset(m_szNames, 0, sizeof m_szNames); }

void NameTable::Load(const char* szText) {
    if (!szText) return;
    const char* p = szText;
    for (int k = 1; k <= ITEMS; ++k) {
        while (*p && IsSpace(*p)) ++p;
        if (!*p) continue;  // the text ran out: the rest keep their names
        // A word longer than an entry is cut at a whole Big5 character; its rest is
        // skipped so that it cannot become the next name.
        size_t n = 0;
        while (p[n] && !IsSpace(p[n])) {
            const size_t nChar = (static_cast<unsigned char>(p[n]) >= 0x80 && p[n + 1] && !IsSpace(p[n + 1])) ? 2 : 1;
            if (n + nChar > ENTRY_SIZE - 1) break;
            n += nChar;
        }
        std::memcpy(m_szNames[k], p, n);
        m_szNames[k][n] = '\0';
        p += n;
        while (*p && !IsSpace(*p)) ++p;
    }
}

const char* NameTable::GetName(int i) const {
    if (i < 1 || i > ITEMS) return "";
    return m_szNames[i];
}
