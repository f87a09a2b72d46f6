/*
 * Formats text into one fixed array and cuts strings into tokens by writing NULs over delimiters
 * in the caller's memory. Format and AppendFormat both go through FormatAt, which raises the
 * overflow flag; Format and FirstToken clear it. FirstToken and Split share NextToken, so a caller
 * can take the first token and hand the rest to Split.
 */
#include "session/MessageBuffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// strchr also finds the terminating NUL, so without the first test the skipping loops would run
// past the end of the text.
bool IsDelimiter(char c, const char* delimiters) { return c != '\0' && std::strchr(delimiters, c) != nullptr; }

// One token of a strtok-style walk from *cursor; null when only delimiters remain.
char* NextToken(char** cursor, const char* delimiters) {
    char* p = *cursor;
    while (IsDelimiter(*p, delimiters)) ++p;
    if (*p == '\0') {
        *cursor = p;
        return nullptr;
    }
    char* token = p;
    while (*p != '\0' && !IsDelimiter(*p, delimiters)) ++p;
    // Stepping over the new NUL starts the next call on the following character. At the end of the
    // text the cursor stays on the terminator, so the next call returns null.
    if (*p != '\0') *p++ = '\0';
    *cursor = p;
    return token;
}

}  // namespace

MessageBuffer::MessageBuffer() { m_szText[0] = '\0'; }

MessageBuffer::~MessageBuffer() = default;

bool MessageBuffer::FormatAt(int offset, const char* format, va_list args) {
    const size_t room = static_cast<size_t>(SIZE - offset);
    const int n = std::vsnprintf(m_szText + offset, room, format, args);
    // vsnprintf returns the length it wanted without the NUL, so n equal to room is already too
    // long: at offset 0, 4095 characters fit and 4096 do not.
    if (n < 0 || static_cast<size_t>(n) >= room) {
        m_szText[0] = '\0';
        m_bOverflow = true;
        return false;
    }
    return true;
}

bool MessageBuffer::Format(const char* format, ...) {
    m_bOverflow = false;
    va_list args;
    va_start(args, format);
    const bool ok = FormatAt(0, format, args);
    va_end(args);
    return ok;
}

bool MessageBuffer::AppendFormat(const char* format, ...) {
    // An overflow sticks until the next Format or FirstToken; otherwise this piece would land in
    // the emptied text as if it were the start.
    if (m_bOverflow) return false;
    va_list args;
    va_start(args, format);
    const bool ok = FormatAt(static_cast<int>(std::strlen(m_szText)), format, args);
    va_end(args);
    return ok;
}

char* MessageBuffer::FirstToken(char* source, char** rest, const char* delimiters) {
    if (source == nullptr) return nullptr;
    const size_t n = std::strlen(source);
    const size_t kept = n < static_cast<size_t>(SIZE - 2) ? n : static_cast<size_t>(SIZE - 2);
    // The copy has to come before NextToken, which writes into source. Only the copy is shortened,
    // to 4094 characters; the tokens point into source itself.
    std::memmove(m_szText, source, kept);
    m_szText[kept] = '\0';
    m_szText[kept + 1] = '\0';
    m_bOverflow = false;

    char* cursor = source;
    char* first = NextToken(&cursor, delimiters);
    if (rest != nullptr && first != nullptr) {
        // Something follows when a non-delimiter does; the rest keeps its own blanks.
        const char* p = cursor;
        while (IsDelimiter(*p, delimiters)) ++p;
        *rest = *p == '\0' ? nullptr : cursor;
    } else if (rest != nullptr) {
        *rest = nullptr;
    }
    return first;
}

int MessageBuffer::Split(char* source, char** tokens, int maxTokens, const char* delimiters) {
    if (source == nullptr) return 0;
    int count = 0;
    char* cursor = source;
    for (char* token; (token = NextToken(&cursor, delimiters)) != nullptr;) {
        // Tested only once a further token is found, so exactly maxTokens tokens still succeed.
        if (count == maxTokens) return -1;
        tokens[count++] = token;
    }
    return count;
}

int MessageBuffer::GetLength() const { return static_cast<int>(std::strlen(m_szText)) + 1; }

bool IsAllDigits(const char* text) {
    if (text == nullptr) return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}
