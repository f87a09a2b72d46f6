/*
 * Builds a disposable hall under a temporary root, runs the server and the lobby as child
 * processes against it, and collects what they print. MakeHall fills the hall, and Remove or
 * HideEntry then damage it before anything is started. StartTable and StartScript both go through
 * StartServer, which leaves the server's port in `port`. Play passes that port to the client, so a
 * server has to be started first. Play leaves the lobby process and `lobbyStatus` for the test to
 * look at.
 */
#include "HallRun.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "support/Files.h"

namespace faults {

namespace {

// Links are made to paths below this folder, so it has to be absolute: a relative target would be
// resolved from the link's own folder.
const std::string kSet = KOVA_GAME_DIR;

// Links every file of `from` into `to`, folders made anew with their files linked in turn.
void LinkTree(const std::string& from, const std::string& to) {
    ASSERT_EQ(::mkdir(to.c_str(), 0755), 0) << to;
    for (const std::string& name : testsupport::ListDir(from)) {
        struct stat st{};
        const std::string source = from + "/" + name;
        ASSERT_EQ(::stat(source.c_str(), &st), 0) << source;
        if (S_ISDIR(st.st_mode))
            LinkTree(source, to + "/" + name);
        else
            ASSERT_EQ(::symlink(source.c_str(), (to + "/" + name).c_str()), 0) << source;
    }
}

// Reads four bytes, lowest first: 0C 01 00 00 gives 268. The cast stops bytes above 7F from being
// sign-extended over the rest. The caller checks that `at + 4` lies within the string.
uint32_t Get32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}

}  // namespace

// `root` is declared before both members, so it exists when their paths are built. Programs
// started later inherit the two variables.
HallRun::HallRun() : lobbyDir_("KOVA_LOBBY_DIR", root / "lobby"), configHome_("XDG_CONFIG_HOME", root / "config") {}

void HallRun::SetUp() {
    if (!testsupport::Exists(kSet + "/resource/kova0001.wad") || !testsupport::Exists(kSet + "/sound/m04.wav"))
        GTEST_SKIP() << "the default resource set is not built";
    ASSERT_EQ(::mkdir((root / "lobby").c_str(), 0700), 0);
    MakeHall();
}

void HallRun::MakeHall() {
    // Symbolic links are removed themselves and never followed, so the shared resource set stays
    // whole. A folder that does not exist yet is no error.
    std::filesystem::remove_all(root / "hall");
    std::filesystem::remove_all(root / "config");
    ASSERT_EQ(::mkdir((root / "hall").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((root / "hall/kova").c_str(), 0755), 0);
    LinkTree(kSet + "/resource", Game("resource"));
    LinkTree(kSet + "/sound", Game("sound"));
    ASSERT_TRUE(testsupport::WriteFile(root / "hall/env.ini", testsupport::ReadFile(kSet + "/../env.ini")));
}

std::string HallRun::Game(const std::string& relative) const { return root / ("hall/kova/" + relative); }

// A count of zero fails the test, so a misspelt name cannot pass for a file taken away.
void HallRun::Remove(const std::string& relative) {
    ASSERT_GT(std::filesystem::remove_all(Game(relative)), 0u) << relative;
}

void HallRun::HideEntry(const std::string& archive, const std::string& entry) {
    const std::string path = Game("resource/" + archive);
    std::string bytes = testsupport::ReadFile(path);
    ASSERT_GE(bytes.size(), 12u);
    ASSERT_EQ(Get32(bytes, 0), 0x43445852u) << archive << " has no directory";
    int hidden = 0;
    // Entries of 276 bytes follow a 12-byte header, each with its name 4 bytes in. The size check
    // ends the walk at the last whole entry, whatever the count claims: 564 bytes hold two.
    for (uint32_t i = 0, count = Get32(bytes, 8); i < count && 12 + 276 * (i + 1) <= bytes.size(); ++i) {
        char* name = &bytes[12 + 276 * i + 4];
        if (::strncasecmp(name, entry.c_str(), 260) == 0) name[0] = '~', ++hidden;
    }
    ASSERT_EQ(hidden, 1) << entry << " in " << archive;
    // The path is still a link into the shared set, and writing through it would change the
    // original. Removing the link first makes the write create a file of the hall's own.
    Remove("resource/" + archive);
    ASSERT_TRUE(testsupport::WriteFile(path, bytes));
}

// The shell takes the program as `$0` and the rest as `$@`, and `exec` puts the server in the
// shell's place, so killing or waiting for the child reaches the server itself. Each start empties
// the log.
bool HallRun::StartServer(std::vector<std::string> args) {
    // Its error stream (a script's failed line) into a file of the run.
    args.insert(args.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>\"$KOVA_FAULTS_SERVER_LOG\"",
                               KOVA_TABLE_SERVER_PROGRAM, "--port", "0"});
    testsupport::SetEnv log("KOVA_FAULTS_SERVER_LOG", root / "server.log");
    server = std::make_unique<testsupport::ChildProcess>(args);
    // Port 0 asks for any free port, and the server's first output line tells which it got. An
    // empty line means that it did not start.
    port = server->ReadLine(kWaitMs);
    return !port.empty();
}

bool HallRun::StartTable(std::vector<std::string> options) { return StartServer(std::move(options)); }

bool HallRun::StartScript(const std::string& script) {
    if (!testsupport::WriteFile(root / "server.txt", script)) return false;
    return StartServer({"--script", root / "server.txt"});
}

// Waits before reading, so the report holds all the server wrote until it ended. Without a server
// the status is -1 too.
int HallRun::ServerExit(std::string* report) {
    const int status = server ? server->WaitExitFor(kWaitMs) : -1;
    if (report) *report = testsupport::ReadFile(root / "server.log");
    return status;
}

std::vector<std::string> HallRun::Play(const std::string& clientScript, const Options& options) {
    std::vector<std::string> lines;
    EXPECT_TRUE(testsupport::WriteFile(root / "client.txt", clientScript));
    std::vector<std::string> args = {"/bin/sh", "-c", options.shell, KOVA_LOBBY_PROGRAM, "--alive", "0",
                                     "--game", KOVA_PROGRAM, "--game-dir", Game(""), "--uid", "player",
                                     "--nickname", "player", "--kind", "JoinSession", "--host", "127.0.0.1",
                                     "--port", port};
    // The lobby's options must come before the `--`, since what follows goes to the game.
    args.insert(args.end(), options.lobby.begin(), options.lobby.end());
    for (const char* a : {"--", "--headless", "--transcript", "-", "--boxes", "yes", "--script"}) args.push_back(a);
    args.push_back(root / "client.txt");
    args.insert(args.end(), options.kova.begin(), options.kova.end());
    lobby = std::make_unique<testsupport::ChildProcess>(args);
    // `lobby` is set before the first line is read, so `onLine` may signal the process. Reading
    // stops at the exit line, and output after it stays unread for the caller.
    for (std::string line = lobby->ReadLine(kWaitMs); !line.empty(); line = lobby->ReadLine(kWaitMs)) {
        lines.push_back(line);
        if (options.onLine) options.onLine(line);
        if (line.rfind("exit ", 0) == 0) break;
    }
    if (options.lobbyHangs) lobby->Kill();
    lobbyStatus = options.lobbyHangs ? -1 : lobby->WaitExitFor(kWaitMs);
    return lines;
}

std::string HallRun::Settings() const {
    const std::string path = root / "config/KovaTable/TEVO.ini";
    return testsupport::Exists(path) ? testsupport::ReadFile(path) : std::string();
}

void HallRun::WriteSettings(const std::string& text) {
    ASSERT_TRUE(testsupport::WriteFile(root / "config/KovaTable/TEVO.ini", text));
}

// Finds the text anywhere in a line, while Count looks only at the start: for "box" and the line
// "a box", Has is true and Count gives 0.
bool HallRun::Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int HallRun::Count(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace faults
