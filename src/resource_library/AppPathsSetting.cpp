#include "resource_library/AppPathsSetting.h"

#include <fstream>
#include <iterator>

#include "platform/SettingsStore.h"

namespace qorres {
namespace {

const char kStoreName[] = "AppPaths";
const char kLobbySection[] = "qornew.exe";  // the store keeps names in lower case
const char kPathValue[] = "path";
constexpr size_t kMaxValue = 256;

}  // namespace

AppPathResult ReadLobbyAppPath(std::string& path) {
    // Read through the store's parser only: this library never writes the store.
    std::ifstream in(platform::SettingsStore::PathFor("", kStoreName), std::ios::binary);
    if (!in) return AppPathResult::NoKey;
    std::string text(std::istreambuf_iterator<char>(in), {});
    auto sections = platform::SettingsStore::Parse(text);
    if (!sections) return AppPathResult::NoKey;
    auto section = sections->find(kLobbySection);
    if (section == sections->end()) return AppPathResult::NoKey;
    auto value = section->second.find(kPathValue);
    if (value == section->second.end() || value->second.size() >= kMaxValue) return AppPathResult::NoValue;
    path = value->second;
    return AppPathResult::Found;
}

}  // namespace qorres
