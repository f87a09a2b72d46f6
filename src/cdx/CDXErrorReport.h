// The start-up error boxes of the display and the sound device, naming the result code.
#pragma once

#include "platform/win_types.h"

namespace platform {
class Window;
}

namespace cdx {

// "DirectDraw Error %s\nFILE: %s\nLINE: %d" with OK only; then the message loop is asked to end.
void ReportDDError(HRESULT hr, const platform::Window* owner, const char* file, int line);
// "DirectSound Error '%s.'\nContinue with Sound turned off?" with Yes and No; No ends the
// message loop. Returns TRUE when the user chose to go on.
BOOL ReportDSError(HRESULT hr, const platform::Window* owner);

}  // namespace cdx
