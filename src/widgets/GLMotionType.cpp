/*
 * Moves objects towards targets in timed passes, with positions held in 1/256 pixel. AddMotion and
 * MoveTo queue a motion; RunOnce, called by the worker thread or from outside, advances both lists
 * once the period has passed. Arrive then places the object and, at the target, removes the item
 * and posts its end message. The public operations on the lists take GLMotionGate first, while the
 * stop flag has a mutex of its own.
 */
#include "widgets/GLMotionType.h"

#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/Clock.h"
#include "platform/UiGate.h"
#include "widgets/GLMobileBase.h"
#include "widgets/GLNotifySink.h"

// The motion mutex is the UI gate itself, so one lock covers both. Being recursive, it can be
// locked again by the thread holding it.
std::recursive_mutex& GLMotionMutex() { return platform::UiGate(); }

GLMotionType::GLMotionType(GLNotifySink* notify, BOOL run, int period, int sleep,
                           GLTickSource ticks)
    : m_nUnit(2 * sleep), m_nSleep(sleep), m_nPeriod(period), m_bRun(run), m_hWndNotify(notify),
      m_Ticks(ticks ? std::move(ticks) : GLTickSource([] { return platform::Tick(); })) {
    m_dwLastTick = m_Ticks();
    // Started last because the worker uses the tick source and the last tick at once. Without run
    // no thread exists, and motions advance only when RunOnce is called.
    if (m_bRun) m_Thread = std::thread([this] { WorkerLoop(); });
}

GLMotionType::~GLMotionType() {
    if (m_Thread.joinable()) {
        {
            // Setting the flag under the mutex keeps the worker from missing the wake-up between
            // its test and its wait.
            std::lock_guard<std::mutex> lock(m_StopMutex);
            m_bStop = true;
        }
        m_StopCv.notify_all();
        m_Thread.join();
    }
}

void GLMotionType::WorkerLoop() {
    for (;;) {
        if (!RunOnce()) {
            std::unique_lock<std::mutex> lock(m_StopMutex);
            m_StopCv.wait_for(lock, std::chrono::milliseconds(m_nSleep), [this] { return m_bStop; });
        }
        std::lock_guard<std::mutex> lock(m_StopMutex);
        if (m_bStop) return;
    }
}

BOOL GLMotionType::RunOnce() {
    GLMotionGate gate;
    DWORD now = m_Ticks();
    // The unsigned difference survives a wrap of the tick counter: from 0xFFFFFFF0 to 0x10 is 32.
    if (int32_t(now - m_dwLastTick) < m_nPeriod) return FALSE;
    StepPass();
    TimedPass();
    m_dwLastTick = now;
    return TRUE;
}

void GLMotionType::PostEnd(const MotionItem& item) {
    if (item.message != 0 && m_hWndNotify) m_hWndNotify->Post(item.message, 0, item.lParam);
}

BOOL GLMotionType::Arrive(std::vector<std::unique_ptr<MotionItem>>& list, size_t i) {
    MotionItem& m = *list[i];
    m.object->Move(m.currentX >> 8, m.currentY >> 8);
    if (m.currentX != m.targetX || m.currentY != m.targetY) return FALSE;
    // The item leaves the list before its message is posted. After TRUE, index i already names the
    // next item, so the passes do not advance it.
    std::unique_ptr<MotionItem> done = std::move(list[i]);
    list.erase(list.begin() + long(i));
    PostEnd(*done);
    return TRUE;
}

namespace {

// Advances one axis; a value that passes its target lands on it.
void Advance(int& current, int target, int64_t next) {
    if (current == target) return;
    // The target is passed when it lies on different sides of the old and new values: from 0 to
    // 1000, a next value of 1200 lands on 1000.
    bool before = target > current;
    bool after = int64_t(target) > next;
    current = before != after ? target : int(next);
}

}  // namespace

void GLMotionType::StepPass() {
    for (size_t i = 0; i < m_vStepMoves.size();) {
        MotionItem& m = *m_vStepMoves[i];
        if (m.object->IsActive() != 1) {
            ++i;
            continue;
        }
        Advance(m.currentX, m.targetX, int64_t(m.currentX) + m.stepX);
        Advance(m.currentY, m.targetY, int64_t(m.currentY) + m.stepY);
        if (!Arrive(m_vStepMoves, i)) ++i;
    }
}

void GLMotionType::TimedPass() {
    for (size_t i = 0; i < m_vTimedMoves.size();) {
        MotionItem& m = *m_vTimedMoves[i];
        if (m.object->IsActive() != 1) {
            ++i;
            continue;
        }
        DWORD t = m_Ticks();
        // A start tick of zero means not started: the first pass with an active object only stamps
        // the time. Inactive time after that still counts, so the object jumps ahead when it
        // resumes.
        if (m.startTick == 0) {
            m.startTick = t;
            ++i;
            continue;
        }
        int64_t units = int64_t((t - m.startTick) / DWORD(m_nUnit > 0 ? m_nUnit : 1));
        // Computed from the start, not the current position, so late passes catch up and rounding
        // does not add up.
        Advance(m.currentX, m.targetX, int64_t(m.startX) + units * m.stepX);
        Advance(m.currentY, m.targetY, int64_t(m.startY) + units * m.stepY);
        if (!Arrive(m_vTimedMoves, i)) ++i;
    }
}

namespace {

int FindIn(const std::vector<std::unique_ptr<MotionItem>>& list, const GLMobileBase* object) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->object == object) return int(i);
    return -1;
}

}  // namespace

void GLMotionType::AddMotion(GLMobileBase* object, const POINT* from, const POINT* to,
                             const POINT* step, UINT message, LPARAM lParam) {
    auto item = std::make_unique<MotionItem>();
    // Only the pointer is stored, so the object must live until the motion ends or is removed.
    item->object = object;
    item->targetX = to->x * 256;
    item->targetY = to->y * 256;
    item->currentX = item->startX = from->x * 256;
    item->currentY = item->startY = from->y * 256;
    item->stepX = step->x;
    item->stepY = step->y;
    item->message = message;
    item->lParam = lParam;
    GLMotionGate gate;
    // An object has at most one motion: an older one is dropped from either list without posting
    // its message.
    int i = FindIn(m_vStepMoves, object);
    if (i >= 0) m_vStepMoves.erase(m_vStepMoves.begin() + i);
    i = FindIn(m_vTimedMoves, object);
    if (i >= 0) m_vTimedMoves.erase(m_vTimedMoves.begin() + i);
    m_vTimedMoves.push_back(std::move(item));
}

void GLMotionType::MoveTo(GLMobileBase* object, const POINT* from, const POINT* to, double speed,
                          UINT message, LPARAM lParam) {
    double dx = double(to->x - from->x), dy = double(to->y - from->y);
    double dist = std::sqrt(dx * dx + dy * dy);
    // Speed is in pixels per second. With a unit of 20 ms, speed 100 gives 2 pixels per unit; a
    // move by (30, 40) then has steps 307 and 409, cut to whole 1/256 pixels.
    double perUnit = speed / (1000.0 / double(m_nUnit));
    POINT step{0, 0};
    if (dist > 0.0) {  // a motion to its own start has no direction: it ends at once
        step.x = LONG(dx / dist * perUnit * 256.0);
        step.y = LONG(dy / dist * perUnit * 256.0);
    }
    AddMotion(object, from, to, &step, message, lParam);
}

// Returns 0 when a motion was removed and -1 when there was none; the object stays where it last
// was.
int GLMotionType::RemoveMotion(GLMobileBase* object, BOOL notify) {
    GLMotionGate gate;
    for (auto* list : {&m_vStepMoves, &m_vTimedMoves}) {
        int i = FindIn(*list, object);
        if (i < 0) continue;
        std::unique_ptr<MotionItem> item = std::move((*list)[size_t(i)]);
        list->erase(list->begin() + i);
        if (notify) PostEnd(*item);
        return 0;
    }
    return -1;
}

// Searches the timed list only. The index holds until that list next changes.
int GLMotionType::FindMotion(GLMobileBase* object) const {
    GLMotionGate gate;
    return FindIn(m_vTimedMoves, object);
}

int GLMotionType::FindStepMotion(GLMobileBase* object) const {
    GLMotionGate gate;
    return FindIn(m_vStepMoves, object);
}
