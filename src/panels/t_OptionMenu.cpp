/*
 * Runs the option bar in two layouts: a large one with a log and plain buttons, and a small one
 * where overlapping cards rise under the pointer. BuildFixed must come before BuildFromLayout,
 * which uses its motion object, speed and input positions and ends by entering the large layout.
 * In the small layout OnMouseOver picks a card and starts the moves, and OnSlideEnd puts the real
 * button over the card once it has arrived. The sliding frame is shared by both layouts and
 * toggles between two stops in each. m_nLayout and m_nHover carry the state between these calls.
 */
#include "panels/t_OptionMenu.h"

#include "panels/PanelLayouts.h"

using namespace panels;

namespace {

const RECT kBar{264, 488, 800, 594};
const RECT kUp{244, 10, 260, 26};
const RECT kDown{244, 29, 260, 45};

// Packs a point the way mouse messages do, x in the low 16 bits and y in the next 16: (300, 500)
// becomes 500 * 65536 + 300.
LPARAM Packed(int x, int y) { return LPARAM(x & 0xFFFF) | (LPARAM(y & 0xFFFF) << 16); }

// A missing widget counts as not opaque, so it never blocks or takes a hit.
bool Opaque(GLObject* w, int x, int y) { return w && !w->IsTransparentAt(0, Packed(x, y)); }

}  // namespace

BuildStatus t_OptionMenu::BuildFixed(const BuildContext& ctx) {
    GLScreen* sc = ctx.screen;
    m_pScreen = sc;
    m_pMotion = ctx.motion;
    m_dSpeed = 150.0;
    m_uSlideEndMsg = WM_OPTIONSLIDE;
    if (!Make(m_pBack[OPTION_LARGE], GLBaseID(13), sc, kBar, ctx.resEmotion, "resource\\wol.bmp", FALSE))
        return CreateFailure("GLImage m_OptionMenu.m_pBack[t_OptionMenu::OPTION_LARGE]");
    if (!Make(m_pBack[OPTION_SMALL], GLBaseID(13), sc, kBar, ctx.res01, "resource\\wos.bmp", FALSE))
        return CreateFailure("GLImage m_OptionMenu.m_pBack[t_OptionMenu::OPTION_SMALL]");
    m_rcBar = kBar;
    const POINT o = Origin();
    // This rectangle is already in screen coordinates, unlike the arrows and the input box, which
    // are offset by the bar's origin.
    if (!Make(m_pLog, GLBaseID(13), sc, RECT{293, 497, 505, 587}, 0xFFFFFF, 7, 16, "Courier New", FALSE, TRUE))
        return CreateFailure("GLListBox m_OptionMenu.m_pLog");
    if (!Make(m_pUp, GLBaseID(5), sc, Offset(kUp, o), ctx.res01, "resource\\chatup.bmp", FALSE))
        return CreateFailure("GLImage m_OptionMenu.m_pUp");
    if (!Make(m_pDown, GLBaseID(6), sc, Offset(kDown, o), ctx.res01, "resource\\chatdown.bmp", FALSE))
        return CreateFailure("GLImage m_OptionMenu.m_pDown");
    m_ptInput[OPTION_LARGE] = POINT{310, 10};
    m_ptInput[OPTION_SMALL] = POINT{30, 76};
    // The box is made at its large layout position; the layout switches later move it between the
    // two m_ptInput points. InputRect repeats the size 205 by 18, so the two must change together.
    RECT input = Offset(RECT{0, 0, 205, 18}, o.x + m_ptInput[OPTION_LARGE].x, o.y + m_ptInput[OPTION_LARGE].y);
    if (!Make(m_pInputX, GLBaseID(7), sc, input, 0xFFFFFF, FALSE, 7, 16, "Courier New", FALSE))
        return CreateFailure("GLEditBox m_OptionMenu.m_pInputX");
    return BuildStatus::Done();
}

BuildStatus t_OptionMenu::BuildFromLayout(const char* text, const BuildContext& ctx) {
    OptionLayout l;
    if (!OptionLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wom.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o = Origin();
    for (int i = 0; i < kOptions; ++i) {
        const LayoutRecord& r = l.buttons[size_t(i)];
        if (!Make(m_pButton[OPTION_LARGE][i], GLBaseID(16), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), r.Width(),
                  r.Height(), r.n, TRUE))
            return CreateFailure("GLButton m_OptionMenu.m_pButton[t_OptionMenu::OPTION_LARGE][i]");
    }
    for (int i = 0; i < kOptions; ++i) {
        m_ptRaised[i] = l.raised[size_t(i)];
        // The card, its mobile sprite and its small button share this rectangle, which lets the
        // button cover the raised card exactly.
        const RECT card = Offset(RECT{0, 0, 132, 44}, o.x + m_ptRaised[i].x, o.y + m_ptRaised[i].y);
        GLSprite* sprite = new (std::nothrow) GLSprite(GLBaseID(13), sc, card, a, "resource\\wois.bmp", 132, 44, 1, FALSE);
        if (!sprite) return CreateFailure("GLSprite");
        m_pMobile[i].Assign(new (std::nothrow) t_GLMobile(sprite));
        if (m_pMobile[i].empty()) {
            // When the wrapper could not be allocated its constructor never ran, so the sprite is
            // still owned here.
            delete sprite;
            return CreateFailure("t_GLMobile m_OptionMenu.m_pMobile[i]");
        }
        if (!Make(m_pButton[OPTION_SMALL][i], GLBaseID(16), sc, card, a, "resource\\wobs.bmp", 132, 44, 3, FALSE))
            return CreateFailure("GLButton m_OptionMenu.m_pButton[t_OptionMenu::OPTION_SMALL][i]");
        if (!Make(m_pName[OPTION_SMALL][i], GLBaseID(16), sc, Offset(RECT{0, 0, 44, 15}, card.left + 46, card.top + 15), a,
                  "resource\\wons.bmp", 44, 15, 6, FALSE))
            return CreateFailure("GLButton m_OptionMenu.m_pName[t_OptionMenu::OPTION_SMALL][i]");
        // All the names come from one strip, and frame i belongs to option i.
        m_pName[OPTION_SMALL][i]->SetFrame(i);
    }
    for (int i = 0; i < kOptions; ++i) m_ptRest[i] = l.rest[size_t(i)];
    const LayoutRecord& f = l.slideFrame;
    GLSprite* frame = new (std::nothrow) GLSprite(GLBaseID(17), sc, Offset(f.rc, o), a, Resource(f.name).c_str(),
                                                  f.Width(), f.Height(), f.n, FALSE);
    // If the sprite itself failed, the wrapper is skipped and the check below reports it; deleting
    // null does nothing.
    if (frame) m_pExit.Assign(new (std::nothrow) t_GLMobile(frame));
    if (m_pExit.empty()) {
        delete frame;
        return CreateFailure("t_GLMobile m_OptionMenu.m_pExit");
    }
    for (int layout = 0; layout < 2; ++layout)
        for (int j = 0; j < 2; ++j)
            m_ptSlide[layout][j] = POINT{o.x + l.slide[layout][j].x, o.y + l.slide[layout][j].y};
    m_rcFrameArea[0] = l.frameArea[0];
    m_rcFrameArea[1] = l.frameArea[1];
    const LayoutRecord& e = l.emotionButton;
    // The emotion button's rectangle is used as it stands, without the bar's origin. The same
    // holds for m_rcEmotionArea in OnMouseOver.
    if (!Make(m_pEmotionButton, GLBaseID(18), sc, e.rc, ctx.resEmotion, Resource(e.name).c_str(), e.Width(), e.Height(),
              e.n, FALSE))
        return CreateFailure("GLButton m_OptionMenu.m_pEmotionButton");
    m_rcEmotionArea = l.emotionArea;
    if (!Make(m_pEnd, GLBaseID(13), sc, Offset(RECT{472, 63, 536, 107}, o), a, "resource\\woes.bmp", 64, 44, 1, FALSE))
        return CreateFailure("GLSprite m_OptionMenu.m_pEnd");
    // This also places the slide frame, so it has to come before the motion below, which starts
    // from the frame's current position.
    ToLargeLayout();
    if (m_pMotion && SlideSprite()) {
        POINT from{SlideSprite()->GetX(), SlideSprite()->GetY()};
        m_pMotion->MoveTo(m_pExit.get(), &from, &m_ptSlide[OPTION_LARGE][0], m_dSpeed, 0, 0);
    }
    // Options 4 and 5 start without hover frames, in both layouts, until EnableButtonHover is
    // called for them.
    for (int i : {4, 5}) DisableButtonHover(i);
    return BuildStatus::Done();
}

GLSprite* t_OptionMenu::Card(int i) const {
    return i >= 0 && i < kOptions && !m_pMobile[i].empty() ? static_cast<GLSprite*>(m_pMobile[i]->GetObject()) : nullptr;
}

GLSprite* t_OptionMenu::SlideSprite() const {
    return m_pExit.empty() ? nullptr : static_cast<GLSprite*>(m_pExit->GetObject());
}

RECT t_OptionMenu::InputRect() const {
    const POINT o = Origin(), p = m_ptInput[m_nLayout & 1];
    return RECT{o.x + p.x, o.y + p.y, o.x + p.x + 205, o.y + p.y + 18};
}

BOOL t_OptionMenu::InScaleBox(int x, int y) const {
    // The box is 12 by 12 pixels in both layouts but sits at a different place on each bar.
    RECT box = m_nLayout == OPTION_LARGE ? RECT{14, 3, 26, 15} : RECT{6, 69, 18, 81};
    return Contains(Offset(box, Origin()), x, y);
}

// The areas are relative to the frame and move with it. The index of the area under the pointer is
// also the frame to show; outside both, the picture stays as it was.
void t_OptionMenu::SlideAreas(int x, int y) {
    GLSprite* frame = SlideSprite();
    if (!frame) return;
    for (int i = 0; i < 2; ++i)
        if (Contains(Offset(m_rcFrameArea[i], frame->GetX(), frame->GetY()), x, y)) frame->SetFrame(i);
}

void t_OptionMenu::HoverLargeButtons(int x, int y) {
    SlideAreas(x, y);
    // Counts down so that the highest index wins where rectangles overlap. When no button is hit,
    // m_nHover keeps its last value.
    for (int i = kOptions - 1; i >= 0; --i)
        if (!m_pButton[OPTION_LARGE][i].empty() && Contains(RectOf(m_pButton[OPTION_LARGE][i].get()), x, y)) {
            m_nHover = i;
            return;
        }
}

void t_OptionMenu::TrackArrows(int x, int y) {
    const POINT o = Origin();
    bool up = Contains(Offset(kUp, o), x, y), down = Contains(Offset(kDown, o), x, y);
    if (up) Show(m_pUp); else Hide(m_pUp);
    if (down) Show(m_pDown); else Hide(m_pDown);
}

// Exact equality works as an arrival test: a card still on its way does not count.
bool t_OptionMenu::CardAt(int i, POINT p) const {
    GLSprite* card = Card(i);
    return card && card->GetX() == p.x && card->GetY() == p.y;
}

void t_OptionMenu::MoveCard(int i, POINT target, UINT message) {
    GLSprite* card = Card(i);
    // A card already at its target starts no motion, so OnMouseOver can ask for all cards each
    // time without restarting those in place.
    if (!card || !m_pMotion || CardAt(i, target)) return;
    POINT from{card->GetX(), card->GetY()};
    m_pMotion->MoveTo(m_pMobile[i].get(), &from, &target, m_dSpeed, message, 0);
}

void t_OptionMenu::HideSmallControls() {
    for (int i = 0; i < kOptions; ++i) {
        Hide(m_pButton[OPTION_SMALL][i]);
        Hide(m_pName[OPTION_SMALL][i]);
    }
}

void t_OptionMenu::OnMouseOver(int x, int y) {
    GLMotionGate gate;  // the cards move on the motion worker
    SlideAreas(x, y);
    if (m_nLayout == OPTION_LARGE) {
        HoverLargeButtons(x, y);
        return;
    }
    const POINT o = Origin();
    int h = -1;
    // An opaque pixel of the end piece covers the cards, so no card is picked there. Elsewhere the
    // highest card with an opaque pixel under the pointer wins, and a transparent corner lets the
    // next lower card be tried.
    if (!Opaque(m_pEnd.get(), x, y))
        for (int i = kOptions - 1; i >= 0 && h < 0; --i) {
            GLSprite* card = Card(i);
            if (card && Contains(RectOf(card), x, y) && Opaque(card, x, y)) h = i;
        }
    // Staying on the same card changes nothing. With no card hit the code goes on even if that was
    // so before, so the emotion button test at the end still runs.
    if (h >= 0 && h == m_nHover) return;
    m_nHover = h;
    // The cards are about to move, so the button and name lying over the old one are taken away;
    // OnSlideEnd brings up the new pair.
    HideSmallControls();
    for (int i = 0; i < kOptions; ++i) {
        // All cards up to the picked one are raised and the rest lie down. With h = 2, cards 0 to
        // 2 go up and 3 onwards to rest; with h = -1 all of them rest.
        const POINT& p = i <= h ? m_ptRaised[i] : m_ptRest[i];
        MoveCard(i, POINT{o.x + p.x, o.y + p.y}, m_uSlideEndMsg);
    }
    if (h < 0 && Contains(m_rcEmotionArea, x, y) && !m_pEmotionButton.empty()) m_pEmotionButton->SetFrame(0);
}

void t_OptionMenu::OnSlideEnd() {
    // An end message can still arrive after a switch to the large layout, where these controls
    // must stay hidden.
    if (m_nLayout != OPTION_SMALL) return;
    GLMotionGate gate;
    const POINT o = Origin();
    int i = m_nHover;
    if (i < 0 || i >= kOptions) return;
    // Each moving card sends its own end message, so this runs several times per hover change, and
    // only a call that finds the picked card fully raised may go on.
    if (!CardAt(i, POINT{o.x + m_ptRaised[i].x, o.y + m_ptRaised[i].y})) return;
    // The next card must also be at rest. When the pointer goes from card 3 to card 1, card 1 is
    // already up, and its button waits until card 2 has gone down. The last card has no neighbour
    // to wait for.
    if (i < kOptions - 1 && !CardAt(i + 1, POINT{o.x + m_ptRest[i + 1].x, o.y + m_ptRest[i + 1].y})) return;
    if (!m_pButton[OPTION_SMALL][i].empty()) {
        m_pButton[OPTION_SMALL][i]->MoveTo(o.x + m_ptRaised[i].x, o.y + m_ptRaised[i].y);
        m_pButton[OPTION_SMALL][i]->Active();
    }
    if (!m_pName[OPTION_SMALL][i].empty()) {
        // 46 and 15 are the same offsets used when the name was built on its card.
        m_pName[OPTION_SMALL][i]->MoveTo(o.x + m_ptRaised[i].x + 46, o.y + m_ptRaised[i].y + 15);
        m_pName[OPTION_SMALL][i]->Active();
    }
}

void t_OptionMenu::Slide() {
    GLMotionGate gate;
    GLSprite* frame = SlideSprite();
    if (!frame || !m_pMotion) return;
    POINT from{frame->GetX(), frame->GetY()};
    // Sends the frame to the first stop of the current layout, wherever it is now.
    m_pMotion->MoveTo(m_pExit.get(), &from, &m_ptSlide[m_nLayout & 1][0], m_dSpeed, 0, 0);
}

// Returns TRUE only for a click in area 1, leaving the action to the caller. A click in area 0 is
// handled here by sliding the frame to its other stop, and the result is FALSE.
BOOL t_OptionMenu::ClickSlideFrame(int x, int y) {
    GLMotionGate gate;
    GLSprite* frame = SlideSprite();
    if (!frame) return FALSE;
    const int fx = frame->GetX(), fy = frame->GetY();
    // Tested before the motion check, so area 1 responds even while the frame is sliding.
    if (Contains(Offset(m_rcFrameArea[1], fx, fy), x, y)) return TRUE;
    if (!Contains(Offset(m_rcFrameArea[0], fx, fy), x, y) || !m_pMotion) return FALSE;
    if (m_pMotion->FindMotion(m_pExit.get()) >= 0) return FALSE;  // still moving
    const POINT* slide = m_ptSlide[m_nLayout & 1];
    POINT from{fx, fy};
    // The two exact comparisons make the toggle. A frame at neither stop starts no motion.
    if (fx == slide[0].x && fy == slide[0].y)
        m_pMotion->MoveTo(m_pExit.get(), &from, &slide[1], m_dSpeed, 0, 0);
    else if (fx == slide[1].x && fy == slide[1].y)
        m_pMotion->MoveTo(m_pExit.get(), &from, &slide[0], m_dSpeed, 0, 0);
    return FALSE;
}

void t_OptionMenu::DisableButtonHover(int i) {
    if (i < 0 || i >= kOptions) return;
    // Both layouts get the setting, so it still holds after a layout switch. The three methods
    // below work the same way.
    for (auto& layout : m_pButton)
        if (!layout[i].empty()) layout[i]->DisableHoverFrames();
}

void t_OptionMenu::EnableButtonHover(int i) {
    if (i < 0 || i >= kOptions) return;
    for (auto& layout : m_pButton)
        if (!layout[i].empty()) layout[i]->EnableHoverFrames();
}

void t_OptionMenu::SetButtonOn(int i) {
    if (i < 0 || i >= kOptions) return;
    for (auto& layout : m_pButton)
        if (!layout[i].empty()) layout[i]->SelectFrame(1);
}

void t_OptionMenu::SetButtonOff(int i) {
    if (i < 0 || i >= kOptions) return;
    for (auto& layout : m_pButton)
        if (!layout[i].empty()) layout[i]->SelectFrame(0);
}

// Hides the widgets of both layouts without looking at m_nLayout, which keeps its value. Cards and
// slide frame are hidden through their mobiles.
void t_OptionMenu::HideBar() {
    Hide(m_pBack[OPTION_LARGE]);
    Hide(m_pBack[OPTION_SMALL]);
    Hide(m_pInputX);
    Hide(m_pLog);
    Hide(m_pUp);
    Hide(m_pDown);
    Hide(m_pEnd);
    for (int i = 0; i < kOptions; ++i) {
        Hide(m_pButton[OPTION_LARGE][i]);
        Hide(m_pButton[OPTION_SMALL][i]);
        if (!m_pMobile[i].empty()) m_pMobile[i]->DeActive();
        Hide(m_pName[OPTION_LARGE][i]);
        Hide(m_pName[OPTION_SMALL][i]);
    }
    if (!m_pExit.empty()) m_pExit->DeActive();
    Hide(m_pEmotionButton);
}

void t_OptionMenu::PlaceSlideFrame(int layout) {
    GLSprite* frame = SlideSprite();
    if (!frame) return;
    // A running slide is stopped first; otherwise it would go on pulling the frame towards a stop
    // of the old layout.
    if (m_pMotion) m_pMotion->RemoveMotion(m_pExit.get(), FALSE);
    const int other = layout ^ 1;
    // The frame keeps its side across the switch. If its x matches the other layout's first stop,
    // it goes to the first stop here; at the second stop, or caught midway, it goes to the second.
    // This reads the old position, so nothing may move the frame earlier in the switch.
    const POINT& p = frame->GetX() == m_ptSlide[other][0].x ? m_ptSlide[layout][0] : m_ptSlide[layout][1];
    frame->MoveTo(p.x, p.y);
    frame->Active();
}

void t_OptionMenu::ToSmallLayout() {
    GLMotionGate gate;
    const POINT o = Origin();
    Hide(m_pBack[OPTION_LARGE]);
    Show(m_pBack[OPTION_SMALL]);
    if (!m_pInputX.empty()) m_pInputX->MoveTo(o.x + m_ptInput[OPTION_SMALL].x, o.y + m_ptInput[OPTION_SMALL].y);
    Show(m_pInputX);
    Hide(m_pLog);
    Hide(m_pUp);
    Hide(m_pDown);
    Show(m_pEnd);
    for (int i = 0; i < kOptions; ++i) {
        Hide(m_pButton[OPTION_LARGE][i]);
        // The small buttons stay hidden at first, because they appear only over a raised card and
        // all cards start at rest.
        Hide(m_pButton[OPTION_SMALL][i]);
        if (!m_pMobile[i].empty()) {
            // The cards are set straight to their rest points without a motion, so no slide is
            // seen on entering.
            m_pMobile[i]->Move(o.x + m_ptRest[i].x, o.y + m_ptRest[i].y);
            m_pMobile[i]->Active();
        }
        Hide(m_pName[OPTION_LARGE][i]);
    }
    // The layout is passed in because m_nLayout still holds the old value; it changes as the last
    // step.
    PlaceSlideFrame(OPTION_SMALL);
    Hide(m_pEmotionButton);
    m_pScale.Release();
    m_nLayout = OPTION_SMALL;
}

void t_OptionMenu::ToLargeLayout() {
    GLMotionGate gate;
    const POINT o = Origin();
    Hide(m_pBack[OPTION_SMALL]);
    Show(m_pBack[OPTION_LARGE]);
    if (!m_pInputX.empty()) m_pInputX->MoveTo(o.x + m_ptInput[OPTION_LARGE].x, o.y + m_ptInput[OPTION_LARGE].y);
    Show(m_pInputX);
    Show(m_pLog);
    Hide(m_pEnd);
    for (int i = 0; i < kOptions; ++i) {
        Hide(m_pButton[OPTION_SMALL][i]);
        if (!m_pMobile[i].empty()) {
            // A card may be in mid-move when the layout changes, so its motion is removed before
            // it is hidden.
            if (m_pMotion) m_pMotion->RemoveMotion(m_pMobile[i].get(), FALSE);
            m_pMobile[i]->DeActive();
        }
        Show(m_pButton[OPTION_LARGE][i]);
        Hide(m_pName[OPTION_SMALL][i]);
    }
    PlaceSlideFrame(OPTION_LARGE);
    Show(m_pEmotionButton);
    m_pScale.Release();
    m_nLayout = OPTION_LARGE;
}
