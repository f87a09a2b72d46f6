// Each seat's active token on its status panel (SC_SHOWTOKEN) and the purchases used in this
// cycle (SC_UPDATETOKEN).
#include <memory>

#include "foundation/ErrorLog.h"
#include "frame/CMainFrame.h"
#include "shop/ItemMessages.h"
#include "shop/ShopTexts.h"
#include "widgets/GLImage.h"

void CMainFrame::StatusToken(int pos, const char* file, int width, int height, int id, int rate, int cost) {
    if (pos < 0 || pos > 3) {
        WriteErrMsg("(StatusToken) pos error! %d", pos);
        return;
    }
    if (!file || !m_ShopRoutes.SetTokenIcon) return;
    if (!*file) {
        m_ShopRoutes.SetTokenIcon(*this, pos, nullptr, id, rate, cost);
        return;
    }
    auto icon = std::make_unique<GLImage>();
    if (!IsDialogSize(width, height) ||
        !icon->Create(GL_BASE_ID_FIRST, m_pScreen.get(), 0, 0, width, height, m_pRes02.get(), file, FALSE)) {
        FailStep(shop::ICON_FAILED);
        return;
    }
    m_ShopRoutes.SetTokenIcon(*this, pos, icon.release(), id, rate, cost);
}

void CMainFrame::ShowToken(const char* const* fields, int count) {
    SeatToken seats[4];
    if (!ReadShowToken(fields, count, seats)) return;
    for (int seat = 0; seat < 4; ++seat) {
        const SeatToken& t = seats[seat];
        // A viewer's group is passed over; a uid the table does not know yet counts as a
        // player but is not entered into the table.
        if (SessionAsk<int>(m_SessionRoutes.PlayerTypeOf, -1, t.uid) > 0) continue;
        int pos = -1;
        for (int p = 0; p < 4 && pos < 0; ++p)
            if (SessionAsk<bool>(m_SessionRoutes.PanelShows, false, p, t.uid)) pos = p;
        if (pos < 0) continue;
        std::string file;
        int width = 0, height = 0;
        if (!GetTokenImage(t.nID, file, width, height)) file.clear(), width = height = 0;
        StatusToken(pos, file.c_str(), width, height, t.nID, t.nRate, t.nCost);
        if (seat == m_nMySeat) m_nTokenRemain = t.nRemain;
    }
}

void CMainFrame::UpdateToken(int used) { m_nTokenRemain = m_nTokenUsageInQuan - used; }
