#include "panels/t_InfoMenu.h"

#include "platform/Clock.h"

using namespace panels;

t_InfoMenu::~t_InfoMenu() {
    // The control holds plain pointers to the two digit sprites, so it is released before they are
    // deleted.
    m_pNumericCtrl.Release();
    delete m_pNumbers[0];
    delete m_pNumbers[1];
}

// Each failure returns at once and names the widget that could not be made. The Show calls come
// last, so a failed build shows none of these widgets.
BuildStatus t_InfoMenu::Build(const char* text, const BuildContext& ctx) {
    InfoLayout l;
    if (!InfoLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wim.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    // Every rectangle except the back picture's own is relative to the back picture, so this
    // corner is added to turn it into screen coordinates.
    const POINT o{l.back.rc.left, l.back.rc.top};
    auto image = [&](t_OwnerPtr<GLImage>& h, const LayoutRecord& r) {
        return Make(h, GLBaseID(0), sc, Offset(r.rc, o), a, Resource(r.name).c_str(), FALSE);
    };
    auto label = [&](t_OwnerPtr<GLLabel>& h, const RECT& r) {
        return Make(h, GLBaseID(0), sc, Offset(r, o), "", 0xFFFFFF, 6, 14, "Arial", FALSE);
    };
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_InfoMenu.m_pBack");
    for (int i = 0; i < 2; ++i) {
        const LayoutRecord& d = l.digits[i];
        delete m_pNumbers[i];
        m_pNumbers[i] = new (std::nothrow) GLSprite(GLBaseID(0), sc, Offset(d.rc, o), a, Resource(d.name).c_str(),
                                                    d.Width(), d.Height(), d.n, FALSE);
        if (!m_pNumbers[i]) return CreateFailure("GLSprite m_InfoMenu.m_pNumbers[i]");
    }
    if (!Make(m_pQuan, GLBaseID(0), sc, Offset(l.quan.rc, o), a, Resource(l.quan.name).c_str(), l.quan.Width(),
              l.quan.Height(), l.quan.n, FALSE))
        return CreateFailure("GLSprite m_InfoMenu.m_pQuan");
    if (!Make(m_pOpen, GLBaseID(31), sc, Offset(l.open.rc, o), a, Resource(l.open.name).c_str(), l.open.Width(),
              l.open.Height(), l.open.n, FALSE))
        return CreateFailure("GLButton m_InfoMenu.m_pOpen");
    if (!Make(m_pClose, GLBaseID(32), sc, Offset(l.close.rc, o), a, Resource(l.close.name).c_str(), l.close.Width(),
              l.close.Height(), l.close.n, FALSE))
        return CreateFailure("GLButton m_InfoMenu.m_pClose");
    if (!image(m_pTable, l.table)) return CreateFailure("GLImage m_InfoMenu.m_pTable");
    m_pTable->SetAlpha(l.tableAlpha);
    if (!image(m_pTableFake, l.tableFake)) return CreateFailure("GLImage m_InfoMenu.m_pTableFake");
    m_pTableFake->SetAlpha(l.tableFakeAlpha);
    if (!image(m_pCloseFake, l.closeFake)) return CreateFailure("GLImage m_InfoMenu.m_pCloseFake");
    if (!label(m_pRoom, l.room)) return CreateFailure("GLLabel m_InfoMenu.m_pRoom");
    for (int i = 0; i < 7; ++i)
        if (!label(m_pInfos[i], Offset(l.infos, 0, i * l.infoStep))) return CreateFailure("GLLabel m_InfoMenu.m_pInfos[i]");
    for (int i = 0; i < 12; ++i) {
        m_Slide[i] = l.slide[size_t(i)];
        // The slide points are stored in screen coordinates, ready for MoveTo. They are copied
        // from a fresh parse first, so the corner is added once only.
        m_Slide[i].x += o.x;
        m_Slide[i].y += o.y;
    }
    // Made after the sprites because it takes their pointers. Base 10, two digits and leading
    // zeros kept: 7 shows as 07.
    if (!Make(m_pNumericCtrl, 10, 2, FALSE, m_pNumbers))
        return CreateFailure("t_InfoMenu::t_NumericCtrl m_InfoMenu.m_pNumericCtrl");
    m_pScreen = sc;
    Show(m_pBack);
    Show(m_pQuan);
    Show(m_pOpen);
    Show(m_pNumbers[0]);
    Show(m_pNumbers[1]);
    return BuildStatus::Done();
}

int t_InfoMenu::Remaining() const {
    // Whole elapsed seconds are subtracted. With a total of 10, 999 ms still gives 10 and 1000 ms
    // gives 9; past the end the result stays 0.
    int left = m_nTotal - int((platform::Tick() - m_dwStartTick) / 1000);
    return left < 0 ? 0 : left;
}

void t_InfoMenu::StartCountdown(int seconds) {
    m_dwStartTick = platform::Tick();
    m_nTotal = seconds;
    // Tick compares against this value, so the starting number itself does not count as a change:
    // a countdown of 5 first returns TRUE at 4.
    m_nRemaining = seconds < 0 ? 0 : seconds;
    m_bRunning = 1;
    if (!m_pNumericCtrl.empty()) m_pNumericCtrl->SetValue(Remaining());
}

void t_InfoMenu::StopCountdown() {
    m_bRunning = 0;
    if (!m_pNumericCtrl.empty()) m_pNumericCtrl->SetValue(0);
}

BOOL t_InfoMenu::Tick() {
    if (!m_bRunning) return FALSE;
    int left = Remaining();
    // Calls come more often than the seconds change. Going from 6 to 5 returns TRUE once, and the
    // next call, still at 5, returns FALSE.
    bool changed = left != m_nRemaining;
    m_nRemaining = left;
    if (!m_pNumericCtrl.empty()) m_pNumericCtrl->SetValue(left);
    return changed && left <= 5;
}

void t_InfoMenu::SetQuan(int wind) {
    if (!m_pQuan.empty()) m_pQuan->SetFrame(wind);
}

void t_InfoMenu::Open() {
    Hide(m_pOpen);
    m_bClosing = 0;
    // SlideStep increments before drawing, so -1 makes the first drawn position 0.
    m_nSlideFrame = -1;
    SlideStep();
}

void t_InfoMenu::Close() {
    Hide(m_pClose);
    Hide(m_pTable);
    Hide(m_pRoom);
    for (auto& l : m_pInfos) Hide(l);
    m_bClosing = 1;
    // SlideStep decrements before drawing, so 12 makes the first drawn position 11, the fully open
    // one.
    m_nSlideFrame = 12;
    SlideStep();
}

void t_InfoMenu::ShowDetails() {
    Show(m_pTable);
    Show(m_pRoom);
    for (auto& l : m_pInfos) Show(l);
}

// Returns TRUE on the call that ends the slide. Opening draws positions 0 to 11 and ends on the
// thirteenth call; closing draws 11 down to 0 and ends likewise. The end values 12 and -1 return
// before m_Slide is indexed, which has entries 0 to 11 only.
BOOL t_InfoMenu::SlideStep() {
    if (m_bClosing) {
        if (--m_nSlideFrame <= -1) {
            m_nSlideFrame = -1;
            Hide(m_pTableFake);
            Hide(m_pCloseFake);
            Show(m_pOpen);
            return TRUE;
        }
    } else if (++m_nSlideFrame >= 12) {
        m_nSlideFrame = 12;
        Hide(m_pTableFake);
        Hide(m_pCloseFake);
        Show(m_pClose);
        ShowDetails();
        return TRUE;
    }
    const InfoLayout::SlideStep& s = m_Slide[m_nSlideFrame];
    if (!m_pTableFake.empty()) {
        m_pTableFake->MoveTo(s.x, s.y);
        m_pTableFake->SetDrawSize(s.w, s.h);
        m_pTableFake->Active();
    }
    if (!m_pCloseFake.empty()) {
        // The close picture rides on the lower edge of the table picture and takes its width, but
        // keeps its own height.
        m_pCloseFake->MoveTo(s.x, s.y + s.h);
        m_pCloseFake->SetDrawSize(s.w, m_pCloseFake->GetHeight());
        m_pCloseFake->Active();
    }
    return FALSE;
}
