#include "base/Log.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    // The results are on standard output, where a tool may read them as JSON or CSV. The game's own lines go beside
    // the errors, and never in among the results.
    Tarnwick::Log::SetSink([](Tarnwick::Log::Level, std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
