/*
 * Runs the game's benchmark inside a test and reads back what it leaves behind. RunHarness builds
 * a command line that points at OutputFolder, starts the runner and steps frames until there is an
 * exit code. Files, Report and Still then look into that same folder, so they have nothing to show
 * before a run. ShowsAScene judges a decoded still by its colors alone.
 */
#include "benchmark/TestHarness.h"

#include "base/Files.h"
#include "benchmark/QuarnRenderBenchmarkRunner.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarnwick::Testing {

TestHarness::TestHarness(Pictures pictures, AssetSource assets)
    : TestGame({.Assets = assets, .Draws = pictures == Pictures::Drawn, .Size = {640, 480}}) {
    Platform().IsBatch = true;
}

int TestHarness::RunHarness(const std::vector<std::string>& options, const std::function<void()>& eachFrame) {
    const std::string folder = "-quarnBenchmarkOut=" + OutputFolder().string();
    // These are views, so `folder` and the caller's options have to outlive the parsing below.
    std::vector<std::string_view> arguments{"-quarnBenchmark=test", folder, "-quarnWidth=640", "-quarnHeight=480"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const auto* runner = Game::QuarnRenderBenchmarkRunner::AutoBootstrapFromCli(
        GetScene(), Game::ParseArgs(arguments, ScratchFolder()), Services());
    // There is no frame limit here: the loop ends only once the runner has an exit code.
    while (!runner->ExitCode()) {
        RunFrames();
        if (eachFrame) {
            eachFrame();
        }
    }
    return *runner->ExitCode();
}

std::vector<std::string> TestHarness::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(OutputFolder())) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(OutputFolder()).generic_string());
        }
    }
    // A directory is walked in no set order; sorting lets tests rely on the first and last name.
    std::ranges::sort(files);
    return files;
}

Json TestHarness::Report(std::string_view file) const {
    const Result<std::string> text = Files::Read(OutputFolder() / file);
    const Result<Json> report = Json::Parse(text ? *text : "");
    EXPECT_TRUE(report) << "cannot read " << file;
    return report ? *report : Json();
}

Engine::Image TestHarness::Still(std::string_view file) const {
    const Result<std::string> bytes = Files::Read(OutputFolder() / file);
    const Result<Engine::Image> still = Engine::Image::Decode(bytes ? *bytes : "");
    EXPECT_TRUE(still) << "cannot read " << file;
    return still ? *still : Engine::Image();
}

bool TestHarness::HasLogged(std::string_view part) const {
    return std::ranges::any_of(_log.Lines(), [part](const std::string& line) { return line.find(part) != line.npos; });
}

bool ShowsAScene(const Engine::Image& picture) {
    constexpr std::size_t FewestColors = 50;
    std::set<int> colors;
    int magenta = 0;
    for (std::size_t at = 0; at < picture.Pixels.size(); at += Engine::Image::BytesPerPixel) {
        const std::uint8_t* pixel = &picture.Pixels[at];
        // Four bits a channel, so that small shifts of shade rarely count as new colors: (255,
        // 128, 0) becomes 15, 8, 0.
        colors.insert((pixel[0] / 16) << 8 | (pixel[1] / 16) << 4 | pixel[2] / 16);
        magenta += pixel[0] > 240 && pixel[1] < 16 && pixel[2] > 240 ? 1 : 0;
    }
    // At 640 x 480 this allows fewer than 1,536 magenta pixels.
    return colors.size() >= FewestColors && magenta < picture.Width * picture.Height / 200;
}

} // namespace Tarnwick::Testing
