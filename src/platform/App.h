// The base of the application object: start-up and exit, the message loop with idle
// processing, the main window and the profile settings under a registry key.
#pragma once

#include <memory>
#include <string>

#include "platform/FrameWindow.h"
#include "platform/SettingsStore.h"

namespace platform {

class App {
public:
    explicit App(std::string appName);
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The live application object, if any (there is one per program).
    static App* Current();

    const std::string& AppName() const { return appName_; }

    // InitInstance, then (on TRUE) Run; the program's exit code.
    int Start();

    virtual bool InitInstance() { return true; }
    // Called while the queue is empty with a count that starts at 0 after every message;
    // TRUE asks for more idle calls, FALSE waits for the next message.
    virtual bool OnIdle(LONG count);
    // The message loop until WM_QUIT; returns ExitInstance().
    virtual int Run();
    // After the loop, or when InitInstance failed; returns the exit code.
    virtual int ExitInstance() { return exitCode_; }

    // The main window's destruction ends the loop. Null clears it.
    void SetMainWindow(FrameWindow* frame);
    FrameWindow* MainWindow() const;

    // A box of the application: the application name as caption, owned by the main window.
    int MessageBox(const std::string& text, UINT type = MB_OK) const;

    // Settings path <config>/<key>/<app name>.ini; the file is read now.
    void SetRegistryKey(const std::string& key);
    // Tests point the settings at a file of their own.
    void SetSettingsFile(const std::string& path);
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

protected:
    int exitCode_ = 0;

private:
    std::string appName_;
    WindowId mainWindow_ = 0;
    std::unique_ptr<SettingsStore> settings_;
};

}  // namespace platform
