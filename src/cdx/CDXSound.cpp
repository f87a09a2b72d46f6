/*
 * Attaches a mixer that it does not own and switches sound on; without a mixer the switch keeps
 * its value and Create still returns TRUE.
 */
#include "cdx/CDXSound.h"

#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXErrorReport.h"
#include "platform/Devices.h"

namespace cdx {

CDXSound::CDXSound() = default;

CDXSound::~CDXSound() { m_lpDS = nullptr; }

BOOL CDXSound::Create(platform::Window* hWnd) { return Create(hWnd, platform::CurrentDevices().mixer); }

BOOL CDXSound::Create(platform::Window* hWnd, platform::Mixer* mixer) {
    if (!mixer) {
        ReportDSError(DSERR_NODRIVER, hWnd);
        return TRUE;
    }
    m_lpDS = mixer;
    m_bSoundOff = FALSE;
    return TRUE;
}

}  // namespace cdx
