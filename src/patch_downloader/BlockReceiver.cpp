/*
 * Serves blocks out of one buffer and reads the socket only when that buffer is used up; the
 * returned pointer leads into the buffer, so a block must be consumed before the next call.
 */
#include "patch_downloader/BlockReceiver.h"

#include <algorithm>

namespace vandrel {

BlockReceiver::BlockReceiver(platform::TcpSocket& socket, size_t blockSize, int timeoutMs)
    : socket_(socket),
      blockSize_(std::max<size_t>(blockSize, 1)),
      timeoutMs_(timeoutMs),
      buffer_(blockSize_ * kBlocksPerReceive) {}

long BlockReceiver::Next(const char*& data) {
    if (used_ == filled_) {
        long n = socket_.Receive(buffer_.data(), buffer_.size(), timeoutMs_);
        if (n <= 0) return n;
        used_ = 0;
        filled_ = static_cast<size_t>(n);
    }
    // With a block size of 1000, a receive of 2500 bytes is handed out as 1000, 1000 and 500.
    size_t n = std::min(blockSize_, filled_ - used_);
    data = buffer_.data() + used_;
    used_ += n;
    return static_cast<long>(n);
}

}  // namespace vandrel
