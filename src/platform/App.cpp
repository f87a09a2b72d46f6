/*
 * Runs the application's life: Start goes through InitInstance and the message loop, and both
 * outcomes leave through ExitInstance. The main window is kept as an id and looked up at each use,
 * and the settings store is replaced whole when its key or file changes.
 */
#include "platform/App.h"

#include <atomic>

#include "platform/MessageBox.h"
#include "platform/MessageLoop.h"

namespace platform {
namespace {

std::atomic<App*> current{nullptr};

}  // namespace

App::App(std::string appName)
    : appName_(std::move(appName)), settings_(std::make_unique<SettingsStore>(SettingsStore::PathFor("", appName_))) {
    current.store(this);
}

App::~App() {
    // Clears the pointer only while it still names this object, so an App constructed later stays
    // current.
    App* self = this;
    current.compare_exchange_strong(self, nullptr);
}

App* App::Current() { return current.load(); }

int App::Start() {
    if (!InitInstance()) return ExitInstance();
    return Run();
}

bool App::OnIdle(LONG) { return false; }

int App::Run() {
    MessageLoop loop;
    exitCode_ = loop.Run([this](LONG count) { return OnIdle(count); });
    return ExitInstance();
}

void App::SetMainWindow(FrameWindow* frame) {
    // The old frame gives up ending the loop first; otherwise its destruction would still quit the
    // program after the switch.
    if (auto* old = MainWindow()) old->SetEndsLoop(false);
    mainWindow_ = frame ? frame->Id() : 0;
    if (frame) frame->SetEndsLoop(true);
}

FrameWindow* App::MainWindow() const {
    return static_cast<FrameWindow*>(WindowFromId(mainWindow_));
}

int App::MessageBox(const std::string& text, UINT type) const {
    return platform::MessageBox(MainWindow(), text, appName_, type);
}

void App::SetRegistryKey(const std::string& key) {
    settings_ = std::make_unique<SettingsStore>(SettingsStore::PathFor(key, appName_));
}

void App::SetSettingsFile(const std::string& path) { settings_ = std::make_unique<SettingsStore>(path); }

int App::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const {
    return settings_->GetInt(section, entry, defaultValue);
}

bool App::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return settings_->SetInt(section, entry, value);
}

}  // namespace platform
