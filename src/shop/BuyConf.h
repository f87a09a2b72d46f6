// The purchase confirmation: opens over the token menu with the description picture of the
// item's rate (2, 3, 4) and OK and CANCEL; built from "resource\buyconf.ini".
#pragma once

#include "shop/ScriptDialog.h"

class BuyConf : public ScriptDialog {
public:
    enum { STATE_HIDDEN = 1 };

    BuyConf();
    ~BuyConf() override;

    BOOL Create(GLScreen* screen, GLResource* archive);
    BOOL OnInitialUpdate();
    BOOL LoadMainFrame();
    // Shows every item that is not STATIC and the description picture of the state.
    void Show();
    void Hide();
    void Clear();
    BOOL IsVisible() const { return m_bVisible; }
    GLImage* Description(int n) const { return n >= 0 && n < 3 ? m_pDesc[n] : nullptr; }

    int m_nState = STATE_HIDDEN;  // written by the main frame: the rate to confirm

private:
    BOOL CreateSubItem(const RC::ITEM& item) override;

    int m_bVisible = 0;
    GLImage* m_pDesc[3] = {};  // TOKEN1_DESC .. TOKEN3_DESC, items of the list
};
