// Symbolic names of the display and sound result codes ("Unknown Error" for others).
#pragma once

#include "platform/win_types.h"

namespace cdx {

const char* DDErrorName(HRESULT hr);
const char* DSErrorName(HRESULT hr);

}  // namespace cdx
