#include <cinttypes>
#include <cstdint>
#include <iterator>

#include "foundation/ErrorLog.h"
#include "foundation/Task.h"
#include "foundation/TraceLog.h"

TaskList g_lstTasksTop;
TaskList g_lstTasksHight;
TaskList g_lstTasksNormal;
TaskList g_lstTasksLow;
TaskList g_lstTasksLowest;

namespace {

TaskList* const kLists[] = {&g_lstTasksTop, &g_lstTasksHight, &g_lstTasksNormal, &g_lstTasksLow,
                            &g_lstTasksLowest};

TaskList* ListOfPriority(int nPriority) {
    switch (nPriority) {
    case CTask::TOP: TraceLog(0, "(TaskAdd) case CTask::TOP"); return &g_lstTasksTop;
    case CTask::HIGHT: TraceLog(0, "(TaskAdd) case CTask::HIGHT"); return &g_lstTasksHight;
    case CTask::NORMAL: TraceLog(0, "(TaskAdd) case CTask::NORMAL"); return &g_lstTasksNormal;
    case CTask::LOW: TraceLog(0, "(TaskAdd) case CTask::LOW"); return &g_lstTasksLow;
    case CTask::LOWEST: TraceLog(0, "(TaskAdd) case CTask::LOWEST"); return &g_lstTasksLowest;
    default: TraceLog(0, "(TaskAdd) default"); return nullptr;
    }
}

// Resets every task of the given lists, then deletes them, then empties the lists. The
// entries are taken out first, so nothing a destructor does can disturb the walk; all
// resets come before any deletion, so chain references never point at freed tasks.
void ClearLists(TaskList* const* ppLists, size_t nLists) {
    TaskList taken;
    for (size_t i = 0; i < nLists; ++i) taken.splice(taken.end(), *ppLists[i]);
    bool bNull = false;
    for (CTask* p : taken) {
        if (p)
            p->Reset();
        else
            bNull = true;
    }
    for (CTask* p : taken) delete p;
    if (bNull) throw "Insert NULL to task list!";
}

}  // namespace

int TaskAdd(CTask* pTask) {
    try {
        if (!pTask) {
            TraceLog(0, "(TaskAdd) pTask in not exist");
            TraceLog(0, "(TaskAdd) return -1");
            return -1;
        }
        TaskList* pList = ListOfPriority(pTask->m_nPriority);
        if (!pList) {
            TraceLog(0, "(TaskAdd) return -1");
            return -1;
        }
        // A task sits in one list once: a second entry would step it twice a pass and
        // delete it twice.
        if (pTask->m_bListed) {
            TraceLog(0, "(TaskAdd) pTask already in a task list");
            TraceLog(0, "(TaskAdd) return -1");
            return -1;
        }
        pList->push_back(pTask);
        pTask->AddRef();
        pTask->m_bListed = true;
        TraceLog(0, "(TaskAdd) push_back(pTask)");
        return 0;
    } catch (const char*) {
        ClearAllTasks();
        WriteErrMsg("TaskAdd(%" PRIdPTR ") catch exception!", reinterpret_cast<intptr_t>(pTask));
        throw;
    } catch (...) {
        ClearAllTasks();
        WriteErrMsg("TaskAdd(%" PRIdPTR ") catch unknow exception!", reinterpret_cast<intptr_t>(pTask));
        throw;
    }
}

void UpdateTaskList(TaskList& lstTasks) {
    try {
        for (auto it = lstTasks.begin(); it != lstTasks.end();) {
            CTask* p = *it;
            if (!p) throw "CTask object not exist!";
            p->Execute();
            // Taken after the step, so that an entry appended by it is visited now.
            auto next = std::next(it);
            if (p->m_nStatus == CTask::STATUS_END) {
                p->Release();
            } else if (p->m_nStatus == CTask::STATUS_DONE && p->m_nRefCount <= 0 && !CTask::IsChained(p)) {
                lstTasks.erase(it);
                delete p;
            }
            it = next;
        }
    } catch (const char*) {
        ClearAllTasks();
        WriteErrMsg("UpdateTaskList(&lstTasks) catch exception!");
        throw;
    } catch (...) {
        ClearAllTasks();
        WriteErrMsg("UpdateTaskList(&lstTasks) catch unknow exception!");
        throw;
    }
}

void TaskUpdate() {
    try {
        for (TaskList* pList : kLists) UpdateTaskList(*pList);
    } catch (const char*) {
        ClearAllTasks();
        WriteErrMsg("TaskUpdate catch exception!");
        throw;
    } catch (...) {
        ClearAllTasks();
        WriteErrMsg("TaskUpdate catch unknow exception!");
        throw;
    }
}

void ClearTaskList(TaskList& lstTasks) {
    TaskList* one[] = {&lstTasks};
    ClearLists(one, 1);
}

void ClearAllTasks() { ClearLists(kLists, std::size(kLists)); }
