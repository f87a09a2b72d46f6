// The emotion panel: fourteen emotions paged eight at a time, a tip over the one under the
// pointer, a pick sent to the table with the emotion's text (from the lobby, or its
// built-in name).
#pragma once

#include <string>

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"

class t_EmotionMenu {
public:
    static constexpr int kEmotions = 14;
    static constexpr int kCells = 8;
    static constexpr int kTextSize = 512;
    static const char* const kBuiltInNames[kEmotions];

    t_EmotionMenu();

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void Show();
    void Hide();
    void BringToTop();
    const char* GetSound() const { return m_strSound.c_str(); }
    // One sound serves every emotion.
    const char* GetSound(int) const { return GetSound(); }
    // Pointer over an emotion: its tip shown (TRUE: the tip timer starts) unless one is shown.
    BOOL Hover(int x, int y);
    // The tip timer: the tip hidden, none shown.
    void TipExpire();
    // A pick: the panel closed; the emotion picked (last pick when the point is in no cell),
    // -1 for none.
    int Pick(int x, int y);
    void PageUp();
    void PageDown();
    // Every text back to its built-in name (a player record arrived).
    void ResetTexts();
    // A text of slot 0..13 (at most 511 bytes, cut on a whole character), shown on its tip
    // label too when asked.
    void SetText(int slot, const char* text, BOOL showOnLabel);

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pUp, m_pDown, m_pExit;
    t_OwnerPtr<GLButton> m_pButton[kEmotions];
    RECT m_rcCell[kCells]{};
    std::string m_strSound;
    char m_EmotionString[kEmotions][kTextSize];
    GLScreen* m_pScreen = nullptr;
    int m_nSelect = -1;
    int m_nPage = 0;
    BYTE m_bShown = 0;
    t_OwnerPtr<GLImage> m_pEmotionTipBack[kEmotions];
    t_OwnerPtr<GLLabel> m_pEmotionTipString[kEmotions];
    int m_nTip = -1;

private:
    int HitCell(int x, int y) const;
};
