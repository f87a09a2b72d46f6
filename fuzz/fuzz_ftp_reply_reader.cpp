// The downloader's reading of server replies over its control connection: the input arrives
// on the connection, which then closes, and replies are read until one fails. Multi-line
// replies, long lines and a last line without its ending must each end in a result, never a
// wait or a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz_cdx_quiet.h"
#include "fuzz_loopback.h"
#include "patch_downloader/FtpClient.h"
#include "patch_downloader/TraceLink.h"
#include "patch_downloader/VandrelState.h"

namespace {

// No trace viewer: trace lines go nowhere.
class NoViewer : public vandrel::TraceLink {
public:
    uintptr_t FindViewer() override { return 0; }
    bool Deliver(uintptr_t, uint32_t, const char*, uint32_t) override { return false; }
};

// Made once inside the private directory: the client starts its log file where it runs.
vandrel::CFtpClient& Client() {
    static vandrel::CFtpClient* client = [] {
        fuzzcdx::InWorkDir here;
        vandrel::SetTraceLinkFactory([] { return std::make_unique<NoViewer>(); });
        vandrel::SetTimeouts({1000, 1000, 1000});
        return new vandrel::CFtpClient;
    }();
    return *client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > fuzzloop::kMaxInput) return 0;
    vandrel::CFtpClient& client = Client();
    if (!client.OpenControlChannel("127.0.0.1", fuzzloop::Loopback().Port())) return 0;
    if (fuzzloop::Loopback().Serve(data, size)) {
        // Each reply takes at least one line: more replies than lines would be a reader that
        // succeeds without reading.
        size_t lines = 1;
        for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
        size_t replies = 0;
        while (int digit = client.ReadReply()) {
            if (digit < 0 || digit > 9 || ++replies > lines) std::abort();
            if (client.GetReplyNumber() < -1) std::abort();
        }
    }
    client.CloseControlChannel();
    return 0;
}
