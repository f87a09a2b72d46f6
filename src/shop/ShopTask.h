// Base of the item offer's tasks. A task that something outside the scheduler ends (the
// offer ended early, or the countdown ending the tasks chained behind it) never gives the
// task list its reference back by itself, so it would stay listed until the program ends;
// these tasks give that reference back when they end that way, so each offer leaves nothing.
#pragma once

#include "foundation/Task.h"

class CShopTask : public CTask {
public:
    int Status() const { return m_nStatus; }
    int RefCount() const { return m_nRefCount; }

protected:
    void OnAfter() override;
    void OnEnd() override;

private:
    // The list's reference was given back: the task arrived at END from its own AFTER step.
    bool m_bListLetGo = false;
};
