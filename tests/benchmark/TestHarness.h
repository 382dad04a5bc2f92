#pragma once

#include "base/Json.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <functional>

namespace Tarnwick::Testing {

/// The whole game, run by the harness as from a command line, at 640 x 480 and with an output folder of its own.
class TestHarness : public TestGame {
public:
    /// Without pictures a pass takes a moment, and writes only its reports. With them, name the suite `...Slow`.
    enum class Pictures : std::uint8_t { Drawn, None };

    explicit TestHarness(Pictures pictures = Pictures::Drawn, AssetSource assets = AssetSource::Game);

    /// Runs to the finish at a fixed step, and returns the exit code. The tag is "test" unless the options give
    /// another. `eachFrame` looks on after every frame.
    int RunHarness(const std::vector<std::string>& options, const std::function<void()>& eachFrame = {});

    std::filesystem::path OutputFolder() const { return ScratchFolder() / "out"; }
    /// Everything in the output folder, sorted, as "stills/Gate.png".
    std::vector<std::string> Files() const;
    /// These two fail the test when the file is missing or damaged.
    Json Report(std::string_view file) const;
    Engine::Image Still(std::string_view file) const;

    bool HasLogged(std::string_view part) const;
    /// Everything logged, a line each.
    const std::vector<std::string>& Logged() const { return _log.Lines(); }
    /// The warnings and errors, a missing asset's among them.
    const std::vector<std::string>& Problems() const { return _log.Problems(); }

private:
    LogCapture _log;
};

/// Whether a picture is varied enough to be of something, and has none of the magenta of a broken shader.
bool ShowsAScene(const Engine::Image& picture);

} // namespace Tarnwick::Testing
