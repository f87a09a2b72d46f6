// The token menu: up to three purchasable items in three slots with a buy button under each,
// a CANCEL button, the number of purchases made in this cycle and a two-digit countdown. Its
// layout comes from "resource\tokenmenu.ini"; the item pictures belong to the item list and
// are handed in.
#pragma once

#include <vector>

#include "shop/ItemMessages.h"
#include "shop/ScriptDialog.h"

class GLClipImage;

// An item as the menu keeps it.
struct TokenSlotInfo {
    char szName[52] = {};
    int nID = 0;
    int nRate = 0;
    int nCost = 0;
    GLObject* pGraphic = nullptr;  // not owned
};

class TokenMenu : public ScriptDialog {
public:
    TokenMenu();
    ~TokenMenu() override;

    // Stores both; the three slots show the token indices 0, 1 and 2. 0 when either is null.
    BOOL Create(GLScreen* screen, GLResource* archive);
    BOOL LoadResource();
    BOOL LoadMainFrame();
    // Builds the widgets once, places the slot pictures, no slot or item chosen.
    BOOL OnInitialUpdate();

    BOOL AddToken(const char* name, int id, int rate, int cost, GLObject* picture);
    // Forgets the token list (its pictures are hidden, not deleted: they are the item list's).
    void ClearTokens();
    void UpdateToken();
    void Active();
    void DeActive();
    BOOL IsActive() const { return m_bActive; }
    // The number shown by the remain digit at the next UpdateToken; the previous value.
    int SetRemain(int n);
    void SetCountDown(int seconds);

    void SelectSlot1() { m_nSelSolt = 0; }
    void SelectSlot2() { m_nSelSolt = 1; }
    void SelectSlot3() { m_nSelSolt = 2; }
    // nTokenID = the id of the item in the chosen slot; throws a text when no slot is chosen
    // or the slot is empty (nTokenID unchanged).
    void OnOK();

    int OnLButtonDown(WPARAM flags, int x, int y);
    int OnLButtonUp(WPARAM flags, int x, int y);
    int OnKeyDown(int key);
    int OnKeyUp(int key);
    // The Tab command: the next focusable item; a button takes the screen's keyboard focus.
    void MoveFocus();
    int GetNextFocus(int from, BOOL backwards) const { return NextFocusFrom(from, backwards); }
    BOOL GetFocusItem(DialogItem** item);
    // Widgets, sources and the token list go; the item pictures stay.
    void Clear();

    int GetTokenCount() const { return int(m_vTokens.size()); }
    const TokenSlotInfo* TokenAt(int index) const;
    int GetSelSlot() const { return m_nSelSolt; }
    int GetSubFocus() const { return m_nSubFocus; }
    int GetRemain() const { return m_nRemain; }
    GLClipImage* RemainDigit() const { return m_pRemain; }
    GLClipImage* TensDigit() const { return m_pTens; }
    GLClipImage* UnitsDigit() const { return m_pUnits; }

    int nTokenID = -1;

private:
    BOOL CreateSubItem(const RC::ITEM& item) override;
    BOOL CreateGraphic(const RC::ITEM& item);
    BOOL CreateButton(const RC::ITEM& item);
    BOOL CreateStatic(const RC::ITEM& item);
    // The slot pictures at their STATIC markers, on top and shown.
    void PlaceSlots();
    void ShowDigit(GLClipImage* digit, int value);
    GLObject* SlotPicture(int slot) const;

    std::vector<TokenSlotInfo> m_vTokens;
    int m_bActive = 0;
    int m_nSubFocus = -1;
    int m_nSelSolt = -1;
    std::vector<int> m_vTokenSolts{-1, -1, -1};
    int m_nRemain = 0;
    GLClipImage* m_pRemain = nullptr;
    GLClipImage* m_pTens = nullptr;
    GLClipImage* m_pUnits = nullptr;
};
