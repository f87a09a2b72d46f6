// Plain and colour-keyed copies of a whole 800 x 600 frame and of 32 x 48 tiles at 16 and 32
// bits, ours beside SDL_BlitSurface on the same pixels and key; one headless present.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>

#include "platform/SurfaceOps.h"
#include "support/Headless.h"

using namespace platform;

namespace {

// One source and one 800 x 600 destination, each seen through two handles: our Surface and an SDL
// surface over the same memory. Ours and Sdl each build their own Pair before the timed loop, so
// filling the pixels is not measured and both sides copy identical content.
struct Pair {
    Surface src, dst;
    SDL_Surface* sdlSrc = nullptr;
    SDL_Surface* sdlDst = nullptr;
    uint32_t key = 0;
    Pair(int bits, int w, int h) {
        const PixelFormat f = bits == 16 ? PixelFormat::RGB565() : PixelFormat::XRGB8888();
        src = Surface(w, h, f);
        dst = Surface(800, 600, f);
        // The key is converted to the surface's own format, because it is written as a raw pixel
        // value and later compared as one. The test below gives runs of four pixels that shift by
        // one run per row: row 0 has the key at x 0-3 and 12-15, row 1 at x 8-11.
        key = MatchColor(0x00FF00, f);
        // A third of the source is the key, in runs, as tiles and sprites have it.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) PutPixel(src, x, y, (x / 4 + y) % 3 == 0 ? key : uint32_t(x * 7 + y * 13) & (bits == 16 ? 0xFFFF : 0xFFFFFF));
        // SDL's RGB888 is a 32-bit pixel with an unused top byte, so it matches XRGB8888.
        const uint32_t fmt = bits == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
        // SDL works on our very pixels.
        sdlSrc = SDL_CreateRGBSurfaceWithFormatFrom(src.Pixels(), w, h, bits, src.Pitch(), fmt);
        sdlDst = SDL_CreateRGBSurfaceWithFormatFrom(dst.Pixels(), 800, 600, bits, dst.Pitch(), fmt);
    }
    // SDL does not free pixels it was handed, and this body runs before src and dst are destroyed,
    // so the memory outlives both SDL surfaces.
    ~Pair() {
        SDL_FreeSurface(sdlSrc);
        SDL_FreeSurface(sdlDst);
    }
};

// Frame: one copy of the whole frame; Tiles: 100 tiles of 32 x 48 spread over the frame.
int Count(int w) { return w == 800 ? 1 : 100; }
// The remainder keeps x within 0-767, so a 32-wide tile never needs clipping: i = 8 gives 776 %
// 768 = 8.
int TileX(int i) { return (i * 97) % (800 - 32); }
int TileY(int i) { return (i * 53) % (600 - 48); }

void Ours(benchmark::State& state, int bits, int w, int h, bool keyed) {
    Pair p(bits, w, h);
    const RECT r{0, 0, w, h};
    for (auto _ : state) {
        for (int i = 0; i < Count(w); ++i) {
            const int x = w == 800 ? 0 : TileX(i), y = w == 800 ? 0 : TileY(i);
            if (keyed) CopyKeyed(p.src, r, p.dst, x, y, p.key);
            else Copy(p.src, r, p.dst, x, y);
        }
        benchmark::DoNotOptimize(p.dst.Pixels());
    }
    // Items are pixels: 480000 an iteration for the frame, 100 * 32 * 48 = 153600 for the tiles.
    state.SetItemsProcessed(int64_t(state.iterations()) * Count(w) * w * h);
}

void Sdl(benchmark::State& state, int bits, int w, int h, bool keyed) {
    Pair p(bits, w, h);
    SDL_SetSurfaceBlendMode(p.sdlSrc, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(p.sdlSrc, keyed ? SDL_TRUE : SDL_FALSE, p.key);
    for (auto _ : state) {
        for (int i = 0; i < Count(w); ++i) {
            // Built anew for each blit, since SDL writes the clipped rectangle back into it.
            SDL_Rect d{w == 800 ? 0 : TileX(i), w == 800 ? 0 : TileY(i), w, h};
            SDL_BlitSurface(p.sdlSrc, nullptr, p.sdlDst, &d);
        }
        benchmark::DoNotOptimize(p.dst.Pixels());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * Count(w) * w * h);
}

void HeadlessPresent(benchmark::State& state, int bits, PresentMode mode) {
    testsupport::Headless headless(bits);
    HeadlessDisplay& d = headless.display;
    d.Open("bench", 800, 600);
    Surface back(800, 600, d.Format());
    for (auto _ : state) d.Present(back, mode, false);
}

}  // namespace

// Registers both sides under one case name, such as frame_copy_16, so their results pair up.
#define KOVA_BLIT(bits, w, h, keyed, name)                                                     \
    BENCHMARK_CAPTURE(Ours, name##_##bits, bits, w, h, keyed)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(Sdl, name##_##bits, bits, w, h, keyed)->Unit(benchmark::kMicrosecond);

KOVA_BLIT(16, 800, 600, false, frame_copy)
KOVA_BLIT(32, 800, 600, false, frame_copy)
KOVA_BLIT(16, 800, 600, true, frame_key)
KOVA_BLIT(32, 800, 600, true, frame_key)
KOVA_BLIT(16, 32, 48, false, tiles_copy)
KOVA_BLIT(32, 32, 48, false, tiles_copy)
KOVA_BLIT(16, 32, 48, true, tiles_key)
KOVA_BLIT(32, 32, 48, true, tiles_key)
BENCHMARK_CAPTURE(HeadlessPresent, one_to_one_32, 32, PresentMode::OneToOne)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeadlessPresent, stretch_32, 32, PresentMode::Stretch)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HeadlessPresent, one_to_one_16, 16, PresentMode::OneToOne)->Unit(benchmark::kMicrosecond);
