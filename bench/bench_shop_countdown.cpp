// One scheduler pass with the offer's countdown running: the tick subtraction and the two
// digits redrawn and put on top of a draw list of `range` widgets (a table holds about 300).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ShopArt.h"
#include "foundation/Task.h"
#include "shop/CDelayTask.h"
#include "shop/TokenMenu.h"
#include "support/ArchiveWriter.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"
#include "widgets/GLNotifySink.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"

namespace {

class NullSink : public GLNotifySink {
public:
    BOOL Post(UINT, WPARAM, LPARAM) override { return TRUE; }
};

void BM_CountdownPass(benchmark::State& state) {
    testsupport::Headless h(testsupport::StartingAt(1000));
    testsupport::WorkDir dir("bench-shop");
    std::vector<archive::Entry> entries;
    for (const auto& [name, data] : shopart::ShopEntries()) entries.push_back({name, data});
    testsupport::WriteFile("resource/kova0002.wad", archive::Directory(entries));
    NullSink sink;
    h.display.Open("bench", 800, 600);
    GLScreen screen(nullptr, h.display, &sink, 800, 600, FALSE, TRUE);
    std::vector<std::unique_ptr<GLObject>> table;
    GLResource archive("resource\\kova0002.wad");
    TokenMenu menu;
    menu.Create(&screen, &archive);
    menu.SetPos(207, 120);
    if (!menu.OnInitialUpdate()) {
        state.SkipWithError("the menu was not built");
        return;
    }
    menu.Active();
    for (int64_t i = screen.GetObjectCount(); i < state.range(0); ++i) {
        table.push_back(std::make_unique<GLObject>());
        screen.AddObject(table.back().get(), 0);
    }
    auto* countdown = new CDelayTask(h.clock.Tick(), 0xFFFFFFF0u, &menu);  // never runs out here
    TaskAdd(countdown);
    countdown->AddRef();
    for (auto _ : state) {
        h.clock.Advance(1);
        TaskUpdate();
    }
    countdown->End();
    countdown->Release();
    ClearAllTasks();
    for (auto& widget : table) screen.RemoveObject(widget.get());
}
BENCHMARK(BM_CountdownPass)->Arg(40)->Arg(300);

}  // namespace
