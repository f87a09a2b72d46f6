/*
 * Starts a table server and lobby-launched games as child processes and samples them through
 * /proc. A Table must come first: the port it reads from its server's output is what a Client
 * hands to its lobby. The Client links up a game folder, then starts the lobby, which starts the
 * game, so the game is a grandchild of this process. Its id is looked up as the lobby's first
 * child and kept in kova_, by KovaPid or at the latest by the destructor.
 */
#include "FiguresRun.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/Files.h"

namespace figures {

namespace fs = std::filesystem;

double CpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in parentheses may itself hold blanks or a ')', so counting starts after the last
    // one: "7 (a) b) S 1" leaves "S 1". A process that is gone gives an empty text and ends here
    // with -1.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    // Both counts are in clock ticks: at 100 ticks a second, 250 user and 50 system ticks give 3.0
    // seconds.
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

long PeakRssKiB(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    // A process that has exited but is not yet reaped still has this file, without a VmHWM line,
    // and so also gives -1.
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atol(line.c_str() + 6);
    return -1;
}

int FirstChild(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    int child = 0;
    return in >> child ? child : 0;
}

bool HasDisplay() {
#ifdef KOVA_BENCH_WINDOW
    const char* display = std::getenv("DISPLAY");
    return display && *display;
#else
    return false;
#endif
}

bool DefaultSetBuilt() { return testsupport::Exists(std::string(KOVA_GAME_DIR) + "/resource/kova0001.wad"); }

std::string LinkedGameFolder(const std::string& folder) {
    const fs::path game(KOVA_GAME_DIR);
    const fs::path hall = fs::path(folder) / "hall";
    // These two are real folders and the rest are links, so new files made here stay in this run's
    // folder. Creating a link throws when its name is taken, so `folder` must not have been linked
    // before.
    fs::create_directories(hall / "kova");
    for (const auto& entry : fs::directory_iterator(game.parent_path()))
        if (entry.path().filename() != "kova") fs::create_symlink(entry.path(), hall / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "CDX.TMP") fs::create_symlink(entry.path(), hall / "kova" / entry.path().filename());
    return (hall / "kova").string();
}

Table::Table(const std::string& folder, std::vector<std::string> options) : log_(folder + "/table.log") {
    std::vector<std::string> argv = {KOVA_TABLE_SERVER_PROGRAM, "--port", "0", "--log", log_};
    argv.insert(argv.end(), options.begin(), options.end());
    process_ = std::make_unique<testsupport::ChildProcess>(argv);
    // Port 0 lets the system pick a free port, which the server prints as its first line; an empty
    // answer leaves Started() false.
    port_ = process_->ReadLine(10000);
}

Client::Client(const std::string& folder, const std::string& port, const Options& o) {
    fs::create_directories(folder + "/lobby");
    fs::create_directories(folder + "/config");
    const std::string game = LinkedGameFolder(folder);
    // Both variables must be set before the lobby is created below, since a child takes its
    // environment at its start.
    testsupport::SetEnv lobbyDir("KOVA_LOBBY_DIR", folder + "/lobby"), config("XDG_CONFIG_HOME", folder + "/config");
    std::vector<std::string> argv = {KOVA_LOBBY_PROGRAM, "--game", KOVA_PROGRAM, "--game-dir", game,
                                     "--uid", o.uid, "--nickname", o.uid, "--kind",
                                     o.owner ? "ServerSession" : "JoinSession", "--host", "127.0.0.1",
                                     "--port", port};
    if (o.owner) argv.push_back("--owner");
    argv.push_back("--");
    argv.insert(argv.end(), o.kovaArgs.begin(), o.kovaArgs.end());
    lobby_ = std::make_unique<testsupport::ChildProcess>(argv);
}

Client::~Client() {
    // Killed, not closed: a seated player's close asks first, and in a window nobody answers.
    if (kova_ == 0 && lobby_->running()) kova_ = FirstChild(lobby_->Pid());
    // The test matters: kill with process id 0 would signal this program's whole process group.
    if (kova_ > 0) ::kill(kova_, SIGKILL);
}

bool Client::WaitFor(const std::string& line, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        // The cast drops fractions, so 0.4 ms left becomes 0; the added 1 keeps the read from
        // getting a zero wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        const std::string got = lobby_->ReadLine(int(left.count()) + 1);
        if (got == line) return true;
        // An empty result may be a blank line or a wait that ran out, so it ends the search only
        // once the lobby has stopped as well.
        if (got.empty() && !lobby_->running()) return false;
    }
    return false;
}

int Client::KovaPid(int timeoutMs) {
    for (int waited = 0; kova_ == 0 && waited < timeoutMs; waited += 10) {
        kova_ = FirstChild(lobby_->Pid());
        if (kova_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return kova_;
}

}  // namespace figures
