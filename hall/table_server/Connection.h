// One client connection of the server: a non-blocking socket, the frames read from it and
// the bytes still to write. The write queue is bounded: a client that stops reading is
// noticed (Overflowed) instead of holding the server up.
#pragma once

#include <cstddef>
#include <string>

#include "wire/WireFrame.h"

namespace table {

class Connection {
public:
    static constexpr size_t kMaxQueued = 256 * 1024;
    static constexpr size_t kReadPerPass = 64 * 1024;

    Connection(int id, int fd, size_t maxQueued = kMaxQueued);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int Id() const { return id_; }
    int Fd() const { return fd_; }

    // Queues one message as a frame; false (nothing queued) when the queue would pass its bound.
    bool Queue(const std::string& text);
    // Queues bytes as they stand (no frame), under the same bound.
    bool QueueRaw(const std::string& bytes);
    // Writes what the socket takes now; false when the connection failed.
    bool Flush();
    bool WantsWrite() const { return sent_ < out_.size(); }
    // Reads what has arrived (at most kReadPerPass bytes); false when the peer closed or failed.
    bool Read();
    wire::FrameDecoder& Decoder() { return decoder_; }

    bool Overflowed() const { return overflowed_; }
    // Closes once the queue is written (or at once when it cannot be).
    void CloseAfterFlush() { closing_ = true; }
    bool Closing() const { return closing_; }

    bool greeted = false;  // its hello was answered
    int badFrames = 0;

private:
    int id_;
    int fd_;
    size_t maxQueued_;
    std::string out_;
    size_t sent_ = 0;
    bool overflowed_ = false;
    bool closing_ = false;
    wire::FrameDecoder decoder_;
};

}  // namespace table
