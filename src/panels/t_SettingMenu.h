// The setting panel: seven on/off settings with two choice sprites a row, opened from an
// always-visible icon through a popup button.
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"

class t_SettingMenu {
public:
    enum Row { BGM = 0, TABLE = 1, PHRASE = 2, PICTURE = 3, BUBBLE = 4, CURSOR = 5, CASH = 6 };
    enum Column { CHECK_TRUE = 0, CHECK_FALSE = 1 };
    static constexpr int kRows = 7;
    // The names of the rows in the settings store (section "Setting").
    static const char* const kNames[kRows];

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void Show();
    void Hide();
    void BringToTop();
    int GetCheck(int row) const { return row >= 0 && row < kRows ? m_nValues[row] : 0; }
    // The choice of a row: its value and its two sprites.
    void SetCheck(int row, int column);
    // The choice sprite under the point: TRUE with its row and column.
    BOOL HitCheck(int x, int y, int* row, int* column) const;

    t_OwnerPtr<GLButton> m_pIcon;
    t_OwnerPtr<GLButton> m_pButton;
    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pExit;
    t_OwnerPtr<GLSprite> m_pChecks[kRows][2];
    int m_nValues[kRows] = {1, 1, 1, 1, 1, 1, 1};
    GLScreen* m_pScreen = nullptr;
    BYTE m_bShown = 0;

private:
    void ShowFrames(int row);
};
