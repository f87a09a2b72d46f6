// Shared by the fuzz targets of stream readers: a listening socket on the loopback address
// that hands one connection the input and then closes it, so that a reader sees the input
// and the end of the stream without any wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/TcpSocket.h"

namespace fuzzloop {

// Well within what the connection buffers without a reader.
constexpr size_t kMaxInput = 64 * 1024;

class Server {
public:
    // Without a listener no input would reach the reader: stop at once rather than run empty.
    Server() {
        if (!m_listener.Listen("127.0.0.1", 0, 4)) {
            std::fputs("fuzz: cannot listen on the loopback address\n", stderr);
            std::abort();
        }
    }
    int Port() const { return m_listener.LocalPort(); }

    // The connection made to Port() gets the bytes and the end of the stream.
    bool Serve(const uint8_t* data, size_t size) {
        platform::TcpSocket peer;
        if (!m_listener.Accept(peer, 1000)) return false;
        return size == 0 || peer.SendAll(data, size, 0);
    }

private:
    platform::TcpSocket m_listener;
};

inline Server& Loopback() {
    static Server server;
    return server;
}

}  // namespace fuzzloop
