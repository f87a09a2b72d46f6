// The table server: one table on a loopback port. A single thread waits on every socket at
// once (poll) and on the table's next deadline; sockets are non-blocking and each client's
// write queue is bounded, so one slow or silent client never holds the table up: a client
// that stops reading is dropped, and a seated one is replaced by a computer player.
//
// A connection first says hello ("HELLO <kind> <uid> <nickname>") and is answered "WELCOME"
// or "REFUSE <event>"; every later frame is one table message.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "table_server/Connection.h"
#include "table_server/Listener.h"
#include "table_server/TableEngine.h"
#include "table_server/TrafficLog.h"

namespace table {

class TableServer : public TableEngine::Output {
public:
    static constexpr int kMaxConnections = 32;
    static constexpr int64_t kHelloMs = 10000;
    static constexpr int kBadFramesAllowed = 8;
    // Steps of the table per pass: what computer players do between two passes stays small,
    // so that clients read it as it comes.
    static constexpr int kStepsPerPass = 200;

    // The write queue bound of each client and, when not 0, its socket's send buffer (tests
    // make a client that stops reading show at once).
    struct Limits {
        size_t queueBytes = Connection::kMaxQueued;
        int socketBuffer = 0;
    };

    TableServer(const TableConfig& config, TrafficLog* log, std::ostream& diagnostics, Limits limits);
    TableServer(const TableConfig& config, TrafficLog* log, std::ostream& diagnostics)
        : TableServer(config, log, diagnostics, Limits()) {}
    ~TableServer() override;

    bool Listen(int port, std::string& error);
    int Port() const { return listener_.Port(); }
    // One pass: waits at most maxWaitMs for sockets or the table's next deadline.
    void Poll(int maxWaitMs);
    // Polls until the table is finished or Stop is called; the exit status.
    int Run();
    // Any thread (or a signal handler): Run returns soon.
    void Stop();
    TableEngine& Engine() { return engine_; }
    int Connections() const { return static_cast<int>(clients_.size()); }

    // TableEngine::Output.
    void Send(int conn, const std::string& text) override;
    void Close(int conn) override;
    void Log(const std::string& line) override;

private:
    struct Client {
        std::unique_ptr<Connection> connection;
        std::string uid;
        int64_t openedAt = 0;
        bool dead = false;
        bool known = false;  // the table knows it (its hello was accepted)
    };

    int64_t Now() const;
    void AcceptNew();
    void ReadFrames(Client& c);
    void OnFrame(Client& c, const std::string& payload);
    void OnHello(Client& c, const std::string& text);
    void Drop(Client& c, const std::string& why);
    void Sweep();
    std::string Who(const Client& c) const;

    TrafficLog* log_;
    std::ostream& diag_;
    Limits limits_;
    Listener listener_;
    Waker waker_;
    std::atomic<bool> stop_{false};
    std::chrono::steady_clock::time_point start_;
    std::map<int, Client> clients_;
    int nextId_ = 1;
    TableEngine engine_;
};

}  // namespace table
