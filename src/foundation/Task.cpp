/*
 * Moves a task through its statuses, one step per Execute call. Execute picks the step from
 * m_nStatus; the base OnBefore, OnAfter and OnEnd advance through NextStatus and SetStatus, which
 * keeps the status just left in m_nPrevStatus for Resume and OnAfter. DoAfterRun chains suspended
 * tasks that the AFTER step wakes, and a registry of live tasks shows whether a task is still
 * chained somewhere. Nothing here takes a lock, so tasks belong to one thread.
 */
#include "foundation/Task.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <vector>

#include "foundation/ErrorLog.h"
#include "foundation/TraceLog.h"

namespace {

// Every task alive, so that no task is freed while another one still chains it. Never
// destroyed, so tasks that outlive static destruction can still leave it.
std::vector<CTask*>& LiveTasks() {
    static auto* live = new std::vector<CTask*>;
    return *live;
}

const char kNoTask[] = "CTask object not exist!";

}  // namespace

CTask::CTask() { LiveTasks().push_back(this); }

CTask::~CTask() {
    try {
        Reset();
    } catch (...) {
        // A broken chain entry must not escape a destructor.
    }
    m_lstTaskAfterRuning.clear();
    m_lstTaskBeforeRuning.clear();
    // Other tasks may still list this one; their entries must go before the memory does, or a
    // later walk of their chains would follow a dead pointer.
    DetachFromParents();
    auto& live = LiveTasks();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool CTask::IsChildOf(const CTask* pParent) const {
    auto has = [this](const TaskList& l) { return std::find(l.begin(), l.end(), this) != l.end(); };
    return has(pParent->m_lstTaskAfterRuning) || has(pParent->m_lstTaskBeforeRuning);
}

// Looks through both lists of each live task. A task that lists itself does not count, or it could
// never be freed.
bool CTask::IsChained(const CTask* pTask) {
    for (const CTask* t : LiveTasks())
        if (t != pTask && pTask->IsChildOf(t)) return true;
    return false;
}

void CTask::DetachFromParents() {
    for (CTask* t : LiveTasks()) {
        if (t == this) continue;
        t->m_lstTaskAfterRuning.remove(this);
        t->m_lstTaskBeforeRuning.remove(this);
    }
}

// Each method an exception passes through logs its own line, innermost first: a throw from a
// chained task's OnResume is logged by its SetStatus and Resume, then by the parent's OnAfter and
// Execute.
void CTask::FailReset(const char* szLine) {
    Reset();
    WriteErrMsg("%s", szLine);
}

void CTask::OnBefore() {
    try {
        NextStatus();
    } catch (const char*) {
        FailReset("CTask::OnBefore catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::OnBefore catch unknow exception!");
        throw;
    }
}

void CTask::OnAfter() {
    try {
        if (m_lstTaskAfterRuning.empty()) {
            NextStatus();
            return;
        }
        // m_nPrevStatus stays RUN while the task waits in AFTER, so this repeats on each pass;
        // Resume does nothing to a task that is not suspended.
        if (m_nPrevStatus == STATUS_RUN) {
            for (CTask* p : m_lstTaskAfterRuning) {
                if (!p) throw kNoTask;
                p->Resume();
            }
        }
        bool bAllEnded = true;
        for (CTask* p : m_lstTaskAfterRuning) {
            if (!p) throw kNoTask;
            if (p->m_nStatus != STATUS_END) bAllEnded = false;
        }
        if (bAllEnded) NextStatus();
    } catch (const char*) {
        FailReset("CTask::OnAfter catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::OnAfter catch unknow exception!");
        throw;
    }
}

void CTask::OnEnd() {
    try {
        NextStatus();
    } catch (const char*) {
        FailReset("CTask::OnEnd catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::OnEnd catch unknow exception!");
        throw;
    }
}

// With RUN_COUNT and a limit of 3, OnRun is called on three passes and the third leaves RUN. The
// count rises before the test, so a limit of 0 still runs once. RUN_ALWAYS stays in RUN until
// something else changes the status.
void CTask::RunStep() {
    OnRun();
    ++m_nRunCount;
    // The mode decides, whatever OnRun did to the status.
    if (m_nRunMode == RUN_ONCE)
        NextStatus();
    else if (m_nRunMode == RUN_COUNT && m_nRunCount >= m_nRunLimit)
        NextStatus();
}

void CTask::Execute() {
    try {
        switch (m_nStatus) {
        case STATUS_START: NextStatus(); break;
        case STATUS_BEFORE: OnBefore(); break;
        case STATUS_RUN: RunStep(); break;
        case STATUS_AFTER: OnAfter(); break;
        case STATUS_END: OnEnd(); break;
        default: break;  // SUSPEND waits for Resume, DONE for the list pass
        }
    } catch (const char*) {
        FailReset("CTask::Execute catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::Execute catch unknow exception!");
        throw;
    }
}

// The new status is stored before the hooks run, so they already see it. They fire only between
// RUN and SUSPEND: a task suspended at START gets neither OnSuspend nor, later, OnResume.
int CTask::SetStatus(int nStatus) {
    try {
        m_nPrevStatus = m_nStatus;
        m_nStatus = nStatus;
        if (m_nPrevStatus == STATUS_SUSPEND && nStatus == STATUS_RUN) OnResume();
        if (m_nPrevStatus == STATUS_RUN && nStatus == STATUS_SUSPEND) OnSuspend();
        return m_nPrevStatus;
    } catch (const char*) {
        Reset();
        WriteErrMsg("CTask::SetStatus(%d) catch exception!", nStatus);
        throw;
    } catch (...) {
        Reset();
        WriteErrMsg("CTask::SetStatus(%d) catch unknow exception!", nStatus);
        throw;
    }
}

int CTask::NextStatus() {
    try {
        switch (m_nStatus) {
        case STATUS_START: SetStatus(STATUS_BEFORE); break;
        case STATUS_BEFORE: SetStatus(STATUS_RUN); break;
        case STATUS_RUN: SetStatus(STATUS_AFTER); break;
        case STATUS_AFTER: SetStatus(STATUS_END); break;
        case STATUS_END: SetStatus(STATUS_DONE); break;
        default: break;
        }
        return m_nPrevStatus;
    } catch (const char*) {
        FailReset("CTask::NextStatus catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::NextStatus catch unknow exception!");
        throw;
    }
}

void CTask::Suspend() {
    try {
        // Suspending twice would put SUSPEND into m_nPrevStatus, and Resume could then no longer
        // find the way back.
        if (m_nStatus != STATUS_SUSPEND && m_nStatus != STATUS_END) SetStatus(STATUS_SUSPEND);
    } catch (const char*) {
        FailReset("CTask::Suspend catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::Suspend catch unknow exception!");
        throw;
    }
}

void CTask::Resume() {
    try {
        // Returns to the status held before Suspend: a task suspended at START (status 4, previous
        // 0) goes back to 0.
        if (m_nStatus == STATUS_SUSPEND) SetStatus(m_nPrevStatus);
    } catch (const char*) {
        FailReset("CTask::Resume catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::Resume catch unknow exception!");
        throw;
    }
}

void CTask::End() {
    try {
        if (m_nStatus != STATUS_END) SetStatus(STATUS_END);
    } catch (const char*) {
        FailReset("CTask::End catch exception!");
        throw;
    } catch (...) {
        FailReset("CTask::End catch unknow exception!");
        throw;
    }
}

int CTask::AddRef() { return m_nRefCount++; }

int CTask::Release() { return m_nRefCount--; }

void CTask::Reset() {
    // Give every chain reference back before complaining about a broken entry, so
    // that a second Reset cannot release them twice.
    bool bBroken = false;
    TaskList chained;
    chained.swap(m_lstTaskAfterRuning);
    for (CTask* p : chained) {
        if (p)
            p->Release();
        else
            bBroken = true;
    }
    // Run mode, priority and limit fall back to the defaults, so a derived task must set its own
    // again. m_nRefCount and m_bListed are kept, so a listed task starts over from START in the
    // same list.
    m_nRunMode = RUN_ONCE;
    m_nPriority = NORMAL;
    m_nStatus = STATUS_START;
    m_nPrevStatus = 0;
    m_nRunCount = 0;
    m_nRunLimit = 0;
    if (bBroken) throw kNoTask;
}

int CTask::DoAfterRun(CTask* pTask) {
    try {
        if (!pTask) return -1;
        // Suspended before it is listed, so that no pass steps it early. A new task then counts 2
        // references, one for the chain and one from TaskAdd; the list's goes at END, the chain's
        // when this task is reset or destroyed. A task already listed keeps its single entry and
        // is chained all the same.
        pTask->Suspend();
        pTask->AddRef();
        TaskAdd(pTask);
        m_lstTaskAfterRuning.push_back(pTask);
        TraceLog(0, "(CTask::DoAfterRun) m_lstTaskAfterRuning.push_back(pTask)");
        return 0;
    } catch (const char*) {
        Reset();
        WriteErrMsg("CTask::DoAfterRun(%" PRIdPTR ") catch exception!", reinterpret_cast<intptr_t>(pTask));
        throw;
    } catch (...) {
        Reset();
        WriteErrMsg("CTask::DoAfterRun(%" PRIdPTR ") catch unknow exception!",
                    reinterpret_cast<intptr_t>(pTask));
        throw;
    }
}
