#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TempDirEnvironment.h"
#include "foundation/Task.h"

namespace {

// What the probes did, in order, and how often each was deleted.
struct Journal {
    std::vector<std::string> events;
    std::map<std::string, int> deleted;
    int pass = 0;
};
Journal g_journal;

class Probe : public CTask {
public:
    explicit Probe(std::string strName, int nPriority = NORMAL, int nMode = RUN_ONCE, int nLimit = 0)
        : m_strName(std::move(strName)) {
        m_nPriority = nPriority;
        m_nRunMode = nMode;
        m_nRunLimit = nLimit;
    }
    ~Probe() override { ++g_journal.deleted[m_strName]; }

    void OnRun() override {
        Note("run");
        if (onRun) onRun(*this);
    }
    void OnResume() override {
        Note("resume");
        if (onResume) onResume();
    }
    void OnSuspend() override { Note("suspend"); }

    int Status() const { return m_nStatus; }
    int RefCount() const { return m_nRefCount; }
    int RunCount() const { return m_nRunCount; }
    size_t Chained() const { return m_lstTaskAfterRuning.size(); }

    std::function<void(Probe&)> onRun;
    std::function<void()> onResume;

private:
    void Note(const char* szWhat) {
        g_journal.events.push_back(std::to_string(g_journal.pass) + ":" + m_strName + ":" + szWhat);
    }
    std::string m_strName;
};

bool Alive(const std::string& strName) { return g_journal.deleted[strName] == 0; }

// The events whose text ends in ":<what>", as "pass:name".
std::string EventsOf(const std::string& strWhat) {
    std::string out;
    for (const auto& e : g_journal.events) {
        if (e.size() > strWhat.size() + 1 && e.compare(e.size() - strWhat.size(), strWhat.size(), strWhat) == 0 &&
            e[e.size() - strWhat.size() - 1] == ':') {
            if (!out.empty()) out += ' ';
            out += e.substr(0, e.size() - strWhat.size() - 1);
        }
    }
    return out;
}

size_t ListedCount() {
    return g_lstTasksTop.size() + g_lstTasksHight.size() + g_lstTasksNormal.size() + g_lstTasksLow.size() +
           g_lstTasksLowest.size();
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAllTasks();
        g_journal = Journal();
    }
    void TearDown() override { ClearAllTasks(); }
    void Pass(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++g_journal.pass;
            TaskUpdate();
        }
    }
};

TEST_F(TaskTest, RunOnceWalksOneStatusPerPassAndIsDeletedAtDone) {
    auto* p = new Probe("a");
    ASSERT_EQ(TaskAdd(p), 0);
    EXPECT_EQ(p->RefCount(), 1);
    const int expected[] = {CTask::STATUS_BEFORE, CTask::STATUS_RUN, CTask::STATUS_AFTER, CTask::STATUS_END};
    for (int status : expected) {
        Pass();
        EXPECT_EQ(p->Status(), status) << "pass " << g_journal.pass;
    }
    EXPECT_EQ(p->RefCount(), 0);  // the list gave its reference back at END
    EXPECT_EQ(EventsOf("run"), "3:a");
    Pass();
    EXPECT_EQ(g_journal.deleted["a"], 1);
    EXPECT_TRUE(g_lstTasksNormal.empty());
}

struct ModeCase {
    const char* szName;
    int nMode;
    int nLimit;
    int nSelfMoveAtRun;  // OnRun calls NextStatus itself on this run (0: never)
    const char* szRunPasses;
    int nDeletedAtPass;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.szName; }

class TaskModeTest : public TaskTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TaskModeTest, RunsInTheExpectedPasses) {
    const ModeCase& c = GetParam();
    auto* p = new Probe("t", CTask::NORMAL, c.nMode, c.nLimit);
    p->onRun = [&c](Probe& self) {
        if (self.RunCount() + 1 == c.nSelfMoveAtRun) self.NextStatus();
    };
    ASSERT_EQ(TaskAdd(p), 0);
    int deletedAt = 0;
    for (int i = 0; i < 12 && !deletedAt; ++i) {
        Pass();
        if (!Alive("t")) deletedAt = g_journal.pass;
    }
    std::string runs;
    for (const auto& e : g_journal.events) runs += (runs.empty() ? "" : ",") + e.substr(0, e.find(':'));
    EXPECT_EQ(runs, c.szRunPasses);
    EXPECT_EQ(deletedAt, c.nDeletedAtPass);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TaskModeTest,
    ::testing::Values(ModeCase{"Once", CTask::RUN_ONCE, 0, 0, "3", 5},
                      // The mode moves the task once more after OnRun moved it itself.
                      ModeCase{"OnceMovingItself", CTask::RUN_ONCE, 0, 1, "3", 4},
                      ModeCase{"CountThree", CTask::RUN_COUNT, 3, 0, "3,4,5", 7},
                      ModeCase{"CountZero", CTask::RUN_COUNT, 0, 0, "3", 5},
                      ModeCase{"CountOne", CTask::RUN_COUNT, 1, 0, "3", 5},
                      ModeCase{"AlwaysUntilItMovesOn", CTask::RUN_ALWAYS, 0, 4, "3,4,5,6", 8}),
    [](const auto& info) { return std::string(info.param.szName); });

TEST_F(TaskTest, PrioritiesRunInOrderOneStepPerPass) {
    const int order[] = {CTask::LOWEST, CTask::LOW, CTask::NORMAL, CTask::HIGHT, CTask::TOP};
    const char* names[] = {"lowest", "low", "normal", "hight", "top"};
    for (int i = 0; i < 5; ++i) ASSERT_EQ(TaskAdd(new Probe(names[i], order[i], CTask::RUN_ALWAYS)), 0);
    Pass(4);
    EXPECT_EQ(EventsOf("run"), "3:top 3:hight 3:normal 3:low 3:lowest 4:top 4:hight 4:normal 4:low 4:lowest");
}

struct AddDuringPassCase {
    int nPriority;
    int nStatusAfterPass;  // of the task added during the pass
};

void PrintTo(const AddDuringPassCase& c, std::ostream* os) { *os << "priority " << c.nPriority; }

class TaskAddDuringPassTest : public TaskTest, public ::testing::WithParamInterface<AddDuringPassCase> {};

TEST_P(TaskAddDuringPassTest, ALaterListOrTheSameOneStepsTheNewTaskAtOnce) {
    Probe* pNew = new Probe("new", GetParam().nPriority);
    auto* p = new Probe("adder");
    p->onRun = [pNew](Probe&) { TaskAdd(pNew); };
    ASSERT_EQ(TaskAdd(p), 0);
    Pass(3);
    EXPECT_EQ(pNew->Status(), GetParam().nStatusAfterPass);
}

INSTANTIATE_TEST_SUITE_P(Lists, TaskAddDuringPassTest,
                         ::testing::Values(AddDuringPassCase{CTask::NORMAL, CTask::STATUS_BEFORE},
                                           AddDuringPassCase{CTask::LOWEST, CTask::STATUS_BEFORE},
                                           AddDuringPassCase{CTask::TOP, CTask::STATUS_START}));

TEST_F(TaskTest, DeletingAFinishedTaskSkipsNoEntry) {
    ASSERT_EQ(TaskAdd(new Probe("first")), 0);
    auto* pLast = new Probe("last", CTask::NORMAL, CTask::RUN_ALWAYS);
    ASSERT_EQ(TaskAdd(pLast), 0);
    Pass(5);
    EXPECT_FALSE(Alive("first"));
    EXPECT_EQ(pLast->RunCount(), 3);  // it ran in pass 5 too, after the deletion
    EXPECT_EQ(g_lstTasksNormal.size(), 1u);
}

TEST_F(TaskTest, TaskAddRefusesBadTasksAndChangesNothing) {
    EXPECT_EQ(TaskAdd(nullptr), -1);
    for (int prio : {-1, 5}) {
        Probe probe("bad", prio);
        EXPECT_EQ(TaskAdd(&probe), -1);
        EXPECT_EQ(probe.RefCount(), 0);
    }
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, SuspendAtRunAndResume) {
    auto* p = new Probe("t", CTask::NORMAL, CTask::RUN_ALWAYS);
    ASSERT_EQ(TaskAdd(p), 0);
    Pass(3);
    p->Suspend();
    Pass(2);
    p->Resume();
    Pass();
    EXPECT_EQ(EventsOf("run"), "3:t 6:t");
    EXPECT_EQ(EventsOf("suspend"), "3:t");
    EXPECT_EQ(EventsOf("resume"), "5:t");
}

TEST_F(TaskTest, SuspendedAtStartResumesToStartWithoutOnResume) {
    Probe p("t");
    p.Suspend();
    EXPECT_EQ(p.Status(), CTask::STATUS_SUSPEND);
    p.Resume();
    EXPECT_EQ(p.Status(), CTask::STATUS_START);
    EXPECT_EQ(EventsOf("resume"), "");
}

TEST_F(TaskTest, HolderKeepsAFinishedTaskAndEndBringsItBack) {
    auto* p = new Probe("t");
    ASSERT_EQ(TaskAdd(p), 0);
    p->AddRef();  // an outside holder
    Pass(4);
    ASSERT_EQ(p->Status(), CTask::STATUS_END);
    p->Suspend();  // no effect at END
    EXPECT_EQ(p->Status(), CTask::STATUS_END);
    Pass();
    EXPECT_EQ(p->Status(), CTask::STATUS_DONE);
    EXPECT_TRUE(Alive("t"));
    p->End();
    EXPECT_EQ(p->Status(), CTask::STATUS_END);
    Pass();
    EXPECT_EQ(p->Status(), CTask::STATUS_DONE);
    EXPECT_TRUE(Alive("t"));
    p->Release();
    Pass();
    EXPECT_EQ(g_journal.deleted["t"], 1);
}

// Per pass, the statuses of the parent and its two chained tasks ("P C1 C2").
std::vector<std::string> RunChain(bool bChainFirst) {
    auto* pParent = new Probe("P");
    auto* pC1 = new Probe("C1");
    auto* pC2 = new Probe("C2");
    if (!bChainFirst) TaskAdd(pParent);
    pParent->DoAfterRun(pC1);
    pParent->DoAfterRun(pC2);
    if (bChainFirst) TaskAdd(pParent);
    std::vector<std::string> rows;
    for (int i = 0; i < 12; ++i) {
        ++g_journal.pass;
        TaskUpdate();
        std::ostringstream row;
        for (auto [p, name] : {std::pair{pParent, "P"}, {pC1, "C1"}, {pC2, "C2"}})
            row << (row.tellp() ? " " : "") << (Alive(name) ? std::to_string(p->Status()) : "x");
        rows.push_back(row.str());
    }
    return rows;
}

TEST_F(TaskTest, ChainedTasksListedBeforeTheParentEndInTheSamePass) {
    std::vector<std::string> rows = RunChain(true);
    const std::vector<std::string> expected = {"1 4 4", "2 4 4", "3 4 4", "3 0 0", "3 1 1", "3 2 2",
                                               "3 3 3", "5 5 5", "x 6 6", "x x x", "x x x", "x x x"};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, ChainedTasksListedAfterTheParentEndOnePassEarlier) {
    std::vector<std::string> rows = RunChain(false);
    const std::vector<std::string> expected = {"1 4 4", "2 4 4", "3 4 4", "3 1 1", "3 2 2", "3 3 3",
                                               "3 5 5", "5 6 6", "x x x", "x x x", "x x x", "x x x"};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, AChainedTaskInNoListKeepsItsParentWaiting) {
    auto* pParent = new Probe("P");
    Probe* pLost = new Probe("lost", 7);
    EXPECT_EQ(pParent->DoAfterRun(pLost), 0);
    EXPECT_EQ(pParent->DoAfterRun(nullptr), -1);
    ASSERT_EQ(TaskAdd(pParent), 0);
    Pass(10);
    EXPECT_EQ(pParent->Status(), CTask::STATUS_AFTER);
    EXPECT_EQ(pLost->Status(), CTask::STATUS_START);  // resumed, but no pass ever steps it
    ClearAllTasks();  // the parent gives its chain reference back as it goes
    EXPECT_EQ(pLost->RefCount(), 0);
    delete pLost;  // never listed, so its owner frees it
}

// The error log lines appended to the working directory's ErrMsg.TXT by f.
template <class F>
std::vector<std::string> NewLogLines(F&& f) {
    const size_t nBefore = ReadTestFile("ErrMsg.TXT").size();
    f();
    std::istringstream in(ReadTestFile("ErrMsg.TXT").substr(nBefore));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.rfind("Time:", 0) != 0) lines.push_back(line);
    }
    return lines;
}

const char kBoom[] = "boom";

TEST_F(TaskTest, ATextExceptionInAStepIsLoggedAtEachLevelAndRaisedAgain) {
    auto* p = new Probe("t");
    p->onRun = [](Probe&) { throw kBoom; };
    ASSERT_EQ(TaskAdd(p), 0);
    ASSERT_EQ(TaskAdd(new Probe("other", CTask::LOW)), 0);
    Pass(2);
    const char* caught = nullptr;
    auto lines = NewLogLines([&] {
        try {
            Pass();
        } catch (const char* sz) {
            caught = sz;
        }
    });
    EXPECT_EQ(caught, kBoom);  // the very same text
    EXPECT_EQ(lines, (std::vector<std::string>{"CTask::Execute catch exception!",
                                               "UpdateTaskList(&lstTasks) catch exception!",
                                               "TaskUpdate catch exception!"}));
    EXPECT_EQ(ListedCount(), 0u);
    EXPECT_EQ(g_journal.deleted["t"], 1);
    EXPECT_EQ(g_journal.deleted["other"], 1);
}

TEST_F(TaskTest, AnyOtherExceptionIsLoggedAsUnknownAndRaisedAgain) {
    auto* p = new Probe("t");
    p->onRun = [](Probe&) { throw 42; };
    ASSERT_EQ(TaskAdd(p), 0);
    Pass(2);
    int caught = 0;
    auto lines = NewLogLines([&] {
        try {
            Pass();
        } catch (int n) {
            caught = n;
        }
    });
    EXPECT_EQ(caught, 42);
    EXPECT_EQ(lines, (std::vector<std::string>{"CTask::Execute catch unknow exception!",
                                               "UpdateTaskList(&lstTasks) catch unknow exception!",
                                               "TaskUpdate catch unknow exception!"}));
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, AFailureInsideADefaultBodyAddsItsOwnLines) {
    // The parent's OnAfter resumes a chained task suspended at RUN, whose OnResume fails.
    auto* pParent = new Probe("P");
    auto* pChild = new Probe("C", CTask::NORMAL, CTask::RUN_ALWAYS);
    pChild->onResume = [] { throw kBoom; };
    ASSERT_EQ(TaskAdd(pChild), 0);
    pChild->SetStatus(CTask::STATUS_RUN);
    pParent->DoAfterRun(pChild);  // suspended at RUN now
    ASSERT_EQ(TaskAdd(pParent), 0);
    Pass(3);
    auto lines = NewLogLines([&] { EXPECT_THROW(Pass(), const char*); });
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "CTask::SetStatus(2) catch exception!", "CTask::Resume catch exception!",
                         "CTask::OnAfter catch exception!", "CTask::Execute catch exception!",
                         "UpdateTaskList(&lstTasks) catch exception!", "TaskUpdate catch exception!"}));
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, ATaskAddedTwiceIsListedOnceAndDeletedOnce) {
    auto* p = new Probe("t");
    ASSERT_EQ(TaskAdd(p), 0);
    EXPECT_EQ(TaskAdd(p), -1);
    EXPECT_EQ(p->RefCount(), 1);
    EXPECT_EQ(g_lstTasksNormal.size(), 1u);
    Pass(3);
    EXPECT_EQ(EventsOf("run"), "3:t");  // one step per pass
    Pass(2);
    EXPECT_EQ(g_journal.deleted["t"], 1);
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, AChainedTaskAddedAgainHoldsOneListReference) {
    auto* pParent = new Probe("P");
    auto* pChild = new Probe("C");
    pParent->DoAfterRun(pChild);
    EXPECT_EQ(TaskAdd(pChild), -1);
    EXPECT_EQ(pChild->RefCount(), 2);  // the list and the chain
    ASSERT_EQ(TaskAdd(pParent), 0);
    Pass(12);
    EXPECT_EQ(g_journal.deleted["P"], 1);
    EXPECT_EQ(g_journal.deleted["C"], 1);
}

TEST_F(TaskTest, EndedWhileChainedFreesEveryTaskOnce) {
    // The shop's pattern: a holder ends the parent and gives its reference back while
    // the chained tasks still wait; another chained task is ended from outside.
    auto* pParent = new Probe("P", CTask::NORMAL, CTask::RUN_ALWAYS);
    auto* pC1 = new Probe("C1");
    auto* pC2 = new Probe("C2");
    pParent->DoAfterRun(pC1);
    pParent->DoAfterRun(pC2);
    ASSERT_EQ(TaskAdd(pParent), 0);
    pParent->AddRef();
    Pass(4);
    pC2->End();
    Pass();
    pParent->End();
    pParent->Release();
    Pass(6);
    EXPECT_EQ(pParent->Status(), CTask::STATUS_DONE);
    EXPECT_EQ(pC1->Status(), CTask::STATUS_SUSPEND);
    EXPECT_EQ(pC2->Status(), CTask::STATUS_DONE);
    ClearAllTasks();
    EXPECT_EQ(g_journal.deleted, (std::map<std::string, int>{{"C1", 1}, {"C2", 1}, {"P", 1}}));
}

TEST_F(TaskTest, AChainedTaskReleasingItselfStaysUntilItsParentLetsGo) {
    auto* pParent = new Probe("P");
    auto* pChild = new Probe("C");
    pChild->onRun = [](Probe& self) {
        self.Release();
        self.Release();  // gives back more than its own share
    };
    pParent->DoAfterRun(pChild);
    ASSERT_EQ(TaskAdd(pParent), 0);
    Pass(9);
    ASSERT_EQ(pChild->Status(), CTask::STATUS_DONE);
    EXPECT_LE(pChild->RefCount(), 0);
    EXPECT_TRUE(Alive("C"));  // still in the parent's chain
    Pass(4);
    EXPECT_EQ(g_journal.deleted, (std::map<std::string, int>{{"C", 1}, {"P", 1}}));
    EXPECT_EQ(ListedCount(), 0u);
}

TEST_F(TaskTest, AHolderReleasingInsideTheStepLetsTheTaskGoOnce) {
    auto* p = new Probe("t");
    ASSERT_EQ(TaskAdd(p), 0);
    p->AddRef();
    p->onRun = [](Probe& self) { self.Release(); };
    Pass(5);
    EXPECT_EQ(g_journal.deleted["t"], 1);
}

TEST_F(TaskTest, ClearingOneListForgetsItsTasksInOtherChains) {
    auto* pParent = new Probe("P");
    auto* pChild = new Probe("C", CTask::TOP);
    pParent->DoAfterRun(pChild);
    ASSERT_EQ(TaskAdd(pParent), 0);
    ClearTaskList(g_lstTasksTop);
    EXPECT_FALSE(Alive("C"));
    EXPECT_EQ(pParent->Chained(), 0u);
    Pass(5);
    EXPECT_EQ(g_journal.deleted["P"], 1);
}

TEST_F(TaskTest, ClearAllTasksDeletesEveryTaskWhateverItsCountAcrossLists) {
    auto* pParent = new Probe("P", CTask::LOWEST);
    pParent->DoAfterRun(new Probe("C", CTask::TOP));
    ASSERT_EQ(TaskAdd(pParent), 0);
    pParent->AddRef();
    Pass(3);
    ClearAllTasks();
    EXPECT_EQ(g_journal.deleted, (std::map<std::string, int>{{"C", 1}, {"P", 1}}));
    EXPECT_EQ(ListedCount(), 0u);
}

}  // namespace
