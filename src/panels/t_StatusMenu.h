// A seat status panel: the player's name, title, money, guild, face, seat icons, medals
// (paged and animated), emblem, trophy and token, the chat bubble, the status-effect picture
// and the emotion bubble, in one of three forms: closed plate, extended, tiny.
#pragma once

#include <string>

#include "foundation/OwnerPtr.h"
#include "panels/MedalSlot.h"
#include "panels/PanelKit.h"
#include "platform/CString.h"
#include "widgets/GLButton.h"
#include "widgets/GLImage.h"
#include "widgets/GLLabel.h"
#include "widgets/GLSprite.h"

class t_StatusMenu {
public:
    enum { STATUS_CLOSE = 0, STATUS_EXTEND = 1, STATUS_TINY = 2 };
    // Medal page arrows per screen position (down, right, top, left).
    static constexpr int kPrevK[4] = {59, 65, 61, 63};
    static constexpr int kNextK[4] = {60, 66, 62, 64};
    static const char* const kPanelNames[4];  // "SEAT_DOWN", ...

    t_StatusMenu();
    ~t_StatusMenu();
    t_StatusMenu(const t_StatusMenu&) = delete;
    t_StatusMenu& operator=(const t_StatusMenu&) = delete;

    // The construction of the panel at screen position pos (start-up steps 24 to 27).
    panels::BuildStatus Create(const panels::BuildContext& ctx, int pos);
    panels::BuildStatus CreateTokenRate(GLScreen* screen);

    // The three forms.
    void ShowExtend();
    void ShowTiny();
    void ShowClose();
    // Every widget hidden (a form change begins).
    void HideAll();

    void ShowPause(BOOL on);
    void SetTitle(const char* text, int count, int winning);
    void SetMoney(int total, int change);
    void SetMoneyTooltip(int amount);
    const char* FormatMoney(int n);
    void SetName(const char* nickname);
    void SetUID(const char* uid);
    void ClearUID();
    BOOL IsUID(const char* uid) const;
    void ResetFeng();
    void SetFeng(int wind);
    void SetChief(BOOL owner);
    void SetZhuang(BOOL dealer, int count);
    void SetTurn(BOOL on);
    void SetFace(int character, int faceCode);
    void ShowPhrase(const char* text);
    void HidePhrase();
    void ShowEmotion(int emotion, const char* text);
    void HideEmotion();
    void ReleaseSFX() { m_pSFX.Release(); }

    void ClearMedals();
    void ShowMedals(int count, const int* ids);
    // Fills slot i with medal id from the resource library (strip, name, script).
    void FillMedalSlot(int i, int id);
    void SetEmblem(GLImage* image, const char* tooltip);
    void SetPrize(GLImage* image, const char* tooltip);
    void ReleaseEmblem() { m_pEmblem.Release(); }
    void ReleasePrize() { m_pPrize.Release(); }
    void BringToTop();
    void SetTokenIcon(GLObject* icon, int id, int rate, int cost);

    // One animation step of the four medal slots at `now` (the panel in use).
    void AnimeFrames(DWORD now);
    // The form-change sprite exists and is shown: slots and emblems stay hidden meanwhile.
    BOOL ChangeShowing() const { return panels::Shown(m_pChange); }
    RECT GetRect() const { return m_rcOrigin; }
    POINT Origin() const { return POINT{m_rcOrigin.left, m_rcOrigin.top}; }
    GLScreen* GetScreen() const { return m_pScreen; }

    t_OwnerPtr<GLImage> m_pClose;
    t_OwnerPtr<GLImage> m_pExtend;
    t_OwnerPtr<GLImage> m_pTiny;
    t_OwnerPtr<GLImage> m_pPause;
    t_OwnerPtr<GLLabel> m_pTitle;
    t_OwnerPtr<GLLabel> m_pName;
    t_OwnerPtr<GLLabel> m_pMoney;
    t_OwnerPtr<GLLabel> m_pGuild;
    t_OwnerPtr<GLLabel> m_pZhuang;
    t_OwnerPtr<GLSprite> m_pFlash;
    t_OwnerPtr<GLImage> m_pFace;
    t_OwnerPtr<GLImage> m_pFaceComputer;
    t_OwnerPtr<GLSprite> m_pIcons[3];
    t_OwnerPtr<GLImage> m_pMedals[4];
    t_OwnerPtr<GLImage> m_pEmblem;
    t_OwnerPtr<GLImage> m_pPrize;
    t_OwnerPtr<GLSprite> m_pChange;
    t_OwnerPtr<GLImage> m_pSFX;
    t_OwnerPtr<GLImage> m_pBubble;
    t_OwnerPtr<GLLabel> m_pPhrase;
    RECT m_rcOrigin{0, 0, 0, 0};
    POINT m_ptNameExtend{0, 0};
    POINT m_ptNameTiny{0, 0};
    POINT m_ptIconsExtend{0, 0};
    POINT m_ptIconsTiny{0, 0};
    POINT m_ptMedals[4]{};
    int m_nStatus = STATUS_CLOSE;
    platform::CString m_UID;
    int m_nFengFrame = 0;
    BYTE m_bInUse = 0;
    char m_szText[256] = {};
    GLScreen* m_pScreen = nullptr;
    t_OwnerPtr<GLButton> m_pPrev;
    BYTE m_bPrevHidden = 1;
    t_OwnerPtr<GLButton> m_pNext;
    BYTE m_bNextHidden = 1;
    int m_nMedalPage = 0;
    MedalSlot m_MedalAnim[4];
    GLObject* m_pTokenIcon = nullptr;
    int m_nTokenIconX = 0, m_nTokenIconY = 0;
    t_OwnerPtr<GLLabel> m_pTokenRate;
    int m_nTokenID = 0, m_nTokenRate = 1, m_nTokenCost = 0;
    t_OwnerPtr<GLImage> m_pEmotionBack;
    t_OwnerPtr<GLSprite> m_pEmotionBubble;
    t_OwnerPtr<GLLabel> m_pEmotionString;

private:
    void PlaceIcons(POINT first, int spacing, POINT zhuangOffset);
    void HideOverlays();
    void ShowIfExtended(GLObject* w);
    // The emblem or the trophy: placed relative to the origin, with its tooltip.
    void PlaceDecoration(t_OwnerPtr<GLImage>& holder, GLImage* image, const char* tooltip);
    panels::BuildStatus CreateWidgets(const panels::BuildContext& ctx, int pos);
    panels::BuildStatus CreateOverlays(const panels::BuildContext& ctx, int pos);
    panels::BuildStatus CreateMedalWidgets(const panels::BuildContext& ctx, int pos);
    void DrawMedalFrame(int slot, int frame);
};
