#include "resource_library/AppPathsSetting.h"

#include "platform/FileSystem.h"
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
    std::string text;
    if (!platform::ReadTextFile(platform::SettingsStore::PathFor("", kStoreName), text)) return AppPathResult::NoKey;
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
