// The device layer's loaders through their file entry points, as the game calls them with a
// name: the first byte picks the loader and how the file lies (its bytes, empty, a folder of
// that name, missing), the rest is the file. Every failure takes the loader's own failure
// path (null, FALSE, a box answered silently).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "cdx/CDXLoaders.h"
#include "cdx/CDXResource.h"
#include "cdx/CDXScreen.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSurface.h"
#include "fuzz_cdx_quiet.h"
#include "fuzz_picture_bound.h"
#include "platform/Bundle.h"
#include "platform/Mixer.h"
#include "platform/headless/HeadlessBundle.h"

namespace {

constexpr const char* kName = "input.bin";

// A small windowed screen and a sound device on the headless back-end, with the boxes silent.
class Devices {
public:
    Devices() : m_bundle(platform::headless::MakeBundle()), m_scope(*m_bundle) {
        platform::InstallMessageBoxes(&m_boxes);
        m_screen.InitWindowed(nullptr, 64, 48);
        m_sound.Create(nullptr, &m_mixer);
    }
    cdx::CDXScreen* Screen() { return &m_screen; }
    cdx::CDXSound* Sound() { return &m_sound; }

private:
    std::unique_ptr<platform::headless::Bundle> m_bundle;
    platform::BundleScope m_scope;
    fuzzcdx::SilentBoxes m_boxes;
    platform::Mixer m_mixer;
    cdx::CDXScreen m_screen;
    cdx::CDXSound m_sound;
};

// Kept to the end of the process: the thread's message queue the scope holds is gone before
// static objects are destroyed.
Devices& TheDevices() {
    fuzzcdx::WorkDir();  // the runtime first
    static Devices* devices = new Devices;
    return *devices;
}

void LoadBitmapFile(Devices&) {
    int w = 0, h = 0;
    bool bmp = false;
    cdx::DDLoadSizeBitmap(platform::PixelFormat::RGB565(), kName, &w, &h, 1, &bmp);
}

void MakeSurfaceOfFile(Devices& d) {
    cdx::CDXSurface surface;
    surface.Create(d.Screen(), kName, 1);
}

void ReloadBitmap(Devices& d) {
    cdx::CDXSurface surface(d.Screen(), 8, 8, 1);
    if (surface.GetDDS()) cdx::DDReLoadBitmap(surface.GetDDS(), kName);
}

void LoadAnyImage(Devices& d) {
    cdx::CDXSurface surface(d.Screen(), 8, 8, 1);
    if (surface.GetDDS()) cdx::ReLoadImage(surface.GetDDS(), kName);
}

void LoadPalette(Devices&) {
    cdx::Palette palette;
    cdx::LoadDDPalette(kName, &palette);
}

void LoadPsd(Devices& d) {
    cdx::CDXSurface surface;
    surface.LoadPSD(d.Screen(), kName, 1);
}

void LoadWave(Devices& d) {
    cdx::CDXSoundBuffer buffer;
    buffer.Load(d.Sound(), kName, 2);
}

void OpenArchive(Devices&) {
    cdx::CDXResource archive;
    if (archive.Open(kName)) {
        if (char* text = archive.OpenText("a.txt")) (void)std::strlen(text);
        archive.OpenDIB("b.bmp");
    }
}

using Loader = void (*)(Devices&);
constexpr Loader kLoaders[] = {LoadBitmapFile, LoadAnyImage, LoadPalette, LoadPsd,
                               LoadWave,       OpenArchive,  MakeSurfaceOfFile, ReloadBitmap};
constexpr size_t kLoaderCount = sizeof kLoaders / sizeof kLoaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 64 * 1024 || fuzzpicture::AsksTooMuch(data + 1, size - 1)) return 0;
    Devices& devices = TheDevices();
    fuzzcdx::InWorkDir here;
    if (!fuzzcdx::PlaceInput(kName, fuzzcdx::FormOf(data[0]), data + 1, size - 1)) return 0;
    kLoaders[(data[0] / 4) % kLoaderCount](devices);
    return 0;
}
