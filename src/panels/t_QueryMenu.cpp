/*
 * Shows one person's record as a face and a column of text labels. Fill takes the record apart and
 * passes each value to a setter, which formats it and hands it to SetLine with a fixed line
 * number. SetLine does the bounds and null checks for all of them. Filling does not show the
 * panel; Show and Hide do that separately.
 */
#include "panels/t_QueryMenu.h"

#include <cstdio>
#include "panels/PanelLayouts.h"
#include "panels/PanelPictures.h"
#include "panels/PanelText.h"

using namespace panels;

BuildStatus t_QueryMenu::Build(const char* text, const BuildContext& ctx) {
    QueryLayout l;
    if (!QueryLayout::Parse(text, &l)) return LayoutFailure(text, "resource\\wqm.ini");
    GLScreen* sc = ctx.screen;
    GLResource* a = ctx.res01;
    const POINT o{l.back.rc.left, l.back.rc.top};
    if (!Make(m_pBack, GLBaseID(0), sc, l.back.rc, a, Resource(l.back.name).c_str(), FALSE))
        return CreateFailure("GLImage m_QueryMenu.m_pBack");
    if (!Make(m_pExit, GLBaseID(41), sc, Offset(l.exit.rc, o), a, Resource(l.exit.name).c_str(), l.exit.Width(),
              l.exit.Height(), l.exit.n, FALSE))
        return CreateFailure("GLButton m_QueryMenu.m_pExit");
    // Both face images get the same rectangle. m_pFace is made without a picture, and SetFace
    // passes the two to DrawFace together.
    RECT face = Offset(l.face.rc, o);
    if (!Make(m_pFace, GLBaseID(0), sc, face, FALSE)) return CreateFailure("GLImage m_QueryMenu.m_pFace");
    if (!Make(m_pFaceComputer, GLBaseID(0), sc, face, a, "resource\\face_computer.bmp", FALSE))
        return CreateFailure("GLImage m_QueryMenu.m_pFaceComputer");
    // Each label repeats the first line's rectangle i * l.step pixels further down.
    for (int i = 0; i < 12; ++i)
        if (!Make(m_pColumns[i], GLBaseID(0), sc, Offset(Offset(l.columns, o), 0, i * l.step), "", 0xB4F0F0, 6, 14,
                  "Arial", FALSE))
            return CreateFailure("GLLabel m_QueryMenu.m_pColumns[i]");
    m_pScreen = sc;
    return BuildStatus::Done();
}

void t_QueryMenu::Show() {
    panels::Show(m_pBack);
    panels::Show(m_pExit);
    for (auto& c : m_pColumns) panels::Show(c);
    panels::Show(m_pFace);
    m_bShown = 1;
}

void t_QueryMenu::Hide() {
    m_bShown = 0;
    panels::Hide(m_pFace);
    for (auto& c : m_pColumns) panels::Hide(c);
    panels::Hide(m_pExit);
    panels::Hide(m_pBack);
}

// The background goes first, so the button, face and lines raised after it end up above it.
void t_QueryMenu::BringToTop() {
    ToTop(m_pScreen, m_pBack);
    ToTop(m_pScreen, m_pExit);
    ToTop(m_pScreen, m_pFace);
    for (auto& c : m_pColumns) ToTop(m_pScreen, c);
}

void t_QueryMenu::SetFace(int character, int faceCode) {
    DrawFace(m_pFace.get(), m_pFaceComputer.get(), character, faceCode);
}

// A line outside 0 to 11 or a label not yet built is ignored, and a null text blanks the line.
void t_QueryMenu::SetLine(int line, const char* text) {
    if (line >= 0 && line < 12 && !m_pColumns[line].empty()) m_pColumns[line]->ChangeText(text ? text : "");
}

// The sign is written from the flag, not read from the text: "500" with a true flag becomes "$:  -
// 500".
void t_QueryMenu::SetMoney(const char* text, BOOL negative) {
    SetLine(4, (std::string("$: ") + (negative ? " - " : "") + (text ? text : "")).c_str());
}

void t_QueryMenu::SetRecord(int won, int lost, int played, int disconnects) {
    // Draws are what remains of the games played: 50 played, 20 won and 25 lost show 5.
    std::snprintf(m_szText, sizeof m_szText, "%d 勝 %d 敗 %d 和 %d 斷線", won, lost, played - won - lost, disconnects);
    SetLine(5, m_szText);
}

void t_QueryMenu::SetColumn1(int n) {
    std::snprintf(m_szText, sizeof m_szText, "%d", n);
    SetLine(6, m_szText);
}

void t_QueryMenu::SetColumn2(int n) {
    std::snprintf(m_szText, sizeof m_szText, "%d", n);
    SetLine(7, m_szText);
}

void t_QueryMenu::SetDisconnectRate(int played, int disconnects) {
    SetLine(8, DisconnectRateText(played, disconnects).c_str());
}

// The length goes into the winning or the losing argument of StreakText, and the other one is 0.
void t_QueryMenu::SetStreak(int n, int winning) {
    SetLine(9, winning ? StreakText(n, 0).c_str() : StreakText(0, n).c_str());
}

void t_QueryMenu::Fill(const char* nickname, const t_UserRecord& r, bool female, const char* guildName) {
    SetFace(r.Get(t_UserRecord::CHARACTER), r.Get(t_UserRecord::FACE));
    // Server texts go to their labels whole, never through the format buffer.
    SetLine(0, nickname);
    SetLine(1, r.text);
    SetLine(2, SexText(female));
    SetLine(3, OnlineTime(r.Get(t_UserRecord::MINUTES)).c_str());
    int cash = r.Get(t_UserRecord::CASH);
    SetMoney(Thousands(cash).c_str(), cash < 0);
    SetRecord(r.Get(t_UserRecord::WON), r.Get(t_UserRecord::LOST), r.Get(t_UserRecord::PLAYED),
              r.Get(t_UserRecord::DISCONNECTS));
    SetColumn1(r.Get(t_UserRecord::COLUMN1));
    SetColumn2(r.Get(t_UserRecord::COLUMN2));
    SetDisconnectRate(r.Get(t_UserRecord::PLAYED), r.Get(t_UserRecord::DISCONNECTS));
    int win = r.Get(t_UserRecord::WIN_STREAK);
    // A winning streak of at least 1 takes precedence; otherwise the losing streak is shown, even
    // when it is 0.
    if (win >= 1) SetStreak(win, 1); else SetStreak(r.Get(t_UserRecord::LOSE_STREAK), 0);
    // The name appears only if the record itself carries a guild number, so a name passed for a
    // person without one is not shown.
    SetLine(10, r.Get(t_UserRecord::GUILD) != 0 && guildName ? guildName : "");
}
