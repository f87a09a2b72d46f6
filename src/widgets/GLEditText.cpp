/*
 * Assembles single typed bytes into Big5 text of limited byte length, holding a lead byte back in
 * m_nLead until its partner arrives, so the text never holds half a character.
 */
#include "widgets/GLEditText.h"

#include "widgets/Big5Text.h"

bool GLEditText::Type(unsigned char c) {
    if (m_nLead >= 0) {
        // The second byte of a double-byte character, whatever its value.
        bool fits = m_bLeadFits;
        if (fits) {
            m_strText.push_back(char(m_nLead));
            m_strText.push_back(char(c));
        }
        m_nLead = -1;
        return fits;
    }
    if (c < 0x20 || c == 0x7F) return false;  // control characters are not text
    if (big5::IsLeadByte(c)) {
        m_nLead = c;
        // Decided now but applied with the second byte: at 59 of 60 bytes a pair does not fit, and
        // both its bytes are swallowed.
        m_bLeadFits = m_strText.size() + 2 <= m_nMax;
        return false;
    }
    if (m_strText.size() >= m_nMax) return false;
    m_strText.push_back(char(c));
    return true;
}

bool GLEditText::Backspace() {
    m_nLead = -1;
    if (m_strText.empty()) return false;
    m_strText.resize(big5::LastCharStart(m_strText.data(), m_strText.size()));
    return true;
}

void GLEditText::Clear() {
    m_strText.clear();
    m_nLead = -1;
}

std::string GLEditText::Shown(bool masked, bool caret) const {
    // One star per byte, so a double-byte character shows two.
    std::string s = masked ? std::string(m_strText.size(), '*') : m_strText;
    if (caret) s.push_back('_');
    return s;
}
