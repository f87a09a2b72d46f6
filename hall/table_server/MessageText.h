// Splitting and building protocol messages: blank-separated tokens, the first one the code.
//
// A parsed message holds views into the text it was parsed from: the text must outlive it.
// Numbers from outside are read strictly (ToInt): a field that is not a decimal integer is
// refused, never read as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "table_server/Protocol.h"

namespace table {

struct Message {
    int code = -1;                // -1 when the first token is not a number
    std::string_view rest;        // everything after the code and its blank
    int count = 0;                // fields split from rest (not for text messages)
    bool tooMany = false;         // more than kMaxFields fields: the message is refused
    std::array<std::string_view, kMaxFields> fields;

    std::string_view operator[](int i) const { return i < count ? fields[i] : std::string_view(); }
};

// Splits `text` (without its NUL). With `keepText` the rest stays one text (no fields).
bool ParseMessage(std::string_view text, Message& out, bool keepText = false);

// Server messages whose rest is one text, blanks kept.
bool IsServerTextCode(int code);

// A decimal integer with an optional minus sign, at most nine digits.
bool ToInt(std::string_view s, int& out);
// The field as an int, or `fallback` when it is missing or not a number (the client's view
// of a server field is atoi's; the server only builds well-formed fields).
int FieldInt(const Message& m, int i, int fallback = 0);

// Builds one message: the code, then each value after a blank.
class Out {
public:
    explicit Out(int code) { text_ = std::to_string(code); }
    Out& operator<<(int v) {
        text_.push_back(' ');
        text_ += std::to_string(v);
        return *this;
    }
    Out& operator<<(std::string_view s) {
        text_.push_back(' ');
        text_.append(s.data(), s.size());
        return *this;
    }
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

private:
    std::string text_;
};

// The text a printable log line shows for a message: bytes below 0x20 and 0x7F as \xHH.
std::string Printable(std::string_view text);

}  // namespace table
