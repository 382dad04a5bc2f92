/*
 * Sets up the engine for tests and steps it by hand. The constructor turns TestOptions into
 * runtime options whose data and home folders lie in the temporary folder, and whose assets come
 * from there or from the game. The timing and input helpers all advance through RunFrames, so time
 * moves in equal steps of FrameSeconds.
 */
#include "support/TestRuntime.h"

#include "base/Files.h"
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

namespace Tarnwick::Testing {
namespace {

constexpr std::string_view ScratchAssets = "assets";

} // namespace

std::filesystem::path GameAssetFolder() {
    return TARNWICK_ASSET_DIR;
}

Engine::RuntimeOptions RuntimeOptionsFor(const TestOptions& options, const std::filesystem::path& scratch) {
    Engine::PlatformFacts platform;
    platform.Kind = options.IsMobile ? Engine::PlatformKind::Android : Engine::PlatformKind::Linux;
    platform.IsMobile = options.IsMobile;
    platform.AssetFolder = options.Assets == AssetSource::Game ? GameAssetFolder() : scratch / ScratchAssets;
    platform.PersistentDataFolder = scratch / "data";
    platform.UserProfileFolder = scratch / "home";
    return {.Mode = options.Draws ? Engine::RunMode::Batch : Engine::RunMode::Headless,
            .Size = options.Size,
            .Platform = platform,
            .Seed = options.Seed};
}

// Path() can be used here because TemporaryFolder is the first base and is already built. For the
// same reason the runtime is destroyed before its folder is removed.
TestRuntime::TestRuntime(const TestOptions& options) : Runtime(RuntimeOptionsFor(options, Path())) {
    // Drawing off screen should not make the game behave as it does unattended.
    Platform().IsBatch = false;
    // Scratch assets start out empty, yet drawing needs shaders, so they are copied in. With the
    // game's own assets they are read where they are.
    if (options.Draws && options.Assets == AssetSource::Scratch) {
        std::filesystem::create_directories(Platform().AssetFolder);
        std::filesystem::copy(GameAssetFolder() / "Shaders", Platform().AssetFolder / "Shaders",
                              std::filesystem::copy_options::recursive);
    }
}

void TestRuntime::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame(FrameSeconds);
    }
}

void TestRuntime::RunSeconds(float seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds is 30 frames, and 0.005 seconds is none.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool TestRuntime::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // The condition is tested before the first frame and again after the last. With 10 seconds up
    // to 600 frames run, and with 0 seconds the condition is still tested once.
    for (int framesLeft = RoundToInt(maxSeconds / FrameSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void TestRuntime::Click(Vec2 position) {
    Feed().MoveMouse(position);
    Tap(Engine::MouseButton::Left);
}

void TestRuntime::TapScreen(Vec2 position) {
    // The id only has to differ from touches a test holds itself. Beginning and ending in separate
    // frames lets the game see the finger down.
    constexpr std::int64_t Finger = 99;
    Feed().BeginTouch(Finger, position);
    RunFrames();
    Feed().EndTouch(Finger);
    RunFrames();
}

Engine::Image TestRuntime::Capture() const {
    return GetContext().Pipeline->Capture();
}

void TestRuntime::WriteAsset(std::string_view file, std::string_view bytes) const {
    // A fatal assertion leaves just this function: the calling test is marked as failed but runs
    // on. The path is always the scratch folder, even when the runtime reads the game's assets.
    ASSERT_TRUE(Files::Write(Path() / ScratchAssets / file, bytes));
}

} // namespace Tarnwick::Testing
