// Reads the white-space separated tokens of a text from an archive (room table, crystal map):
// bounded by the text's end, never by a count that the text itself gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TokenReader {
public:
    explicit TokenReader(std::string_view text) : m_Text(text) {}

    // The next token; FALSE at the end of the text.
    bool Next(std::string& token);
    // The next token as a decimal int (an optional sign, then digits only, within int range);
    // FALSE at the end or for anything else, which still uses the token up.
    bool NextInt(int& value);
    bool AtEnd();

private:
    void SkipBlanks();

    std::string_view m_Text;
    size_t m_nPos = 0;
};

// A decimal int, optional sign, nothing else; FALSE when it is not one or out of range.
bool ParseDecimal(std::string_view token, int& value);
