/*
 * Builds the game folder, plays the lobby's part and takes a real main frame from start to close.
 * The constructor lays out the folders, enters the game folder and publishes the lobby windows; a
 * test then writes archives and settings, calls Start() and lets Settle() work through the posted
 * steps. StartedUp() does this in one call. The destructor goes the other way, ending the frame
 * while the application, the lobby and the folder still exist.
 */
#include "FrameFixture.h"

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/LobbyLink.h"
#include "support/ArchiveWriter.h"
#include "support/BmpPainter.h"
#include "support/Files.h"

namespace {

using testsupport::Bmp;

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<archive::Entry> list;
    for (const auto& [name, data] : entries) list.push_back({name, data});
    archive::Bytes bytes = archive::Directory(list);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TestLobby::TestLobby() {
    // These answers let a start-up pass without a box. Other tests compare against them, for
    // example the zone name "zone" from code 101.
    answers = {{27, "4"}, {12, "join"}, {22, "alice bob"}, {23, "mallory"}, {101, "zone"}, {102, "match"}};
}

TestLobby::~TestLobby() { Vanish(); }

std::unique_ptr<platform::Window> TestLobby::Make(const char* cls, const char* title) {
    auto w = std::make_unique<platform::Window>(cls, title);
    // The asker's window id arrives in wParam. The reply goes back to it as a copy-data message
    // with the same code, and its length counts the terminating NUL.
    w->ReplaceHandler([this](platform::Window& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA) return 0;
        auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Recorded before the lookup, so codes without an answer show up as well.
        asked.push_back(cds->dwData);
        auto it = answers.find(cds->dwData);
        if (it == answers.end()) return 0;
        platform::LobbyLink::Shared().SendCopyData(platform::WindowId(wParam), self, cds->dwData,
                                                   it->second.c_str(), DWORD(it->second.size() + 1));
        return 1;
    });
    // Published only once the handler is in place, so a request cannot reach a window that would
    // not answer.
    platform::LobbyLink::Shared().Publish(*w);
    return w;
}

void TestLobby::Appear(bool ruleWindow) {
    // Makes only the windows that are missing, so a second call is harmless and a rule window can
    // be added later.
    if (!lobby_) lobby_ = Make("TQORZone", "QORZone");
    if (ruleWindow && !rule_) rule_ = Make("TQORRule", "Lumo麻將館規則設定");
}

void TestLobby::Vanish() {
    for (auto* w : {&lobby_, &rule_})
        if (*w) {
            // Withdraws the id while the window still exists to supply it. Reset pointers are
            // skipped, so the destructor may call this again after a test has done so.
            platform::LobbyLink::Shared().Unpublish((*w)->Id());
            (*w)->Destroy();
            w->reset();
        }
}

std::vector<std::pair<std::string, std::string>> DefaultArchiveEntries(int archive) {
    switch (archive) {
    case 1:
        return {{"str.ini", "fan1 fan2 fan3"},
                {"back.bmp", Bmp(800, 600, 0x204020)},
                {"cursor.bmp", Bmp(12, 20, 0xFFFFFF)},
                {"loading.bmp", Bmp(136 * 8, 136, 0x808080)}};
    case 2:
        // One room named hall without sections, one bet level 1 2 3 4 and one fan entry 1 2 3: the
        // smallest text that fills each block.
        return {{"bet.ini", "RoomCount 1 hall SectionCount 0 BetLevelCount 1 1 2 3 4 FANCount 1 1 2 3"},
                {"crystalmap.ini", "1 token caption"}};
    default:
        return {{"readme.txt", "x"}};
    }
}

// The two environment variables are set in the initialiser list, after root and before the
// headless bundle and the lobby, following the order of the members. The folders are made from the
// outside in, since mkdir creates one level at a time.
FrameTest::FrameTest()
    : lobbyDir("KOVA_LOBBY_DIR", root / "lobby"), configHome("XDG_CONFIG_HOME", root / "config") {
    ::mkdir((root / "lobby").c_str(), 0700);
    ::mkdir((root / "hall").c_str(), 0755);
    ::mkdir((root / "hall/kova").c_str(), 0755);
    ::mkdir((root / "hall/kova/resource").c_str(), 0755);
    cwd = std::make_unique<testsupport::ChangeDir>(root / "hall/kova");
    lobby.Appear();
}

FrameTest::~FrameTest() {
    // `frame` may be gone already (it deletes itself): ask the application.
    if (CMainFrame* live = app ? app->Frame() : nullptr) live->Destroy();
    // Handles what the destruction has posted while the application object is still there.
    Settle();
    app.reset();
    lobby.Vanish();
    // Goes back to the previous directory before the root member is destroyed, which happens after
    // this body.
    cwd.reset();
}

void FrameTest::WriteArchives(const std::vector<std::pair<std::string, std::string>>& extra) {
    const char* names[] = {"kova0001.wad", "kova0002.wad", "guild.wad", "emotion.wad"};
    for (int i = 0; i < 4; ++i) {
        auto entries = DefaultArchiveEntries(i + 1);
        // Index 1 is kova0002.wad; the extra entries follow its default ones.
        if (i == 1) entries.insert(entries.end(), extra.begin(), extra.end());
        testsupport::WriteFile(root / ("hall/kova/resource/" + std::string(names[i])), Archive(entries));
    }
}

bool FrameTest::UseDefaultSet() {
    const std::string set = KOVA_GAME_DIR;
    // Checked before anything is removed, so a FALSE from here leaves the game folder as it was.
    if (!testsupport::Exists(set + "/resource/kova0001.wad")) return false;
    // The constructor made a real resource folder, and symlink fails on a path that exists, so it
    // has to go first.
    std::string cmd = "rm -rf '" + (root / "hall/kova/resource") + "'";
    if (std::system(cmd.c_str()) != 0) return false;
    return ::symlink((set + "/resource").c_str(), (root / "hall/kova/resource").c_str()) == 0 &&
           ::symlink((set + "/sound").c_str(), (root / "hall/kova/sound").c_str()) == 0;
}

bool FrameTest::Start(bool withArt) {
    app = std::make_unique<CKovaApp>();
    // Set before InitInstance() so that input can be routed as soon as a view is made.
    app->m_RouteInput = [this](platform::WindowId view) { h.RouteInputTo(view); };
    const bool made = app->InitInstance();
    frame = app->Frame();
    // The frame alone: the other subsystems' steps need their art, their library and a table
    // server; the program tests run them on the default set.
    if (frame) {
        // Steps are matched by their `run` member, and those missing from the frame's own list are
        // erased. This has to happen before Settle() runs the queued steps. With withArt only the
        // initDirectX list is left whole; the initialize list is still trimmed.
        const CMainFrame::StartupSteps own = CMainFrame::FrameStartupSteps();
        auto keepOwn = [](std::vector<CMainFrame::StartupStep>& steps, const std::vector<CMainFrame::StartupStep>& mine) {
            steps.erase(std::remove_if(steps.begin(), steps.end(),
                                       [&](const CMainFrame::StartupStep& s) {
                                           return std::none_of(mine.begin(), mine.end(),
                                                               [&](const auto& m) { return m.run == s.run; });
                                       }),
                        steps.end());
        };
        keepOwn(frame->m_StartupSteps.initialize, own.initialize);
        if (!withArt) keepOwn(frame->m_StartupSteps.initDirectX, own.initDirectX);
    }
    return made && frame;
}

void FrameTest::Settle(int maxRounds) {
    // Stops at the first round that handles nothing; maxRounds ends the loop even if handlers keep
    // posting new messages.
    for (int i = 0; i < maxRounds && h.PumpReady() > 0; ++i) {
    }
}

bool FrameTest::StartedUp() {
    WriteArchives();
    if (!Start()) return false;
    Settle();
    return frame->m_fInitialized.IsSet();
}

void FrameTest::Close() {
    if (frame) frame->Post(WM_CLOSE);
    Settle();
    // A frame that did not close keeps its pointer, so a test can go on using it.
    if (!app || !app->Frame()) frame = nullptr;
}

std::string FrameTest::SettingsText() const { return testsupport::ReadFile(root / "config/KovaTable/TEVO.ini"); }

void FrameTest::WriteSettings(const std::string& text) { testsupport::WriteFile(root / "config/KovaTable/TEVO.ini", text); }
