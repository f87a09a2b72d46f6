/*
 * Interprets reply text without touching a socket. ReplyAssembler is fed line by line and
 * remembers between calls only whether a multi-line reply is open and its code. The number and
 * PASV parsers keep no state and take a single line.
 */
#include "patch_downloader/FtpReply.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace vandrel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The three-digit code at the start of a line, or -1.
int LineCode(const std::string& line) {
    if (line.size() < 3 || !IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2])) return -1;
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

}  // namespace

int ReplyClass(const std::string& line) {
    if (line.empty()) return 1;
    return IsDigit(line[0]) ? line[0] - '0' : 0;
}

void ReplyAssembler::Reset() {
    inMultiLine_ = false;
    multiLineCode_ = 0;
}

ReplyAssembler::Step ReplyAssembler::Feed(const std::string& line) {
    if (!inMultiLine_) {
        if (ReplyClass(line) == 0) return Step::Malformed;
        if (line.size() >= 4 && line[3] == '-') {
            const int code = LineCode(line);
            if (code < 0) return Step::Malformed;
            inMultiLine_ = true;
            multiLineCode_ = code;
            return Step::More;
        }
        return Step::Done;
    }
    // After "211-Features", the lines "211-more" and "500 text" still belong to the reply; only a
    // line starting with "211 " closes it.
    if (line.size() > 3 && line[3] == ' ' && LineCode(line) == multiLineCode_) {
        inMultiLine_ = false;
        return Step::Done;
    }
    return Step::More;  // free text or another code's line inside the reply
}

long long ReplyNumber(const std::string& line) {
    if (line.size() < 5) return -1;
    // Index 4 is just past the code and its separator, so "213 1234" gives 1234.
    size_t i = 4;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size() || !IsDigit(line[i])) return -1;
    long long value = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i) {
        value = value * 10 + (line[i] - '0');
        // Testing after each digit keeps value small enough that the next multiplication cannot
        // overflow, however long the digit run is.
        if (value > INT_MAX) return -1;
    }
    return value;
}

bool ParsePasvReply(const std::string& line, PasvAddress& out) {
    size_t open = line.find('(');
    size_t close = line.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    std::vector<int> numbers;
    int value = -1;
    bool ended = false;  // a blank followed the number's digits
    for (size_t i = open + 1; i < close; ++i) {
        char c = line[i];
        if (IsDigit(c)) {
            // Without this, "1 2" would be read as 12. Blanks before a number or before its comma
            // are accepted.
            if (ended) return false;
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 255) return false;
        } else if ((c == ',' || c == '.') && value >= 0) {
            numbers.push_back(value);
            value = -1;
            ended = false;
        } else if (c == ' ') {
            ended = value >= 0;
        } else {
            return false;
        }
        // Stops early, so a long list cannot grow the vector.
        if (numbers.size() > 6) return false;
    }
    // The last number has no separator after it and is added here; a trailing comma leaves value
    // at -1 and fails.
    if (value < 0) return false;
    numbers.push_back(value);
    if (numbers.size() != 6) return false;
    out.host = std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
               std::to_string(numbers[2]) + "." + std::to_string(numbers[3]);
    // The high byte comes first: 4 and 1 give port 1025. For port 0 the result is false, although
    // out has already been filled.
    out.port = numbers[4] * 256 + numbers[5];
    return out.port > 0;
}

}  // namespace vandrel
