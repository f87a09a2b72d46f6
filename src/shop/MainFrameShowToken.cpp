// Each seat's active token on its status panel (SC_SHOWTOKEN) and the purchases used in this
// cycle (SC_UPDATETOKEN).
#include <cstdlib>
#include <memory>

#include "foundation/ErrorLog.h"
#include "frame/CMainFrame.h"
#include "shop/ShopTexts.h"
#include "widgets/GLImage.h"

namespace {

constexpr int kShowTokenFields = 20;  // 4 seats of uid, id, rate, cost, remaining purchases
constexpr int kGroup = 5;

}  // namespace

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
    if (!fields || count != kShowTokenFields) return;
    for (int seat = 0; seat < 4; ++seat) {
        const char* const* group = fields + kGroup * seat;
        const char* uid = group[0];
        // A viewer's group is passed over; a uid the table does not know yet counts as a
        // player but is not entered into the table.
        if (SessionAsk<int>(m_SessionRoutes.PlayerTypeOf, -1, uid) > 0) continue;
        int pos = -1;
        for (int p = 0; p < 4 && pos < 0; ++p)
            if (SessionAsk<bool>(m_SessionRoutes.PanelShows, false, p, uid)) pos = p;
        if (pos < 0) continue;
        const int id = std::atoi(group[1]), rate = std::atoi(group[2]), cost = std::atoi(group[3]);
        std::string file;
        int width = 0, height = 0;
        if (!GetTokenImage(id, file, width, height)) file.clear(), width = height = 0;
        StatusToken(pos, file.c_str(), width, height, id, rate, cost);
        if (seat == m_nMySeat) m_nTokenRemain = std::atoi(group[4]);
    }
}

void CMainFrame::UpdateToken(int used) { m_nTokenRemain = m_nTokenUsageInQuan - used; }
