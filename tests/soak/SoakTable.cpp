#include "SoakTable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "HandDumps.h"
#include "support/Files.h"

namespace soak {

namespace {

// The automatic-play button of the option bar (its large layout); the cycle sheet's
// "continue" box and its OK button.
const char kAutoButton[] = "click 687 548\n";
const char kContinue[] = "click 310 332\nclick 400 376\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A program with its standard error into a file.
std::vector<std::string> WithErrorsTo(const std::string& file, std::vector<std::string> argv) {
    argv.insert(argv.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>'" + file + "'"});
    return argv;
}

// The table's own notes that say something went wrong: a refusal, a message not sent, a
// disagreement, a computer move or a declaration not possible, a request that came too late,
// a seat that left or timed out, a dropped connection. A seat whose client is not on automatic
// play yet (in this game) may let a claim time out and pass after it (the script answers no
// action bar).
std::vector<std::string> TroubleNotes(const std::string& log) {
    std::vector<std::string> found;
    bool automatic[4] = {};
    for (const std::string& line : Lines(log)) {
        const size_t at = line.find(" log ");
        int seat = -1, on = 0;
        // The table's SC_AUTO as one connection receives it: "out #1/uid 202 seat on".
        const size_t sent = line.find(" 202 ");
        if (line.find(" out #1/") != std::string::npos && sent != std::string::npos &&
            std::sscanf(line.c_str() + sent, " 202 %d %d", &seat, &on) == 2 && seat >= 0 && seat < 4)
            automatic[seat] = on != 0;
        if (at == std::string::npos || at > 16) continue;
        // Automatic play ends with a game (the clients switch it off at its start).
        if (line.find(" starts", at) != std::string::npos && line.find(" log table game ", at) == at)
            std::fill(automatic, automatic + 4, false);
        const size_t seatAt = line.rfind("seat ");
        seat = seatAt == std::string::npos ? -1 : std::atoi(line.c_str() + seatAt + 5);
        const bool beforeAuto = seat >= 0 && seat < 4 && !automatic[seat];
        if (beforeAuto && (line.find("claim timed out") != std::string::npos ||
                           line.find("pass ignored") != std::string::npos))
            continue;
        for (const char* word : {"refused", "not sent", "differ", "disagrees", "not possible", "pass ignored",
                                 "left: played", "dropped", "not ready", "timed out"})
            if (line.find(word, at) != std::string::npos) {
                found.push_back(line);
                break;
            }
    }
    return found;
}

}  // namespace

SoakTable::SoakTable(const Programs& programs, const TableSetup& setup) : programs_(programs), setup_(setup) {}

SoakTable::~SoakTable() {
    for (Client& c : clients_)
        if (c.lobby && c.exit == -2) c.lobby->Kill();
    if (server_) server_->Kill();
}

// Each game: the client sits until its first discard is due, switches automatic play on,
// waits for the game's sheet, picks "continue" (automatic play has picked "leave") and
// closes the sheet at once: clicks, as a key waits for the keyboard's poll, and the sheet's
// own timer may come first in the driven time. The last game's end brings the server's
// goodbye, which ends the client. The "game N ..." lines say how far each game came.
std::string SoakTable::Script() const {
    std::string s = "startup\n";
    for (int g = 1; g <= setup_.games; ++g) {
        const std::string game = "log game " + std::to_string(g);
        s += "await playing\n" + game + " playing\nawait discard\n";
        // A second click only long after the first: one that crossed the server's answer
        // would switch automatic play off again.
        s += kAutoButton;
        s += "await auto 20000\nif !auto await discard\nif !auto ";
        s += kAutoButton;
        // Logged as the sheet shows: after the last game the server's goodbye may close the
        // client before another step.
        s += "await auto 20000\nif !auto screenshot\nif auto " + game + " on automatic play\n";
        s += "await cycle\n" + game + " over\n";
        s += kContinue;
        s += "await !cycle\n";
    }
    return s;
}

bool SoakTable::Start() {
    start_ = progress_ = std::chrono::steady_clock::now();
    const std::string& d = setup_.dir;
    const std::vector<std::string> serverArgs = {
        programs_.server, "--port", "0", "--computers", std::to_string(4 - setup_.clients),
        "--games", std::to_string(setup_.games), "--seed", std::to_string(setup_.seed),
        "--dump", d + "/server.dump", "--claim-timeout", "300", "--log", d + "/server.log"};
    server_ = std::make_unique<testsupport::ChildProcess>(WithErrorsTo(d + "/server.err", serverArgs));
    const std::string port = server_->ReadLine(20000);
    if (port.empty()) {
        result_.faults.push_back("the table server did not start");
        return false;
    }
    testsupport::WriteFile(d + "/client.txt", Script());
    clients_.resize(static_cast<size_t>(setup_.clients));
    for (size_t i = 0; i < clients_.size(); ++i) {
        clients_[i].uid = "soak" + std::to_string(i + 1);
        clients_[i].dir = d + "/" + clients_[i].uid;
        if (!StartClient(clients_[i], port)) return false;
    }
    return true;
}

bool SoakTable::StartClient(Client& c, const std::string& port) {
    const std::string& set = programs_.gameDir;
    for (const char* sub : {"", "/lobby", "/config", "/hall", "/hall/kova"}) ::mkdir((c.dir + sub).c_str(), 0700);
    bool ok = ::symlink((set + "/resource").c_str(), (c.dir + "/hall/kova/resource").c_str()) == 0 &&
              ::symlink((set + "/sound").c_str(), (c.dir + "/hall/kova/sound").c_str()) == 0 &&
              testsupport::WriteFile(c.dir + "/hall/env.ini", testsupport::ReadFile(set + "/../env.ini"));
    if (!ok) {
        result_.faults.push_back(c.uid + ": cannot make its hall folder");
        return false;
    }
    // Each client has its own lobby folder and settings: one kova per lobby folder runs.
    ::setenv("KOVA_LOBBY_DIR", (c.dir + "/lobby").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (c.dir + "/config").c_str(), 1);
    c.lobby = std::make_unique<testsupport::ChildProcess>(WithErrorsTo(
        c.dir + "/errors.txt",
        {programs_.lobby, "--alive", "0", "--command", "table", "--game", programs_.game, "--game-dir",
         c.dir + "/hall/kova", "--uid", c.uid, "--nickname", c.uid, "--kind", "JoinSession", "--host", "127.0.0.1",
         "--port", port, "--", "--headless", "--transcript", c.dir + "/transcript.txt", "--script",
         setup_.dir + "/client.txt", "--boxes", "yes", "--dump", c.dir + "/client.dump"}));
    return c.lobby->running();
}

// A game's end is the transcript's "game N over": the client's memory then.
void SoakTable::SampleGames(Client& c) {
    if (c.gamePid < 0) c.gamePid = ChildRunning(c.lobby->Pid(), "kova");
    size_t over = 0;
    for (const std::string& line : Lines(testsupport::ReadFile(c.dir + "/transcript.txt")))
        over += line.rfind("game ", 0) == 0 && line.size() > 5 && line.compare(line.size() - 5, 5, " over") == 0;
    for (; c.gamesSeen < over; ++c.gamesSeen) c.memory.push_back(ReadMemory(c.gamePid));
}

bool SoakTable::Poll() {
    bool running = false;
    for (Client& c : clients_) {
        if (c.exit != -2) continue;
        SampleGames(c);
        c.exit = c.lobby->WaitExitFor(1);
        if (c.exit == -1) c.exit = -2;
        running = running || c.exit == -2;
    }
    const auto now = std::chrono::steady_clock::now();
    const size_t dumped = testsupport::ReadFile(setup_.dir + "/server.dump").size();
    if (dumped != dumped_) dumped_ = dumped, progress_ = now;
    const double stalled = std::chrono::duration<double>(now - progress_).count();
    if (running && stalled > setup_.stallSeconds) {
        result_.faults.push_back("stopped: no hand ended for " + std::to_string(int(stalled)) + " s");
        stopped_ = true;
        for (Client& c : clients_)
            if (c.exit == -2) c.lobby->Kill(), c.exit = -3;
        return true;
    }
    return !running;
}

void SoakTable::CheckClient(const Client& c, const std::vector<std::string>& serverHands) {
    const std::string who = c.uid + ": ";
    if (c.exit != 0) result_.faults.push_back(who + "exit status " + std::to_string(c.exit));
    for (const std::string& m : CompareHands(serverHands, SplitHands(testsupport::ReadFile(c.dir + "/client.dump"))))
        result_.faults.push_back(who + m);
    for (const std::string& line : Lines(testsupport::ReadFile(c.dir + "/errors.txt")))
        result_.faults.push_back(who + "error stream: " + line);
    for (const std::string& line : Lines(testsupport::ReadFile(c.dir + "/hall/kova/ErrMsg.TXT")))
        result_.faults.push_back(who + "ErrMsg.TXT: " + line);
    // The transcript holds only the start, the games' ends and the exit; anything else is a
    // box, a wait that ran out or a disagreement the script saw.
    for (const std::string& line : Lines(testsupport::ReadFile(c.dir + "/transcript.txt")))
        if (line != "started" && line.rfind("game ", 0) != 0 && line.rfind("exit ", 0) != 0)
            result_.faults.push_back(who + "transcript: " + line);
    if (c.gamesSeen != static_cast<size_t>(setup_.games))
        result_.faults.push_back(who + "saw " + std::to_string(c.gamesSeen) + " of " + std::to_string(setup_.games) +
                                 " games end");
}

TableResult SoakTable::Finish() {
    if (server_) {
        int status = server_->WaitExitFor(stopped_ ? 1 : 30000);
        if (status < 0) status = server_->Finish(5000);
        if (status != 0) result_.faults.push_back("server: exit status " + std::to_string(status));
    }
    const std::vector<std::string> serverHands = SplitHands(testsupport::ReadFile(setup_.dir + "/server.dump"));
    result_.hands = static_cast<int>(serverHands.size());
    for (const std::string& line : Lines(testsupport::ReadFile(setup_.dir + "/server.err")))
        result_.faults.push_back("server: " + line);
    for (const std::string& line : TroubleNotes(testsupport::ReadFile(setup_.dir + "/server.log")))
        result_.faults.push_back("server log: " + line);
    result_.gamesSeen = setup_.games;
    for (const Client& c : clients_) {
        CheckClient(c, serverHands);
        result_.gamesSeen = std::min(result_.gamesSeen, static_cast<int>(c.gamesSeen));
        result_.memory.push_back(c.memory);
    }
    result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return result_;
}

}  // namespace soak
