/*
 * Lets windows of separate processes of one user find each other and exchange messages over Unix
 * sockets. Each published window has a socket in a shared directory, named after its process and
 * window id; the Listen thread accepts connections and gives each one to a Serve thread, which
 * answers one request. On the calling side, FindWindow asks the sockets for their identity and
 * hands out local ids for remote windows, which SendCopyData, Activate and IsWindow later map back
 * to endpoints. mutex_ guards the published list, both remote maps, stop_ and serving_, and is
 * released before a window or another process is waited for.
 */
#include "platform/LobbyLink.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/LobbyFrame.h"
#include "platform/LobbyStream.h"
#include "platform/MessageQueue.h"
#include "platform/UserDirs.h"

namespace platform {
namespace {

using lobby::Deadline;
using lobby::Frame;
using lobby::FrameType;
using lobby::MsLeft;
using lobby::ParseStatus;
using lobby::ReadFrame;
using lobby::WriteAll;

constexpr int kMaxServing = 32;          // connections served at once; more are refused
constexpr DWORD kQueryTimeoutMs = 1000;  // an identity question is answered without the UI thread

void Trace(const char* what, const std::string& detail) {
    std::fprintf(stderr, "lobby link: %s %s\n", what, detail.c_str());
}

Deadline After(DWORD ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }

bool FillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, so one that exactly fills sun_path is refused
    // rather than cut.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The kernel supplies the process and user of the other end, so they do not depend on anything the
// peer writes in its frame.
bool PeerCredentials(int fd, ucred& cred) {
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0;
}

}  // namespace

std::string LobbyLink::DefaultDirectory() {
    const char* dir = std::getenv("KOVA_LOBBY_DIR");
    // Only an absolute path is accepted from the environment; an unset, empty or relative one
    // falls through to the runtime directory. If the chosen directory cannot be made, the result
    // is empty and the link stays without sockets.
    if (dir && *dir == '/') return MakeDirectories(dir, 0700) ? dir : "";
    return PrivateRuntimeDir("kova-windows");
}

LobbyLink::LobbyLink(std::string directory) : directory_(directory.empty() ? DefaultDirectory() : std::move(directory)) {
    if (directory_.empty()) {
        Trace("no private directory for the window sockets;", "windows of other processes stay unknown");
        return;
    }
    // Both ends are non-blocking: Listen drains the pipe until a read fails, and Wake must not
    // stall when the pipe is full.
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe the link ends up as it does without a directory: directory_ empty and
        // no listener thread.
        directory_.clear();
        return;
    }
    listener_ = std::thread([this] { Listen(); });
}

// Shuts down in a fixed order: stop and join the listener so that no new connection is accepted,
// wait for the Serve threads that still use this object, then close and remove the sockets.
LobbyLink::~LobbyLink() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    // The listener polls without a timeout, so it would not notice stop_ until something wakes it.
    Wake();
    if (listener_.joinable()) listener_.join();
    // Requests being served may wait for this thread's windows: answer them while waiting.
    std::unique_lock<std::mutex> lock(mutex_);
    while (serving_ > 0) {
        // Handling sent messages runs window code that may call back into this link, and a
        // finishing Serve thread needs the mutex to count itself out, so it cannot stay locked
        // here.
        lock.unlock();
        MessageQueue::ForThisThread().HandleSentMessages();
        lock.lock();
        // idle_ is signalled when a connection ends, not when a message arrives for this thread,
        // so the wait is kept short to look for messages again.
        idle_.wait_for(lock, std::chrono::milliseconds(5));
    }
    for (const Published& p : published_) {
        close(p.fd);
        unlink((directory_ + "/" + p.endpoint).c_str());
    }
    for (int fd : wake_)
        if (fd >= 0) close(fd);
}

void LobbyLink::Wake() {
    if (wake_[1] >= 0) {
        char c = 1;
        ssize_t n = write(wake_[1], &c, 1);
        (void)n;  // a full pipe wakes the listener just as well
    }
}

// Makes a window reachable by other processes. Calling it again for a published window returns
// true and changes nothing, so SendCopyData and Activate can call it before each request.
bool LobbyLink::Publish(const Window& window) {
    if (!IsOpen() || !window.IsAlive()) return false;
    char name[64];
    // Process 4321 with window id 0x1a gets "w4321-1a", the form EndpointPid accepts. %lx writes
    // lower-case digits, and upper-case ones would be refused.
    std::snprintf(name, sizeof name, "w%ld-%lx", static_cast<long>(getpid()), static_cast<unsigned long>(window.Id()));
    std::string path = directory_ + "/" + name;
    sockaddr_un addr;
    if (!FillAddress(path, addr)) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Published& p : published_)
            if (p.window == window.Id()) return true;
    }
    // The listening socket is non-blocking because Listen accepts while holding mutex_; if the
    // caller has already gone, accept must fail rather than hang with the lock held.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // bind fails when the path exists, so a socket file left by an earlier process with the same
    // pid is removed first.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        published_.push_back(Published{window.Id(), name, fd});
    }
    // The listener polls a copy of the list, so it must be woken to include the new socket.
    Wake();
    return true;
}

// Removes the file and closes the descriptor under mutex_. Listen looks up and accepts under the
// same lock, so it cannot accept on a descriptor closed in between. Callers follow with Wake so
// that polling stops using the old set.
void LobbyLink::DropPublished(WindowId window) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(published_.begin(), published_.end(), [&](const Published& p) { return p.window == window; });
    if (it == published_.end()) return;
    unlink((directory_ + "/" + it->endpoint).c_str());
    close(it->fd);
    published_.erase(it);
}

void LobbyLink::Unpublish(WindowId window) {
    DropPublished(window);
    Wake();
}

std::string LobbyLink::EndpointOf(WindowId window) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Published& p : published_)
        if (p.window == window) return p.endpoint;
    return {};
}

// Translates an endpoint into an id usable in this process. A window published here gives its real
// id; another endpoint gets a new id on first sight and the same one afterwards. The two remote
// maps are filled together, one for each direction. Since names are validated first, the endpoints
// stored for Connect cannot lead out of the directory.
WindowId LobbyLink::WindowOfEndpoint(const std::string& endpoint) {
    if (!lobby::ValidEndpointName(endpoint)) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Published& p : published_)
        if (p.endpoint == endpoint) return p.window;
    auto it = remoteByEndpoint_.find(endpoint);
    if (it != remoteByEndpoint_.end()) return it->second;
    WindowId id = NewWindowId();
    remoteByEndpoint_[endpoint] = id;
    remote_[id] = endpoint;
    return id;
}

void LobbyLink::Listen() {
    for (;;) {
        // Slot 0 is the wake pipe, and published sockets start at slot 1. The list is copied again
        // on each round so that poll can wait without the lock.
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}};
        std::vector<Published> listening;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
            listening = published_;
        }
        for (const Published& p : listening) fds.push_back({p.fd, POLLIN, 0});
        // An interrupted poll goes on with the zero revents set above, so nothing matches and the
        // loop starts over.
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        if (fds[0].revents) {
            char drain[64];
            while (read(wake_[0], drain, sizeof drain) > 0) {
            }
            continue;  // the set may have changed: the fds below may be closed already
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN)) continue;
            std::unique_lock<std::mutex> lock(mutex_);
            // The copy may be stale (unpublished, its descriptor number reused): take the
            // entry that holds the descriptor now.
            auto it = std::find_if(published_.begin(), published_.end(),
                                   [&](const Published& q) { return q.fd == fds[i].fd; });
            if (it == published_.end()) continue;
            const Published p = *it;
            int conn = accept4(p.fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) continue;
            // Beyond the limit the connection is closed at once, and the caller sees the stream
            // end without an answer.
            if (serving_ >= kMaxServing) {
                close(conn);
                continue;
            }
            // Counted before the thread starts and while the lock is held, so the destructor
            // cannot find zero while a connection is about to be served.
            ++serving_;
            lock.unlock();
            std::thread([this, conn, window = p.window, endpoint = p.endpoint] {
                Serve(conn, window, endpoint);
                close(conn);
                // The count and the signal change under the lock, so the destructor cannot see
                // zero and destroy idle_ before notify_all has been called.
                std::lock_guard<std::mutex> done(mutex_);
                --serving_;
                idle_.notify_all();
            }).detach();
        }
    }
}

// Answers one request on its own thread; the caller of this function closes fd. Returning without
// a reply is how a request is refused, since the other side then reads no complete frame and
// reports failure.
void LobbyLink::Serve(int fd, WindowId window, std::string endpoint) {
    ucred peer{};
    if (!PeerCredentials(fd, peer) || peer.uid != getuid()) {
        Trace("refused a connection of another user to", endpoint);
        return;
    }
    Frame request;
    std::string buffer;
    if (ReadFrame(fd, After(timeoutMs_), request, buffer) != ParseStatus::Complete) {
        Trace("dropped a bad or incomplete frame for", endpoint);
        return;
    }
    std::string className, title;
    if (!DescribeWindow(window, className, title)) {
        // The window has ended without being unpublished. Its socket is removed and the asker gets
        // Failed, which QueryIdentity, SendCopyData and Activate treat as no answer.
        DropPublished(window);  // gone: nobody finds it any more
        Wake();
        WriteAll(fd, lobby::EncodeFrame(Frame(FrameType::Failed)));
        return;
    }
    Frame reply;
    switch (request.type) {
    case FrameType::Query:
        reply.type = FrameType::Identity;
        reply.className = className;
        reply.title = title;
        break;
    case FrameType::CopyData:
    case FrameType::Activate: {
        // The sender names its window; the name must belong to the process at the other end.
        if (lobby::EndpointPid(request.sender) != static_cast<long>(peer.pid)) {
            Trace("dropped a request whose sender is not its process:", request.sender);
            return;
        }
        // Gives the receiving window a local id for the sender, so it can reply with SendCopyData
        // to that id.
        WindowId sender = WindowOfEndpoint(request.sender);
        if (request.type == FrameType::Activate) {
            SendTo(window, WM_ACTIVATE, WA_ACTIVE, 0);
            reply.type = FrameType::Result;
            break;
        }
        // The structure points into request.data, which stays alive until this function returns,
        // so the receiver must copy what it wants to keep.
        COPYDATASTRUCT cds{static_cast<ULONG_PTR>(request.code), static_cast<DWORD>(request.data.size()),
                           request.data.empty() ? nullptr : request.data.data()};
        reply.type = FrameType::Result;
        reply.result = SendTo(window, WM_COPYDATA, sender, reinterpret_cast<LPARAM>(&cds));
        break;
    }
    // Identity, Result and Failed are answers and make no sense as a request.
    default:
        Trace("dropped an unexpected frame for", endpoint);
        return;
    }
    WriteAll(fd, lobby::EncodeFrame(reply));
}

// Returns a connected descriptor that the caller must close, or -1.
int LobbyLink::Connect(const std::string& endpoint) {
    std::string path = directory_ + "/" + endpoint;
    sockaddr_un addr;
    if (!FillAddress(path, addr)) return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved first because close may overwrite errno. Only a refused connection removes the
        // file, as it means that no process listens on the socket; other errors leave it alone.
        int err = errno;
        close(fd);
        if (err == ECONNREFUSED) unlink(path.c_str());  // left behind by a process that ended
        return -1;
    }
    return fd;
}

// Both strings are written only on success, so a failed question leaves the caller's values as
// they were.
bool LobbyLink::QueryIdentity(const std::string& endpoint, std::string& className, std::string& title) {
    int fd = Connect(endpoint);
    if (fd < 0) return false;
    Frame reply;
    std::string buffer;
    bool ok = WriteAll(fd, lobby::EncodeFrame(Frame(FrameType::Query))) &&
              ReadFrame(fd, After(kQueryTimeoutMs), reply, buffer) == ParseStatus::Complete &&
              reply.type == FrameType::Identity;
    close(fd);
    if (ok) {
        className = reply.className;
        title = reply.title;
    }
    return ok;
}

// A null class name or title matches anything. Windows of this process are tried first, then the
// sockets of others, and 0 means nothing matched.
WindowId LobbyLink::FindWindow(const char* className, const char* title) {
    auto matches = [&](const std::string& c, const std::string& t) {
        return (!className || c == className) && (!title || t == title);
    };
    std::vector<Published> own;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied so that DescribeWindow and the questions to other processes run without the lock.
        own = published_;
    }
    std::string c, t;
    for (const Published& p : own)
        if (DescribeWindow(p.window, c, t) && matches(c, t)) return p.window;
    if (!IsOpen()) return 0;
    std::vector<std::string> names;
    if (DIR* d = opendir(directory_.c_str())) {
        while (dirent* e = readdir(d))
            if (lobby::ValidEndpointName(e->d_name)) names.push_back(e->d_name);
        closedir(d);
    }
    // Sorting makes the choice among several matches independent of directory order. It compares
    // text, so "w100-1" comes before "w20-1".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        bool mine = std::any_of(own.begin(), own.end(), [&](const Published& p) { return p.endpoint == name; });
        if (mine) continue;
        // Asked one after another, so each process that accepts but does not answer can hold up
        // the search for about kQueryTimeoutMs.
        if (QueryIdentity(name, c, t) && matches(c, t)) return WindowOfEndpoint(name);
    }
    return 0;
}

// A remote id is known only after WindowOfEndpoint has handed it out, and it counts as a window
// only if its process answers now.
bool LobbyLink::IsWindow(WindowId window) {
    if (WindowFromId(window)) return true;
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = remote_.find(window);
        if (it == remote_.end()) return false;
        endpoint = it->second;
    }
    std::string c, t;
    return QueryIdentity(endpoint, c, t);
}

// Sends the data and waits for the receiver's result. An empty optional means that no result was
// obtained, which differs from a window that answered 0. A target in this process is called
// directly, with no frame or size limit.
std::optional<LRESULT> LobbyLink::SendCopyData(WindowId target, const Window& sender, ULONG_PTR code,
                                               const void* data, DWORD size) {
    if (WindowFromId(target)) {
        COPYDATASTRUCT cds{code, size, data};
        return SendTo(target, WM_COPYDATA, sender.Id(), reinterpret_cast<LPARAM>(&cds));
    }
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = remote_.find(target);
        if (it == remote_.end()) return std::nullopt;
        endpoint = it->second;
    }
    // The sender needs an endpoint of its own: Serve checks the name against the connecting
    // process, and the receiver uses it to send messages back.
    if (!Publish(sender)) return std::nullopt;
    Frame request(FrameType::CopyData);
    request.sender = EndpointOf(sender.Id());
    request.code = code;
    // Leaves room for the sender name, code and size fields: 1048576 - 2048 allows 1046528 bytes
    // of data, and the other fields need at most 1038.
    if (size > lobby::kMaxPayload - 2 * lobby::kMaxName) return std::nullopt;
    if (data && size) request.data.assign(static_cast<const char*>(data), size);
    int fd = Connect(endpoint);
    if (fd < 0) return std::nullopt;
    std::optional<LRESULT> result;
    if (WriteAll(fd, lobby::EncodeFrame(request))) {
        // Sent messages are handled on the calling thread, so the sender's queue is used only if
        // this thread owns it.
        MessageQueue& queue = sender.Queue().IsOwnerThread() ? sender.Queue() : MessageQueue::ForThisThread();
        Deadline deadline = After(timeoutMs_);
        std::string buffer;
        for (;;) {
            // The answer comes as a message sent to this thread: handle those, nothing else.
            queue.ClearWakeup();
            // Handled after the wakeup is cleared: a message that arrives from here on signals
            // again and ends the poll below. In the other order its signal could be wiped and the
            // message left waiting until the deadline.
            queue.HandleSentMessages();
            pollfd fds[2] = {{fd, POLLIN, 0}, {queue.WakeupFd(), POLLIN, 0}};
            int left = MsLeft(deadline);
            if (left == 0) {
                Trace("no answer in time from", endpoint);
                break;
            }
            int r = poll(fds, 2, left);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) break;
            // Reached when the queue woke the poll or the time ran out; the next round handles the
            // messages or stops at the deadline. A hangup goes on to ReadFrame, which then finds
            // no complete frame.
            if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Frame reply;
            if (ReadFrame(fd, deadline, reply, buffer) == ParseStatus::Complete && reply.type == FrameType::Result)
                result = static_cast<LRESULT>(reply.result);
            break;
        }
    }
    close(fd);
    return result;
}

bool LobbyLink::Activate(WindowId target, const Window* sender) {
    if (WindowFromId(target)) {
        SendTo(target, WM_ACTIVATE, WA_ACTIVE, 0);
        return true;
    }
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = remote_.find(target);
        if (it == remote_.end()) return false;
        endpoint = it->second;
    }
    Frame request(FrameType::Activate);
    if (sender && Publish(*sender)) {
        request.sender = EndpointOf(sender->Id());
    } else {
        char name[32];
        // Without a published sender the name still has to pass Serve's check, which compares only
        // the pid, so "w4321-0" serves for process 4321 even though no socket has that name.
        std::snprintf(name, sizeof name, "w%ld-0", static_cast<long>(getpid()));
        request.sender = name;
    }
    int fd = Connect(endpoint);
    if (fd < 0) return false;
    Frame reply;
    std::string buffer;
    // True means that a Result frame came back; the value inside it is not looked at.
    bool ok = WriteAll(fd, lobby::EncodeFrame(request)) &&
              ReadFrame(fd, After(timeoutMs_), reply, buffer) == ParseStatus::Complete && reply.type == FrameType::Result;
    close(fd);
    return ok;
}

}  // namespace platform
