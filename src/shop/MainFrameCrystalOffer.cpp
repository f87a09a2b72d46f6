// The crystal offer after the sort: the token menu with its ten-second countdown, the
// confirmation, the purchase and the end of the selection, and the server's answers.
#include <cstdio>
#include <new>

#include "foundation/ErrorLog.h"
#include "foundation/TraceLog.h"
#include "frame/CMainFrame.h"
#include "platform/Clock.h"
#include "shop/CSendDataTask.h"
#include "shop/CTokenMenuTimeOutTask.h"
#include "shop/ShopTexts.h"

namespace {

constexpr int kBuyItem = TEVOProtocol::CS_BUYITEM;
constexpr int kSelectEnd = TEVOProtocol::CS_SELECTITEMEND;
constexpr int kSortEnd = TEVOProtocol::CS_SORTEND;

}  // namespace

bool CMainFrame::IsOfferCounting() const {
    if (!m_pDelayTask) return false;
    const int status = m_pDelayTask->Status();
    return status == CTask::STATUS_START || status == CTask::STATUS_BEFORE || status == CTask::STATUS_RUN;
}

void CMainFrame::EndDelayTask() {
    if (!m_pDelayTask) return;
    m_pDelayTask->End();
    m_pDelayTask->Release();
    m_pDelayTask = nullptr;
}

void CMainFrame::CloseTokenMenu() {
    m_TokenMenu.DeActive();
    m_BuyConf.Hide();
}

// The menu on screen with the confirmation built; nothing shown when either script cannot be
// built (the offer then ends at once, as when nothing may be bought).
void CMainFrame::OpenTokenMenu() {
    m_TokenMenu.SetRemain(m_nTokenUsageInQuan - m_nTokenRemain);
    if (!m_TokenMenu.OnInitialUpdate()) {
        WriteErrMsg("(AnimeSort: TokenMenu::OnInitialUpdate fail!)");
        return;
    }
    if (!m_BuyConf.OnInitialUpdate()) {
        WriteErrMsg("(AnimeSort: BuyConf::OnInitialUpdate fail!)");
        return;
    }
    m_TokenMenu.SetCountDown(int(shop::OFFER_DELAY_MS / 1000));
    m_TokenMenu.Active();
}

void CMainFrame::CrystalOffer() {
    TraceLog(0, "(AnimeSort) before crystal animation, m_ParaServer.m_vTokens.size = %d", int(m_vTokens.size()));
    if (m_vTokens.empty()) {
        TraceLog(0, "(AnimeSort) crystal animation : don't play with crystal");
        SendRequest("%d", kSortEnd);
        return;
    }
    EndDelayTask();  // the last offer's countdown, run out and still held
    CloseTokenMenu();
    m_bOfferPending = true;
    if (m_PlayerType == TEVOPlayer::GAMER) {
        const int seat = m_nMySeat >= 0 && m_nMySeat < 4 ? m_nMySeat : 0;
        const int money = SessionAsk<int>(m_SessionRoutes.RecordMoneyOf, 0, m_strSeatUID[seat].GetString());
        if (m_nTokenRemain > 0 && money >= shop::MONEY_TO_BUY) OpenTokenMenu();
        if (!m_TokenMenu.IsActive()) {
            char line[128];
            if (m_nTokenRemain <= 0) {
                std::snprintf(line, sizeof line, shop::LIMIT_REACHED, m_nTokenUsageInQuan);
                SessionCall(m_SessionRoutes.AddMessageLine, static_cast<const char*>(line), COLORREF(shop::LOG_YELLOW));
            }
            if (money < shop::MONEY_TO_BUY) {
                std::snprintf(line, sizeof line, shop::MONEY_TOO_LOW, shop::MONEY_TO_BUY);
                SessionCall(m_SessionRoutes.AddMessageLine, static_cast<const char*>(line), COLORREF(shop::LOG_YELLOW));
            }
            SendRequest("%d", kSelectEnd);
        }
    }
    // Every offer runs its countdown, shown or not; a tick of 0 would be refused.
    const DWORD now = platform::Tick();
    auto* countdown = new (std::nothrow) CDelayTask(now ? now : 1, shop::OFFER_DELAY_MS, &m_TokenMenu);
    if (!countdown) {
        WriteErrMsg("(AnimeSort) Memory allocate fail!");
        return;
    }
    if (m_TokenMenu.IsActive()) {
        countdown->DoAfterRun(new CTokenMenuTimeOutTask(&m_TokenMenu, &m_BuyConf));
        char text[16];
        std::snprintf(text, sizeof text, "%d", kSelectEnd);
        countdown->DoAfterRun(new CSendDataTask(text));
    }
    TaskAdd(countdown);
    m_pDelayTask = countdown;
    m_pDelayTask->AddRef();
}

void CMainFrame::BuyTokenConfirm() {
    if (!IsOfferCounting()) return;
    char name[52];
    int rate = 0;
    if (!GetTokenInfo(m_TokenMenu.nTokenID, name, &rate, nullptr)) {
        m_BuyConf.m_nState = BuyConf::STATE_HIDDEN;
        return;
    }
    m_BuyConf.m_nState = rate;
    if (!m_BuyConf.OnInitialUpdate()) {
        WriteErrMsg("(BuyTokenConfirm: BuyConf::OnInitialUpdate fail!)");
        return;
    }
    m_BuyConf.Show();
}

// Once per offer, and only while its countdown runs: a late or second choice sends nothing.
void CMainFrame::SendTokenBuy() {
    if (!IsOfferCounting()) {
        WriteErrMsg("(SendTokenBuy) the offer is over: nothing sent");
        return;
    }
    if (m_TokenMenu.nTokenID != 0) SendRequest("%d %d", kBuyItem, m_TokenMenu.nTokenID);
    SendSelectEnd();
}

void CMainFrame::SendTokenSelectEnd() {
    if (!IsOfferCounting()) {
        WriteErrMsg("(SendTokenSelectEnd) the offer is over: nothing sent");
        return;
    }
    SendSelectEnd();
}

void CMainFrame::SendSelectEnd() {
    SendRequest("%d", kSelectEnd);
    EndDelayTask();
}

// Fields 145 and 0 are checked by the dispatch.
void CMainFrame::ConfirmItem(int result) {
    if (m_PlayerType != TEVOPlayer::GAMER) return;
    if (result == 1) {
        CloseTokenMenu();
    } else if (result == 0) {
        if (m_BuyFail.OnInitialUpdate())
            m_BuyFail.Show();
        else
            WriteErrMsg("(SC_CONFIRM) BuyFail::OnInitialUpdate fail!");
    }
}

void CMainFrame::SelectTokenEnd() {
    if (!m_bOfferPending) {
        WriteErrMsg("(SC_SELECTTOKENEND) no offer open: nothing sent");
        return;
    }
    // The server ended the offer: no time-out and no late end of selection follow.
    EndDelayTask();
    CloseTokenMenu();
    m_BuyFail.Hide();
    m_bOfferPending = false;
    SendRequest("%d", kSortEnd);
}

void CMainFrame::CloseShopWindows() {
    EndDelayTask();
    CloseTokenMenu();
    m_BuyFail.Hide();
    m_bOfferPending = false;
}
