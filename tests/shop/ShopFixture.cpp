/*
 * Puts a main frame together piece by piece and gives the shop tests the means to drive it. Both
 * constructors write the archives first and then call SetUpFrame, which opens them. Requests leave
 * through a recording library whose log Sent reads and empties, while server messages enter by
 * direct calls on the frame. Look-ups are answered from member tables that a test may change at
 * any time. The input helpers and Pass handle posted messages before they return, so a test can
 * check the outcome right after.
 */
#include "ShopFixture.h"

#include <sstream>

#include "foundation/Task.h"
#include "platform/headless/DisplayHeadless.h"
#include "session/QORApi.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The pointers lead into the strings of `words`, which must stay alive and unchanged while they
// are used; a temporary would leave them dangling. The closing null is not part of the count the
// callers pass on.
std::vector<const char*> Pointers(const std::vector<std::string>& words) {
    std::vector<const char*> out;
    for (const std::string& w : words) out.push_back(w.c_str());
    out.push_back(nullptr);
    return out;
}

}  // namespace

// The hall folder is declared before lobbyDir in the class and therefore exists when its path is
// used here. The cloth goes into the second archive, as this constructor writes no first one.
ShopTest::ShopTest(const shopart::Entries& entries) : lobbyDir("KOVA_LOBBY_DIR", hall / "lobby") {
    std::vector<archive::Entry> archive;
    for (const auto& [name, data] : entries) archive.push_back({name, data});
    archive.push_back({"back.bmp", shopart::Background()});
    testsupport::WriteFile(hall / "kova/resource/kova0002.wad", archive::Directory(archive));
    SetUpFrame();
}

// For a bare file name rfind gives npos, npos + 1 wraps to 0, and the first archive is then looked
// for in the current folder.
ShopTest::ShopTest(const std::string& archive) : lobbyDir("KOVA_LOBBY_DIR", hall / "lobby") {
    testsupport::WriteFile(hall / "kova/resource/kova0002.wad", testsupport::ReadBytes(archive));
    // The table's cloth is in the first archive beside it.
    const std::string first = archive.substr(0, archive.rfind('/') + 1) + "kova0001.wad";
    testsupport::WriteFile(hall / "kova/resource/kova0001.wad", testsupport::ReadBytes(first));
    SetUpFrame();
}

void ShopTest::SetUpFrame() {
    ClearAllTasks();
    testsupport::WriteFile(hall / "lobby/.keep", "");
    // The relative resource names used further down are resolved from this folder.
    cwd = std::make_unique<testsupport::ChangeDir>(hall / "kova");
    SetQORApiLibraryName(RECORDER_DIR "/QORAPI.DLL");
    // The same file the frame will use, loaded here to reach the recorder's own functions.
    control.Load(RECORDER_DIR "/QORAPI.DLL");
    control.Function<void (*)()>("Recorder_Reset")();
    frame = std::make_unique<CMainFrame>();
    // The unique_ptr owns the frame, so the frame must not delete itself.
    frame->SetAutoDelete(false);
    app.SetMainWindow(frame.get());
    EXPECT_EQ(frame->InitQORApi(), 0);
    // Taken as joined: the join's wait (timer 101) would close the frame after 15 s.
    frame->KillTimer(101);

    h.display.Open("shop", 800, 600);
    frame->m_pRes02.Assign(new GLResource("resource\\kova0002.wad"));
    frame->m_pScreen.Assign(new GLScreen(nullptr, h.display, &frame->m_NotifySink, 800, 600, FALSE, TRUE));
    // Tells the two constructors apart: the first archive is there only when the files were copied
    // from a resource set.
    if (testsupport::Exists("resource/kova0001.wad")) {
        GLResource first("resource\\kova0001.wad");
        frame->m_pScreen->SetBackground(&first, "back.bmp");
    } else {
        frame->m_pScreen->SetBackground(frame->m_pRes02.get(), "back.bmp");
    }
    // Needs the screen and the second archive, so it comes after both are assigned.
    EXPECT_EQ(frame->InitStepShop(), CMainFrame::STEP_NEXT);

    SessionRoutes& r = frame->m_SessionRoutes;
    // The count is asked first because money[uid] alone would add an entry for an unknown uid.
    r.RecordMoneyOf = [this](CMainFrame&, const char* uid) { return money.count(uid) ? money[uid] : 0; };
    r.PlayerTypeOf = [this](CMainFrame&, const char* uid) { return playerTypes.count(uid) ? playerTypes[uid] : -1; };
    r.PanelShows = [this](CMainFrame&, int pos, const char* uid) { return pos >= 0 && pos < 4 && panelUids[pos] == uid; };
    r.AddMessageLine = [this](CMainFrame&, const char* text, COLORREF colour) {
        char c[16];
        // Six hex digits in COLORREF order, blue first: pure red text is logged as "0000FF " and
        // the text.
        std::snprintf(c, sizeof c, "%06X ", unsigned(colour));
        lines.push_back(c + std::string(text));
    };
    frame->m_ShopRoutes.SetTokenIcon = [this](CMainFrame&, int pos, GLObject* icon, int id, int rate, int cost) {
        std::ostringstream o;
        // Yields "0 12 3 200 20x20" for a blue icon at position 0, and just the four numbers when
        // there is no icon.
        o << pos << ' ' << id << ' ' << rate << ' ' << cost;
        if (icon) o << ' ' << icon->GetWidth() << 'x' << icon->GetHeight();
        delete icon;  // the panel would take it over
        icons.push_back(o.str());
    };
    // Throws away what the set-up sent, so a test's first call returns its own requests alone.
    Sent();
}

// Shown boxes must equal expectedBoxes exactly, so an unexpected box fails any test that left the
// list empty. The app lets go of the frame before it is destroyed.
ShopTest::~ShopTest() {
    EXPECT_TRUE(frame->IsAlive());
    EXPECT_EQ(h.BoxTexts(), expectedBoxes);
    app.SetMainWindow(nullptr);
    frame.reset();
    ClearAllTasks();
    SetQORApiLibraryName(nullptr);
}

std::vector<std::string> ShopTest::Sent() {
    std::vector<std::string> out;
    std::istringstream log(control.Function<const char* (*)()>("Recorder_Log")());
    for (std::string line; std::getline(log, line);) {
        if (line.compare(0, 5, "Send ") != 0) continue;
        // Skips two blank-separated fields after "Send ". In "Send 1 4 146\0" the blanks are at 6
        // and 8, the text starts at 9, and cutting the two characters of the written-out NUL
        // leaves "146".
        const size_t text = line.find(' ', line.find(' ', 5) + 1) + 1;
        EXPECT_EQ(line.substr(line.size() - 2), "\\0") << line;
        out.push_back(line.substr(text, line.size() - 2 - text));
    }
    // The log was copied into the stream above, so it can be emptied now.
    control.Function<void (*)()>("Recorder_Reset")();
    return out;
}

void ShopTest::ItemList(const std::string& fields) {
    const std::vector<std::string> words = Words(fields);
    const std::vector<const char*> p = Pointers(words);
    frame->ItemList(p.data(), int(words.size()));
}

void ShopTest::ShowToken(const std::string& fields) {
    const std::vector<std::string> words = Words(fields);
    const std::vector<const char*> p = Pointers(words);
    frame->ShowToken(p.data(), int(words.size()));
}

// After the first field come the limit, the number of items, and four fields for each: name, id,
// rate and cost.
void ShopTest::ListCrystals(int limit) {
    ItemList("0 " + std::to_string(limit) + " 3 紅水晶 11 2 100 藍水晶 12 3 200 紫水晶 13 4 300");
}

// Named gold because a parameter called money would hide the map filled here. Seat, uid and money
// are set before the offer is made.
void ShopTest::Offer(int gold) {
    frame->m_PlayerType = TEVOPlayer::GAMER;
    frame->m_nMySeat = 0;
    frame->m_strSeatUID[0] = "me";
    money["me"] = gold;
    frame->CrystalOffer();
}

// Time moves in single milliseconds so that tasks run at each step; one big jump would give them a
// single update.
void ShopTest::Pass(int passes) {
    for (int i = 0; i < passes; ++i) {
        h.clock.Advance(1);
        TaskUpdate();
        h.PumpReady();
    }
}

namespace {

// Packs the point as mouse messages carry it, x in the low word and y in the high one: (10, 20)
// gives 1310730. Coordinates must not be negative, as the sign bits of x would overwrite y.
LPARAM At(int x, int y) { return LPARAM(x) | (LPARAM(y) << 16); }

}  // namespace

void ShopTest::Press(int x, int y) {
    frame->m_pScreen->WindowProc(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    h.PumpReady();
}

void ShopTest::Release(int x, int y) {
    frame->m_pScreen->WindowProc(WM_LBUTTONUP, 0, At(x, y));
    h.PumpReady();
}

void ShopTest::Click(int x, int y) {
    frame->m_pScreen->WindowProc(WM_MOUSEMOVE, 0, At(x, y));
    Press(x, y);
    Release(x, y);
}

void ShopTest::KeyDown(UINT key) {
    frame->m_pScreen->WindowProc(WM_KEYDOWN, key, 1);
    h.PumpReady();
}

void ShopTest::KeyUp(UINT key) {
    frame->m_pScreen->WindowProc(WM_KEYUP, key, 1);
    h.PumpReady();
}

platform::Bitmap ShopTest::Frame() {
    frame->m_pScreen->Flip();
    h.PumpReady();
    return platform::SurfaceToBitmap(h.display.Frame());
}

// The rectangle must lie inside the frame. Pixels are stored row by row: in an 800 wide frame (10,
// 20) is at index 16010.
platform::Bitmap ShopTest::Crop(int x, int y, int w, int hgt) {
    platform::Bitmap all = Frame();
    platform::Bitmap part;
    part.width = w;
    part.height = hgt;
    part.bitCount = 24;
    for (int row = 0; row < hgt; ++row)
        for (int col = 0; col < w; ++col) part.pixels.push_back(all.pixels[size_t(y + row) * size_t(all.width) + size_t(x + col)]);
    return part;
}

// The first dialog that knows the id wins. An unknown id fails the test but still returns a point,
// so the test runs on.
POINT ShopTest::ButtonCentre(int baseId) {
    for (ScriptDialog* d : std::initializer_list<ScriptDialog*>{&frame->m_TokenMenu, &frame->m_BuyConf, &frame->m_BuyFail}) {
        DialogItem* item = nullptr;
        if (!d->GetItem(baseId, &item)) continue;
        const RECT r = item->pWidget->GetRect();
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    ADD_FAILURE() << "no button " << baseId;
    return POINT{0, 0};
}

// Names follow the token list's order; with no picture on, the result is empty.
std::string ShopTest::SlotNames() {
    std::string out;
    const TokenMenu& menu = frame->m_TokenMenu;
    for (int i = 0; i < menu.GetTokenCount(); ++i) {
        if (!Shown(menu.TokenAt(i)->pGraphic)) continue;
        if (!out.empty()) out += ' ';
        out += menu.TokenAt(i)->szName;
    }
    return out;
}
