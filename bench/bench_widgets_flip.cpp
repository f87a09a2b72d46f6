// GLScreen::Flip of a table-sized scene: background, 150 tiles (a third of them slanted),
// 20 labels, 15 buttons and 15 sprites, 800 x 600, headless, at 16 and 32 bits.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ArchiveWriter.h"
#include "support/BmpPainter.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"
#include "widgets/GLButton.h"
#include "widgets/GLLabel.h"
#include "widgets/GLNotifySink.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/GLSprite.h"
#include "widgets/GLTileImage.h"

namespace {

using testsupport::Bmp;

class NullSink : public GLNotifySink {
public:
    BOOL Post(UINT, WPARAM, LPARAM) override { return TRUE; }
};

struct Scene {
    testsupport::WorkDir dir{"bench-widgets"};
    testsupport::Headless headless;
    platform::HeadlessDisplay& display = headless.display;
    NullSink sink;
    std::unique_ptr<GLScreen> screen;
    std::unique_ptr<GLResource> archive;
    std::vector<std::unique_ptr<GLObject>> widgets;

    explicit Scene(int depth) : headless(depth) {
        auto face = [](int x, int y) {
            bool edge = x == 0 || y == 0 || x == 31 || y == 47;
            return edge ? 0x00FF00u : uint32_t(0xF0F0E0 - (x * y % 7) * 0x101010);
        };
        auto strip = [](int x, int y) { return (x % 40 + y) % 9 == 0 ? 0x00FF00u : uint32_t(0x3060A0 + x * 0x100); };
        testsupport::WriteFile("bench.wad",
                           archive::Directory({{"back.bmp", Bmp(800, 600, [](int x, int y) { return uint32_t(((x ^ y) & 0xFF) << 8 | 0x2000); })},
                                               {"tile.bmp", Bmp(32, 48, face)},
                                               {"button.bmp", Bmp(120, 30, strip)},
                                               {"sprite.bmp", Bmp(160, 40, strip)}}));
        display.Open("bench", 800, 600);
        screen = std::make_unique<GLScreen>(nullptr, display, &sink, 800, 600, FALSE, TRUE);
        archive = std::make_unique<GLResource>("bench.wad");
        screen->SetBackground(archive.get(), "back.bmp");
        std::vector<GLTileImage*> faces;
        for (int i = 0; i < 150; ++i) {
            RECT rc{20 + (i % 22) * 34, 40 + (i / 22) * 70, 52 + (i % 22) * 34, 88 + (i / 22) * 70};
            int slant = i % 3 == 0 ? (i % 2 ? 2 : -2) : 0;
            if (i < 10) {
                auto* t = new GLTileImage(0, screen.get(), rc, archive.get(), "tile.bmp", slant, TRUE);
                faces.push_back(t);
                widgets.emplace_back(t);
            } else {
                widgets.emplace_back(new GLTileImage(0, screen.get(), rc, faces[size_t(i % 10)], slant, TRUE));
            }
        }
        for (int i = 0; i < 20; ++i)
            widgets.emplace_back(new GLLabel(0, screen.get(), RECT{10 + (i % 4) * 190, 540 + (i / 4) * 11, 190 + (i % 4) * 190, 560 + (i / 4) * 11},
                                             "Player 12345 Score 678", 0xFFFFFF, 7, 14, "Arial", TRUE));
        for (int i = 0; i < 15; ++i)
            widgets.emplace_back(new GLButton(0, screen.get(), RECT{600 + (i % 5) * 40, 10 + (i / 5) * 32, 640 + (i % 5) * 40, 40 + (i / 5) * 32},
                                              archive.get(), "button.bmp", 40, 30, 3, TRUE));
        for (int i = 0; i < 15; ++i) {
            auto* s = new GLSprite(0, screen.get(), RECT{20 + i * 40, 500, 60 + i * 40, 540}, archive.get(), "sprite.bmp", 40, 40, 4, TRUE);
            s->Play(0, 3, 30, -1);
            widgets.emplace_back(s);
        }
    }
    ~Scene() {
        widgets.clear();
        archive.reset();
        screen.reset();
    }
};

void BM_Flip(benchmark::State& state) {
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.screen->Flip();
    state.SetLabel(std::to_string(state.range(0)) + " bits, " + std::to_string(scene.screen->GetObjectCount()) + " widgets");
}

}  // namespace

BENCHMARK(BM_Flip)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
