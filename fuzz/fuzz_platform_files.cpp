// The platform's file readers through their file entry points: the first byte picks the reader
// and how the file lies (its bytes, empty, a folder of that name, missing), the rest is the
// file. Every failure is a plain result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_cdx_quiet.h"
#include "fuzz_picture_bound.h"
#include "platform/Bitmap.h"
#include "platform/FileSystem.h"
#include "platform/Mixer.h"
#include "platform/SettingsStore.h"

namespace {

constexpr const char* kName = "input.bin";

void LoadPicture() {
    platform::Bitmap bitmap;
    platform::LoadImageFile(kName, &bitmap);
}

void PlaySound() {
    static platform::Mixer mixer;
    mixer.PlayFile(kName);
}

void LoadSettings() {
    platform::SettingsStore store(kName);
    store.Load();
    store.GetString("Setting", "Path", "");
}

void ReadWhole() {
    std::string bytes, text;
    platform::ReadFileBytes(kName, bytes);
    platform::ReadTextFile(kName, text);
}

using Reader = void (*)();
constexpr Reader kReaders[] = {LoadPicture, PlaySound, LoadSettings, ReadWhole};
constexpr size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 64 * 1024 || fuzzpicture::AsksTooMuch(data + 1, size - 1)) return 0;
    fuzzcdx::InWorkDir here;
    if (!fuzzcdx::PlaceInput(kName, fuzzcdx::FormOf(data[0]), data + 1, size - 1)) return 0;
    kReaders[(data[0] / 4) % kReaderCount]();
    return 0;
}
