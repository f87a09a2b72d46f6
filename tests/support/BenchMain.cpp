// The main of every benchmark program: one platform::Runtime around the whole run.
#include <benchmark/benchmark.h>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
    platform::Runtime runtime;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
