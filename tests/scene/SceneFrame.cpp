/*
 * Runs a real main frame on a headless screen and a driven clock, its requests going into a
 * recorder's log. The constructor writes the art, builds the frame with its screen and session
 * binding, and on request runs the build steps. Seat and OpenHand then set up a table through the
 * frame's own handlers. Play moves clock, picture and posted messages on together, and PlayUntil
 * repeats it up to a condition. Sent reads the log from a position shared by all fixtures of the
 * process.
 */
#include "SceneFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "TestArt.h"
#include "platform/MessageLoop.h"
#include "platform/Module.h"
#include "session/QORApi.h"
#include "support/Files.h"

namespace scenetest {

namespace {

constexpr DWORD kFrame = 34;

// A binding whose callbacks are not used: the frame only sends through it.
class SendingCore final : public CQORCore {
public:
    void OnSessionCreated() override {}
    void OnSessionJoined() override {}
    void OnDisconnect() override {}
    void OnSessionFail() override {}
    void OnSessionData() override {}
};

// The module is static, so one loaded copy and its log serve every fixture; a failed load is tried
// again on the next call.
platform::Module& Recorder() {
    static platform::Module m;
    if (!m.IsLoaded()) m.Load(std::string(RECORDER_DIR) + "/QORAPI.DLL");
    return m;
}

}  // namespace

SceneFrame::SceneFrame(bool load, int depth) : headless(testsupport::StartingAt(100000, depth)) {
    testart::WriteArchives();
    SetQORApiLibraryName((std::string(RECORDER_DIR) + "/QORAPI.DLL").c_str());
    if (auto reset = Recorder().Function<void (*)()>("Recorder_Reset")) reset();
    frame = std::make_unique<CMainFrame>();
    headless.display.Open("scene", CMainFrame::SCREEN_WIDTH, CMainFrame::SCREEN_HEIGHT);
    frame->m_pRes01.Assign(new GLResource("resource/kova0001.wad"));
    frame->m_pRes02.Assign(new GLResource("resource/kova0002.wad"));
    frame->m_pScreen.Assign(new GLScreen(nullptr, headless.display, &frame->m_NotifySink, CMainFrame::SCREEN_WIDTH,
                                         CMainFrame::SCREEN_HEIGHT, FALSE, TRUE));
    frame->m_pScreen->SetBackground(frame->m_pRes01.get(), "resource\\felt.bmp");
    frame->m_pQORApi.Assign(new SendingCore());
    for (int i = 1; i < FAN_SLOTS; ++i) frame->m_Score[i] = 1;
    // Looking at the table with other art by hand: KOVA_SCENE_ART names its resource folder.
    if (const char* art = std::getenv("KOVA_SCENE_ART")) UseArchives(art);
    if (load) {
        EXPECT_EQ(LoadArt(), CMainFrame::STEP_NEXT);
        EXPECT_TRUE(headless.BoxTexts().empty());
    }
}

// The frame goes before the library name is put back, and before the headless display its screen
// draws on.
SceneFrame::~SceneFrame() {
    frame.reset();
    SetQORApiLibraryName(nullptr);
}

// The background is set again because the earlier one came from the archive replaced here.
void SceneFrame::UseArchives(const std::string& folder) {
    frame->m_pRes01.Assign(new GLResource((folder + "/kova0001.wad").c_str()));
    frame->m_pRes02.Assign(new GLResource((folder + "/kova0002.wad").c_str()));
    frame->m_pScreen->SetBackground(frame->m_pRes01.get(), "resource\\back.bmp");
}

CMainFrame::StepResult SceneFrame::LoadArt() {
    for (const CMainFrame::StartupStep& s : CMainFrame::SceneBuildSteps()) {
        CMainFrame::StepResult r = (frame.get()->*s.run)();
        if (r != CMainFrame::STEP_NEXT) return r;
    }
    return CMainFrame::STEP_NEXT;
}

// With mySeat 2 the seats are p0, p1, me, p3. With mySeat 0 the chief p0 has no seat, which does
// not matter to a GAMER, whose view is centred on the own seat.
void SceneFrame::Seat(int mySeat, int dealer) {
    CMainFrame& f = *frame;
    std::snprintf(f.m_szUserName, sizeof f.m_szUserName, "%s", "me");
    std::snprintf(f.m_szChief, sizeof f.m_szChief, "%s", "p0");
    for (int s = 0; s < 4; ++s) f.m_strSeatUID[s] = s == mySeat ? "me" : ("p" + std::to_string(s)).c_str();
    f.m_PlayerType = TEVOPlayer::GAMER;
    f.m_nMySeat = mySeat;
    f.m_Rule.SetTableStatus(0, dealer, dealer, 0, dealer, false);
    f.m_Rule.SetMySeat(mySeat);
    f.m_Rule.SetDealer(dealer);
    f.m_Rule.ResetTable();
    f.StartGame();
}

void SceneFrame::OpenHand(int dealer, const std::vector<int>& ownTiles) {
    CMainFrame& f = *frame;
    Seat(0, dealer);
    // A later hand of the cycle: the dealer kept the deal once.
    f.m_Rule.SetDrawKeepsDealer(true);
    f.m_Rule.NextGame();
    // Dealer and current seat are set after NextGame, so the hand is the asked dealer's whatever
    // NextGame leaves there.
    f.m_Rule.SetDealer(dealer);
    f.m_Rule.SetCurrentSeat(dealer);
    const int dice[3] = {3, 4, 5};
    f.StoreDice(3, dice, 0);
    f.MenFeng(0);
    f.StoreDealtTiles(int(ownTiles.size()), ownTiles.data());
    f.DealTile(int(ownTiles.size()), ownTiles.data());
    // RollDice takes a screen position, not a server seat, hence ConvertPos.
    f.RollDice(f.ConvertPos(dealer), dice);
    f.TakeDealFromWallList();
}

void SceneFrame::FinishOpening() {
    CMainFrame& f = *frame;
    // Between the settled dice and the first deal step the four animation flags can all be clear;
    // m_bDealAfterDice keeps the wait going over that gap.
    PlayUntil([&] { return f.m_fDiceRolling.IsClear() && f.m_fDiceReveal.IsClear() && !f.m_bDealAfterDice &&
                           f.m_fDealing.IsClear() && f.m_fSorting.IsClear(); },
              15000);
}

std::vector<std::string> SceneFrame::Sent() {
    // Outlives the fixture: a log shorter than this position counts as restarted and is read from
    // its start. A call right after construction moves it to the log's current end.
    static size_t seen = 0;
    auto log = Recorder().Function<const char* (*)()>("Recorder_Log");
    std::string all = log ? log() : "";
    if (seen > all.size()) seen = 0;
    std::istringstream in(all.substr(seen));
    seen = all.size();
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Send ", 0) != 0) continue;
        // "Send <session> <length> <text>\0"
        size_t a = line.find(' ', 5), b = line.find(' ', a + 1);
        // For "Send 7 4 120\0" a is 6 and b is 8, so the text starts at 9; the closing backslash
        // and 0 are two written characters and are cut off, leaving "120".
        std::string text = line.substr(b + 1);
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\\0") == 0) text.resize(text.size() - 2);
        out.push_back(text);
    }
    return out;
}

void SceneFrame::Pump() { platform::MessageLoop(frame->Queue()).PumpReady(); }

platform::Bitmap SceneFrame::Flip() {
    frame->m_pScreen->Flip();
    Pump();
    return platform::SurfaceToBitmap(headless.display.Frame());
}

// Time passes in whole frames, rounded up: Play(100) runs three frames, 102 ms.
void SceneFrame::Play(DWORD ms) {
    frame->m_fInitialized.Set();
    for (DWORD t = 0; t < ms; t += kFrame) {
        headless.RunFor(kFrame, kFrame);
        frame->m_pScreen->Flip();
        Pump();
    }
}

// done() is asked before each frame, so a condition that already holds returns 0 and plays
// nothing. A limit of 100 asks at 0, 34 and 68 ms, then returns 101.
DWORD SceneFrame::PlayUntil(const std::function<bool()>& done, DWORD limit) {
    for (DWORD t = 0; t <= limit; t += kFrame) {
        if (done()) return t;
        Play(kFrame);
    }
    return limit + 1;
}

void SceneFrame::Dump(const std::string& name) {
    const char* dir = std::getenv("KOVA_SCENE_DUMP");
    if (!dir) return;
    platform::Bitmap b = Flip();
    testsupport::WriteFile(std::string(dir) + "/" + name + ".bmp", platform::EncodeBmp24(b));
}

// The second character is tested first, so "5p" is MakeTile(1, 5, copy), while "h4" falls through
// to SUIT_FLOWER_A with index 3. A wind or dragon is its place in the letter string: "W" is 2. The
// name must not be empty.
int Tile(const char* name, int copy) {
    const char c = name[0], d = name[1];
    if (d == 'm' || d == 'p' || d == 's') return MakeTile(d == 'm' ? 0 : d == 'p' ? 1 : 2, c - '0', copy);
    if (c == 'h' || c == 'k') return MakeTile(c == 'h' ? SUIT_FLOWER_A : SUIT_FLOWER_B, d - '1', copy);
    const char* winds = "ESWN";
    if (const char* w = std::strchr(winds, c)) return MakeTile(SUIT_WIND, int(w - winds), copy);
    const char* dragons = "CFP";
    if (const char* g = std::strchr(dragons, c)) return MakeTile(SUIT_DRAGON, int(g - dragons), copy);
    ADD_FAILURE() << "no tile " << name;
    return 0;
}

// "5p 5p/1" gives copies 0 and 1 of one tile; an empty string gives an empty list.
std::vector<int> Tiles(const char* names) {
    std::istringstream in(names);
    std::vector<int> out;
    for (std::string t; in >> t;) {
        size_t slash = t.find('/');
        out.push_back(Tile(t.substr(0, slash).c_str(), slash == std::string::npos ? 0 : std::stoi(t.substr(slash + 1))));
    }
    return out;
}

}  // namespace scenetest
