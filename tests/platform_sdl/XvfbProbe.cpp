// Run inside an X server: opens the SDL window, presents known frames at every depth
// and reads them back. Exit code 0 when every frame comes back as presented.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/SurfaceOps.h"
#include "platform/sdl/SdlBundle.h"

using namespace platform;

// The X client libraries and GL drivers that SDL loads here keep allocations of their own
// until exit; our code's leaks are checked by the dummy-driver tests in-process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

uint32_t Pattern(int x, int y) {
    // Quadrants of pure colours with a gradient band, so that a shift or a stretch shows.
    const uint32_t quad[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    if (y >= 280 && y < 320) return uint32_t((x * 255 / 799) << 8);
    return quad[(y >= 300) * 2 + (x >= 400)];
}

int Check(int depth) {
    BundleOptions options;
    options.depth = depth;
    options.sound = false;
    auto bundle = sdl::MakeBundle(options);
    SdlDisplay& d = bundle->display;
    if (!d.Open("Kova probe", 800, 600)) return std::printf("open failed at %d bits: %s\n", depth, SDL_GetError()), 2;
    d.Show(true);
    Surface back(800, 600, d.Format());
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t rgb = Pattern(x, y);
            PutPixel(back, x, y, MatchColor((rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16, back.Format()));
        }
    if (!d.Present(back, PresentMode::OneToOne, false)) return std::printf("present failed\n"), 3;
    Surface read;
    if (!d.ReadBack(&read)) return std::printf("read back failed\n"), 4;
    // 15- and 16-bit frames come back with their low bits filled in: compare the top five bits.
    const uint32_t mask = depth >= 24 ? 0xFFFFFF : 0xF8F8F8;
    int bad = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if ((GetPixel(read, x, y) & mask) != (Pattern(x, y) & mask) && bad++ < 5)
                std::printf("%d bits: (%d,%d) is %06X, wanted %06X\n", depth, x, y, GetPixel(read, x, y) & 0xFFFFFF, Pattern(x, y));
    return bad ? 5 : 0;
}

// Prints the renderer the display took, then whether SDL can make an OpenGL renderer here.
int Renderer() {
    BundleOptions options;
    options.sound = false;
    auto bundle = sdl::MakeBundle(options);
    if (!bundle->display.Open("Kova probe", 800, 600)) return std::printf("open failed: %s\n", SDL_GetError()), 2;
    std::printf("%s\n", bundle->display.RendererName().c_str());
    bundle->display.Close();
    bool gl = false;
    for (int i = 0; i < SDL_GetNumRenderDrivers() && !gl; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, "opengl") != 0) continue;
        SDL_Window* w = SDL_CreateWindow("gl", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, i, 0) : nullptr;
        gl = r != nullptr;
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
    }
    std::printf("opengl %s\n", gl ? "yes" : "no");
    return 0;
}

}  // namespace

// With --renderer: the renderer check above; otherwise the frames at every depth.
int main(int argc, char** argv) {
    Runtime runtime;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // One connection to the server for every depth.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::printf("no X server: %s\n", SDL_GetError()), 1;
    if (argc > 1 && std::strcmp(argv[1], "--renderer") == 0) {
        const int rc = Renderer();
        SDL_Quit();
        return rc;
    }
    for (int depth : {32, 24, 16, 15})
        if (int rc = Check(depth)) return rc;
    std::printf("frames read back as presented\n");
    SDL_Quit();
    return 0;
}
