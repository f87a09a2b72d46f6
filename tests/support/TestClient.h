// A client of the table server over loopback for tests and the benchmark: blocking socket
// with a receive time limit, wire frames both ways, raw bytes when a test needs them.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "wire/WireFrame.h"

namespace tabletest {

class TestClient {
public:
    TestClient() = default;
    ~TestClient() { Close(); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    // `receiveBuffer` > 0 makes the socket's receive buffer small (a client that stops reading).
    bool Connect(int port, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) return false;
        if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        timeval tv{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        return ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    bool SendRaw(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    bool Send(const std::string& text) { return SendRaw(wire::FrameText(text)); }
    // The next message (without its NUL), or nothing when the connection ended or 10 s passed.
    std::optional<std::string> Next() {
        std::string payload;
        for (;;) {
            if (decoder_.Next(payload) == wire::FrameDecoder::Result::Frame) {
                payload.pop_back();
                return payload;
            }
            char buffer[16384];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return std::nullopt;
            decoder_.Feed(buffer, static_cast<size_t>(n));
        }
    }
    // Reads until a message starting with `prefix` (returned) or the end.
    std::optional<std::string> Until(const std::string& prefix) {
        while (auto m = Next())
            if (m->rfind(prefix, 0) == 0) return m;
        return std::nullopt;
    }
    bool Hello(const std::string& uid, const std::string& kind = "JoinSession") {
        return Send("HELLO " + kind + " " + uid + " nick-" + uid) && Next() == std::optional<std::string>("WELCOME");
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    wire::FrameDecoder decoder_{4096};
};

}  // namespace tabletest
