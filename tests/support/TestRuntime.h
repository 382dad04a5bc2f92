#pragma once

#include "engine/Runtime.h"
#include "engine/assets/Image.h"
#include "support/TemporaryFolder.h"

namespace Tarnwick::Testing {

enum class AssetSource : std::uint8_t {
    /// An empty folder of the test's own, for `WriteAsset` to fill. A test that draws finds the shaders there.
    Scratch,
    /// The game's asset folder in the build tree.
    Game,
};

struct TestOptions {
    AssetSource Assets = AssetSource::Scratch;
    /// Draws every frame off screen. The name of such a test's suite ends in `Slow`.
    bool Draws = false;
    Engine::Resolution Size{1920, 1080};
    bool IsMobile = false;
    std::uint32_t Seed = 1;
};

/// Options for a runtime that repeats exactly, and keeps its files and those of its "user" inside `scratch`.
Engine::RuntimeOptions RuntimeOptionsFor(const TestOptions& options, const std::filesystem::path& scratch);
std::filesystem::path GameAssetFolder();

/// The engine with a fixed step and scripted input. Declare the services that components refer to before it, or call
/// `GetScene().Clear()` before they go.
class TestRuntime : private TemporaryFolder, public Engine::Runtime {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit TestRuntime(const TestOptions& options = {});

    Engine::Time& GetTime() const { return GetContext().Time; }
    Engine::AssetStore& GetAssets() const { return GetContext().Assets; }
    /// What is fed shows in the next frame.
    Engine::InputFeed& Feed() const { return GetContext().Input.Feed(); }
    const std::filesystem::path& ScratchFolder() const { return Path(); }

    /// A new root object with a `T` on it.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return GetScene().CreateObject("Test").AddComponent<T>(std::forward<Args>(args)...);
    }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when `done` is still not true after `maxSeconds` of frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f);

    /// Presses for one frame, then lets go for one.
    template <class Button>
    void Tap(Button button) {
        Feed().Press(button);
        RunFrames();
        Feed().Release(button);
        RunFrames();
    }
    /// At pixels from the bottom-left corner; like `Tap`, these take two frames.
    void Click(Vec2 position);
    void TapScreen(Vec2 position);

    /// The frame last drawn, which needs `Draws`. `Capture().SavePng(file)` shows it to you.
    Engine::Image Capture() const;

    /// Writes a file, such as "Scenes/Menu.json", into the scratch asset folder.
    void WriteAsset(std::string_view file, std::string_view bytes) const;
};

} // namespace Tarnwick::Testing
