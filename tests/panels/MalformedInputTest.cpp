// Values from the server and the lobby that do not fit: each refused or cut, never read past
// what is there (the sanitizer build runs this table).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PanelsWorld.h"
#include "support/Headless.h"

namespace {

// One bad value and what must be left of it: run delivers it to a fresh world, then check looks at
// the result. Both take a non-const world because many checks look entries up with a map's
// operator[], which may insert.
struct Hostile {
    const char* what;
    std::function<void(PanelsWorld&)> run;
    std::function<bool(PanelsWorld&)> check;
    // Compared with the world's whole log, so start-up must log nothing and neither may check,
    // unless counted here. Zero marks input that is cut, folded or ignored silently.
    int logged;  // lines the panels log for it
};

// Fields as the dispatcher hands them on; the texts live as long as the object.
struct Fields {
    // The pointers are taken after the strings have reached their final place. Adding to texts
    // later, or copying the object, would leave pointers that do not belong to its own strings.
    explicit Fields(std::vector<std::string> v) : texts(std::move(v)) {
        for (const std::string& s : texts) pointers.push_back(s.c_str());
    }
    const char* const* data() const { return pointers.data(); }
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
};

// Counts as two bytes in the lengths below.
const std::string kBig5 = "麻";

}  // namespace

TEST(MalformedInput, EachValueIsRefusedOrCut) {
    // The character fills bytes 1023 and 1024. A limit of 1023 bytes would keep half of it, so the
    // expected cut drops back to 1022.
    const std::string longText = std::string(1022, 'a') + kBig5 + "tail";  // the character crosses 1023
    const std::string longUid(600, 'u');
    const Hostile cases[] = {
        {"player list counting more people than fields",
         [](PanelsWorld& w) {
             // Three people need six fields, an id and a nickname apiece, and four are given. The
             // list is refused as a whole: not even the two complete pairs are entered.
             const char* f[] = {"a", "A", "b", "B"};
             w.frame->PlayerList(3, 0, 0, f, 4);
         },
         [](PanelsWorld& w) { return w.frame->m_mapNickname.empty(); }, 1},
        {"player list with a negative count",
         [](PanelsWorld& w) {
             // The counts add up to 2 - 1 = 1 person, which matches the two fields exactly.
             // Checking the sum against the fields would let this through, so the negative count
             // itself has to be noticed.
             const char* f[] = {"a", "A"};
             w.frame->PlayerList(2, -1, 0, f, 2);
         },
         [](PanelsWorld& w) { return w.frame->m_mapNickname.empty(); }, 1},
        {"record counting more items than fields",
         [](PanelsWorld& w) {
             // Unlike the player list, a record keeps what is there: of 1000 claimed items the two
             // existing key and value pairs are stored, with a single log line for the shortage.
             Fields f({"1", "500", "3", "7"});
             w.frame->UserRecord("bob", 0, 1000, f.data(), 4);
         },
         [](PanelsWorld& w) { return w.frame->m_mapRecord["bob"].values[3] == 7; }, 1},
        {"record keys outside the record",
         [](PanelsWorld& w) {
             // 48 is the last key accepted. It comes after the two bad ones to show that a refused
             // key, logged once apiece, does not stop the reading of later pairs.
             Fields f({"49", "1", "-3", "1", "48", "9"});
             w.frame->UserRecord("bob", 0, 3, f.data(), 6);
         },
         [](PanelsWorld& w) { return w.frame->m_mapRecord["bob"].values[48] == 9; }, 2},
        {"a title longer than the record text, cut on a whole character",
         [longText](PanelsWorld& w) {
             // Key 32 carries text instead of a number. These fields are gone by the time check
             // runs, so the record must hold its own characters.
             Fields f({"32", longText});
             w.frame->UserRecord("bob", 0, 1, f.data(), 2);
         },
         [](PanelsWorld& w) { return std::string(w.frame->m_mapRecord["bob"].text) == std::string(1022, 'a'); }, 0},
        {"medals with a negative count",
         [](PanelsWorld& w) { w.frame->UserMedal("bob", 0, -5, nullptr, 0); },
         [](PanelsWorld& w) { return w.frame->m_mapMedal["bob"].count == 0; }, 1},
        {"medals counting more ids than fields",
         [](PanelsWorld& w) {
             Fields f({"1", "2", "3"});
             // The count is brought down to the three ids present, whereas the negative count in
             // the case above becomes 0.
             w.frame->UserMedal("bob", 0, 100000, f.data(), 3);
         },
         [](PanelsWorld& w) { return w.frame->m_mapMedal["bob"].count == 3; }, 1},
        {"a cycle result of three fields",
         [](PanelsWorld& w) {
             // Too short a result builds no panel, and this is not logged.
             const char* f[] = {"1", "2", "3"};
             w.frame->CycleResult(f, 3);
         },
         [](PanelsWorld& w) { return !w.frame->m_CycleMenu.IsBuilt(); }, 0},
        {"a negative phrase number", [](PanelsWorld& w) { w.frame->m_PhraseMenu.GetPhraseWave(0, -2147483647 - 1); },
         [](PanelsWorld& w) { return !w.frame->m_PhraseMenu.SeatToneSet(0); }, 1},
        {"a phrase of seat 7", [](PanelsWorld& w) { w.frame->m_PhraseMenu.GetPhraseWave(7, 3); },
         [](PanelsWorld& w) { return std::string(w.frame->m_PhraseMenu.GetSeatTileWave(7, 1)).empty(); }, 0},
        {"phrase 130 folds to phrase 2",
         [](PanelsWorld&) {},
         [](PanelsWorld& w) {
             // The two numbers differ by 128. Wrapping one side in std::string makes this a
             // comparison of characters rather than of pointers.
             return std::string(w.frame->m_PhraseMenu.GetPhraseText(1, 130)) == w.frame->m_PhraseMenu.GetPhraseText(1, 2);
         },
         0},
        {"an emotion outside 0..13", [](PanelsWorld& w) { w.frame->StatusEmotion(1, 14, "x"); },
         [](PanelsWorld& w) { return !w.frame->m_StatusMenu[1].m_pEmotionBack->IsActive(); }, 1},
        {"a status picture outside the pool", [](PanelsWorld& w) { w.frame->StatusSFX(1, 16); },
         [](PanelsWorld& w) { return w.frame->m_StatusMenu[1].m_pSFX.empty(); }, 1},
        {"a lobby emotion text of slot 14", [](PanelsWorld& w) { w.frame->SetEmotionText(14, "x", TRUE); },
         [](PanelsWorld& w) { return std::string(w.frame->m_EmotionMenu.m_EmotionString[13]) == "開心"; }, 0},
        {"a lobby emotion text longer than its slot",
         [longText](PanelsWorld& w) { w.frame->SetEmotionText(2, (std::string(510, 'e') + kBig5).c_str(), TRUE); },
         [](PanelsWorld& w) { return std::string(w.frame->m_EmotionMenu.m_EmotionString[2]) == std::string(510, 'e'); }, 0},
        {"a user id and a nickname longer than any buffer",
         [longUid](PanelsWorld& w) {
             // The 600 bytes must come back uncut from the name label, and the column filling must
             // take the same id without harm.
             w.frame->PlayerJoin(longUid.c_str(), longUid.c_str(), 0);
             w.frame->m_JoinMenu.FillColumns(longUid.c_str(), w.frame->m_mapRecord[longUid], false, "");
         },
         [longUid](PanelsWorld& w) { return w.frame->m_StatusMenu[1].m_pName->GetText() == longUid; }, 0},
        {"a player type outside 0..2", [](PanelsWorld& w) { w.frame->PlayerJoin("odd", "Odd", 7); },
         [](PanelsWorld& w) { return w.frame->m_nPlayerCount[0] + w.frame->m_nPlayerCount[1] + w.frame->m_nPlayerCount[2] == 0; },
         0},
        {"a status panel of position 7", [](PanelsWorld& w) { w.frame->FillStatus(7, "bob"); },
         [](PanelsWorld&) { return true; }, 1},
        {"a location text of 1023 bytes",
         [](PanelsWorld& w) {
             // Bounded by the array's size, which sizeof gives only because Location is an array
             // and not a pointer. The expected label keeps 31 of the 40 leading z's and shows
             // nothing after the dash.
             std::snprintf(w.frame->m_ParaServer.Location, sizeof w.frame->m_ParaServer.Location, "%s",
                           (std::string(40, 'z') + "區" + std::string(900, 'h') + "廳").c_str());
             w.frame->ServerInfo();
         },
         [](PanelsWorld& w) { return w.frame->m_InfoMenu.m_pRoom->GetText() == "< " + std::string(31, 'z') + " -  >"; }, 0},
        {"a score row outside the caption pool",
         [](PanelsWorld& w) { w.frame->m_ScoreMenu.AddRow(w.frame->m_ScoreMenu.m_rcRow, 500, 1); },
         [](PanelsWorld& w) { return w.frame->m_ScoreMenu.m_RowList.GetCount() == 0 && w.frame->m_ScoreMenu.RowOfFan(79) == -1; },
         1},
    };
    for (const Hostile& c : cases) {
        // A new world for each case keeps maps, log lines and boxes of one case out of the next.
        PanelsWorld w;
        // Gives the frame an own user different from the ids the cases use, before any of them
        // arrives.
        std::snprintf(w.frame->m_szUserName, sizeof w.frame->m_szUserName, "me");
        c.run(w);
        // Runs before the log is counted, so lines caused by the check's own calls are part of the
        // total. EXPECT lets the remaining cases run after a failure.
        EXPECT_TRUE(c.check(w)) << c.what;
        EXPECT_EQ(int(w.logged.size()), c.logged) << c.what;
        EXPECT_EQ(w.Boxes(), std::vector<std::string>{}) << c.what;
    }
}

// Player information that comes before start-up has built the panels (no screen yet): the
// tables take it, nothing is drawn and nothing breaks.
TEST(MalformedInput, PlayerInformationBeforeThePanelsAreBuilt) {
    // Declared before the frame so that it is destroyed after it.
    testsupport::Headless h;
    CMainFrame frame;
    // The frame is a local variable, so it must not delete itself.
    frame.SetAutoDelete(false);
    const char* pairs[] = {"me", "Me", "cpu-1", "C1"};
    // The three counts split the pairs by player type in order: the first pair is type 0, the last
    // is type 2, as checked for cpu-1 below.
    frame.PlayerList(1, 0, 1, pairs, 4);
    frame.PlayerJoin("bob", "Bob", 0);
    const char* record[] = {"1", "500"};
    frame.UserRecord("me", 0, 1, record, 2);
    // Two from the list plus bob, who joined afterwards.
    EXPECT_EQ(frame.m_mapNickname.size(), 3u);
    EXPECT_EQ(frame.m_mapPlayerType["cpu-1"], 2);
    EXPECT_EQ(frame.m_mapRecord["me"].values[1], 500);
}
