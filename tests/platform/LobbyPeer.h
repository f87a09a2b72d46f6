// Starts the lobby peer program (helpers/lobby_peer_main.cpp) as a second process and reads
// its output lines; kills it at the end.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

class LobbyPeer {
public:
    LobbyPeer(const std::string& directory, const std::string& mode) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string path = LOBBY_PEER_PATH;
        char* argv[] = {path.data(), const_cast<char*>(directory.c_str()), const_cast<char*>(mode.c_str()), nullptr};
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~LobbyPeer() {
        Kill();
        if (out_ >= 0) close(out_);
    }
    LobbyPeer(const LobbyPeer&) = delete;
    LobbyPeer& operator=(const LobbyPeer&) = delete;

    // The next output line, waiting at most `ms`; empty on time-out or end.
    std::string ReadLine(int ms = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
            if (left <= 0) return {};
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) return {};
            char chunk[256];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // Ends the peer the hard way (as a crash would) and reaps it.
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        int status;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    // Waits for the peer to end by itself.
    bool WaitExit() {
        if (pid_ <= 0) return true;
        int status;
        bool ok = waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return ok;
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// A fresh private directory for one test's sockets, removed afterwards.
class TempSocketDir {
public:
    TempSocketDir() {
        char pattern[] = "/tmp/kova-lobby-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
    }
    ~TempSocketDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
