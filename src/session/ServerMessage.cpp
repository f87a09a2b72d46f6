/*
 * Turns received bytes into a code plus either an array of fields or one text. Parse copies the
 * bytes into the object and MessageBuffer cuts that copy in place, so fields and text point into
 * the object and hold only until the next Parse.
 */
#include "session/ServerMessage.h"

#include <climits>
#include <cstring>

#include "session/TEVOProtocol.h"

int ReadInt(const char* text) {
    if (text == nullptr) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Clamping at each digit keeps the long long from overflowing. The limit is one above
        // INT_MAX so that "-2147483648" reads exactly; a positive 2147483648 is brought down to
        // 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

bool ServerMessage::IsTextCode(int code) {
    switch (code) {
    case TEVOProtocol::SC_ANNOUNCE:
    case TEVOProtocol::SC_LIMITOUT:
    case TEVOProtocol::SC_KICKOUT:
    case TEVOProtocol::SC_CHAT:
    case TEVOProtocol::SC_EMOTION:
        return true;
    default:
        return false;
    }
}

const char* ServerMessage::ResultName(Result r) {
    switch (r) {
    case Result::Ok: return "ok";
    case Result::Empty: return "empty message";
    case Result::TooLong: return "longer than the receive buffer";
    case Result::NoTerminator: return "no NUL within its length";
    case Result::TooManyFields: return "more than 256 fields";
    }
    return "?";
}

ServerMessage::Result ServerMessage::Parse(const char* data, int length, MessageBuffer& scratch) {
    // Cleared first, so a refused message cannot show the fields of the one before.
    m_nCode = 0;
    m_nCount = 0;
    m_pText = "";
    m_bText = false;
    if (data == nullptr || length <= 0) return Result::Empty;
    if (length > MAX_BYTES) return Result::TooLong;
    // The search stays within length, and bytes after the first NUL are ignored.
    const void* nul = std::memchr(data, '\0', static_cast<size_t>(length));
    if (nul == nullptr) return Result::NoTerminator;
    const size_t n = static_cast<size_t>(static_cast<const char*>(nul) - data);
    std::memcpy(m_szCopy, data, n);
    m_szCopy[n] = '\0';

    char* rest = nullptr;
    const char* code = scratch.FirstToken(m_szCopy, &rest, " ");
    if (code == nullptr) return Result::Empty;
    m_nCode = ReadInt(code);
    m_bText = IsTextCode(m_nCode);
    if (m_bText) {
        m_pText = rest != nullptr ? rest : "";
        return Result::Ok;
    }
    // A code with nothing after it leaves rest null, which Split counts as 0 fields. "150 3 4"
    // would give a count of 2 if 150 is no text code.
    const int count = MessageBuffer::Split(rest, m_pFields, MAX_FIELDS, " ");
    if (count < 0) return Result::TooManyFields;
    m_nCount = count;
    return Result::Ok;
}

// An absent field reads 0 just like a sent "0"; compare with Count to tell them apart.
int ServerMessage::Int(int n) const { return ReadInt(Field(n)); }
