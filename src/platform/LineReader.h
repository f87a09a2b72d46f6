// Reads text lines ("\n" ended, a "\r" before it dropped) from a TCP socket, with a bound
// on the line length and on the wait for each line.
#pragma once

#include <cstddef>
#include <string>

#include "platform/TcpSocket.h"

namespace platform {

class LineReader {
public:
    enum class Result { Line, Closed, Timeout, TooLong, Error };

    LineReader(TcpSocket& socket, size_t maxLine) : socket_(socket), maxLine_(maxLine) {}

    // One line without its ending; timeoutMs bounds the whole wait for it.
    Result ReadLine(std::string& line, int timeoutMs);

private:
    bool TakeLine(std::string& line);

    TcpSocket& socket_;
    size_t maxLine_;
    std::string pending_;
};

}  // namespace platform
