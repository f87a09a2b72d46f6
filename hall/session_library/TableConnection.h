// One session with the table server: a TCP connection carrying one wire frame per message,
// a receiver thread that queues what arrives and posts one WM_QOR_SESSION per event to the
// frame window, in order, and thread-safe sends.
//
// The first frames of a connection are the library's own: the library sends
// "HELLO <kind> <uid> <nickname>"; the server answers "WELCOME" (then the library reports the
// session created, for an owner, and joined, with the join data), or "REFUSE <event>" with
// event 100 (no more players), 102 (table full) or 109 (no new table). Every later frame from
// the server is one table message (event 103). The end of the connection is event 106.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "SessionSettings.h"
#include "platform/TcpSocket.h"

namespace qorapi {

class TableConnection {
public:
    static constexpr int kDataSize = 1024;   // the client's receive buffer, NUL included
    static constexpr int kMaxSend = 4096;    // the client's request buffer

    TableConnection(int handle, uintptr_t frame);
    ~TableConnection();
    TableConnection(const TableConnection&) = delete;
    TableConnection& operator=(const TableConnection&) = delete;

    // Connects and says hello; FALSE (with `error`) when the server cannot be reached.
    bool Open(const SessionSettings& settings, bool owner, std::string& error);
    // Sends exactly `length` bytes as one frame (the last byte must be the NUL); 0, or -1
    // when the session is closed or the bytes cannot be framed or sent.
    int Send(const char* data, int length);
    // The event posted with `ticket`: its code, its data (at most kDataSize bytes) and count.
    // 101 and no data for a ticket that is not (or no longer) queued.
    int Take(uintptr_t ticket, char* buffer, int* length);
    // Stops the receiver and closes the connection; harmless when done already.
    void Close();

    int Handle() const { return handle_; }

private:
    struct Event {
        uintptr_t ticket;
        int code;
        std::string data;
    };

    void ReceiveLoop();
    bool Handshake(const std::string& frame);
    void Post(int code, std::string data);

    const int handle_;
    const uintptr_t frame_;
    bool owner_ = false;
    bool offline_ = false;
    std::string joinData_;
    platform::TcpSocket socket_;
    std::mutex sendMutex_;        // the socket's sends and its closing
    bool sendOpen_ = false;       // guarded by sendMutex_
    std::mutex eventMutex_;
    std::deque<Event> events_;    // guarded by eventMutex_
    uintptr_t nextTicket_ = 1;    // the poster's (receiver thread, or Open when offline)
    std::atomic<bool> stop_{false};
    std::atomic<bool> frameGone_{false};  // a post found the frame window gone
    std::thread receiver_;
};

}  // namespace qorapi
