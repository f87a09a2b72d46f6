/*
 * Carries the control connection of an FTP session and the reports to the caller. Commands leave
 * through WriteStr; ReadStr2 fetches single lines, which ReadReply joins into whole replies, and
 * the class of the last line decides whether a command succeeded. lastReply_ and lastReadFailed_
 * hand the outcome from one method to the next. Login must succeed before Quit has any effect. The
 * Notify methods load the callback from the shared state on each call and do nothing when none is
 * set.
 */
#include "patch_downloader/FtpClient.h"

#include "patch_downloader/FtpReply.h"
#include "patch_downloader/LogTable.h"
#include "patch_downloader/TraceClient.h"

namespace vandrel {

namespace {

constexpr size_t kLineMax = 4096;
// A reply longer than this many lines is taken as a broken server.
constexpr int kReplyLinesMax = 10000;

}  // namespace

CFtpClient::CFtpClient() : timeouts_(CurrentTimeouts()) {
    LogSetFileName(0, "Vandrel.log");
    int mode = State().logMode.load();
    // Mode 2 appends to the existing log at level 5. Other modes clear it first, then use level 0
    // for mode 0 and level 5 otherwise.
    if (mode == 2) {
        LogSetLevel(0, 5);
    } else {
        LogClear(0);
        LogSetLevel(0, mode == 0 ? 0 : 5);
    }
}

CFtpClient::~CFtpClient() {
    TraceClose();
    CloseControlChannel();
}

int CFtpClient::OpenControlChannel(const std::string& host, int port) {
    CloseControlChannel();
    control_ = std::make_unique<platform::TcpSocket>();
    if (!control_->Connect(host, port, timeouts_.connectMs)) {
        CloseControlChannel();
        return 0;
    }
    reader_ = std::make_unique<platform::LineReader>(*control_, kLineMax);
    return 1;
}

// The reader works on the socket behind control_, so it has to go first.
void CFtpClient::CloseControlChannel() {
    CloseDataChannel();
    reader_.reset();
    control_.reset();
}

int CFtpClient::WriteStr(const std::string& line) {
    // CR LF ends an FTP command, so a line break inside the text would make the server see two
    // commands.
    if (line.find_first_of("\r\n") != std::string::npos) {
        TraceRaw("WriteStr refused a line holding CR or LF\n");
        return 0;
    }
    // Keeps the password out of the trace.
    if (line.compare(0, 5, "PASS ") == 0)
        TraceRaw(" > PASS ****\n");
    else
        TraceRaw(" > " + line + "\n");
    if (!control_) return 0;
    std::string wire = line + "\r\n";
    if (!control_->SendAll(wire.data(), wire.size(), timeouts_.readMs)) {
        TraceRaw("WriteStr exception: send failed\n");
        return 0;
    }
    return 1;
}

// The flag starts as failed and is cleared only once a line has arrived. Callers need it because a
// return of 0 alone could also come from a line inside a multi-line reply.
int CFtpClient::ReadStr2() {
    lastReadFailed_ = true;
    if (!reader_) return 0;
    std::string line;
    auto result = reader_->ReadLine(line, timeouts_.readMs);
    if (result != platform::LineReader::Result::Line) {
        const char* why = result == platform::LineReader::Result::Timeout   ? "timed out"
                          : result == platform::LineReader::Result::Closed  ? "connection closed"
                          : result == platform::LineReader::Result::TooLong ? "line too long"
                                                                            : "receive failed";
        TracePrintf("ReadStr2 exception: %s\n", why);
        return 0;
    }
    lastReadFailed_ = false;
    lastReply_ = line;
    TraceRaw(" " + line + "\n");
    return ReplyClass(line);
}

// Returns the class of the final line. For "220-Welcome" followed by "220 Ready" the first line
// asks for more and the second ends the reply with 2.
int CFtpClient::ReadReply() {
    ReplyAssembler reply;
    for (int lines = 0; lines < kReplyLinesMax; ++lines) {
        // Inside a multi-line reply a line need not start with a digit: only a failed
        // read ends the reply early.
        const int digit = ReadStr2();
        if (lastReadFailed_) return 0;
        switch (reply.Feed(lastReply_)) {
        case ReplyAssembler::Step::More: multiLineCode_ = reply.MultiLineCode(); break;
        case ReplyAssembler::Step::Done: return digit;
        case ReplyAssembler::Step::Malformed: TraceRaw("ReadReply: not a reply line\n"); return 0;
        }
    }
    TracePrintf("ReadReply: no end of the reply after %d lines\n", kReplyLinesMax);
    return 0;
}

long long CFtpClient::GetReplyNumber() const { return ReplyNumber(lastReply_); }

// An empty command sends nothing and only waits for a reply. Just class 2 counts as success; a 3
// gives 0, which is why Login sends USER and PASS through WriteStr and reads the digit itself.
int CFtpClient::SendCommand(const std::string& command) {
    if (!command.empty() && !WriteStr(command)) {
        lastReadFailed_ = true;
        return 0;
    }
    int digit = ReadReply();
    // The reply to PASV names the address for the data connection, so one that cannot be parsed
    // fails the command despite its class.
    if (digit == 2 && command == "PASV") {
        PasvAddress address;
        if (!ParsePasvReply(lastReply_, address)) return 0;
        dataHost_ = address.host;
        dataPort_ = address.port;
    }
    return digit == 2 ? 1 : 0;
}

int CFtpClient::Login(const std::string& host, int port, const std::string& user,
                      const std::string& password) {
    host_ = host;
    user_ = user;
    password_ = password;
    loggedIn_ = 0;
    NotifyText(".", 0);
    if (!OpenControlChannel(host, port)) return 0;
    NotifyText(".", 0);
    // The server speaks first on a new connection; its greeting must be read before USER, or each
    // later reply would be matched to the wrong command.
    if (!SendCommand("")) return 0;
    NotifyText(".", 0);
    if (!WriteStr("USER " + user)) return 0;
    int digit = ReadReply();
    if (digit != 2 && digit != 3) return 0;
    NotifyText(".", 0);
    // A 2 in answer to USER means the server wants no password, so PASS is skipped.
    if (digit == 3) {
        if (!WriteStr("PASS " + password)) return 0;
        digit = ReadReply();
        if (digit != 2 && digit != 3) return 0;
    }
    loggedIn_ = 1;
    return 1;
}

// Closes without waiting for the server's answer to QUIT.
void CFtpClient::Quit() {
    if (!loggedIn_) return;
    WriteStr("QUIT");
    CloseControlChannel();
    loggedIn_ = 0;
}

int CFtpClient::CloseLocalFile() {
    localFile_.Discard();
    return 1;
}

// The callback's first argument tells the kind of report: 0 progress, 1 a file begins, 2 text, 3
// failure. It receives a writable copy of the text that lives only until it returns, so it must
// not keep the pointer.
void CFtpClient::NotifyText(const std::string& text, int n) const {
    FtpCallback callback = State().callback.load();
    if (!callback) return;
    std::string copy = text;
    callback(2, &n, copy.data());
}

void CFtpClient::NotifyStatusId(int id, int n) const { NotifyText(std::to_string(id), n); }

void CFtpClient::NotifyFailed() const {
    FtpCallback callback = State().callback.load();
    int minusOne = -1;
    if (callback) callback(3, &minusOne, nullptr);
}

void CFtpClient::NotifyProgress(int index, int bytes) const {
    FtpCallback callback = State().callback.load();
    if (callback) callback(0, &index, &bytes);
}

void CFtpClient::NotifyFileBegins(int index, int size) const {
    FtpCallback callback = State().callback.load();
    if (callback) callback(1, &index, &size);
}

}  // namespace vandrel
