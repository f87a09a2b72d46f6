// One purchasable item as the server lists it, with the picture the token menu shows for it
// and the file of its small status-panel icon.
#pragma once

#include <string>

#include "foundation/OwnerPtr.h"
#include "widgets/GLObject.h"

struct TokenInfo {
    char szName[52] = {};  // cut on a whole Big5 character
    int nID = 0;
    int nRate = 1;
    int nCost = 0;
    t_OwnerPtr<GLObject> pGraphic;  // a GLImage or a looping GLSprite; empty: nothing to show
    std::string strIconFile;        // "resource\" + file; empty: no icon
    int nIconWidth = 0;
    int nIconHeight = 0;
};
