// Objects used from several threads at once: every call still answers for its own game id
// and named library, because the shared tables are switched and read under one lock.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "World.h"
#include "resource_library/CQorRes.h"

using namespace qorres_test;

TEST(QorResThreads, CallsFromManyThreadsKeepTheirAnswers) {
    ChangeDir in(WorldDir());
    CQorRes keeper;  // keeps the shared table alive between the threads' objects
    keeper.InitResPath(EmptyDir().c_str());
    std::atomic<int> wrong{0};
    auto work = [&](int seed) {
        for (int i = 0; i < 60; ++i) {
            CQorRes r;
            const bool game = (i + seed) % 2 == 0;
            std::unique_ptr<platform::Bitmap> b(r.GetGuildBmp(1, game ? "kova0001" : nullptr));
            if (TagOf(b.get()) != std::make_pair(game ? int(GAME1_GUILD) : int(GUILD0), 1001)) ++wrong;
            char buf[32];
            const bool extra = (i + seed) % 3 == 0;
            int n = r.GetFileText(extra ? "Extra" : "QorIcon", 7, buf, sizeof buf);
            if (n != (extra ? 11 : 5)) ++wrong;
            std::vector<int> out(CQorRes::MAX_LIST);
            if (r.GetMedalList(out.data(), nullptr) != 3) ++wrong;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work, t);
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}
