// What a script-built dialog keeps: one record per widget made from a script line, and the
// hidden source pictures that the shown pictures of one bitmap file share.
#pragma once

#include <string>

#include "foundation/OwnerPtr.h"
#include "widgets/GLImage.h"
#include "widgets/GLObject.h"

struct DialogItem {
    enum Type { BUTTON = 0, PICTURE = 1, STATIC = 2 };
    // The script's style flag of an item that can take the keyboard focus.
    static constexpr int IS_TABSTOP = 0x1;

    int eType = PICTURE;
    t_OwnerPtr<GLObject> pWidget;
    int nX = 0;  // offset from the dialog's origin
    int nY = 0;
    int nFlags = 0;

    int BaseID() const { return pWidget.empty() ? 0 : pWidget->m_nBaseID; }
};

struct NamedSprite {
    std::string strName;  // the bitmap's path in the archive
    t_OwnerPtr<GLImage> pImage;
};
