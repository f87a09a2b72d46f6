/*
 * Turns protocol text into a numeric code plus views of its fields, and makes text printable for a
 * log. ParseMessage depends on ToInt for the code and leaves the fields as text; FieldInt converts
 * one on demand. Nothing is copied while parsing.
 */
#include "table_server/MessageText.h"

#include <cstdio>

namespace table {

bool IsServerTextCode(int code) {
    return code == SC_ANNOUNCE || code == SC_LIMITOUT || code == SC_KICKOUT || code == SC_CHAT || code == SC_EMOTION;
}

bool ToInt(std::string_view s, int& out) {
    size_t i = 0;
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        i = 1;
    }
    // Refuses an empty text and a lone minus sign. Nine digits give at most 999999999, so the sum
    // below can't overflow a 32-bit int. On failure `out` keeps its value.
    if (i == s.size() || s.size() - i > 9) return false;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = negative ? -v : v;
    return true;
}

int FieldInt(const Message& m, int i, int fallback) {
    int v = 0;
    return i < m.count && ToInt(m.fields[i], v) ? v : fallback;
}

bool ParseMessage(std::string_view text, Message& out, bool keepText) {
    out.code = -1;
    out.rest = {};
    out.count = 0;
    out.tooMany = false;
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const size_t end = text.find(' ', start);
    const std::string_view code = text.substr(start, end == std::string_view::npos ? end : end - start);
    int value = 0;
    if (!ToInt(code, value) || value < 0) return false;
    out.code = value;
    // Just one blank is removed after the code, so "7  hi" leaves " hi" when the text is kept
    // whole; the field loop below skips repeated blanks.
    if (end != std::string_view::npos) out.rest = text.substr(end + 1);
    if (keepText) return true;
    size_t at = 0;
    const std::string_view rest = out.rest;
    while (at < rest.size()) {
        const size_t from = rest.find_first_not_of(' ', at);
        if (from == std::string_view::npos) break;
        size_t to = rest.find(' ', from);
        if (to == std::string_view::npos) to = rest.size();
        // Exactly kMaxFields fields are accepted; one more fails the parse, with the code and the
        // earlier fields already filled in.
        if (out.count == kMaxFields) {
            out.tooMany = true;
            return false;
        }
        out.fields[out.count++] = rest.substr(from, to - from);
        at = to;
    }
    return true;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps bytes from 0x80 up out of this test, so UTF-8 passes unchanged.
        // A newline becomes \x0A, and a backslash is doubled so that it can't be mistaken for such
        // an escape.
        if (u < 0x20 || u == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace table
