// The table information strip (round wind, the turn countdown, an open button) and the board
// it slides open in twelve steps (the table picture, the room name, seven rule lines).
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "panels/PanelLayouts.h"
#include "panels/t_NumericCtrl.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"

class t_InfoMenu {
public:
    t_InfoMenu() = default;
    ~t_InfoMenu();
    t_InfoMenu(const t_InfoMenu&) = delete;
    t_InfoMenu& operator=(const t_InfoMenu&) = delete;

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void StartCountdown(int seconds);
    void StopCountdown();
    // One countdown step (every 500 ms): TRUE when the warning should sound (a new value of
    // 5 seconds or less).
    BOOL Tick();
    void SetQuan(int wind);
    // The open and close buttons: the first slide step at once.
    void Open();
    void Close();
    BOOL SlideStep();
    void ShowDetails();

    GLScreen* m_pScreen = nullptr;
    GLSprite* m_pNumbers[2] = {nullptr, nullptr};
    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLSprite> m_pQuan;
    t_OwnerPtr<GLButton> m_pOpen;
    t_OwnerPtr<GLButton> m_pClose;
    t_OwnerPtr<GLImage> m_pTable;
    t_OwnerPtr<GLImage> m_pTableFake;
    t_OwnerPtr<GLImage> m_pCloseFake;
    t_OwnerPtr<GLLabel> m_pRoom;
    t_OwnerPtr<GLLabel> m_pInfos[7];
    t_OwnerPtr<t_NumericCtrl> m_pNumericCtrl;
    DWORD m_dwStartTick = 0;
    int m_nTotal = 0;
    BYTE m_bRunning = 0;
    int m_nSlideFrame = -1;
    panels::InfoLayout::SlideStep m_Slide[12]{};
    int m_bClosing = 0;
    int m_nRemaining = 0;

private:
    int Remaining() const;
};
