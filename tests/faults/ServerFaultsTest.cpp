// The table server failing the client: killed in the middle of a hand, or sending bytes that
// are not the messages it should (garbage, a frame over the client's 1024 bytes, a frame
// without its NUL, a stream that stops inside a message). The client says so (the
// disconnect box, a logged line per refused message), keeps its window, plays on with what
// comes after a refused frame, never crashes, and writes its settings when it is closed.
#include <string>
#include <vector>

#include "HallRun.h"
#include "platform/Bitmap.h"

namespace {

using faults::HallRun;

const std::string kDisconnectBox = u8"box Lumo麻將館 | 與伺服器中斷連線。";

// The join of a table whose three other seats are computers, up to the seat list.
const std::string kOpening =
    "timeout 20000\n"
    "ignore 141\n"
    "ignore 114 *\n"
    "ignore 112 *\n"
    "expect 107 0 *\n"
    "send 162 0\n"
    "send 149 0 1 30 1 100 15 20 1 0 kova - 1 1\n"
    "send 163 player\n"
    "send 157 1 0 3 player player cpu-1 C1 cpu-2 C2 cpu-3 C3\n";
// The game's start, which the client answers with its tone and nothing else.
const std::string kStart = "send 153 1 30\nexpect 140 0\n";
// The client says it is seated with a phrase (F1); the server goes on from there.
const std::string kSeated = "expect 138 *\n";
const std::string kSayWhenSeated = "startup\nawait playing 2000000\nkey F1\n";
// The table's end without fields: the client acknowledges it and closes by itself.
const std::string kEnd = "send 209\nexpect 144 209\n";

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) hex += digits[c >> 4], hex += digits[c & 15];
    return hex;
}

// The frame as the wire has it: a 4-byte little-endian length, then the bytes.
std::string Frame(const std::string& bytes, size_t length) {
    std::string f;
    for (int i = 0; i < 4; ++i) f += char(length >> (8 * i) & 0xFF);
    return f + bytes;
}
std::string Frame(const std::string& text) { return Frame(text + '\0', text.size() + 1); }

std::string SendRaw(const std::string& bytes) { return "sendraw " + Hex(bytes) + "\n"; }

int Shades(const platform::Bitmap& b) {
    std::vector<bool> seen(1 << 12);
    int n = 0;
    for (int y = 0; y < b.height; y += 3)
        for (int x = 0; x < b.width; x += 3) {
            const uint32_t c = b.At(x, y);
            const size_t key = (c >> 12 & 0xF00) | (c >> 8 & 0xF0) | (c >> 4 & 0xF);
            if (!seen[key]) seen[key] = true, ++n;
        }
    return n;
}

class ServerFaults : public HallRun {};

// Killed (as a crash kills it) while the player's discard is due.
TEST_F(ServerFaults, KilledMidHand) {
    WriteSettings("[Setting]\nPicture=0\n");
    ASSERT_TRUE(StartTable({"--computers", "3", "--seed", "5"}));
    Options o;
    o.onLine = [this](const std::string& line) {
        if (line == "mid-hand") server->Kill();
    };
    const auto lines = Play(
        "startup\nawait discard 2000000\nlog mid-hand\nawait !playing 2000000\npasses 500\nscreenshot\n"
        "log the window stays\npasses 500\nclose\n",
        o);
    ASSERT_TRUE(Has(lines, "mid-hand")) << testing::PrintToString(lines);
    EXPECT_EQ(Count(lines, kDisconnectBox), 1) << testing::PrintToString(lines);
    EXPECT_EQ(Count(lines, "box"), 1) << "closing after the disconnect asks nothing";
    EXPECT_TRUE(Has(lines, "the window stays"));
    EXPECT_FALSE(Has(lines, "await")) << testing::PrintToString(lines);
    EXPECT_EQ(lines.back(), "exit 0");
    EXPECT_EQ(lobbyStatus, 0);
    const std::string settings = Settings();
    EXPECT_NE(settings.find("picture=0"), std::string::npos) << settings;
    EXPECT_NE(settings.find("bgm=1"), std::string::npos) << "every setting written at the close: " << settings;
    // The table is still drawn after the box.
    platform::Bitmap shot;
    ASSERT_EQ(platform::LoadImageFile(root / "hall/Picture/KOVA0000.bmp", &shot), platform::BitmapError::None);
    EXPECT_GT(Shades(shot), 40);
}

// Each refused frame gets its logged line and changes nothing: the game's start after it is
// answered as it should be, and nothing else is sent (a refused frame cut into messages
// would make the client answer them), up to the table's end, after which the client closes.
// Frames with texts of no meaning to the client are passed over without a word.
TEST_F(ServerFaults, BadFramesAreRefusedAndThePlayGoesOn) {
    // A frame over 1024 bytes with what would be a whole frame (the kick-out, which the
    // client acknowledges) at the place where a cut after 1024 bytes would go on reading.
    std::string oversized = "156 1 " + std::string(1024 - 6, 'x') + Frame("169 bye") + std::string(60, 'y');
    const struct {
        const char* name;
        std::string bytes;
        std::string logged;  // empty: nothing
    } cases[] = {
        {"over 1024 bytes", Frame(oversized),
         "server message refused: longer than 1024 bytes (" + std::to_string(oversized.size() + 1) + ")"},
        {"no closing NUL", Frame("169 bye", 7), "server message refused: it does not end in a NUL"},
        {"an empty frame", Frame("", 0), "server message refused: it does not end in a NUL"},
        {"a known code without its fields", Frame("192"), "server message 192 dropped"},
        {"a code no one knows", Frame("999 1 2 3"), ""},
        {"no code", Frame("hello world"), ""},
        {"bytes that are no text", Frame(std::string("\x01\x02\xff\xfe\x7f", 5)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartScript(kOpening + kStart + kSeated + SendRaw(c.bytes) + kStart + kEnd));
        const auto lines = Play(kSayWhenSeated + "passes 50000000\nlog the table did not end\n");
        std::string report;
        EXPECT_EQ(ServerExit(&report), 0) << report;
        if (!c.logged.empty()) {
            EXPECT_TRUE(Has(lines, c.logged)) << testing::PrintToString(lines);
        }
        EXPECT_FALSE(Has(lines, "box")) << testing::PrintToString(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 0") << testing::PrintToString(lines);
        EXPECT_EQ(lobbyStatus, 0);
    }
}

// The stream stops inside a message: when the server then goes, the bytes of the message
// are dropped with a line and the disconnect box shows; while it stays silent the client
// waits at its table (no box) and closes when the player closes it.
TEST_F(ServerFaults, AStreamThatStopsMidMessage) {
    const std::string half = Frame("156 1 never finished").substr(0, 12);
    {
        SCOPED_TRACE("then closed");
        ASSERT_TRUE(StartScript(kOpening + kStart + kSeated + SendRaw(half)));
        const auto lines = Play(kSayWhenSeated + "await !playing 2000000\nlog after\nclose\n");
        EXPECT_EQ(ServerExit(), 0);
        EXPECT_TRUE(Has(lines, "the server closed the connection inside a message")) << testing::PrintToString(lines);
        EXPECT_EQ(Count(lines, kDisconnectBox), 1);
        EXPECT_TRUE(Has(lines, "after"));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 0");
    }
    {
        SCOPED_TRACE("then silent");
        WriteSettings("[Setting]\nPicture=0\n");
        ASSERT_TRUE(StartScript(kOpening + kStart + kSeated + SendRaw(half) + "sleep 3600000\n"));
        const auto lines = Play(kSayWhenSeated + "passes 20000\nlog still seated\nclose\n");
        EXPECT_EQ(ServerExit(), 0) << "the server's wait ends with the client gone";
        EXPECT_TRUE(Has(lines, "still seated"));
        EXPECT_EQ(Count(lines, kDisconnectBox), 0) << testing::PrintToString(lines);
        // Closing while seated asks first (answered yes).
        EXPECT_EQ(Count(lines, "box"), 1) << testing::PrintToString(lines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "exit 0");
        EXPECT_EQ(lobbyStatus, 0);
        EXPECT_NE(Settings().find("picture=0"), std::string::npos) << Settings();
    }
}

// Bytes that are no frame at all: the length they start with is refused (logged), and the
// client neither crashes nor leaves its window, and closes when asked.
TEST_F(ServerFaults, GarbageInsteadOfFrames) {
    ASSERT_TRUE(StartScript(kOpening + kStart + kSeated +
                            SendRaw("GET / HTTP/1.0\r\n\r\n" + std::string(3000, '\x9c')) + "sleep 3600000\n"));
    const auto lines = Play(kSayWhenSeated + "passes 20000\nlog still seated\nclose\n");
    EXPECT_EQ(ServerExit(), 0);
    EXPECT_TRUE(Has(lines, "server message refused: longer than 1024 bytes")) << testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines, "still seated"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "exit 0");
    EXPECT_EQ(lobbyStatus, 0);
}

}  // namespace
