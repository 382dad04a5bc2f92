#pragma once

#include "base/Json.h"
#include "base/Result.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
class RenderPipeline;
}

namespace Tarnwick::Game {

/// For a name that came from outside: with its path separators replaced, it cannot lead out of the output folder.
std::string SafeFileName(std::string_view name);
/// "<folder>/frame_0007.png"
std::string FrameFileName(std::string_view folder, int frame);

/// The output folder. Files are named from it, such as "stills/Gate.png"; their folders are made as needed, and older
/// files are replaced. Whatever cannot be written is logged as an error, and makes the run fail once it is over.
class CaptureSink {
public:
    /// Without a pipeline there is nothing to capture, and only reports are written.
    CaptureSink(std::filesystem::path folder, const Engine::RenderPipeline* pipeline);

    Result<> CreateFolder() const;
    /// The full path, for the log.
    std::string PathOf(std::string_view file) const;

    /// Takes the frame last drawn, so wait for `EndOfFrame` first. Another thread encodes and writes it.
    void CaptureFramebufferPng(std::string file);
    /// Waits that many frames and then for the end of the frame, and captures.
    Engine::Routine CaptureAfter(int frames, std::string file);

    /// False when it could not be written.
    bool WriteReport(std::string_view file, const Json& report);

    /// These three first wait for the stills that are on their way, so ask when the pictures have all been taken.
    /// The list is in the order of capture.
    const std::vector<std::string>& WrittenStills();
    bool WasWritten(std::string_view file);
    bool HasFailed();

private:
    struct PendingStill {
        std::string File;
        std::future<Result<>> Outcome;
    };

    void Flush();
    void FinishOldest();
    bool Check(std::string_view file, const Result<>& outcome);

    std::filesystem::path _folder;
    const Engine::RenderPipeline* _pipeline;
    std::deque<PendingStill> _pending;
    std::vector<std::string> _written;
    bool _hasFailed = false;
};

} // namespace Tarnwick::Game
