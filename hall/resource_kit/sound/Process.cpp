/*
 * Runs a program with its standard input and output joined to two pipes. The order is fixed:
 * spawn, close the child's ends, write the input, close it, read the output to its end, then wait
 * for the exit code.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace soundkit {
namespace {

// Both ends close on exec so that a program started from another thread meanwhile does
// not hold them open.
bool MakePipe(int fds[2]) { return pipe2(fds, O_CLOEXEC) == 0; }

// Gives up quietly on an error such as a closed pipe; the program's exit code then tells whether
// it minded.
void WriteAll(int fd, const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += size_t(n);
    }
}

void ReadAll(int fd, std::vector<uint8_t>* out) {
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        out->insert(out->end(), chunk, chunk + n);
    }
}

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& argv, const std::string& input) {
    ProcessResult r;
    if (argv.empty()) return r;
    int in[2], out[2];
    if (!MakePipe(in)) return r;
    if (!MakePipe(out)) {
        close(in[0]);
        close(in[1]);
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on 0 and 1 lack the close-on-exec flag, so the child keeps them while the
    // pipe's own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // While this process still held the write end, ReadAll would never see the end of the output.
    close(out[1]);
    if (spawned == 0) {
        WriteAll(in[1], input);
    }
    // Closing tells the child that its input is over; one that reads to the end would otherwise
    // wait forever, and so would ReadAll.
    close(in[1]);
    if (spawned == 0) ReadAll(out[0], &r.output);
    close(out[0]);
    if (spawned != 0) return r;
    r.started = true;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    return r;
}

}  // namespace soundkit
