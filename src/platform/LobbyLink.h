// The lobby link: windows of different processes of one user find each other by class name
// and title and exchange WM_COPYDATA, through a directory of local sockets that only the
// user can reach (one socket per published window).
//
// A request is synchronous: it returns the receiver's result. While it waits, messages that
// other threads or processes send to the requesting thread (the receiver's answer, which it
// sends back before returning) are handled; posted messages wait. A receiver that does not
// answer in time makes the request fail.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Window.h"

namespace platform {

class LobbyLink {
public:
    // `directory` empty: DefaultDirectory().
    explicit LobbyLink(std::string directory = {});
    ~LobbyLink();
    LobbyLink(const LobbyLink&) = delete;
    LobbyLink& operator=(const LobbyLink&) = delete;

    // The link of this program (made on first use, on the default directory, dropped with the
    // runtime), for code that has none handed to it.
    static LobbyLink& Shared();

    // $KOVA_LOBBY_DIR when set (tests), else a private folder under the runtime directory.
    static std::string DefaultDirectory();
    const std::string& Directory() const { return directory_; }
    bool IsOpen() const { return !directory_.empty(); }

    // Makes the window reachable from other processes until it is destroyed or unpublished.
    bool Publish(const Window& window);
    void Unpublish(WindowId window);
    // The socket name of a published window of this process; empty when it is not published.
    std::string EndpointOf(WindowId window) const;
    // The identity under which this process knows a window of another process.
    WindowId WindowOfEndpoint(const std::string& endpoint);

    // A published window of any process with this class and title (nullptr matches any);
    // 0 when there is none. Windows that are gone are never found.
    WindowId FindWindow(const char* className, const char* title);
    bool IsWindow(WindowId window);

    // WM_COPYDATA (wParam: the sender, lParam: the COPYDATASTRUCT) to `target`, from the
    // owning thread of `sender`, which becomes reachable for the answer. nullopt when the
    // window is gone, exits before answering, or gives no answer within the timeout.
    std::optional<LRESULT> SendCopyData(WindowId target, const Window& sender, ULONG_PTR code, const void* data,
                                        DWORD size);
    // Brings the window to the front: it is sent WM_ACTIVATE (WA_ACTIVE).
    bool Activate(WindowId target, const Window* sender = nullptr);

    void SetTimeout(DWORD ms) { timeoutMs_ = ms; }
    DWORD Timeout() const { return timeoutMs_; }

private:
    struct Published {
        WindowId window;
        std::string endpoint;
        int fd;
    };

    void Listen();
    void Serve(int fd, WindowId window, std::string endpoint);
    void Wake();
    int Connect(const std::string& endpoint);
    bool QueryIdentity(const std::string& endpoint, std::string& className, std::string& title);
    void DropPublished(WindowId window);

    std::string directory_;
    std::atomic<DWORD> timeoutMs_{5000};
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<Published> published_;
    std::map<WindowId, std::string> remote_;
    std::map<std::string, WindowId> remoteByEndpoint_;
    std::thread listener_;
    int wake_[2] = {-1, -1};
    bool stop_ = false;
    int serving_ = 0;
};

}  // namespace platform
