// A 200 MB file from the local pyftpdlib server: downloaded by the library's FTP client and
// by curl from the same server in the same mode (passive, then active), one run each, into a
// temporary folder that is removed after. --benchmark_repetitions=N gives medians.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "patch_downloader/Vandrel.h"
#include "support/ChildProcess.h"
#include "support/FtpDownload.h"
#include "support/TempDir.h"

using namespace testsupport;

namespace {

constexpr long long kFileSize = 200LL * 1024 * 1024;

struct Setup {
    TempDir root;
    TempDir local;
    std::unique_ptr<PyFtpServer> server;

    Setup() {
        std::ofstream out(root / "big.bin", std::ios::binary);
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131 + 7);
        for (long long done = 0; done < kFileSize; done += static_cast<long long>(block.size()))
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out.close();
        // Written back before the runs, so no run pays for the source file's writeback.
        int fd = ::open((root / "big.bin").c_str(), O_RDONLY);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
        server = std::make_unique<PyFtpServer>(root.Path());
        // The library writes its log into the working folder.
        if (::chdir(local.Path().c_str()) != 0) std::perror("chdir");
    }
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

int Quiet(int, void*, void*) { return 0; }

void BM_VandrelDownload(benchmark::State& state, bool passive) {
    Setup& s = Shared();
    for (auto _ : state) {
        Download d(s.server->port());
        d.entries = {MakeEntry("big.bin", s.local.Path(), "big.bin", "")};
        FtpSetParam(0, passive ? 1 : 0);
        int result = FtpFileDownload(d.get(), Quiet);
        if (result != kFtpAllDone) state.SkipWithError("download failed");
        ::unlink((s.local / "big.bin").c_str());
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

void BM_CurlDownload(benchmark::State& state, bool passive) {
    Setup& s = Shared();
    std::string url = "ftp://patch:secret@127.0.0.1:" + std::to_string(s.server->port()) + "/big.bin";
    std::string target = s.local / "curl.bin";
    for (auto _ : state) {
        pid_t pid = ::fork();
        if (pid == 0) {
            if (passive)
                ::execl("/usr/bin/curl", "curl", "-s", "-o", target.c_str(), url.c_str(),
                        static_cast<char*>(nullptr));
            else
                ::execl("/usr/bin/curl", "curl", "-s", "-P", "-", "-o", target.c_str(),
                        url.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("curl failed");
        ::unlink(target.c_str());
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}

}  // namespace

BENCHMARK_CAPTURE(BM_VandrelDownload, passive, true)->Iterations(1)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CurlDownload, passive, true)->Iterations(1)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VandrelDownload, active, false)->Iterations(1)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CurlDownload, active, false)->Iterations(1)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
