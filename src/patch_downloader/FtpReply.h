// Parsing of the FTP server's reply lines: reply classes, multi-line replies, the number
// after the code (the answer to "Size") and the six numbers of the PASV reply.
#pragma once

#include <cstdint>
#include <string>

namespace vandrel {

// The class digit (1 to 5) of a reply line; 1 for an empty line, 0 when it starts with
// anything but a digit.
int ReplyClass(const std::string& line);

// Follows the lines of one reply. A first line whose fourth character is "-" opens a
// multi-line reply: the lines after it may hold any text, and the reply ends with a line of
// the same three-digit code followed by a blank. A first line that does not start with a
// digit, or that opens a multi-line reply without a three-digit code, is no reply.
class ReplyAssembler {
public:
    enum class Step { More, Done, Malformed };

    // Feeds one line. After Done or Malformed the next line starts a new reply.
    Step Feed(const std::string& line);
    int MultiLineCode() const { return multiLineCode_; }
    bool InMultiLine() const { return inMultiLine_; }
    void Reset();

private:
    bool inMultiLine_ = false;
    int multiLineCode_ = 0;
};

// The decimal number of the reply from its fifth character on; -1 when there is none, it
// is negative or it does not fit an int.
long long ReplyNumber(const std::string& line);

struct PasvAddress {
    std::string host;  // h1.h2.h3.h4
    int port = 0;      // p1 * 256 + p2
};

// The six numbers between the first "(" and the first ")" of a PASV reply; false when
// they are missing or out of range.
bool ParsePasvReply(const std::string& line, PasvAddress& out);

}  // namespace vandrel
