/*
 * Saves drawn frames as PNG files on background threads, and reports directly on the calling
 * thread. A captured still waits in a queue with its future, and is always settled from the front,
 * which keeps the written list in order of capture. Both kinds of file report through Check, which
 * logs a failure and remembers it. Questions about the results empty the queue first, so they can
 * block.
 */
#include "benchmark/CaptureSink.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/Image.h"
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

/// Enough to keep up with drawing; each holds a whole frame in memory.
constexpr std::size_t MaxPendingStills = 4;

} // namespace

// "a/../b" becomes "a_.._b", a single file name.
std::string SafeFileName(std::string_view name) {
    std::string safe(name);
    std::ranges::replace(safe, '/', '_');
    std::ranges::replace(safe, '\\', '_');
    return safe;
}

std::string FrameFileName(std::string_view folder, int frame) {
    // Padding to four digits keeps names in frame order when sorted, up to frame 9999.
    return fmt::format("{}/frame_{:04}.png", folder, frame);
}

CaptureSink::CaptureSink(std::filesystem::path folder, const Engine::RenderPipeline* pipeline)
    : _folder(std::move(folder)), _pipeline(pipeline) {}

Result<> CaptureSink::CreateFolder() const {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(_folder, error);
    if (error) {
        return Failure{fmt::format("Cannot create {}: {}", _folder.string(), error.message())};
    }
    return {};
}

std::string CaptureSink::PathOf(std::string_view file) const {
    return (_folder / file).string();
}

void CaptureSink::CaptureFramebufferPng(std::string file) {
    Engine::Image frame = _pipeline != nullptr ? _pipeline->Capture() : Engine::Image{};
    if (frame.Pixels.empty()) {
        return;
    }
    // Two threads must never write one file.
    while (_pending.size() >= MaxPendingStills || std::ranges::count(_pending, file, &PendingStill::File) > 0) {
        // Waits for the oldest even if a younger still holds the name, and repeats until that name
        // is free.
        FinishOldest();
    }
    // The async policy rules out deferring the work until `get`. The task owns its image and path,
    // so it needs nothing from the sink.
    auto outcome = std::async(std::launch::async,
                              [frame = std::move(frame), path = _folder / file] { return frame.SavePng(path); });
    _pending.push_back({std::move(file), std::move(outcome)});
}

Engine::Routine CaptureSink::CaptureAfter(int frames, std::string file) {
    co_await Engine::WaitFrames(frames);
    co_await Engine::EndOfFrame();
    CaptureFramebufferPng(std::move(file));
}

bool CaptureSink::WriteReport(std::string_view file, const Json& report) {
    return Check(file, Files::Write(_folder / file, report.ToText()));
}

const std::vector<std::string>& CaptureSink::WrittenStills() {
    Flush();
    return _written;
}

bool CaptureSink::WasWritten(std::string_view file) {
    return std::ranges::count(WrittenStills(), file) > 0;
}

bool CaptureSink::HasFailed() {
    Flush();
    return _hasFailed;
}

void CaptureSink::Flush() {
    while (!_pending.empty()) {
        FinishOldest();
    }
}

void CaptureSink::FinishOldest() {
    PendingStill still = std::move(_pending.front());
    _pending.pop_front();
    // `get` blocks until the file is done and can be called only once, so the still has already
    // left the queue.
    if (Check(still.File, still.Outcome.get())) {
        _written.push_back(std::move(still.File));
    }
}

bool CaptureSink::Check(std::string_view file, const Result<>& outcome) {
    if (!outcome) {
        Log::Error("[QuarnBenchmark] Cannot write {}: {}", file, outcome.Reason());
        // Never reset, so one failure marks the whole run.
        _hasFailed = true;
    }
    return static_cast<bool>(outcome);
}

} // namespace Tarnwick::Game
