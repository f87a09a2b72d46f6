// One running game program per user: the first instance holds the instance lock and records
// its main window; a later start finds that window and brings it to the front.
#pragma once

#include <string>

#include "platform/SingleInstance.h"

class CInstanceChecker {
public:
    // `directory` empty: the lobby link's private folder.
    explicit CInstanceChecker(std::string directory = {});

    static std::string MakeMappingName();  // "CInstanceChecker_MMF_" + "TEVO"
    BOOL IsOtherInstanceRunning();
    BOOL RegisterInstance(const platform::Window& mainWindow);
    // The first instance's window, or 0 when there is nothing to activate.
    platform::WindowId ActivateOtherInstance();

private:
    platform::SingleInstance m_Instance;
};
