// The client's requests: each sender checks that its action is offered, clears the offers,
// formats the request and sends it with its NUL, then stops the turn countdown.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "frame/CMainFrame.h"
#include "platform/App.h"
#include "session/SessionLog.h"
#include "session/SessionSend.h"

namespace {

using P = TEVOProtocol;

}  // namespace

// Sends whatever the buffer holds. True means the text was handed to the session library, not that
// the library accepted it. An overflowed buffer is refused whole, since a cut request could read
// as a different one.
bool CMainFrame::SendRequest() {
    if (m_szSendBuffer.IsOverflowed()) {
        SessionLog("request refused: longer than the buffer");
        return false;
    }
    if (m_pQORApi.empty() || !m_pQORApi->LoadSuccess()) {
        SessionLog("request dropped: no session (%s)", m_szSendBuffer.GetBuffer());
        return false;
    }
    m_pQORApi->SendToServer(m_szSendBuffer.GetBuffer(), m_szSendBuffer.GetLength());
    return true;
}

bool CMainFrame::SendRequest(const char* format, ...) {
    char text[MessageBuffer::SIZE];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the length the text needed, so a result equal to SIZE already means the
    // NUL pushed out a character. The buffer is emptied so that a later plain SendRequest cannot
    // send the previous request again.
    if (n < 0 || n >= MessageBuffer::SIZE) {
        m_szSendBuffer.Format("%s", "");
        SessionLog("request refused: longer than the buffer (%d bytes)", n);
        return false;
    }
    // The finished text passes through "%s" so that a percent sign inside it is not read as a
    // format.
    m_szSendBuffer.Format("%s", text);
    return SendRequest();
}

// Reaches the session from code that has no frame at hand. Without an application, a CMainFrame as
// main window or a session object, the data is dropped with no log entry.
void SendToServer(const char* data, int length) {
    platform::App* app = platform::App::Current();
    auto* frame = app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr;
    if (frame && !frame->m_pQORApi.empty()) frame->m_pQORApi->SendToServer(data, length);
}

namespace {

// The offers go together; the scene also closes its bar.
void ClearOffers(CMainFrame& f) {
    // When the scene has bound its route, clearing the flags is left to it; the loop below serves
    // only when no route is bound.
    if (f.m_SessionRoutes.ClearActionFlags) {
        f.m_SessionRoutes.ClearActionFlags(f);
        return;
    }
    for (t_Flag* flag : {&f.m_fMayDraw, &f.m_fMustDiscard, &f.m_fBuHuaPending, &f.m_fCanChi, &f.m_fCanPeng,
                         &f.m_fCanMingGang, &f.m_fCanAnGang, &f.m_fCanBuGang, &f.m_fCanHu, &f.m_fCanZiMo,
                         &f.m_fCanDeclare})
        flag->Clear();
}

// The countdown stops even if the send failed; only m_fRequestSent depends on the result.
void AfterRequest(CMainFrame& f, bool sent) {
    if (sent) f.m_fRequestSent.Set();
    f.SessionCall(f.m_SessionRoutes.StopTurnCountdown);
}

}  // namespace

void CMainFrame::ActionDraw() {
    // The offer flag is the guard here and in most senders below. ClearOffers lowers it before the
    // request goes out, so a second click finds no offer and sends nothing.
    if (m_fMayDraw.IsClear()) return;
    if (!m_pDraw.empty()) m_pDraw->DeActive();
    ClearOffers(*this);
    AfterRequest(*this, SendRequest("%d", P::CS_DRAWTILE));
}

void CMainFrame::ActionDrop(const POINT* point) {
    if (m_fMustDiscard.IsClear()) return;
    const int seat = m_Rule.GetMySeat();
    const std::vector<TileCode>& hand = m_Rule.GetHand(seat);
    const int index = SessionAsk<int>(m_SessionRoutes.ChooseDropIndex, -1, point);
    int tile = 0;
    if (index >= 0) {
        // The index-th tile of the hand with the drawn tile set apart.
        int k = index;
        // Only the first tile equal to the drawn one is passed over, so its twin can still be
        // picked. With hand 11 12 12 15 and 12 drawn, index 1 gives the second 12 and index 2
        // gives 15. If nothing was drawn, no tile matches 0 and the index counts the whole hand.
        bool skipped = false;
        for (TileCode t : hand) {
            if (!skipped && t == m_Rule.GetLastDrawn()) {
                skipped = true;
                continue;
            }
            if (k-- == 0) {
                tile = t;
                break;
            }
        }
    } else {
        // A negative index means no pick from the hand: the drawn tile goes, or else the hand's
        // last tile, or 0 when the hand is empty.
        tile = m_Rule.GetLastDrawn() != 0 ? m_Rule.GetLastDrawn() : (hand.empty() ? 0 : hand.back());
    }
    if (tile == 0) {
        // A pick beyond the hand: the discard stays offered, so another pick can follow.
        SessionLog("discard not sent: no tile at hand index %d", index);
        return;
    }
    ClearOffers(*this);
    SessionCall(m_SessionRoutes.HideDroppedSlot, index, m_Rule.GetTing(seat) > 0);
    // Pending declarations go out before the discard, so the server receives them first. Each flag
    // is cleared after its request, so the next discard does not repeat it.
    if (m_fDeclare3.IsSet()) {
        SendRequest("%d %d", P::CS_DECLARE, 3);
        m_fDeclare3.Clear();
    }
    if (m_fDeclare4.IsSet()) {
        SendRequest("%d %d", P::CS_DECLARE, 4);
        m_fDeclare4.Clear();
    }
    AfterRequest(*this, SendRequest("%d %d", P::CS_DROPTILE, tile));
}

void CMainFrame::ActionBuHua() {
    if (m_fBuHuaPending.IsClear()) return;
    ClearOffers(*this);
    const TileCode flower = m_Rule.FindFlowerInHand(m_Rule.GetMySeat());
    if (flower == 0) return;
    SessionCall(m_SessionRoutes.PutAwayDrawnFlower);
    AfterRequest(*this, SendRequest("%d %d", P::CS_BUHUA, flower));
}

void CMainFrame::ActionChi(int t1, int t2) {
    if (m_fCanChi.IsClear()) return;
    ClearOffers(*this);
    // The two tiles are sent as the caller chose them; only the offer itself is checked here.
    AfterRequest(*this, SendRequest("%d %d %d", P::CS_CHIPAI, t1, t2));
}

// A claim the hand checker cannot build is answered with a pass, so the server is not left
// waiting for an answer that never comes.
void CMainFrame::ActionPeng() {
    if (m_fCanPeng.IsClear()) return;
    ClearOffers(*this);
    MeldRecord meld;
    if (!m_Checker.FindPeng(m_Rule.GetLastDiscard(), m_Rule.GetHand(m_Rule.GetMySeat()), &meld)) {
        SessionLog("pung offered but not in the hand: passing instead");
        AfterRequest(*this, SendRequest("%d %d", P::CS_PASS, m_Rule.GetLastDiscard()));
        return;
    }
    // The meld's tile 1 is left out, so two tiles are sent, as many as Claim reads from
    // SC_PENGPAI. ActionMingGang skips the same slot and sends three.
    AfterRequest(*this, SendRequest("%d %d %d", P::CS_PENGPAI, meld.GetTile0(), meld.GetTile2()));
}

void CMainFrame::ActionMingGang() {
    if (m_fCanMingGang.IsClear()) return;
    ClearOffers(*this);
    MeldRecord meld;
    if (!m_Checker.FindMingGang(m_Rule.GetLastDiscard(), m_Rule.GetHand(m_Rule.GetMySeat()), &meld)) {
        SessionLog("kong offered but not in the hand: passing instead");
        AfterRequest(*this, SendRequest("%d %d", P::CS_PASS, m_Rule.GetLastDiscard()));
        return;
    }
    AfterRequest(*this, SendRequest("%d %d %d %d", P::CS_MINGGANG, meld.GetTile0(), meld.GetTile2(), meld.GetTile3()));
}

void CMainFrame::ActionAnGang(int t0, int t1, int t2, int t3) {
    if (m_fCanAnGang.IsClear()) return;
    ClearOffers(*this);
    AfterRequest(*this, SendRequest("%d %d %d %d %d", P::CS_ANGANG, t0, t1, t2, t3));
}

void CMainFrame::ActionBuGang(int tile) {
    if (m_fCanBuGang.IsClear()) return;
    ClearOffers(*this);
    AfterRequest(*this, SendRequest("%d %d", P::CS_BUGANG, tile));
}

void CMainFrame::ActionHu() {
    if (m_fCanHu.IsClear() && m_fCanZiMo.IsClear()) return;
    ClearOffers(*this);
    // Either kind of win uses this one request. The counts text must already have been built by
    // FormatFanCounts, because it is sent as it stands.
    AfterRequest(*this, SendRequest("%d %s", P::CS_HUPAI, m_szFanCounts));
}

void CMainFrame::ActionPass() {
    ClearOffers(*this);
    SendRequest("%d %d", P::CS_PASS, m_Rule.GetLastDiscard());
    // A pass needs no offer flag. False is given whatever the send returned, so the countdown
    // stops but m_fRequestSent is not set.
    AfterRequest(*this, false);
}

void CMainFrame::FormatFanCounts(const FanResult& result) { FormatFanCounts(result.item); }

void CMainFrame::FormatFanCounts(const int* counts) {
    MessageBuffer text;
    text.Format("%s", "-");
    // The text is "-" followed by the counts of items 1 to FAN_ITEMS with no separators; slot 0 is
    // skipped. Counts of 0, 1 and 0 for the first three items begin it as "-010".
    for (int item = 1; item <= FAN_ITEMS; ++item) text.AppendFormat("%d", counts[item]);
    std::memset(m_szFanCounts, 0, sizeof m_szFanCounts);
    const size_t n = std::strlen(text.GetBuffer());
    // At most one byte less than the field is copied, so the zero left by memset always ends the
    // text.
    std::memcpy(m_szFanCounts, text.GetBuffer(), n < sizeof m_szFanCounts ? n : sizeof m_szFanCounts - 1);
}
