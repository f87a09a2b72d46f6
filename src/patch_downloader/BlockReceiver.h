// Hands out a data connection's bytes one block at a time. The socket is read in larger
// receives, so a bulk transfer costs one system call per several blocks, while the caller
// still sees, writes and reports every block on its own.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/TcpSocket.h"

namespace vandrel {

class BlockReceiver {
public:
    // Blocks read per receive at most.
    static constexpr size_t kBlocksPerReceive = 16;

    BlockReceiver(platform::TcpSocket& socket, size_t blockSize, int timeoutMs);

    // The next block (at most blockSize bytes) in data: its size, 0 when the peer closed,
    // or the socket's kError / kTimeout. Waits only when no received bytes are left.
    long Next(const char*& data);

private:
    platform::TcpSocket& socket_;
    size_t blockSize_;
    int timeoutMs_;
    std::vector<char> buffer_;
    size_t used_ = 0;
    size_t filled_ = 0;
};

}  // namespace vandrel
