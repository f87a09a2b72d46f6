// The server's listening socket on the loopback address, and the wake-up that lets another
// thread interrupt the server's wait.
#pragma once

#include <string>

namespace table {

class Listener {
public:
    Listener() = default;
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Listens on 127.0.0.1:port (0: a free port); false with `error`.
    bool Open(int port, std::string& error);
    int Fd() const { return fd_; }
    int Port() const { return port_; }
    // A new connection, non-blocking, or -1 when none is waiting.
    int Accept();

private:
    int fd_ = -1;
    int port_ = 0;
};

// A pipe whose read end wakes a poll; Signal may be called from any thread.
class Waker {
public:
    Waker();
    ~Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;
    int Fd() const { return fds_[0]; }
    void Signal();
    void Drain();

private:
    int fds_[2] = {-1, -1};
};

}  // namespace table
