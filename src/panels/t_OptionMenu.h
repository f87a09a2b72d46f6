// The option bar along the bottom right: the message log, the chat input, six option
// buttons (action bar, player list, pictures, phrases, automatic play, pause), the emotion
// button and a slide frame whose one area closes the window; in a large layout (a row of
// buttons) or a small one (cards that fan out under the pointer).
#pragma once

#include "foundation/OwnerPtr.h"
#include "panels/PanelKit.h"
#include "widgets/GLButton.h"
#include "widgets/GLEditBox.h"
#include "widgets/GLImage.h"
#include "widgets/GLListBox.h"
#include "widgets/GLMobileBase.h"
#include "widgets/GLMotionType.h"
#include "widgets/GLSprite.h"

class t_OptionMenu {
public:
    enum { OPTION_LARGE = 0, OPTION_SMALL = 1 };
    static constexpr int kOptions = 6;
    static constexpr UINT WM_OPTIONSLIDE = WM_OPTION_SLIDE_END;

    // The widgets that need no layout file (backgrounds, log, arrows, input), then the rest
    // from resource\wom.ini.
    panels::BuildStatus BuildFixed(const panels::BuildContext& ctx);
    panels::BuildStatus BuildFromLayout(const char* text, const panels::BuildContext& ctx);

    // Hover tracking (slide-frame areas, the option under the pointer, the cards).
    void OnMouseOver(int x, int y);
    // The log arrows shown while the pointer is over them (large layout).
    void TrackArrows(int x, int y);
    // The option a click on the large buttons hits (what hovering would give).
    void HoverLargeButtons(int x, int y);
    // A card arrived: the hovered card's button and caption shown once all stand still.
    void OnSlideEnd();
    void Slide();
    // A click on the slide frame: TRUE when it was the exit area.
    BOOL ClickSlideFrame(int x, int y);
    void DisableButtonHover(int i);
    void EnableButtonHover(int i);
    void SetButtonOn(int i);
    void SetButtonOff(int i);
    // Everything of the bar hidden (a layout switch begins).
    void HideBar();
    void ToSmallLayout();
    void ToLargeLayout();
    RECT InputRect() const;
    BOOL InScaleBox(int x, int y) const;
    POINT Origin() const { return POINT{m_rcBar.left, m_rcBar.top}; }
    GLSprite* Card(int i) const;
    GLSprite* SlideSprite() const;

    t_OwnerPtr<GLImage> m_pBack[2];
    t_OwnerPtr<GLEditBox> m_pInputX;
    t_OwnerPtr<GLListBox> m_pLog;
    t_OwnerPtr<GLImage> m_pUp, m_pDown;
    t_OwnerPtr<GLSprite> m_pEnd;
    t_OwnerPtr<GLButton> m_pButton[2][kOptions];
    t_OwnerPtr<t_GLMobile> m_pMobile[kOptions];
    t_OwnerPtr<GLSprite> m_pName[2][kOptions];
    t_OwnerPtr<t_GLMobile> m_pExit;
    t_OwnerPtr<GLSprite> m_pScale;
    GLScreen* m_pScreen = nullptr;
    RECT m_rcBar{0, 0, 0, 0};
    RECT m_rcFrameArea[2]{};
    POINT m_ptInput[2]{};
    POINT m_ptRaised[kOptions]{};
    POINT m_ptRest[kOptions]{};
    POINT m_ptSlide[2][2]{};
    int m_nLayout = OPTION_LARGE;
    int m_nHover = -1;
    GLMotionType* m_pMotion = nullptr;
    double m_dSpeed = 150.0;
    UINT m_uSlideEndMsg = WM_OPTIONSLIDE;
    t_OwnerPtr<GLButton> m_pEmotionButton;
    RECT m_rcEmotionArea{0, 0, 0, 0};

private:
    void MoveCard(int i, POINT target, UINT message);
    void HideSmallControls();
    void PlaceSlideFrame(int layout);
    void SlideAreas(int x, int y);
    bool CardAt(int i, POINT p) const;
};
