/*
 * Sends a line to the installed sink, or to a standard stream when there is none, under one mutex
 * so that lines from different threads do not mix.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Tarnwick::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

} // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        // Runs with the mutex held, so a sink must not call Write or SetSink.
        currentSink(level, line);
        return;
    }
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace Tarnwick::Log
