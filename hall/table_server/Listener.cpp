/*
 * Opens a loopback listening socket, hands out accepted connections ready for non-blocking use,
 * and provides a pipe that can end another thread's poll. Open has to succeed before Accept is of
 * use; a Waker is set up by its constructor, Signal makes its read end readable, and Drain clears
 * it again.
 */
#include "table_server/Listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace table {

namespace {

bool NonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
}

bool Listener::Open(int port, std::string& error) {
    if (port < 0 || port > 65535) {
        error = "port out of range";
        return false;
    }
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
        !NonBlocking(fd_)) {
        // The message is built before close, which could change errno.
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    // With port 0 the system picks the port, so the real one is read back from the socket.
    port_ = ntohs(addr.sin_port);
    return true;
}

int Listener::Accept() {
    // On Linux an accepted socket doesn't inherit O_NONBLOCK from the listener, so the flag is
    // asked for here.
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return fd;
}

Waker::Waker() {
    if (::pipe2(fds_, O_NONBLOCK | O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
}

Waker::~Waker() {
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void Waker::Signal() {
    const char c = 1;
    // If the pipe is full the write fails, which does no harm: the bytes already waiting wake the
    // poll.
    if (fds_[1] >= 0) (void)!::write(fds_[1], &c, 1);
}

void Waker::Drain() {
    char buffer[64];
    while (fds_[0] >= 0 && ::read(fds_[0], buffer, sizeof buffer) > 0) {
    }
}

}  // namespace table
