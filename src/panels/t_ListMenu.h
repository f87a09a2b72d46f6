// The player list: everybody at the table, players first, eight names a page, each with a
// mute box (checked: the person's chat, phrases and pictures reach this screen).
#pragma once

#include <functional>

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "platform/CString.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLImage.h"
#include "widgets/PagedList.h"

class t_ListMenu {
public:
    static constexpr int kRows = 8;
    static constexpr int kCapacity = 1024;

    panels::BuildStatus Build(const char* text, const panels::BuildContext& ctx);

    void Show();
    void Hide();
    void BringToTop();
    // The list emptied (labels and user ids deleted).
    void Clear();
    // One more person: a name label of the colour with the user id; FALSE when the label
    // could not be made (a full list refuses quietly).
    BOOL AddEntry(const char* uid, const char* nickname, COLORREF colour);
    // The boxes of the visible page from the mute table (muted(uid) true: unchecked).
    void SetBoxes(const std::function<bool(const std::string&)>& muted);
    const std::string* GetRow(int i);
    void PageUp();
    void PageDown();
    // The visible row whose name label or mute box holds the point, -1 for none.
    int HitRow(int x, int y) const;
    int HitBox(int x, int y) const;

    t_OwnerPtr<GLImage> m_pBack;
    t_OwnerPtr<GLButton> m_pExit;
    t_OwnerPtr<GLButton> m_pUp;
    t_OwnerPtr<GLButton> m_pDown;
    t_OwnerPtr<GLCheckBox> m_pIgnores[kRows];
    PagedStringList m_List;
    POINT m_ptRow[kRows]{};
    RECT m_rcLabel{0, 0, 0, 0};
    GLScreen* m_pScreen = nullptr;
    BYTE m_bShown = 0;
};
