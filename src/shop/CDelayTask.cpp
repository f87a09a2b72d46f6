/*
 * Counts down an offer on the token menu and moves the task on when the delay is over. OnRun
 * measures from the starting tick at each pass, so irregular passes do not add up to an error.
 */
#include "shop/CDelayTask.h"

#include "platform/Clock.h"
#include "shop/TokenMenu.h"

CDelayTask::CDelayTask(DWORD startingTick, DWORD delayTick, TokenMenu* menu)
    : m_dwStartingTick(startingTick), m_dwDelayTick(delayTick), m_pTokenMenu(menu) {
    m_nRunMode = RUN_ALWAYS;
    if (startingTick == 0) throw "Starting tick less than or equal to zero!";
    if (delayTick == 0) throw "Delay tick less than or equal to zero!";
    if (!menu) throw "TokenMenu object is NULL!";
}

void CDelayTask::OnRun() {
    const DWORD elapsed = platform::Tick() - m_dwStartingTick;  // unsigned: a wrap does no harm
    if (elapsed >= m_dwDelayTick) {
        NextStatus();
        return;
    }
    // Rounds down to whole seconds: a delay of 10000 with 2500 elapsed shows 7, and the last
    // second shows 0.
    m_pTokenMenu->SetCountDown(int((m_dwDelayTick - elapsed) / 1000));
}

void CDelayTask::OnEnd() {
    // Each chained task leaves the list with the reference its entry held.
    for (TaskList* chained : {&m_lstTaskBeforeRuning, &m_lstTaskAfterRuning}) {
        // The list is emptied before any task ends, so an End that alters the list cannot disturb
        // this loop.
        TaskList tasks;
        tasks.swap(*chained);
        for (CTask* task : tasks) {
            if (!task) continue;
            task->End();
            task->Release();
        }
    }
    CShopTask::OnEnd();
}
