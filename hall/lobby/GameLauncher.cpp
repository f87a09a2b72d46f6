#include "hall/lobby/GameLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The status as a shell gives it: the exit code, or 128 + the signal.
int StatusOf(int raw) {
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return 1;
}

std::string Upper(const std::string& s) {
    std::string u = s;
    for (char& c : u) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    return u;
}

}  // namespace

bool GameLauncher::Start(const LobbyOptions& options, std::function<void(int)> ended, std::string& error) {
    // The child reports a failed exec through this pipe (closed on a successful exec).
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return error = std::strerror(errno), false;
    // The program is named from here; the child changes to the game's folder first.
    char resolved[PATH_MAX];
    std::string program = realpath(options.gameProgram.c_str(), resolved) ? std::string(resolved) : options.gameProgram;
    std::vector<std::string> args = {program};
    args.insert(args.end(), options.gameArgs.begin(), options.gameArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        close(report[0]), close(report[1]);
        return error = std::strerror(errno), false;
    }
    if (pid_ == 0) {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const auto& [name, value] : options.session) setenv(("KOVA_QOR_" + Upper(name)).c_str(), value.c_str(), 1);
        if (!options.sessionFile.empty()) setenv("KOVA_QOR_SETTINGS", options.sessionFile.c_str(), 1);
        int err = 0;
        if (chdir(options.gameDir.c_str()) == 0) execv(argv[0], argv.data());
        err = errno;
        ssize_t n = write(report[1], &err, sizeof err);
        (void)n;
        _exit(127);
    }
    close(report[1]);
    int childErr = 0;
    ssize_t n;
    while ((n = read(report[0], &childErr, sizeof childErr)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n == sizeof childErr) {
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return error = "cannot start " + options.gameProgram + " in " + options.gameDir + ": " + std::strerror(childErr),
               false;
    }
    const pid_t pid = pid_;
    // Detached: the lobby may end before the game does.
    std::thread([pid, ended = std::move(ended)] {
        int raw = 0;
        while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
        }
        ended(StatusOf(raw));
    }).detach();
    return true;
}
