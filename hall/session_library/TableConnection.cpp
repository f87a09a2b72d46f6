/*
 * Runs one session with the table server and hands what happens in it to a window as numbered
 * events. Open greets the server and starts a receiver thread, which takes the first well-formed
 * frame as the answer to the greeting and queues later ones as table messages. Post queues an
 * event, then sends its ticket to the window; Take fetches the event by that ticket. One lock
 * covers the event queue, another covers sending, sendOpen_ and closing. Offline, Open posts the
 * join events itself and no thread runs.
 */
#include "TableConnection.h"

#include <cstdio>
#include <cstring>

#include "platform/Window.h"
#include "wire/WireFrame.h"

namespace qorapi {

namespace {

constexpr int kConnectMs = 3000;
constexpr int kSendMs = 5000;
// Longest wait in one receive, so roughly how long Close waits for an idle receiver to notice
// stop_.
constexpr int kPollMs = 50;

void Log(const char* what, long value = -1) {
    if (value >= 0)
        std::fprintf(stderr, "qorapi: %s (%ld)\n", what, value);
    else
        std::fprintf(stderr, "qorapi: %s\n", what);
}

}  // namespace

TableConnection::TableConnection(int handle, uintptr_t frame) : handle_(handle), frame_(frame) {}

TableConnection::~TableConnection() { Close(); }

bool TableConnection::Open(const SessionSettings& settings, bool owner, std::string& error) {
    owner_ = owner;
    joinData_ = settings.joinData;
    if (settings.IsOffline()) {
        // No server: joined at once, and what is sent goes nowhere.
        offline_ = true;
        if (owner_) Post(108, {});
        // The NUL counts as event data: the default "0090" is queued as 5 bytes.
        Post(107, joinData_ + '\0');
        return true;
    }
    if (!socket_.Connect(settings.host, settings.port, kConnectMs)) {
        error = "cannot reach the table server at " + settings.host + ":" + std::to_string(settings.port);
        return false;
    }
    const std::string hello = wire::FrameText("HELLO " + settings.kind + " " + settings.uid + " " + settings.nickname);
    if (!socket_.SendAll(hello.data(), hello.size(), kSendMs)) {
        error = "the table server took no greeting";
        socket_.Close();
        return false;
    }
    {
        // Sending is opened before the thread starts; otherwise a server that hangs up at once
        // could have the receiver's closing false overwritten by this true.
        std::lock_guard<std::mutex> lock(sendMutex_);
        sendOpen_ = true;
    }
    receiver_ = std::thread([this] { ReceiveLoop(); });
    return true;
}

int TableConnection::Send(const char* data, int length) {
    if (data == nullptr || length <= 0 || length > kMaxSend) {
        Log("request refused: bad length", length);
        return -1;
    }
    std::string frame;
    // Framing comes before the offline test, so an offline session refuses the same malformed
    // requests as a connected one.
    if (!wire::AppendFrame(frame, data, static_cast<size_t>(length))) {
        Log("request refused: its last byte is not the NUL", length);
        return -1;
    }
    if (offline_) return 0;
    std::lock_guard<std::mutex> lock(sendMutex_);
    if (!sendOpen_) return -1;
    if (!socket_.SendAll(frame.data(), frame.size(), kSendMs)) {
        Log("request not sent: the connection failed", length);
        return -1;
    }
    return 0;
}

// Tickets rise by one per event, so whatever is queued ahead of the wanted ticket is dropped. With
// 3, 4 and 5 queued, asking for 4 discards 3, returns 4 and leaves 5; asking for 3 after that
// gives 101 and leaves 5 in place.
int TableConnection::Take(uintptr_t ticket, char* buffer, int* length) {
    std::lock_guard<std::mutex> lock(eventMutex_);
    while (!events_.empty() && events_.front().ticket < ticket) events_.pop_front();
    if (events_.empty() || events_.front().ticket != ticket) {
        if (length != nullptr) *length = 0;
        return 101;
    }
    const Event& e = events_.front();
    const size_t n = e.data.size() < static_cast<size_t>(kDataSize) ? e.data.size() : kDataSize;
    if (buffer != nullptr && n > 0) std::memcpy(buffer, e.data.data(), n);
    if (length != nullptr) *length = static_cast<int>(n);
    const int code = e.code;
    events_.pop_front();
    return code;
}

void TableConnection::Close() {
    // The join must come before sendMutex_ is taken: the receiver locks that mutex on its way out,
    // so joining while holding it would deadlock. The joinable test covers repeated calls and
    // sessions that never started a thread.
    stop_ = true;
    if (receiver_.joinable()) receiver_.join();
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendOpen_ = false;
    socket_.Close();
}

void TableConnection::Post(int code, std::string data) {
    const uintptr_t ticket = nextTicket_++;
    {
        // Queued before the window is told, or a quick window could call Take and find nothing
        // under the ticket.
        std::lock_guard<std::mutex> lock(eventMutex_);
        events_.push_back({ticket, code, std::move(data)});
    }
    // The frame window is gone, as at the game's close before its session is let go: no
    // one is left to take events, so the session ends (no failure of anyone's).
    if (!platform::PostTo(frame_, WM_QOR_SESSION, ticket, handle_)) frameGone_ = stop_ = true;
}

// The server's answer to the greeting; FALSE ends the session.
bool TableConnection::Handshake(const std::string& frame) {
    const char* text = frame.c_str();
    if (std::strcmp(text, "WELCOME") == 0) {
        if (owner_) Post(108, {});
        Post(107, joinData_ + '\0');
        return true;
    }
    int refusal = 0;
    // A REFUSE with any other number counts as no proper answer and is reported as event 106.
    if (std::sscanf(text, "REFUSE %d", &refusal) == 1 && (refusal == 100 || refusal == 102 || refusal == 109)) {
        Post(refusal, {});
        return false;
    }
    Log("the table server did not answer the greeting");
    Post(106, {});
    return false;
}

void TableConnection::ReceiveLoop() {
    wire::FrameDecoder decoder(kDataSize);
    bool greeted = false;
    char chunk[4096];
    std::string payload;
    while (!stop_) {
        const long n = socket_.Receive(chunk, sizeof chunk, kPollMs);
        if (n == platform::TcpSocket::kTimeout) continue;
        if (n <= 0) {
            if (!decoder.AtBoundary()) Log("the server closed the connection inside a message; its bytes are dropped");
            Post(106, {});
            break;
        }
        decoder.Feed(chunk, static_cast<size_t>(n));
        bool ended = false;
        // One receive may bring several frames or only part of one, so complete frames are drained
        // until the decoder needs more bytes. A refused frame is logged and skipped without ending
        // the session.
        for (wire::FrameDecoder::Result r; !ended && (r = decoder.Next(payload)) != wire::FrameDecoder::Result::NeedMore;) {
            if (r == wire::FrameDecoder::Result::TooLarge) {
                Log("server message refused: longer than 1024 bytes", static_cast<long>(decoder.LastLength()));
            } else if (r == wire::FrameDecoder::Result::NoTerminator) {
                Log("server message refused: it does not end in a NUL", static_cast<long>(decoder.LastLength()));
            } else if (!greeted) {
                greeted = true;
                ended = !Handshake(payload);
            } else {
                Post(103, payload);
            }
            ended = ended || frameGone_;
        }
        if (ended) break;
    }
    std::lock_guard<std::mutex> lock(sendMutex_);
    sendOpen_ = false;
    // The server sees the end at once rather than when the program has gone.
    if (frameGone_) socket_.Close();
}

}  // namespace qorapi
