// One file of a session: the data connection (active or passive), RETR and the receive
// loop into the local file.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

#include "patch_downloader/BlockReceiver.h"
#include "patch_downloader/FileTime.h"
#include "patch_downloader/FtpClient.h"
#include "patch_downloader/LogTable.h"
#include "patch_downloader/TraceClient.h"

namespace vandrel {

namespace {

std::string RemotePath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// PORT wants commas in place of dots and the port as two bytes, high one first: 5001 becomes
// "19,137".
std::string PortArgument(const std::string& address, int port) {
    std::string text = address;
    for (char& c : text)
        if (c == '.') c = ',';
    return text + "," + std::to_string(port / 256) + "," + std::to_string(port % 256);
}

}  // namespace

void CFtpClient::CloseDataChannel() {
    dataSocket_.Close();
    listener_.Close();
}

// The result tells whether a channel is usable, and active tells which kind. A passive channel is
// already connected on return; an active one is only listening, so the caller still has to accept
// after sending RETR.
bool CFtpClient::OpenDataChannel(bool& active) {
    CloseDataChannel();
    active = false;
    std::string local = control_ ? control_->LocalAddress() : std::string();
    if (local.empty()) return false;
    // Any passive value but 1 tries PORT first. If listening or the command fails, the listener is
    // closed and PASV is tried in the same call.
    if (State().passive.load() != 1) {
        // Listen first, so the server's connection can never find the port closed.
        if (listener_.Listen(local, 0, 5) &&
            SendCommand("PORT " + PortArgument(local, listener_.LocalPort())))
            active = true;
        else
            listener_.Close();
    }
    if (active) return true;
    if (!SendCommand("PASV")) return false;
    // The reply's host is not trusted: data goes only to the control connection's server.
    std::string server = control_->PeerAddress();
    if (dataHost_ != server) TracePrintf("PASV host %s ignored\n", dataHost_.c_str());
    return dataSocket_.Connect(server, dataPort_, timeouts_.connectMs);
}

bool CFtpClient::AcceptFromServer() {
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole wait. With acceptMs at 5000, a stranger's connection after
    // 3000 ms leaves 2000 ms for the server; once the time is over, left() gives 0 and not a
    // negative timeout.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeouts_.acceptMs);
    auto left = [&] {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        return static_cast<int>(std::max<long long>(ms.count(), 0));
    };
    std::string server = control_ ? control_->PeerAddress() : std::string();
    platform::TcpSocket incoming;
    // Other hosts' connections are dropped; they do not extend the wait.
    while (listener_.Accept(incoming, left())) {
        if (incoming.PeerAddress() == server) {
            dataSocket_ = std::move(incoming);
            listener_.Close();
            return true;
        }
        TracePrintf("Data connection from %s refused\n", incoming.PeerAddress().c_str());
        incoming.Close();
    }
    return false;
}

// Returns 1 only once the local file is committed. Later failures discard the temporary file, and
// those after the channel was opened also close it, so the next file starts from a clean state.
int CFtpClient::RetrieveFile(int index, const std::string& remoteDir,
                             const std::string& remoteName, int expectedSize,
                             const std::string& remoteTime, const std::string& localDir,
                             const std::string& localName) {
    NotifyFileBegins(index, expectedSize);
    if (!localFile_.Create(localDir, localName)) {
        LogWrite(0, "Cannot write local file %s", localName.c_str());
        return 0;
    }
    // Nothing needs to be transferred for an empty file, so no data channel is opened and no RETR
    // is sent.
    if (expectedSize == 0) {
        NotifyProgress(index, 0);
        return localFile_.Commit() ? 1 : 0;
    }
    bool active = false;
    // The order matters. The channel must be listening or connected before RETR goes out, and an
    // active server connects only after it has received RETR, so the accept comes last. Reply
    // class 1 says that the transfer is about to begin.
    bool ready = OpenDataChannel(active) &&
                 WriteStr("RETR " + RemotePath(remoteDir, remoteName)) && ReadReply() == 1 &&
                 (!active || AcceptFromServer());
    if (!ready) {
        CloseDataChannel();
        localFile_.Discard();
        return 0;
    }
    if (!dataSocket_.SetBlocking(timeouts_.readMs)) {
        CloseDataChannel();
        localFile_.Discard();
        return 0;
    }
    NotifyProgress(index, -1);
    bool received = DownloadFile(index, expectedSize, 0) != 0;
    CloseDataChannel();
    if (!received) {
        localFile_.Discard();
        return 0;
    }
    // An empty time or a result of -1 leaves the file's time alone. This has to follow the last
    // write, which would change the time again, and precede Commit, which closes the descriptor.
    std::time_t when = remoteTime.empty() ? -1 : ParseFileTime(remoteTime.c_str());
    if (when != -1) localFile_.SetTime(when);
    NotifyProgress(index, expectedSize);
    bool confirmed = SendCommand("") != 0;
    // DownloadFile also reports success when the connection ends early, so this byte count is what
    // keeps a short file from replacing the target.
    if (!confirmed || localFile_.Written() != expectedSize) {
        if (confirmed)
            LogWrite(0, "Size mismatch %s: %lld of %d bytes", remoteName.c_str(),
                     localFile_.Written(), expectedSize);
        localFile_.Discard();
        return 0;
    }
    return localFile_.Commit() ? 1 : 0;
}

// Receives until the connection ends or exactly total bytes are counted. A result of 1 therefore
// does not prove the file complete; RetrieveFile checks that.
int CFtpClient::DownloadFile(int index, int total, int start) {
    long long counter = start;
    // Small files get small blocks: 2000 bytes use 2048, 3000 use 4096 and anything above 4096
    // uses 8192.
    size_t block = total <= 2048 ? 2048 : total <= 4096 ? 4096 : 8192;
    BlockReceiver receiver(dataSocket_, block, timeouts_.readMs);
    NotifyProgress(index, counter);
    for (;;) {
        // A stop leaves the file short; the caller reports it.
        if (StopRequested()) return 0;
        const char* data = nullptr;
        long n = receiver.Next(data);
        if (n == 0) return 1;
        if (n < 0) {
            TracePrintf("DownloadFile exception: %s\n",
                        n == platform::TcpSocket::kTimeout ? "timed out" : "receive failed");
            return 0;
        }
        if (!localFile_.Write(data, static_cast<size_t>(n))) {
            TracePrintf("DownloadFile exception: %s\n", "write failed");
            return 0;
        }
        counter += n;
        // The full size is not reported here because RetrieveFile does it after the loop. The
        // clamp keeps the cast valid if more bytes arrive than announced.
        if (counter != total) NotifyProgress(index, static_cast<int>(std::min<long long>(counter, INT_MAX)));
        if (counter == total) return 1;
    }
}

}  // namespace vandrel
