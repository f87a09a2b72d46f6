/*
 * Forwards its calls to one SingleInstance keyed by a fixed name.
 */
#include "frame/CInstanceChecker.h"

#include "frame/FrameTexts.h"
#include "platform/LobbyLink.h"

CInstanceChecker::CInstanceChecker(std::string directory)
    : m_Instance(MakeMappingName(), platform::LobbyLink::Shared(), std::move(directory)) {}

// Static, so the constructor can call it before m_Instance exists.
std::string CInstanceChecker::MakeMappingName() { return std::string("CInstanceChecker_MMF_") + texts::APP_NAME; }

BOOL CInstanceChecker::IsOtherInstanceRunning() { return m_Instance.IsOtherInstanceRunning(); }

// CKovaApp calls this only after the frame is created and IsOtherInstanceRunning has again
// returned false.
BOOL CInstanceChecker::RegisterInstance(const platform::Window& mainWindow) {
    return m_Instance.RegisterInstance(mainWindow);
}

platform::WindowId CInstanceChecker::ActivateOtherInstance() { return m_Instance.ActivateOtherInstance(); }
