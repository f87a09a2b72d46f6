// The blit family on an 800 x 600 frame and on 32 x 48 tiles at 16 and 32 bits; the plain
// per-pixel model of the same work and SDL2's blitter for the copies stand beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cdx/CDXClip.h"
#include "cdx/CDXScreen.h"
#include "cdx/CDXSoftBlit.h"
#include "cdx/CDXSurface.h"
#include "platform/SurfaceOps.h"
#include "support/BlitReference.h"
#include "support/Headless.h"
#include "support/PsdWriter.h"

#if defined(KOVA_BENCH_SDL)
#include <SDL.h>
#endif

using cdx::CDXSurface;

namespace {

struct Setup {
    int depth;
    int srcW, srcH;
    int x, y;  // where the source lands on the 800 x 600 frame
    const char* name;
};

// RegisterAll's lambdas keep references to these elements, so the array must outlive the benchmark
// run. The tiles end at 133 across and 125 down, well inside the frame, so no setup is clipped at
// full size.
const Setup kSetups[] = {
    {16, 800, 600, 0, 0, "frame16"},
    {32, 800, 600, 0, 0, "frame32"},
    {16, 32, 48, 101, 77, "tile16"},
    {32, 32, 48, 101, 77, "tile32"},
};

// Full green in each layout: the six middle bits of a 5-6-5 pixel, or the second byte of a 32-bit
// one.
uint32_t KeyOf(int depth) { return depth == 16 ? 0x07E0u : 0x0000FF00u; }

// A sprite-like source: opaque runs with key-coloured gaps, about a third key.
void Paint(platform::Surface& s, int depth, std::mt19937& rng) {
    // Every byte is random, including the unused top byte of a 32-bit pixel, which is why the
    // models mask it off before they compare with the key.
    for (size_t i = 0; i < s.SizeInBytes(); ++i) s.Pixels()[i] = uint8_t(rng());
    for (int y = 0; y < s.Height(); ++y) {
        int x = 0;
        while (x < s.Width()) {
            // Runs are 1 to 24 pixels long and are cut at the end of the row, so no run carries
            // over into the next.
            int run = 1 + int(rng() % 24);
            bool key = rng() % 3 == 0;
            for (int k = 0; k < run && x < s.Width(); ++k, ++x)
                if (key) platform::PutPixel(s, x, y, KeyOf(depth));
        }
    }
}

// A raw four-channel layered image of w x h, so that the source has an alpha plane.
std::string WritePsd(int w, int h) {
    // The fixed seed gives the same bytes for the same size, so the 16-bit and 32-bit setups can
    // share one file name.
    std::mt19937 rng(3);
    const std::vector<uint8_t> b = psd::Raw(w, h, 4, [&rng](int, int) { return uint8_t(rng()); });
    std::string path = "/tmp/bench_cdx_" + std::to_string(w) + "x" + std::to_string(h) + ".psd";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }
    return path;
}

// One benchmark's display, screen and two surfaces. The member order counts: the surfaces are
// built on the screen and the screen on the display, and destruction runs the other way round.
struct World {
    explicit World(const Setup& s)
        : headless(s.depth), screen(&headless.display, FALSE), src(nullptr), dst(nullptr) {
        screen.InitWindowed(nullptr, 800, 600);
        // The file is loaded for its alpha plane; the colours it brings are painted over below.
        src = std::make_unique<CDXSurface>(&screen, WritePsd(s.srcW, s.srcH).c_str(), BYTE(1));
        dst = std::make_unique<CDXSurface>(&screen, 800, 600, BYTE(1));
        // One generator paints both surfaces in turn, so they differ from each other, yet each
        // World of a given setup starts with the same pixels and the fast and model runs get equal
        // work.
        std::mt19937 rng(1);
        Paint(*src->GetDDS(), s.depth, rng);
        Paint(*dst->GetDDS(), s.depth, rng);
        src->SetColorKey(KeyOf(s.depth));
    }
    testsupport::Headless headless;
    cdx::CDXScreen screen;
    std::unique_ptr<CDXSurface> src, dst;
};

using Blit = std::function<void(World&, const Setup&)>;

// One operation of the family in two forms with the same signature, so that Run can time either
// without knowing which it has.
struct Op {
    const char* name;
    Blit fast;
    Blit model;  // null: no per-pixel model of its own
};

RECT All(const Setup& s) { return RECT{0, 0, s.srcW, s.srcH}; }

// The operation and factor are captured by value because the returned function is called long
// after this one has ended.
Blit Soft(cdx::SoftOp op, unsigned factor) {
    return [op, factor](World& w, const Setup& s) {
        blitref::SoftBlit(op, *w.src->GetDDS(), w.src->GetClipRect(), *w.dst->GetDDS(), w.dst->GetClipRect(),
                          s.depth, s.x, s.y, All(s), KeyOf(s.depth), factor, w.src->GetAlphaPlane());
    };
}

// The plain copies pixel by pixel, as the model of CDXBLT_Blk and CDXBLT_Key.
Blit CopyModel(bool keyed) {
    return [keyed](World& w, const Setup& s) {
        const platform::Surface& a = *w.src->GetDDS();
        platform::Surface& b = *w.dst->GetDDS();
        // There is no clipping here, so the source must fit on the frame at x, y, as it does in
        // each entry of kSetups.
        for (int y = 0; y < s.srcH; ++y)
            for (int x = 0; x < s.srcW; ++x) {
                uint32_t p = blitref::GetPixel(a, s.depth, x, y);
                if (keyed && (p & (s.depth == 16 ? 0xFFFFu : 0xFFFFFFu)) == KeyOf(s.depth)) continue;
                blitref::PutPixel(b, s.depth, s.x + x, s.y + y, p);
            }
    };
}

// At 32 bits the top byte is ignored: 0xAB00FF00 masks to 0x0000FF00 and counts as key.
bool IsKey(uint32_t p, int depth) { return (p & (depth == 16 ? 0xFFFFu : 0xFFFFFFu)) == KeyOf(depth); }

// Mirrored copies pixel by pixel.
Blit MirrorModel(bool leftRight, bool keyed) {
    return [leftRight, keyed](World& w, const Setup& s) {
        const platform::Surface& a = *w.src->GetDDS();
        platform::Surface& b = *w.dst->GetDDS();
        int x = s.x, y = s.y;
        RECT src = All(s);
        cdx::SideMoves moves;
        // Clipping changes x, y and src in place and records in `moves` what it took from the
        // sides; when it reports false there is nothing to draw.
        if (!cdx::ClipBlitRects(w.src->GetClipRect(), w.dst->GetClipRect(), &x, &y, &src, &moves)) return;
        // In a mirrored copy the left edge of the target shows the right edge of the source, so
        // the side cuts have to be carried over to the opposite side before the size is taken.
        if (leftRight) cdx::MirrorCutsLR(&src, moves); else cdx::MirrorCutsUD(&src, moves);
        const int cw = cdx::RectWidth(src), ch = cdx::RectHeight(src);
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                uint32_t p = blitref::GetPixel(a, s.depth, src.left + c, src.top + r);
                if (keyed && IsKey(p, s.depth)) continue;
                // With x 101 and a width of 32, source column 0 lands on 132 and column 31 on 101.
                if (leftRight) blitref::PutPixel(b, s.depth, x + cw - 1 - c, y + r, p);
                else blitref::PutPixel(b, s.depth, x + c, y + ch - 1 - r, p);
            }
    };
}

// Scaled copies by nearest sample, pixel by pixel, over the rectangles the family works out.
Blit ScaleModel(bool zoom, bool keyed) {
    return [zoom, keyed](World& w, const Setup& s) {
        const platform::Surface& a = *w.src->GetDDS();
        platform::Surface& b = *w.dst->GetDDS();
        RECT src = All(s), dst;
        // Zoom takes a factor and Stretch a target size, here for the same three quarters: a 32 x
        // 48 tile is asked to become 24 x 36.
        bool ok = zoom ? cdx::ZoomRects(w.dst->GetClipRect(), s.x, s.y, 0.75f, &src, &dst)
                       : cdx::StretchRects(w.dst->GetClipRect(), s.x, s.y, s.srcW * 3 / 4, s.srcH * 3 / 4, &src, &dst);
        if (!ok) return;
        const int sw = cdx::RectWidth(src), sh = cdx::RectHeight(src);
        const int dw = cdx::RectWidth(dst), dh = cdx::RectHeight(dst);
        for (int dy = dst.top; dy < dst.bottom; ++dy)
            for (int dx = dst.left; dx < dst.right; ++dx) {
                // Multiplying before dividing keeps the fraction until the end. From 32 columns to
                // 24, offsets 0, 1, 2 and 3 read columns 0, 1, 2 and 4, and the last offset, 23,
                // reads 30, so a sample stays inside the source.
                uint32_t p = blitref::GetPixel(a, s.depth, src.left + (dx - dst.left) * sw / dw,
                                               src.top + (dy - dst.top) * sh / dh);
                if (keyed && IsKey(p, s.depth)) continue;
                blitref::PutPixel(b, s.depth, dx, dy, p);
            }
    };
}

// The call text uses the lambda's own parameter names w and s. Its commas all lie inside
// parentheses, so the preprocessor takes it as one argument.
#define FAMILY(call) [](World& w, const Setup& s) { w.src->call; }

// Each row's two forms must be given the same numbers, such as 100 for alpha or 128 for shadow, or
// their timings would compare different work. RegisterAll also looks for the names "Blk" and
// "Key".
const Op kOps[] = {
    {"Blk", FAMILY(CDXBLT_Blk(w.dst.get(), s.x, s.y, All(s))), CopyModel(false)},
    {"Key", FAMILY(CDXBLT_Key(w.dst.get(), s.x, s.y, All(s))), CopyModel(true)},
    {"Alpha", FAMILY(CDXBLT_Alpha(w.dst.get(), s.x, s.y, All(s), 100)), Soft(cdx::SoftOp::Alpha, 100)},
    {"KeyAlpha", FAMILY(CDXBLT_KeyAlpha(w.dst.get(), s.x, s.y, All(s), 100)), Soft(cdx::SoftOp::KeyAlpha, 100)},
    {"Half", FAMILY(CDXBLT_Half(w.dst.get(), s.x, s.y, All(s))), Soft(cdx::SoftOp::Half, 0)},
    {"KeyHalf", FAMILY(CDXBLT_KeyHalf(w.dst.get(), s.x, s.y, All(s))), Soft(cdx::SoftOp::KeyHalf, 0)},
    {"Zoom", FAMILY(CDXBLT_Zoom(w.dst.get(), s.x, s.y, All(s), 0.75f)), ScaleModel(true, false)},
    {"KeyZoom", FAMILY(CDXBLT_KeyZoom(w.dst.get(), s.x, s.y, All(s), 0.75f)), ScaleModel(true, true)},
    {"Shadow", FAMILY(CDXBLT_Shadow(w.dst.get(), s.x, s.y, All(s), 128)), Soft(cdx::SoftOp::Shadow, 128)},
    {"KeyShadow", FAMILY(CDXBLT_KeyShadow(w.dst.get(), s.x, s.y, All(s), 128)), Soft(cdx::SoftOp::KeyShadow, 128)},
    {"HalfShadow", FAMILY(CDXBLT_HalfShadow(w.dst.get(), s.x, s.y, All(s))), Soft(cdx::SoftOp::HalfShadow, 0)},
    {"KeyHalfShadow", FAMILY(CDXBLT_KeyHalfShadow(w.dst.get(), s.x, s.y, All(s))), Soft(cdx::SoftOp::KeyHalfShadow, 0)},
    {"MirrorLR", FAMILY(CDXBLT_MirrorLR(w.dst.get(), s.x, s.y, All(s))), MirrorModel(true, false)},
    {"KeyMirrorLR", FAMILY(CDXBLT_KeyMirrorLR(w.dst.get(), s.x, s.y, All(s))), MirrorModel(true, true)},
    {"MirrorUD", FAMILY(CDXBLT_MirrorUD(w.dst.get(), s.x, s.y, All(s))), MirrorModel(false, false)},
    {"KeyMirrorUD", FAMILY(CDXBLT_KeyMirrorUD(w.dst.get(), s.x, s.y, All(s))), MirrorModel(false, true)},
    {"Stretch", FAMILY(CDXBLT_Stretch(w.dst.get(), s.x, s.y, All(s), s.srcW * 3 / 4, s.srcH * 3 / 4)), ScaleModel(false, false)},
    {"KeyStretch", FAMILY(CDXBLT_KeyStretch(w.dst.get(), s.x, s.y, All(s), s.srcW * 3 / 4, s.srcH * 3 / 4)), ScaleModel(false, true)},
    {"AlphaPlane", FAMILY(CDXBLT_AlphaPlane(w.dst.get(), s.x, s.y, All(s))), Soft(cdx::SoftOp::AlphaPlane, 0)},
};

// The World is built before the loop, so loading and painting are not timed. The target is not
// repainted between passes: each blit draws over the result of the one before.
void Run(benchmark::State& state, const Setup& setup, const Blit& blit) {
    World w(setup);
    for (auto _ : state) {
        blit(w, setup);
        // These two calls make the compiler treat the pixels as read and memory as changed, so it
        // cannot drop the blit's writes.
        benchmark::DoNotOptimize(w.dst->GetDDS()->Pixels());
        benchmark::ClobberMemory();
    }
    // The library multiplies this by the passes and divides by the time: 480000 pixels, 1000
    // passes and 0.1 s give 4.8e9 px/s. Pixels skipped as key count too.
    state.counters["px/s"] = benchmark::Counter(double(setup.srcW) * setup.srcH,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

#if defined(KOVA_BENCH_SDL)
void RunSdl(benchmark::State& state, const Setup& setup, bool keyed) {
    World w(setup);
    Uint32 format = setup.depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    platform::Surface& a = *w.src->GetDDS();
    platform::Surface& b = *w.dst->GetDDS();
    // The SDL surfaces wrap the World's own pixels without a copy, so SDL works on the same memory
    // and layout as the other two forms.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(a.Pixels(), a.Width(), a.Height(), setup.depth,
                                                          a.Pitch(), format);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(b.Pixels(), b.Width(), b.Height(), setup.depth,
                                                          b.Pitch(), format);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    if (keyed) SDL_SetColorKey(src, SDL_TRUE, KeyOf(setup.depth));
    SDL_Rect from{0, 0, setup.srcW, setup.srcH};
    for (auto _ : state) {
        // Rebuilt for each pass because SDL writes the clipped rectangle back into it.
        SDL_Rect to{setup.x, setup.y, setup.srcW, setup.srcH};
        SDL_BlitSurface(src, &from, dst, &to);
        benchmark::DoNotOptimize(b.Pixels());
        benchmark::ClobberMemory();
    }
    state.counters["px/s"] = benchmark::Counter(double(setup.srcW) * setup.srcH,
                                                benchmark::Counter::kIsIterationInvariantRate);
    // This releases only SDL's wrappers; the pixels stay with the World, which is still alive
    // here.
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}
#endif

// Gives each pair of operation and setup its own benchmarks, named like "KeyZoom/tile16/model". It
// reads kSetups and kOps, so it may run only after both are initialised; its call stands below
// them in this file for that reason.
void RegisterAll() {
    for (const Setup& s : kSetups) {
        for (const Op& op : kOps) {
            std::string base = std::string(op.name) + "/" + s.name;
            benchmark::RegisterBenchmark((base + "/cdx").c_str(), [&s, &op](benchmark::State& st) { Run(st, s, op.fast); });
            // An empty std::function tests as false, so an operation without a model gets no such
            // entry.
            if (op.model)
                benchmark::RegisterBenchmark((base + "/model").c_str(), [&s, &op](benchmark::State& st) { Run(st, s, op.model); });
#if defined(KOVA_BENCH_SDL)
            if (std::strcmp(op.name, "Blk") == 0 || std::strcmp(op.name, "Key") == 0) {
                // Only "Blk" and "Key" get this far, so the first letter is enough to tell them
                // apart. The flag is a local and is captured by value, unlike s and op, which
                // refer to the lasting arrays.
                bool keyed = op.name[0] == 'K';
                benchmark::RegisterBenchmark((base + "/sdl").c_str(), [&s, keyed](benchmark::State& st) { RunSdl(st, s, keyed); });
            }
#endif
        }
    }
}

}  // namespace

// Registered before the shared benchmark main runs.
const bool registered = (RegisterAll(), true);
