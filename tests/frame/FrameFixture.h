// A game folder in the hall's layout with small archives, an in-process lobby (its two
// windows answering from a table), the headless bundle and the application object: enough
// for the real main frame to start, run and close inside a test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/CKovaApp.h"
#include "frame/CMainFrame.h"
#include "platform/Window.h"
#include "support/Headless.h"
#include "support/TempDir.h"

// The lobby and rule-settings windows, answering each code from `answers`.
class TestLobby {
public:
    TestLobby();
    ~TestLobby();
    void Appear(bool ruleWindow = true);
    void Vanish();
    platform::WindowId LobbyId() const { return lobby_ ? lobby_->Id() : 0; }
    platform::WindowId RuleId() const { return rule_ ? rule_->Id() : 0; }

    std::map<ULONG_PTR, std::string> answers;
    std::vector<ULONG_PTR> asked;  // codes in the order they came

private:
    std::unique_ptr<platform::Window> Make(const char* cls, const char* title);
    std::unique_ptr<platform::Window> lobby_, rule_;
};

// Archive entries of a start-up that shows no box.
std::vector<std::pair<std::string, std::string>> DefaultArchiveEntries(int archive);

class FrameTest : public ::testing::Test {
protected:
    FrameTest();
    ~FrameTest() override;

    // Writes resource\*.wad (with `extra` entries added to kova0002) into the game folder.
    void WriteArchives(const std::vector<std::pair<std::string, std::string>>& extra = {});
    // The application's start; TRUE when the frame was made. Only the frame's own steps run,
    // or with `withArt` every art and panel step as well (the default set linked in).
    bool Start(bool withArt = false);
    // Links the default resource set's resource\ and sound\ into the game folder; FALSE when
    // it is not built.
    bool UseDefaultSet();
    // Handles everything posted until the queue is empty (the staged start-up runs through).
    void Settle(int maxRounds = 1000);
    // The archives written, the start with the frame's own steps settled: TRUE when the
    // start-up has finished.
    bool StartedUp();
    // Closes the window (as the close box) and handles it through.
    void Close();

    std::string SettingsText() const;
    void WriteSettings(const std::string& text);

public:

    testsupport::TempDir root{"kova-frame"};
    testsupport::SetEnv lobbyDir;
    testsupport::SetEnv configHome;
    std::unique_ptr<testsupport::ChangeDir> cwd;
    testsupport::Headless h;
    TestLobby lobby;
    std::unique_ptr<CKovaApp> app;
    CMainFrame* frame = nullptr;  // deletes itself when its window is destroyed
};
