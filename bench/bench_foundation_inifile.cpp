// Loading a settings file of short key lines ("K123456=v"), the shape of a user's env.ini
// grown large: the whole file (no section), from disk. The argument is the file size in MB.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "foundation/IniFile.h"
#include "support/TempDir.h"

namespace {

std::string ShortLines(size_t bytes) {
    std::string text;
    text.reserve(bytes + 32);
    for (int i = 0; text.size() < bytes; ++i) text += "K" + std::to_string(i) + "=v\n";
    return text;
}

void BM_IniFileLoad(benchmark::State& state) {
    testsupport::TempDir dir("kova-bench-ini");
    const std::string path = dir / "env.ini";
    const std::string text = ShortLines(size_t(state.range(0)) << 20);
    std::ofstream(path, std::ios::binary) << text;
    int lines = 0;
    for (auto _ : state) {
        IniFile ini;
        if (ini.Load(path.c_str(), nullptr) != 0) state.SkipWithError("the file did not load");
        lines = ini.GetCount();
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["lines"] = lines;
}
BENCHMARK(BM_IniFileLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
