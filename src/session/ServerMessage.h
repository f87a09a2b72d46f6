// One server message as the dispatch sees it: copied, checked to be a bounded NUL-terminated
// text, its code read and its fields split (or, for the five text messages, everything after
// the code kept as one text). A message that breaks these limits is refused whole.
#pragma once

#include "session/MessageBuffer.h"

class ServerMessage {
public:
    static constexpr int MAX_BYTES = 1024;  // NUL included, the session library's buffer
    static constexpr int MAX_FIELDS = 256;

    enum class Result {
        Ok,
        Empty,          // no bytes, or only blanks
        TooLong,        // more than MAX_BYTES
        NoTerminator,   // no NUL within the byte count
        TooManyFields,  // more than MAX_FIELDS fields
    };

    // `scratch` is used while splitting (the frame's outgoing buffer, as the dispatch does).
    Result Parse(const char* data, int length, MessageBuffer& scratch);

    int Code() const { return m_nCode; }
    // Number of fields after the code (0 for a text message).
    int Count() const { return m_nCount; }
    // Field n, counted from 1; "" when absent.
    const char* Field(int n) const { return n >= 1 && n <= m_nCount ? m_pFields[n - 1] : ""; }
    // The fields from n on, as the handlers take them.
    char** FieldsFrom(int n) { return m_pFields + (n - 1); }
    // Field n read as a number (as atoi, saturated; not a number reads 0).
    int Int(int n) const;
    // Everything after the code of a text message, blanks kept ("" when nothing follows).
    const char* Text() const { return m_pText; }
    bool IsTextMessage() const { return m_bText; }

    // The five messages whose rest is one text.
    static bool IsTextCode(int code);
    static const char* ResultName(Result r);

private:
    char m_szCopy[MAX_BYTES + 1] = {};
    char* m_pFields[MAX_FIELDS] = {};
    const char* m_pText = "";
    int m_nCode = 0;
    int m_nCount = 0;
    bool m_bText = false;
};

// A decimal number as C atoi reads it (leading blanks, sign, digits up to the first other
// character), clamped to the int range instead of overflowing.
int ReadInt(const char* text);
