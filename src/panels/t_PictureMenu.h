// The picture panel: eleven gestures in a grid; the one under the pointer is shown, a click
// sends it to the table.
#pragma once

#include <string>

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"

class t_PictureMenu {
public:
    static constexpr int kCells = 11;

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    // Opened by the option bar: on top, background and close button shown.
    void Open();
    void Hide();
    void BringToTop();
    const char* GetPictureName(int cell) const;
    // Hover: the cell under the point (shown on the sprite) or -1.
    int Hover(int x, int y);
    // A click: the cell to send (the last hovered one when the point is in no cell), -1 for
    // none; the panel is closed.
    int Click(int x, int y);

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pExit;
    t_OwnerPtr<GLSprite> m_pPicture;
    RECT m_rcCell[kCells]{};
    std::string m_strWave[kCells];
    GLScreen* m_pScreen = nullptr;
    int m_nSelected = -1;
    BYTE m_bShown = 0;
};
