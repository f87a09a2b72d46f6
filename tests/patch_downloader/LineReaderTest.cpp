// The platform's TCP socket and line reader on a loopback pair.
#include <gtest/gtest.h>

#include <string>

#include "platform/LineReader.h"
#include "platform/TcpSocket.h"

using platform::LineReader;
using platform::TcpSocket;

namespace {

// Port 0 lets the system pick a free port, which LocalPort() then tells the client. One thread is
// enough, because the kernel completes the connection into the listener's queue before Accept()
// takes it.
struct Pair {
    TcpSocket listener, client, server;
    Pair() {
        EXPECT_TRUE(listener.Listen("127.0.0.1", 0, 1));
        EXPECT_TRUE(client.Connect("127.0.0.1", listener.LocalPort(), 2000));
        EXPECT_TRUE(listener.Accept(server, 2000));
    }
    void Send(const std::string& text) { EXPECT_TRUE(server.SendAll(text.data(), text.size(), 2000)); }
};

}  // namespace

TEST(LineReader, LinesSplitAcrossReadsAndBothEndings) {
    Pair p;
    // The two sends total 24 bytes, more than the 16 given here, so the limit holds for a line and
    // not for the whole stream.
    LineReader reader(p.client, 16);
    std::string line;
    p.Send("220 rea");
    p.Send("dy\r\n331 next\nlast");
    EXPECT_EQ(reader.ReadLine(line, 2000), LineReader::Result::Line);
    EXPECT_EQ(line, "220 ready");
    EXPECT_EQ(reader.ReadLine(line, 2000), LineReader::Result::Line);
    EXPECT_EQ(line, "331 next");
    // "last" has no line ending, so it is not handed out: first the wait times out, then the close
    // is reported instead of a line.
    EXPECT_EQ(reader.ReadLine(line, 50), LineReader::Result::Timeout);
    p.server.Close();
    EXPECT_EQ(reader.ReadLine(line, 2000), LineReader::Result::Closed);
}

TEST(LineReader, OverlongLineIsRefused) {
    Pair p;
    LineReader reader(p.client, 16);
    std::string line;
    // 40 bytes without a newline exceed the limit of 16, so the reader gives up rather than wait
    // for an ending.
    p.Send(std::string(40, 'x'));
    EXPECT_EQ(reader.ReadLine(line, 2000), LineReader::Result::TooLong);
}

TEST(TcpSocket, ConnectRefusedOrBadAddressFails) {
    TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0, 1));
    int port = probe.LocalPort();
    // Closing the listener leaves a port number that was just valid but has nobody listening.
    probe.Close();
    TcpSocket s;
    EXPECT_FALSE(s.Connect("127.0.0.1", port, 1000));
    EXPECT_FALSE(s.Connect("", 21, 1000));
    EXPECT_FALSE(s.Connect("127.0.0.1", 0, 1000));
    // Above 65535; cut to 16 bits it would become 4464 and reach for a different port.
    EXPECT_FALSE(s.Connect("127.0.0.1", 70000, 1000));
}

TEST(TcpSocket, BlockingReceiveTimesOutAndSeesTheClose) {
    Pair p;
    ASSERT_TRUE(p.client.SetBlocking(50));
    char buffer[8];
    // A timeout has its own value, since 0 means that the peer closed.
    EXPECT_EQ(p.client.Receive(buffer, sizeof buffer, 0), TcpSocket::kTimeout);
    p.Send("ab");
    EXPECT_EQ(p.client.Receive(buffer, sizeof buffer, 0), 2);
    p.server.Close();
    EXPECT_EQ(p.client.Receive(buffer, sizeof buffer, 0), 0);
    EXPECT_EQ(p.client.PeerAddress(), "127.0.0.1");
}
