// The lobby's two windows as the game program finds them: the lobby window (class
// "TQORZone", title "QORZone") and the rule-settings window (title "Lumo麻將館規則設定"). Each
// request arrives as WM_COPYDATA and is answered, while the request is in progress, with a
// WM_COPYDATA of the same code to the sending window.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "hall/lobby/LobbyOptions.h"
#include "platform/Window.h"

namespace platform {
class LobbyLink;
}

class LobbyWindows {
public:
    LobbyWindows(const LobbyOptions& options, platform::LobbyLink& link);
    ~LobbyWindows();

    // Makes and publishes the windows (again); FALSE when they cannot be published.
    bool Appear();
    // Destroys them: the game program finds no lobby any more.
    void Vanish();
    bool IsPresent() const { return lobby_ != nullptr; }
    // The alive notice (24) to every game window that has asked something.
    void SendAlive();
    // The answer of a request; FALSE for codes the lobby does not answer.
    bool AnswerFor(ULONG_PTR code, const std::string& data, std::string& answer) const;
    // How many requests were answered (for the log).
    int Answered() const { return answered_; }

private:
    LRESULT OnCopyData(platform::Window& self, WPARAM sender, const COPYDATASTRUCT* cds);
    std::unique_ptr<platform::Window> Make(const char* className, const std::string& titleBig5);

    const LobbyOptions& options_;
    platform::LobbyLink& link_;
    std::unique_ptr<platform::Window> lobby_;
    std::unique_ptr<platform::Window> rule_;
    std::set<platform::WindowId> games_;
    int answered_ = 0;
};
