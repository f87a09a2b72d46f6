// A table server for one client on the loopback interface, speaking wire frames, for the
// session library's tests. Its calls wait at most the milliseconds given.
#pragma once

#include <string>

#include "platform/TcpSocket.h"
#include "wire/WireFrame.h"

class LoopbackServer {
public:
    LoopbackServer() { listener_.Listen("127.0.0.1", 0, 4); }
    int Port() const { return listener_.LocalPort(); }
    void StopListening() { listener_.Close(); }

    bool Accept(int ms = 10000) { return listener_.Accept(client_, ms); }
    // The next whole frame's text (NUL included); FALSE when none comes in time.
    bool ReadFrame(std::string& payload, int ms = 10000) {
        for (;;) {
            const auto r = decoder_.Next(payload);
            if (r == wire::FrameDecoder::Result::Frame) return true;
            if (r != wire::FrameDecoder::Result::NeedMore) return false;
            char chunk[4096];
            const long n = client_.Receive(chunk, sizeof chunk, ms);
            if (n <= 0) return false;
            decoder_.Feed(chunk, static_cast<size_t>(n));
        }
    }
    bool Send(const std::string& bytes) { return client_.SendAll(bytes.data(), bytes.size(), 10000); }
    bool SendText(const std::string& text) { return Send(wire::FrameText(text)); }
    // Reads the greeting and answers it.
    bool Greet(std::string& hello, const std::string& answer = "WELCOME") {
        return ReadFrame(hello) && SendText(answer);
    }
    void CloseClient() { client_.Close(); }

private:
    platform::TcpSocket listener_;
    platform::TcpSocket client_;
    wire::FrameDecoder decoder_{8192};
};
