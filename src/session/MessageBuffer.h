// The text buffer that formats every client request and splits every server message.
// Its length counts the terminating NUL, as every request goes out with it.
#pragma once

class MessageBuffer {
public:
    static constexpr int SIZE = 4096;

    MessageBuffer();
    virtual ~MessageBuffer();

    // printf-style. A result that does not fit leaves the text empty and the buffer marked
    // overflowed (a request built from it is refused, never sent cut); FALSE then.
    bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The first token of `source` (NUL-terminated, tokenised in place); `rest` is the text
    // after it, or null when nothing follows. The text becomes a copy of the source (so a
    // request may be built here only after a message has been split). Null for a null source.
    char* FirstToken(char* source, char** rest, const char* delimiters);
    // Tokenises `source` in place into at most `maxTokens` pointers; the count, 0 for a null
    // source, or -1 when there are more tokens than room (nothing is cut).
    static int Split(char* source, char** tokens, int maxTokens, const char* delimiters);

    char* GetBuffer() { return m_szText; }
    const char* GetBuffer() const { return m_szText; }
    // Length of the text plus 1 (the NUL).
    int GetLength() const;
    bool IsOverflowed() const { return m_bOverflow; }

private:
    bool FormatAt(int offset, const char* format, __builtin_va_list args) __attribute__((format(printf, 3, 0)));

    char m_szText[SIZE];
    bool m_bOverflow = false;
};

// False for null, true for an empty text, else true only when every character is a digit.
bool IsAllDigits(const char* text);
