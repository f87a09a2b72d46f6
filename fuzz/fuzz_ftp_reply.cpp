// Feeds server text line by line through the reply parser as a session reads it, and each
// line as a PASV reply, a size reply and a remote name pattern.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "patch_downloader/FtpNamePattern.h"
#include "patch_downloader/FtpReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    vandrel::ReplyAssembler reply;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int digit = vandrel::ReplyClass(line);
        if (digit < 0 || digit > 9) __builtin_trap();
        const bool inside = reply.InMultiLine();
        char code[8];
        std::snprintf(code, sizeof code, "%03d", reply.MultiLineCode());
        const auto step = reply.Feed(line);
        // Free text inside a multi-line reply is never malformed, and only the line of the
        // reply's own code and a blank ends it.
        if (inside && step == vandrel::ReplyAssembler::Step::Malformed) __builtin_trap();
        if (inside && step == vandrel::ReplyAssembler::Step::Done &&
            (line.size() < 4 || line[3] != ' ' || line.compare(0, 3, code) != 0))
            __builtin_trap();
        vandrel::PasvAddress pasv;
        if (vandrel::ParsePasvReply(line, pasv) && (pasv.port <= 0 || pasv.port > 65535))
            __builtin_trap();
        if (vandrel::ReplyNumber(line) < -1) __builtin_trap();
        vandrel::FtpNamePattern pattern(line.substr(0, 63));
        if (pattern.Count() > 0) {
            pattern.Name(0);
            pattern.Name(pattern.Count() - 1);
        }
        start = end + 1;
    }
    return 0;
}
