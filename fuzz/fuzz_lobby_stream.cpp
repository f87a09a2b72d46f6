// The lobby link's read loop over a connected socket: the input arrives on a stream socket
// whose far end then closes, and frames are read from it until one is refused or the
// stream ends. Partial frames and lengths past the limit must end in a refusal, never a hang.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/LobbyStream.h"

namespace {

// Well within what the socket buffers without a reader (a full buffer refuses the input).
constexpr size_t kMaxInput = 64 * 1024;

bool Deliver(int fd, const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    return platform::lobby::WriteAll(fd, bytes) && shutdown(fd, SHUT_WR) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::lobby;
    if (size > kMaxInput) return 0;
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) return 0;
    if (Deliver(fds[1], data, size)) {
        std::string buffer;
        size_t offset = 0;
        Frame frame;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ReadFrame(fds[0], deadline, frame, buffer) == ParseStatus::Complete) {
            // The frame and what is left in the buffer account for the bytes read so far.
            std::string again = EncodeFrame(frame);
            if (offset + again.size() > size || std::memcmp(again.data(), data + offset, again.size()) != 0)
                std::abort();
            offset += again.size();
            if (buffer.size() > size - offset ||
                std::memcmp(buffer.data(), data + offset, buffer.size()) != 0)
                std::abort();
            frame = Frame();
        }
    }
    close(fds[0]);
    close(fds[1]);
    return 0;
}
