/*
 * Keeps outgoing bytes in one string beside an offset of what is already written, so a partial
 * send moves the offset instead of the data, and hands received bytes to the frame decoder. Queue
 * frames a text and goes through QueueRaw; nothing reaches the socket until Flush. Flush and Read
 * loop until the socket would block, so the descriptor, which the object closes at its end, has to
 * be non-blocking.
 */
#include "table_server/Connection.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "table_server/Protocol.h"

namespace table {

Connection::Connection(int id, int fd, size_t maxQueued)
    : id_(id), fd_(fd), maxQueued_(maxQueued), decoder_(kMaxClientMessage) {}

Connection::~Connection() {
    if (fd_ >= 0) ::close(fd_);
}

bool Connection::Queue(const std::string& text) { return QueueRaw(wire::FrameText(text)); }

bool Connection::QueueRaw(const std::string& bytes) {
    if (overflowed_) return false;
    // Bytes already sent don't count: with 200 KiB unsent, a further 60 KiB passes the default
    // bound of 256 KiB and is refused. The flag then stays set, so no later, smaller message can
    // follow the lost one.
    if (out_.size() - sent_ + bytes.size() > maxQueued_) {
        overflowed_ = true;
        return false;
    }
    if (sent_ > 0 && sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    }
    out_ += bytes;
    return true;
}

bool Connection::Flush() {
    while (sent_ < out_.size()) {
        const ssize_t n = ::send(fd_, out_.data() + sent_, out_.size() - sent_, MSG_NOSIGNAL);
        if (n > 0) {
            sent_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
    if (sent_ == out_.size()) {
        out_.clear();
        sent_ = 0;
    } else if (sent_ > maxQueued_) {
        // The written prefix is cut off once it outgrows the bound, which spares moving the
        // remaining bytes after each partial send.
        out_.erase(0, sent_);
        sent_ = 0;
    }
    return true;
}

bool Connection::Read() {
    char buffer[8192];
    size_t total = 0;
    while (total < kReadPerPass) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            decoder_.Feed(buffer, static_cast<size_t>(n));
            total += static_cast<size_t>(n);
            continue;
        }
        if (n == 0) return false;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return true;
        if (errno == EINTR) continue;
        return false;
    }
    return true;
}

}  // namespace table
