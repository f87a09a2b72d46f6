// The player query panel: a person's character face and a twelve-line record.
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "panels/t_UserRecord.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"

class t_QueryMenu {
public:
    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void Show();
    void Hide();
    void BringToTop();
    // The twelve lines and the face of a person.
    void Fill(const char* nickname, const t_UserRecord& record, bool female, const char* guildName);
    void SetFace(int character, int faceCode);
    // Line numbers start at 0 and run to 11.
    void SetLine(int line, const char* text);
    void SetMoney(const char* text, BOOL negative);
    void SetRecord(int won, int lost, int played, int disconnects);
    void SetColumn1(int n);
    void SetColumn2(int n);
    void SetDisconnectRate(int played, int disconnects);
    // A nonzero winning marks n as a run of wins, zero as a run of losses.
    void SetStreak(int n, int winning);

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLImage> m_pFace;
    // Shares its place with m_pFace but is not touched by Show, Hide or BringToTop.
    t_OwnerPtr<GLImage> m_pFaceComputer;
    t_OwnerPtr<GLButton> m_pExit;
    t_OwnerPtr<GLLabel> m_pColumns[12];
    GLScreen* m_pScreen = nullptr;
    BYTE m_bShown = 0;
    // Scratch buffer shared by the setters that format numbers; it holds the text of the last such
    // call only.
    char m_szText[256] = {};
};
