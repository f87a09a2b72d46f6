// The motion controller: slides holders from one point to another on a worker thread, in 8.8
// fixed point, and posts each finished motion's message to the notification window.
//
// Where the lists are edited from the user-interface thread, the worker is held off by the
// motion gate: the worker runs each pass under it, and "suspending" the worker takes it. The
// screen also composes frames and routes input under it, since the worker moves widgets.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/win_types.h"

class GLMobileBase;
class GLNotifySink;

using GLTickSource = std::function<DWORD()>;

// The gate between the motion worker and the user-interface thread (re-entrant): the
// runtime's user-interface gate.
std::recursive_mutex& GLMotionMutex();

class GLMotionGate {
public:
    GLMotionGate() { GLMotionMutex().lock(); }
    ~GLMotionGate() { GLMotionMutex().unlock(); }
    GLMotionGate(const GLMotionGate&) = delete;
    GLMotionGate& operator=(const GLMotionGate&) = delete;
};

struct MotionItem {
    virtual ~MotionItem() = default;
    GLMobileBase* object = nullptr;
    int targetX = 0, targetY = 0;
    int currentX = 0, currentY = 0;
    int stepX = 0, stepY = 0;
    UINT message = 0;
    LPARAM lParam = 0;
    int startX = 0, startY = 0;
    DWORD startTick = 0;
};

class GLMotionType {
public:
    // run FALSE: the worker is never started (tests drive passes with RunOnce). Ticks come
    // from the process's clock unless a source is given.
    GLMotionType(GLNotifySink* notify, BOOL run, int period, int sleep, GLTickSource ticks = nullptr);
    virtual ~GLMotionType();
    GLMotionType(const GLMotionType&) = delete;
    GLMotionType& operator=(const GLMotionType&) = delete;

    void AddMotion(GLMobileBase* object, const POINT* from, const POINT* to, const POINT* step,
                   UINT message, LPARAM lParam);
    void MoveTo(GLMobileBase* object, const POINT* from, const POINT* to, double speed,
                UINT message, LPARAM lParam);
    int RemoveMotion(GLMobileBase* object, BOOL notify);
    int FindMotion(GLMobileBase* object) const;
    int FindStepMotion(GLMobileBase* object) const;

    // For owners that edit the lists themselves: hold the worker off around the edit.
    void SuspendWorker() { GLMotionMutex().lock(); }
    void ResumeWorker() { GLMotionMutex().unlock(); }

    // One turn of the worker's loop: a pass when the period has elapsed. TRUE when it ran.
    BOOL RunOnce();

    std::vector<std::unique_ptr<MotionItem>> m_vTimedMoves;
    std::vector<std::unique_ptr<MotionItem>> m_vStepMoves;
    DWORD m_dwLastTick = 0;
    int m_nUnit = 20;
    int m_nSleep = 10;
    int m_nPeriod = 50;
    BOOL m_bRun = FALSE;

private:
    void WorkerLoop();
    void StepPass();
    void TimedPass();
    // Moves the item's holder; TRUE when the item reached its target and was finished.
    BOOL Arrive(std::vector<std::unique_ptr<MotionItem>>& list, size_t i);
    void PostEnd(const MotionItem& item);

    GLNotifySink* m_hWndNotify;
    GLTickSource m_Ticks;
    std::thread m_Thread;
    std::mutex m_StopMutex;
    std::condition_variable m_StopCv;
    bool m_bStop = false;
};
