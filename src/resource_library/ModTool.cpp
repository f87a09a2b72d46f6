// qorres-modtool: builds a resource module from a manifest, or lists a module's entries.
//   qorres-modtool MANIFEST OUTPUT
//   qorres-modtool --list MODULE
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "resource_library/ModuleManifest.h"
#include "resource_library/ResModuleFormat.h"

namespace {

// The words are the kinds that a manifest line starts with.
const char* TypeName(qorres::ResType t) {
    switch (t) {
    case qorres::ResType::Bitmap: return "bitmap";
    case qorres::ResType::String: return "string";
    case qorres::ResType::Icon: return "icon";
    case qorres::ResType::Cursor: return "cursor";
    }
    return "?";
}

// The whole index is parsed before the first line is printed, so a file that is not a module gives
// an error and no partial list.
int List(const std::string& path) {
    std::string bytes;
    std::vector<qorres::ResEntry> entries;
    if (platform::ReadFileBytes(path, bytes, qorres::kMaxModuleFileSize) != platform::ReadResult::Ok ||
        !qorres::ParseModuleIndex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), entries)) {
        std::fprintf(stderr, "qorres-modtool: %s is not a resource module\n", path.c_str());
        return 1;
    }
    for (const qorres::ResEntry& e : entries) {
        // An entry without a name is one that is found by its id.
        std::string key = e.name.empty() ? std::to_string(e.id) : e.name;
        std::printf("%s %s %u\n", TypeName(e.type), key.c_str(), e.length);
    }
    return 0;
}

int Build(const std::string& manifest, const std::string& output) {
    std::string text, error;
    if (!platform::ReadTextFile(manifest, text)) {  // an empty one makes a module without entries
        std::fprintf(stderr, "qorres-modtool: cannot read %s\n", manifest.c_str());
        return 1;
    }
    // File names in the manifest are relative to its own directory: "art/list.txt" gives "art".
    // Without a slash the base stays empty and names are used as written.
    size_t slash = manifest.find_last_of('/');
    std::string baseDir = slash == std::string::npos ? std::string() : manifest.substr(0, slash);
    std::vector<qorres::ModuleItem> items;
    std::vector<uint8_t> module;
    // WriteModule runs only if the manifest parsed, and either one puts its reason in `error`. The
    // output is opened after both succeed, so a bad manifest leaves an existing output file
    // untouched.
    if (!qorres::ParseManifest(text, baseDir, items, error) || !qorres::WriteModule(items, module, error)) {
        std::fprintf(stderr, "qorres-modtool: %s: %s\n", manifest.c_str(), error.c_str());
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(module.data()), std::streamsize(module.size()));
    // A failed open or write leaves the stream in a failed state, and the flush brings out errors
    // on buffered bytes, so this one test covers all three.
    if (!out.flush()) {
        std::fprintf(stderr, "qorres-modtool: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--list") return List(argv[2]);
    // A first argument that starts with '-' is taken for a mistyped option and leads to the usage
    // text with exit code 2; failed work exits with 1.
    if (argc == 3 && argv[1][0] != '-') return Build(argv[1], argv[2]);
    std::fprintf(stderr, "usage: qorres-modtool MANIFEST OUTPUT\n       qorres-modtool --list MODULE\n");
    return 2;
}
