/*
 * Plays a prepared transcript against a single client and reports the first line that does not
 * hold. ParseScript turns the text into checked lines, and RunScript accepts a connection,
 * exchanges the greeting and carries the lines out in order. Everything runs on one thread: bytes
 * are read only inside ScriptClient::Wait, which also pushes out queued writes and fills the
 * inbox. The expect lines take messages from the front of that inbox, so whatever arrived earlier,
 * during a sleep for instance, is still matched in order of arrival.
 */
#include "table_server/Script.h"

#include <chrono>
#include <deque>
#include <memory>
#include <poll.h>
#include <sstream>

#include "table_server/Connection.h"
#include "table_server/MessageText.h"

namespace table {

namespace {

// Counts hex digits, two to a byte: 131072 digits make the 65536 bytes that the error text names.
constexpr size_t kMaxRawHex = 2 * 65536;

// Milliseconds of the steady clock, so a change of the system time cannot stretch or cut a
// timeout. Only differences between two readings mean anything.
int64_t Clock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The one client of a script: frames read into an inbox, writes flushed while waiting.
class ScriptClient {
public:
    // `log` may be null, so each use tests it; it is not owned and must outlive the client.
    ScriptClient(int fd, TrafficLog* log) : connection_(1, fd), log_(log) {}

    // Waits until `until` or something arrives; false once the client is gone.
    bool Wait(int64_t until) {
        // May be negative when the time has passed. It is clamped below at 0, because a negative
        // timeout would make poll block without end, and at 1000 above, so with 10000 ms left one
        // call still returns within about a second and callers have to loop.
        const int64_t left = until - Clock();
        // POLLOUT is asked for only while bytes are queued; a writable socket would otherwise end
        // each poll at once and turn the waiting loops into busy ones.
        pollfd p{connection_.Fd(), static_cast<short>(POLLIN | (connection_.WantsWrite() ? POLLOUT : 0)), 0};
        ::poll(&p, 1, static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(left, 1000))));
        if (!connection_.Flush()) return Gone();
        // Closing is only noted here and decoding goes on below, so frames that came just before
        // the client left still reach the inbox.
        if ((p.revents & (POLLIN | POLLHUP | POLLERR)) && !connection_.Read()) closed_ = true;
        std::string payload;
        for (wire::FrameDecoder::Result r; (r = connection_.Decoder().Next(payload)) != wire::FrameDecoder::Result::NeedMore;) {
            if (r != wire::FrameDecoder::Result::Frame) {
                // A broken frame becomes an ordinary inbox entry, so an expect line can ask for it
                // by this text or fail on it.
                inbox_.push_back("<bad frame>");
                continue;
            }
            // The payload's last byte is dropped, so that the log and the patterns see the bare
            // text.
            payload.pop_back();
            if (log_) log_->In("script", payload);
            inbox_.push_back(payload);
        }
        // Stays true after a close while messages are left, which lets the callers use them up
        // first.
        return !(closed_ && inbox_.empty());
    }
    // Sends what the socket takes now; the rest goes out in later calls of Wait.
    void Send(const std::string& text) {
        if (log_) log_->Out("script", text);
        connection_.Queue(text);
        connection_.Flush();
    }
    void SendRaw(const std::string& bytes) {
        if (log_) log_->Out("script", "(" + std::to_string(bytes.size()) + " raw bytes)");
        connection_.QueueRaw(bytes);
        connection_.Flush();
    }
    bool Flushed() const { return !connection_.WantsWrite(); }
    std::deque<std::string>& Inbox() { return inbox_; }
    bool Closed() const { return closed_; }

private:
    // After a failed write, gives the same answer as the end of Wait: true while the inbox still
    // has something to match.
    bool Gone() {
        closed_ = true;
        return !inbox_.empty();
    }
    Connection connection_;
    TrafficLog* log_;
    std::deque<std::string> inbox_;
    bool closed_ = false;
};

// "0a1B..." -> the bytes; FALSE for an odd length or a character that is no hex digit.
bool FromHex(const std::string& hex, std::string& out) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // No digits at all is an error too, so a sendraw line cannot be empty.
    if (hex.empty() || hex.size() % 2 != 0) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        // For "1B" this is 1 * 16 + 11 = 27.
        out += static_cast<char>(high * 16 + low);
    }
    return true;
}

bool IsIgnored(const std::vector<std::string>& ignores, const std::string& text) {
    for (const std::string& p : ignores)
        if (GlobMatch(p, text)) return true;
    return false;
}

}  // namespace

// Walks both strings once and falls back to the last star on a mismatch. With "a*c" on "abcc" the
// star first takes nothing, then "b"; the c then matches too early, so the star grows to "bc" and
// the last c ends the match. Going back to an earlier star is never needed, as the later one can
// absorb the same characters.
bool GlobMatch(const std::string& pattern, const std::string& text) {
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Tested before the plain comparison, so a star in the pattern is a wildcard even
            // where the text has a star too.
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p, ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            // The star swallows one more character and the pattern resumes right behind it.
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over means the text ended too soon. Trailing stars were skipped because they
    // may match nothing: "OK*" matches "OK".
    return p == pattern.size();
}

// Collects into a local list and hands it over at the end, so `out` is untouched when a line is
// refused.
bool ParseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string s; std::getline(in, s);) {
        // Blank and comment lines count too, which keeps the reported numbers equal to those in an
        // editor.
        ++number;
        if (!s.empty() && s.back() == '\r') s.pop_back();
        const size_t start = s.find_first_not_of(" \t");
        // A '#' starts a comment only as the first character after the indent; "send a # b" sends
        // the '#' as well.
        if (start == std::string::npos || s[start] == '#') continue;
        const size_t blank = s.find(' ', start);
        const std::string command = s.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        // Just one space separates command and text; further spaces belong to the text, so "send
        // x" sends " x".
        const std::string rest = blank == std::string::npos ? std::string() : s.substr(blank + 1);
        ScriptLine l{ScriptLine::Kind::Send, rest, 0, number};
        int ms = 0;
        if (command == "send" || command == "expect" || command == "ignore") {
            if (rest.empty() || rest.size() >= static_cast<size_t>(kMaxClientMessage)) {
                error = "line " + std::to_string(number) + ": " + command + " needs a text (shorter than 4096 bytes)";
                return false;
            }
            l.kind = command == "send" ? ScriptLine::Kind::Send
                     : command == "expect" ? ScriptLine::Kind::Expect
                                           : ScriptLine::Kind::Ignore;
        } else if (command == "sendraw") {
            // The length is tested before any decoding, and the decoded bytes replace the hex
            // digits in l.text.
            if (rest.size() > kMaxRawHex || !FromHex(rest, l.text)) {
                error = "line " + std::to_string(number) + ": sendraw needs bytes in hex (at most " +
                        std::to_string(kMaxRawHex / 2) + ")";
                return false;
            }
            l.kind = ScriptLine::Kind::SendRaw;
        } else if (command == "timeout" || command == "sleep") {
            if (!ToInt(rest, ms) || ms < 0 || ms > 3600000) {
                error = "line " + std::to_string(number) + ": " + command + " needs milliseconds (0 to 3600000)";
                return false;
            }
            l.kind = command == "timeout" ? ScriptLine::Kind::Timeout : ScriptLine::Kind::Sleep;
            l.ms = ms;
        } else {
            error = "line " + std::to_string(number) + ": unknown command '" + Printable(command) + "'";
            return false;
        }
        lines.push_back(l);
    }
    out = lines;
    return true;
}

int RunScript(const std::vector<ScriptLine>& script, const std::string& name, Listener& listener, TrafficLog* log,
              std::ostream& report) {
    int64_t timeout = 10000;
    auto fail = [&](int line, const std::string& why) {
        report << "script " << name << ":" << line << ": " << why << '\n';
        return 1;
    };
    size_t at = 0;
    // Leading timeout lines are applied before anyone connects, so that they also govern the waits
    // for the connection and the greeting. The main loop goes on from the same `at`.
    for (; at < script.size() && script[at].kind == ScriptLine::Kind::Timeout; ++at) timeout = script[at].ms;
    int64_t until = Clock() + timeout;
    int fd = -1;
    while ((fd = listener.Accept()) < 0) {
        if (Clock() >= until) return fail(0, "no client connected within " + std::to_string(timeout) + " ms");
        pollfd p{listener.Fd(), POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    ScriptClient client(fd, log);
    until = Clock() + timeout;
    while (client.Inbox().empty()) {
        if (!client.Wait(until) || Clock() >= until) return fail(0, "the client said no hello");
    }
    if (client.Inbox().front().rfind("HELLO ", 0) != 0) return fail(0, "the client said no hello: '" + Printable(client.Inbox().front()) + "'");
    client.Inbox().pop_front();
    client.Send("WELCOME");
    std::vector<std::string> ignores;
    for (; at < script.size(); ++at) {
        const ScriptLine& l = script[at];
        switch (l.kind) {
        case ScriptLine::Kind::Timeout: timeout = l.ms; break;
        case ScriptLine::Kind::Ignore: ignores.push_back(l.text); break;
        case ScriptLine::Kind::Send: client.Send(l.text); break;
        case ScriptLine::Kind::SendRaw: client.SendRaw(l.text); break;
        case ScriptLine::Kind::Sleep: {
            // Over at once when the client has gone, even with requests left unread.
            const int64_t end = Clock() + l.ms;
            // Wait returns after a second at most, hence the loop. Closed is tested as well
            // because unread messages keep Wait true after a close.
            while (Clock() < end && client.Wait(end) && !client.Closed()) {
            }
            break;
        }
        case ScriptLine::Kind::Expect: {
            // Each expect starts with the full time limit, however long the lines before it took.
            until = Clock() + timeout;
            for (;;) {
                std::deque<std::string>& inbox = client.Inbox();
                while (!inbox.empty() && IsIgnored(ignores, inbox.front())) inbox.pop_front();
                // The inbox is looked at before the close and the clock, so a message that has
                // already arrived counts even when the client has left or time is up.
                if (!inbox.empty()) {
                    const std::string got = inbox.front();
                    inbox.pop_front();
                    // There is no searching ahead: the first message that is not ignored has to
                    // match, and it is used up either way.
                    if (!GlobMatch(l.text, got))
                        return fail(l.line, "expected '" + Printable(l.text) + "', got '" + Printable(got) + "'");
                    break;
                }
                if (client.Closed()) return fail(l.line, "expected '" + Printable(l.text) + "', the client closed");
                if (Clock() >= until)
                    return fail(l.line, "expected '" + Printable(l.text) + "', nothing came within " +
                                            std::to_string(timeout) + " ms");
                client.Wait(until);
            }
            break;
        }
        }
    }
    // Returning right away could lose the tail of the last send, so the queue gets one more time
    // limit to drain. The result is 0 in any case, and unread messages are no failure.
    until = Clock() + timeout;
    while (!client.Flushed() && Clock() < until && client.Wait(until)) {
    }
    return 0;
}

}  // namespace table
