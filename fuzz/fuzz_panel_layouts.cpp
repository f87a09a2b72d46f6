// Layout files of the panels: every panel's reader over the same bytes (NUL-terminated, as
// the archive hands a text out).
#include <cstddef>
#include <cstdint>
#include <string>

#include "panels/PanelLayouts.h"

namespace {

template <class L>
int Parse(const std::string& text) {
    L layout;
    return L::Parse(text.c_str(), &layout) ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    int parsed = Parse<panels::OptionLayout>(text) + Parse<panels::ScoreLayout>(text) +
                 Parse<panels::CycleLayout>(text) + Parse<panels::EmotionLayout>(text) +
                 Parse<panels::JoinLayout>(text) + Parse<panels::WaitLayout>(text) +
                 Parse<panels::InfoLayout>(text) + Parse<panels::PictureLayout>(text) +
                 Parse<panels::PhraseLayout>(text) + Parse<panels::QueryLayout>(text) +
                 Parse<panels::ListLayout>(text) + Parse<panels::SettingLayout>(text);
    return parsed > 12 ? 1 : 0;
}
