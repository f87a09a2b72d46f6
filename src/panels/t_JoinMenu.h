// The table owner's join panel: three request rows (state light, nickname, query button),
// twelve record columns of the queried row, accept and reject.
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "panels/t_UserRecord.h"
#include "platform/CString.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"

class t_JoinMenu {
public:
    enum { STATE_EMPTY = 0, STATE_WAITING = 1, STATE_ACCEPTED = 2 };

    // Built on demand; a second call does nothing.
    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);
    BOOL IsBuilt() const { return !m_pBack.empty(); }

    void Show();
    void Hide();
    void BringToTop();
    void AddRequest(const char* uid, const char* name);
    // Accept and reject hidden, every row emptied, no row selected.
    void Reinitialise();
    // Row `row` emptied (a rejected or leaving requester); its columns cleared.
    void ClearRow(int row);
    void ClearColumns();
    void SetRowState(int row, int state);
    // The row whose query button holds the point, or -1.
    int HitQuery(int x, int y) const;
    int FindRow(const char* uid) const;
    BOOL AllAccepted() const;

    // The twelve columns of a queried row.
    void FillColumns(const char* nickname, const t_UserRecord& record, bool female, const char* guildName);
    void SetColumn(int column, const char* text);
    void SetRecord(int won, int lost, int, int);
    void SetColumn1(int n);
    void SetColumn2(int n);
    void SetDisconnectRate(int games, int disconnects);
    void SetStreak(int n, int winning);

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pAccept;
    t_OwnerPtr<GLButton> m_pReject;
    t_OwnerPtr<GLButton> m_pQuery[3];
    t_OwnerPtr<GLSprite> m_pState[3];
    t_OwnerPtr<GLLabel> m_pPlayer[3];
    t_OwnerPtr<GLLabel> m_pColumn[12];
    platform::CString m_strUID[3];
    int m_nState[3] = {0, 0, 0};
    int m_nSelect = -1;
    int m_bShown = 0;
    char m_szText[256] = {};
    GLScreen* m_pScreen = nullptr;
};
