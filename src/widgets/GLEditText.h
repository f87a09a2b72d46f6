// The typed text of an edit box: Big5 bytes arriving one character message at a time, kept
// on whole characters within a byte limit.
#pragma once

#include <cstddef>
#include <string>

class GLEditText {
public:
    explicit GLEditText(size_t maxBytes = 60) : m_nMax(maxBytes) {}

    // One typed byte. FALSE when it was refused or is waiting for the rest of its character.
    bool Type(unsigned char c);
    // Removes the last character; FALSE on an empty text.
    bool Backspace();
    void Clear();

    const std::string& Text() const { return m_strText; }
    // What the box shows: the text or one star per byte, and the caret when focused.
    std::string Shown(bool masked, bool caret) const;

private:
    std::string m_strText;
    size_t m_nMax;
    int m_nLead = -1;         // lead byte waiting for its second byte
    bool m_bLeadFits = false;  // whether the two bytes will fit
};
