/*
 * Moves whole frames over a stream socket, where one read may bring half a frame or several.
 * ReadFrame parses what the buffer already holds before it reads more, so each call on a
 * connection needs the same buffer. Neither function closes the socket.
 */
#include "platform/LobbyStream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace platform::lobby {

int MsLeft(Deadline deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The floor matters because poll waits forever on a negative timeout; the cap keeps a far
    // deadline within int.
    return left.count() < 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // With MSG_NOSIGNAL a closed peer gives an error here instead of a SIGPIPE.
        ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

ParseStatus ReadFrame(int fd, Deadline deadline, Frame& out, std::string& buffer) {
    for (;;) {
        size_t consumed = 0;
        ParseStatus status = ParseFrame(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(), out, consumed);
        if (status == ParseStatus::Complete) {
            buffer.erase(0, consumed);
            return status;
        }
        if (status == ParseStatus::Bad) return status;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, MsLeft(deadline));
        // MsLeft is taken afresh, so signals don't extend the wait.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return ParseStatus::Bad;
        char chunk[4096];
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ParseStatus::Bad;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

}  // namespace platform::lobby
