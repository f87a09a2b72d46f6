/*
 * Runs the table's network side as a single poll loop between client sockets and the TableEngine.
 * A pass waits for input or the engine's next deadline, accepts connections, turns received bytes
 * into messages, ticks the engine and finally flushes and closes in Sweep. A client's first
 * message must be a hello the engine accepts; later ones go to the engine as requests. The engine
 * answers through Send, Close and Log, which queue text or mark a client but never erase it.
 * Clients are erased in Sweep alone, so references to them hold during the rest of a pass.
 */
#include "table_server/TableServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "table_server/MessageText.h"

namespace table {

TableServer::TableServer(const TableConfig& config, TrafficLog* log, std::ostream& diagnostics, Limits limits)
    : log_(log), diag_(diagnostics), limits_(limits), start_(std::chrono::steady_clock::now()), engine_(config, *this) {}

TableServer::~TableServer() = default;

// Milliseconds since construction on the steady clock, so a change of the system time cannot move
// a deadline.
int64_t TableServer::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

bool TableServer::Listen(int port, std::string& error) { return listener_.Open(port, error); }

void TableServer::Stop() {
    // The flag is set before the signal: woken first, the loop could drain the waker, find stop_
    // still false and sleep again.
    stop_ = true;
    waker_.Signal();
}

std::string TableServer::Who(const Client& c) const {
    return "#" + std::to_string(c.connection->Id()) + (c.uid.empty() ? std::string() : "/" + c.uid);
}

// ---- TableEngine::Output ------------------------------------------------------------------

void TableServer::Send(int conn, const std::string& text) {
    auto it = clients_.find(conn);
    // A client that is gone or dead is skipped silently, so the engine may send without checking.
    if (it == clients_.end() || it->second.dead) return;
    Client& c = it->second;
    if (log_) log_->Out(Who(c), text);
    c.connection->Queue(text);  // a full queue drops the client after this pass
}

void TableServer::Close(int conn) {
    auto it = clients_.find(conn);
    if (it == clients_.end()) return;
    // Sweep then does not report the disconnect back to the engine, and OnFrame passes on no more
    // of this client's requests.
    it->second.known = false;  // the table has let it go already
    it->second.connection->CloseAfterFlush();
}

void TableServer::Log(const std::string& line) {
    if (log_) log_->Note(line);
    if (line.rfind("refused", 0) == 0 || line.rfind("hello refused", 0) == 0) diag_ << line << '\n';
}

// ---- the loop ----------------------------------------------------------------------------

int TableServer::Run() {
    while (!stop_ && !engine_.Finished()) Poll(1000);
    // What is queued for the clients still goes out, within bounds.
    for (int i = 0; i < 20 && !clients_.empty(); ++i) {
        // Repeated on each round to include clients accepted by the Poll in between. Twenty rounds
        // of at most 50 ms keep the waiting to about a second.
        for (auto& entry : clients_) entry.second.connection->CloseAfterFlush();
        Poll(50);
    }
    return 0;
}

void TableServer::Poll(int maxWaitMs) {
    int64_t now = Now();
    const int64_t due = engine_.NextDeadline();
    int wait = maxWaitMs;
    // With now 5000 and due 5300 the wait is 300 ms; an overdue deadline gives 0, and a negative
    // due leaves the full wait.
    if (due >= 0) wait = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(wait, due - now)));
    std::vector<pollfd> fds;
    fds.push_back({waker_.Fd(), POLLIN, 0});
    fds.push_back({listener_.Fd(), POLLIN, 0});
    // ids[i] belongs to fds[i + 2], after the waker and the listener. Clients accepted in this
    // pass are not in ids and are first read in the next.
    std::vector<int> ids;
    for (auto& [id, c] : clients_) {
        short events = POLLIN;
        if (c.connection->WantsWrite()) events |= POLLOUT;
        fds.push_back({c.connection->Fd(), events, 0});
        ids.push_back(id);
    }
    ::poll(fds.data(), fds.size(), wait);
    if (fds[0].revents) waker_.Drain();
    if (fds[1].revents & POLLIN) AcceptNew();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto it = clients_.find(ids[i]);
        if (it == clients_.end()) continue;
        Client& c = it->second;
        // Hang-ups and errors are read as well, so that a failing Read marks the client dead.
        if (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (!c.connection->Read()) c.dead = true;
            ReadFrames(c);
        }
    }
    // Taken again because poll may have slept; the old value would make the engine miss the
    // deadline it just waited for.
    now = Now();
    engine_.Tick(now, kStepsPerPass);
    Sweep();
}

void TableServer::AcceptNew() {
    // At most 16 per pass, so a burst of connections cannot hold up the clients already here.
    for (int i = 0; i < 16; ++i) {
        const int fd = listener_.Accept();
        if (fd < 0) return;
        // Accepted and closed rather than left waiting, since a pending connection would keep
        // waking poll.
        if (static_cast<int>(clients_.size()) >= kMaxConnections) {
            ::close(fd);
            if (log_) log_->Note("connection refused: too many connections");
            continue;
        }
        if (limits_.socketBuffer > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &limits_.socketBuffer, sizeof limits_.socketBuffer);
        Client c;
        c.connection = std::make_unique<Connection>(nextId_++, fd, limits_.queueBytes);
        c.openedAt = Now();
        // Read before the move below, which empties c.
        const int id = c.connection->Id();
        clients_.emplace(id, std::move(c));
    }
}

void TableServer::ReadFrames(Client& c) {
    std::string payload;
    // The dead check matters because OnFrame may drop the client in the middle of the loop.
    for (int n = 0; n < 1000 && !c.dead; ++n) {
        const auto r = c.connection->Decoder().Next(payload);
        if (r == wire::FrameDecoder::Result::NeedMore) break;
        if (r == wire::FrameDecoder::Result::Frame) {
            OnFrame(c, payload);
            continue;
        }
        const std::string why = r == wire::FrameDecoder::Result::TooLarge
                                    ? "frame of " + std::to_string(c.connection->Decoder().LastLength()) + " bytes, over the limit"
                                    : "frame without its closing NUL";
        Log("refused " + Who(c) + ": " + why);
        // Counted before comparing, so with a limit of 3 the fourth bad frame drops the client.
        // OnFrame adds to the same counter.
        if (++c.connection->badFrames > kBadFramesAllowed) Drop(c, "too many bad frames");
    }
}

void TableServer::OnFrame(Client& c, const std::string& payload) {
    // Takes off the closing NUL, so any NUL still found lies inside the message.
    const std::string text = payload.substr(0, payload.size() - 1);
    if (text.find('\0') != std::string::npos) {
        Log("refused " + Who(c) + ": a NUL inside the message");
        if (++c.connection->badFrames > kBadFramesAllowed) Drop(c, "too many bad frames");
        return;
    }
    if (log_) log_->In(Who(c), text);
    if (!c.connection->greeted) {
        OnHello(c, text);
        return;
    }
    if (c.known) engine_.Request(c.connection->Id(), text, Now());
}

void TableServer::OnHello(Client& c, const std::string& text) {
    std::istringstream in(text);
    std::string word, kind, uid, nickname, extra;
    in >> word >> kind >> uid >> nickname;
    // Set before the checks, so a client gets one try at a hello and the timeout in Sweep no
    // longer applies.
    c.connection->greeted = true;
    // Exactly four words are needed; a nickname containing a blank yields a fifth and is dropped.
    if (word != "HELLO" || nickname.empty() || (in >> extra)) {
        Drop(c, "no hello");
        return;
    }
    const TableEngine::HelloAnswer a = engine_.Hello(c.connection->Id(), uid, nickname, kind, Now());
    if (a.refusal != 0) {
        if (a.refusal > 0) Send(c.connection->Id(), "REFUSE " + std::to_string(a.refusal));
        c.connection->CloseAfterFlush();
        return;
    }
    c.uid = uid;
    c.known = true;
    c.connection->Queue("WELCOME");
    if (log_) log_->Out(Who(c), "WELCOME");
}

// Only marks the client; Sweep erases it in the same pass without flushing its queue.
void TableServer::Drop(Client& c, const std::string& why) {
    if (log_) log_->Note("dropped " + Who(c) + ": " + why);
    diag_ << "dropped " << Who(c) << ": " << why << '\n';
    c.dead = true;
}

// Writes what can be written, then closes the connections that are done or dead.
void TableServer::Sweep() {
    const int64_t now = Now();
    std::vector<int> gone;
    for (auto& [id, c] : clients_) {
        if (!c.dead && !c.connection->Flush()) c.dead = true;
        // Tested after the flush, so the socket has had its chance to take the queued data.
        if (!c.dead && c.connection->Overflowed()) Drop(c, "it stopped reading (its queue is full)");
        if (!c.dead && !c.connection->greeted && now - c.openedAt > kHelloMs) Drop(c, "no hello in time");
        if (c.connection->Closing() && !c.connection->WantsWrite()) c.dead = true;
        // Ids are gathered first, because erasing inside the range loop would invalidate its
        // iterator.
        if (c.dead) gone.push_back(id);
    }
    for (int id : gone) {
        auto it = clients_.find(id);
        const bool known = it->second.known;
        // Erased before the engine hears of it, so messages sent while the player leaves no longer
        // find this client. They go to the others' queues and are written in a later pass.
        clients_.erase(it);
        if (known) engine_.Disconnected(id, Now());
    }
}

}  // namespace table
