/*
 * Cuts a TCP byte stream into lines: ReadLine receives blocks into pending_ until TakeLine finds a
 * newline there, and bytes after it stay buffered for the next call.
 */
#include "platform/LineReader.h"

#include <chrono>

namespace platform {

bool LineReader::TakeLine(std::string& line) {
    size_t end = pending_.find('\n');
    if (end == std::string::npos) return false;
    size_t length = end;
    if (length > 0 && pending_[length - 1] == '\r') --length;
    line.assign(pending_, 0, length);
    pending_.erase(0, end + 1);
    return true;
}

LineReader::Result LineReader::ReadLine(std::string& line, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        if (TakeLine(line)) return line.size() > maxLine_ ? Result::TooLong : Result::Line;
        // One byte more than the limit is allowed because it may be the '\r' of a line not yet
        // ended: with a limit of 10, 11 pending bytes can still become a valid line, 12 cannot.
        if (pending_.size() > maxLine_ + 1) return Result::TooLong;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Result::Timeout;
        long n = socket_.Receive(buffer, sizeof buffer, static_cast<int>(left.count()));
        if (n == TcpSocket::kTimeout) return Result::Timeout;
        if (n < 0) return Result::Error;
        if (n == 0) return Result::Closed;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace platform
