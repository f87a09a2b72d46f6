// A TCP stream socket over IPv4 with bounded waits: connect, listen, accept, send and
// receive each take a timeout in milliseconds, so that no caller can hang on a silent peer.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class TcpSocket {
public:
    // Results of Receive besides a byte count (> 0) and 0 for a closed connection.
    static constexpr long kError = -1;
    static constexpr long kTimeout = -2;

    TcpSocket() = default;
    ~TcpSocket();
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // host is a dotted IPv4 address or a name; false on failure or when timeoutMs passes.
    bool Connect(const std::string& host, int port, int timeoutMs);
    // Binds to localAddress (dotted; empty = any) and port (0 = any) and listens.
    bool Listen(const std::string& localAddress, int port, int backlog);
    // Waits at most timeoutMs for one connection on a listening socket.
    bool Accept(TcpSocket& accepted, int timeoutMs);
    // Sends every byte or fails; timeoutMs bounds each wait for room.
    bool SendAll(const void* data, size_t size, int timeoutMs);
    // Bytes received (> 0), 0 when the peer closed, kError or kTimeout.
    long Receive(void* buffer, size_t size, int timeoutMs);

    // Blocking mode for bulk transfers: Receive and SendAll then wait in the kernel, bounded by
    // timeoutMs set on the socket (their own timeout arguments are not used).
    bool SetBlocking(int timeoutMs);

    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    std::string LocalAddress() const;
    int LocalPort() const;
    std::string PeerAddress() const;
    int PeerPort() const;

private:
    explicit TcpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool blocking_ = false;
};

// Dotted form of a resolved IPv4 host name, or empty when it cannot be resolved.
std::string ResolveIPv4(const std::string& host);

}  // namespace platform
