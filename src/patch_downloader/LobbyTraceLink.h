// The trace client's link to the viewer over the platform's lobby link: the viewer window is
// found by class and title among the user's windows, and each record goes to it as
// WM_COPYDATA from the client's own window ("STATIC", "TraceClient").
#pragma once

#include <memory>

#include "patch_downloader/TraceLink.h"

namespace vandrel {

std::unique_ptr<TraceLink> MakeLobbyTraceLink();

}  // namespace vandrel
