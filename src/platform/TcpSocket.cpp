/*
 * Wraps one IPv4 TCP descriptor that starts out non-blocking, so waits go through poll with the
 * caller's timeout. Connect and Listen replace the held descriptor, and Accept hands a new one to
 * another object. After SetBlocking the kernel's own time limits apply, and blocking_ tells
 * SendAll and Receive to take EAGAIN as a timeout. The object owns fd_, where -1 means closed:
 * moving passes it on and destruction closes it.
 */
#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform {

namespace {

// Waits for the events on fd; true when they came before timeoutMs.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        // poll takes a negative timeout as endless, so negatives become an immediate check. A
        // positive n can also mean an error or hang-up, which the caller's next socket call finds
        // out.
        int n = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

// The cast would cut a port that does not fit 16 bits, so Connect and Listen check the range
// first.
bool ToAddress(const std::string& dotted, int port, sockaddr_in& out) {
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<uint16_t>(port));
    if (dotted.empty()) {
        out.sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return ::inet_pton(AF_INET, dotted.c_str(), &out.sin_addr) == 1;
}

std::string Dotted(const sockaddr_in& a) {
    char text[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text)) return {};
    return text;
}

bool SetNonBlocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

int NewStreamSocket() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && !SetNonBlocking(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string ResolveIPv4(const std::string& host) {
    sockaddr_in probe{};
    // Dotted text comes back as it is, without a lookup.
    if (ToAddress(host, 0, probe)) return host.empty() ? std::string() : host;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
    // The AF_INET hint makes this cast valid. The first address is turned into text before the
    // list is freed.
    std::string dotted = Dotted(*reinterpret_cast<sockaddr_in*>(found->ai_addr));
    ::freeaddrinfo(found);
    return dotted;
}

TcpSocket::~TcpSocket() { Close(); }

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : fd_(other.fd_), blocking_(other.blocking_) {
    // Without this both objects would close the same descriptor.
    other.fd_ = -1;
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        blocking_ = other.blocking_;
        other.fd_ = -1;
    }
    return *this;
}

void TcpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    blocking_ = false;
}

bool TcpSocket::SetBlocking(int timeoutMs) {
    if (fd_ < 0) return false;
    int flags = ::fcntl(fd_, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return false;
    // A zero timeval means no limit, so the shortest wait is 1 ms. 2500 ms becomes 2 s and 500000
    // microseconds.
    if (timeoutMs < 1) timeoutMs = 1;
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0 ||
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
        return false;
    blocking_ = true;
    return true;
}

bool TcpSocket::Connect(const std::string& host, int port, int timeoutMs) {
    Close();
    sockaddr_in address{};
    // A failed lookup gives empty text, which ToAddress turns into INADDR_ANY. The last test
    // catches that, along with an empty host and 0.0.0.0.
    if (port <= 0 || port > 65535 || !ToAddress(ResolveIPv4(host), port, address) ||
        address.sin_addr.s_addr == htonl(INADDR_ANY))
        return false;
    fd_ = NewStreamSocket();
    if (fd_ < 0) return false;
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        int error = 0;
        socklen_t length = sizeof error;
        // EINPROGRESS is the normal start of a non-blocking connect. The socket becomes writable
        // on failure as well as success, so SO_ERROR decides.
        if (errno != EINPROGRESS || !WaitFor(fd_, POLLOUT, timeoutMs) ||
            ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            Close();
            return false;
        }
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

bool TcpSocket::Listen(const std::string& localAddress, int port, int backlog) {
    Close();
    sockaddr_in address{};
    // Port 0 lets the system choose one, which LocalPort() then reports.
    if (port < 0 || port > 65535 || !ToAddress(localAddress, port, address)) return false;
    fd_ = NewStreamSocket();
    if (fd_ < 0) return false;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, backlog) != 0) {
        Close();
        return false;
    }
    return true;
}

bool TcpSocket::Accept(TcpSocket& accepted, int timeoutMs) {
    if (fd_ < 0 || !WaitFor(fd_, POLLIN, timeoutMs)) return false;
    // Linux does not hand O_NONBLOCK down to accepted sockets, so it is asked for here.
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return false;
    // The move assignment closes whatever accepted held before.
    accepted = TcpSocket(fd);
    return true;
}

bool TcpSocket::SendAll(const void* data, size_t size, int timeoutMs) {
    const char* p = static_cast<const char*>(data);
    while (fd_ >= 0 && size > 0) {
        // MSG_NOSIGNAL makes a closed connection an error instead of a SIGPIPE, which by default
        // ends the process. After 6000 of 10000 bytes the next round sends the other 4000.
        ssize_t n = ::send(fd_, p, size, MSG_NOSIGNAL);
        if (n > 0) {
            p += n;
            size -= static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // timeoutMs limits each wait, not the whole call. On failure part of the data may
            // already have been sent.
            if (blocking_ || !WaitFor(fd_, POLLOUT, timeoutMs)) return false;
        } else {
            return false;
        }
    }
    return fd_ >= 0;
}

long TcpSocket::Receive(void* buffer, size_t size, int timeoutMs) {
    if (fd_ < 0) return kError;
    for (;;) {
        ssize_t n = ::recv(fd_, buffer, size, 0);
        // Reading comes before waiting, so data already there is returned even with a timeout of
        // 0. Fewer bytes than size is normal; 0 for a non-empty buffer means the peer has finished
        // sending.
        if (n >= 0) return static_cast<long>(n);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return kError;
        if (blocking_) return kTimeout;
        pollfd p{fd_, POLLIN, 0};
        int ready = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
        if (ready == 0) return kTimeout;
        if (ready < 0 && errno != EINTR) return kError;
    }
}

std::string TcpSocket::LocalAddress() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return {};
    return Dotted(a);
}

int TcpSocket::LocalPort() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return -1;
    return ntohs(a.sin_port);
}

std::string TcpSocket::PeerAddress() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (fd_ < 0 || ::getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return {};
    return Dotted(a);
}

int TcpSocket::PeerPort() const {
    sockaddr_in a{};
    socklen_t length = sizeof a;
    if (fd_ < 0 || ::getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return -1;
    return ntohs(a.sin_port);
}

}  // namespace platform
