#include "shop/ShopTask.h"

void CShopTask::OnAfter() {
    CTask::OnAfter();
    // The list pass releases a task that is at END right after its own step.
    if (m_nStatus == STATUS_END) m_bListLetGo = true;
}

void CShopTask::OnEnd() {
    if (!m_bListLetGo) {
        m_bListLetGo = true;
        Release();
    }
    CTask::OnEnd();
}
