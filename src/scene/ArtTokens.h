// The token reader of the scene's art, layout and sprite texts: white-space separated words
// and decimal ints (blanks, tabs and line ends alike). A token that is not a whole number
// where a number is due fails the read, so a malformed text is refused, never guessed at.
#pragma once

#include <string>

class ArtTokens {
public:
    explicit ArtTokens(const char* text) : m_p(text ? text : "") {}

    // The next token as an int; false at the end of the text or for a token that is not a
    // decimal int in range (the token is consumed either way).
    bool NextInt(int& value);
    // The next token as a word; false at the end of the text.
    bool NextWord(std::string& word);
    // True when only white space is left.
    bool AtEnd();
    // Number of tokens read so far (for error texts).
    int Count() const { return m_nCount; }

private:
    void SkipSpace();
    const char* m_p;
    int m_nCount = 0;
};
