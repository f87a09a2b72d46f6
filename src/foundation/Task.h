// Idle-time tasks: small pieces of deferred work that the user-interface thread steps
// through a fixed sequence of statuses, one step per scheduler pass.
#pragma once

#include <list>

class CTask;
using TaskList = std::list<CTask*>;

// The five priority lists, visited in this order by every pass.
extern TaskList g_lstTasksTop;
extern TaskList g_lstTasksHight;
extern TaskList g_lstTasksNormal;
extern TaskList g_lstTasksLow;
extern TaskList g_lstTasksLowest;

// Takes a reference and appends the task to the list of its priority: 0. -1, changing
// nothing, for a null task, a priority outside 0 to 4 or a task already listed.
int TaskAdd(CTask* pTask);
// One pass over the five lists; an exception from a step clears every list, is logged to
// the error log and leaves again.
void TaskUpdate();
void UpdateTaskList(TaskList& lstTasks);
// Reset, then delete every task of the list(s) whatever its count; called at exit.
void ClearTaskList(TaskList& lstTasks);
void ClearAllTasks();

// Tasks are made with new and, once added to a list, deleted by a list pass alone (at
// DONE with no reference left and chained by no other task) or by clearing the lists.
class CTask {
public:
    enum PRIORITY { TOP = 0, HIGHT = 1, NORMAL = 2, LOW = 3, LOWEST = 4 };
    enum STATUS {
        STATUS_START = 0,
        STATUS_BEFORE = 1,
        STATUS_RUN = 2,
        STATUS_AFTER = 3,
        STATUS_SUSPEND = 4,
        STATUS_END = 5,
        STATUS_DONE = 6
    };
    enum RUN_MODE { RUN_ONCE = 0, RUN_ALWAYS = 1, RUN_COUNT = 2 };

    CTask();
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;
    virtual ~CTask();

    virtual void OnBefore();
    virtual void OnRun() {}
    virtual void OnAfter();
    virtual void OnEnd();
    virtual void OnResume() {}
    virtual void OnSuspend() {}

    void Execute();
    int SetStatus(int nStatus);
    int NextStatus();
    void Suspend();
    void Resume();
    void End();
    int AddRef();   // the count before; for holders outside the scheduler
    int Release();  // the count before; never deletes
    void Reset();
    // Chains pTask behind this task: it waits suspended in its own list until this task
    // has run, and this task ends only once every chained task has arrived at END.
    int DoAfterRun(CTask* pTask);

protected:
    int m_nRunMode = RUN_ONCE;
    int m_nPriority = NORMAL;
    int m_nStatus = STATUS_START;
    int m_nPrevStatus = 0;
    int m_nRunCount = 0;
    int m_nRunLimit = 0;
    int m_nRefCount = 0;
    TaskList m_lstTaskAfterRuning;
    // Reachable for derived tasks that keep children of their own; the scheduler never
    // fills it, but never frees a task that it still lists.
    TaskList m_lstTaskBeforeRuning;

private:
    void FailReset(const char* szLine);
    void RunStep();
    bool IsChildOf(const CTask* pParent) const;
    static bool IsChained(const CTask* pTask);
    void DetachFromParents();

    bool m_bListed = false;  // in one of the five lists; a second TaskAdd is refused

    friend int TaskAdd(CTask* pTask);
    friend void UpdateTaskList(TaskList& lstTasks);
};
