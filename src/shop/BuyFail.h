// The notice that the server refused a purchase: pictures and one FAIL button, built from the
// script the main frame names ("resource\buyfail.ini").
#pragma once

#include <string>

#include "shop/ScriptDialog.h"

class BuyFail : public ScriptDialog {
public:
    BuyFail();
    ~BuyFail() override;

    // Stores the three; 0 when any is null or the script name is empty.
    BOOL Create(GLScreen* screen, GLResource* archive, const char* script);
    BOOL OnInitialUpdate();
    BOOL LoadMainFrame();
    void Show();
    void Hide();
    void Clear();
    BOOL IsVisible() const { return m_bVisible; }

    int OnLButtonDown(WPARAM flags, int x, int y);
    int OnLButtonUp(WPARAM flags, int x, int y);
    int OnKeyDown(int key);
    int OnKeyUp(int key, int repeat = 1, int flags = 0);
    int NextFocus(int from, BOOL backwards) const { return NextFocusFrom(from, backwards); }
    BOOL GetFocusItem(DialogItem** item);
    int GetFocus() const { return m_nFocus; }

private:
    BOOL CreateSubItem(const RC::ITEM& item) override;

    int m_bVisible = 0;
    std::string m_strScript;
    int m_nFocus = -1;
};
