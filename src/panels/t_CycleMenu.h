// The cycle sheet: one row per player ordered by money (name, money, result and, when the
// server sends it, a fourth figure), a continue-or-exit choice, a finish button.
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"

class t_CycleMenu {
public:
    enum { CHOOSE_CONTINUE = 0, CHOOSE_EXIT = 1 };

    // Built at the first cycle result; a second call does nothing.
    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);
    BOOL IsBuilt() const { return !m_pBack.empty(); }

    void ShowThreeColumns();
    void ShowFourColumns();
    void Hide();
    void BringToTop();
    void SelectContinue();
    void SelectExit();
    void ToggleChoice();
    void SetName(int row, const char* text);
    void SetMoney(int row, const char* digits, BOOL negative);
    void SetResult(int row, const char* text);
    void SetNumber(int row, int n);

    GLScreen* m_pScreen = nullptr;
    int m_bShown = 0;
    int m_nLayout = 0;
    int m_nChoose = CHOOSE_CONTINUE;
    t_OwnerPtr<GLSprite> m_pBack;
    t_OwnerPtr<GLLabel> m_pColumns[4][4];
    t_OwnerPtr<GLLabel> m_pComments[3];
    t_OwnerPtr<GLCheckBox> m_pChooses[2];
    t_OwnerPtr<GLButton> m_pFinish;
    POINT m_ptCell[3][4][4]{};

private:
    void ShowColumns(int layout, int columns);
    void SetColumn(int row, int column, const char* text);
    void SetChoice(int choice);
};
