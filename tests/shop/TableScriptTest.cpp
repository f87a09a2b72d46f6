// The offer against the table server stand-in in script mode (which checks every request the
// client sends, in order), through the session library stand-in: the server's item messages
// arrive over the wire and the exact requests go back (the purchase, the end of the
// selection, the sort end).
#include <chrono>
#include <thread>

#include "ShopFixture.h"
#include "platform/LobbyLink.h"
#include "session/QORApi.h"
#include "shop/ShopTexts.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

#ifdef TABLE_SERVER

namespace {

class ShopTableScript : public ShopTest {
protected:
    ShopTableScript() {
        rule = std::make_unique<platform::Window>("TQORRule", "Lumo麻將館規則設定");
        rule->ReplaceHandler([](platform::Window& self, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
            if (m != WM_COPYDATA || cds->dwData != 102) return 0;
            platform::LobbyLink::Shared().SendCopyData(platform::WindowId(w), self, 102, "match", 6);
            return 1;
        });
        platform::LobbyLink::Shared().Publish(*rule);
        frame->m_SessionRoutes.EndGame = [this](CMainFrame&) { ended = true; };
    }
    ~ShopTableScript() override { rule.reset(); }

    // Handles what the library posts until `done`; the bound is never reached when it works.
    template <class Done>
    bool PumpUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end)
            if (h.PumpReady() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    }
    void ClickButton(int id) {
        const POINT p = ButtonCentre(id);
        Click(p.x, p.y);
    }

    std::unique_ptr<platform::Window> rule;
    bool ended = false;
};

TEST_F(ShopTableScript, APurchaseAndTheEndOfTheSelectionAsTheServerExpects) {
    testsupport::WriteFile(hall / "script.txt",
                           "timeout 10000\n"
                           "expect 107 0 join me\n"
                           "send 162 0\n"
                           "send 215 0 3 3 紅水晶 11 2 100 藍水晶 12 3 200 紫水晶 13 4 300\n"
                           "send 214 tester 0 0 0 3 u1 0 0 0 3 u2 0 0 0 3 u3 0 0 0 3\n"
                           // The sort ends: the menu is up, the player buys the second item.
                           "expect 145 12\n"
                           "expect 146\n"
                           "send 216 145 0 1\n"
                           "send 218 1\n"
                           "send 214 tester 12 3 200 2 u1 0 0 0 3 u2 0 0 0 3 u3 0 0 0 3\n"
                           "send 217\n"
                           "expect 120\n"
                           "send 155\n");
    testsupport::ChildProcess server({TABLE_SERVER, "--port", "0", "--script", hall / "script.txt"});
    const std::string port = server.ReadLine(10000);
    ASSERT_FALSE(port.empty());
    testsupport::SetEnv portVar("KOVA_QOR_PORT", port), uid("KOVA_QOR_UID", "tester"),
        host("KOVA_QOR_HOST", "127.0.0.1"), kind("KOVA_QOR_KIND", "JoinSession");
    SetQORApiLibraryName(STANDIN_DIR "/QORAPI.DLL");
    std::snprintf(frame->m_szJoinText, sizeof frame->m_szJoinText, "%s", "join me");
    ASSERT_EQ(frame->InitQORApi(), 0);
    panelUids[0] = "tester";
    frame->m_nMySeat = 0;
    ASSERT_TRUE(PumpUntil([&] { return frame->m_vTokens.size() == 3 && !icons.empty(); }));
    EXPECT_EQ(frame->m_nTokenRemain, 3);
    frame->m_strSeatUID[0] = "tester";
    money["tester"] = 5000;
    frame->CrystalOffer();  // what the second sort tick does
    ASSERT_TRUE(frame->m_TokenMenu.IsActive());
    ClickButton(shop::ID_SLOT2_BUY);
    ClickButton(shop::ID_CONF_OK);
    // 155 comes only when every expect of the script passed.
    EXPECT_TRUE(PumpUntil([&] { return ended; }));
    EXPECT_TRUE(server.WaitExit());
    expectedBoxes = {"與伺服器中斷連線。"};  // the script is over: the server goes
    EXPECT_TRUE(PumpUntil([&] { return !h.BoxTexts().empty(); }));
    EXPECT_FALSE(frame->m_TokenMenu.IsActive());
    EXPECT_EQ(frame->m_nTokenRemain, 2);
    EXPECT_EQ(icons, (std::vector<std::string>{"0 0 0 0", "0 12 3 200 20x20"}));
}

}  // namespace

#endif
