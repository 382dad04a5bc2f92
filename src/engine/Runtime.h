#pragma once

#include "base/Random.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/QuitRequest.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/sound/AudioDevice.h"
#include "engine/sound/Mixer.h"

namespace Tarnwick::Engine {

class EventPump;

enum class RunMode : std::uint8_t {
    Window,
    /// Draws off screen and plays to no speakers. It sets `PlatformFacts::IsBatch`.
    Batch,
    /// Draws nothing, and needs neither a display nor OpenGL.
    Headless,
};

struct RuntimeOptions {
    RunMode Mode = RunMode::Window;
    std::string Title = {};
    /// Of the picture, or of the window when it opens.
    Resolution Size{1920, 1080};
    PlatformFacts Platform = {};
    /// Starts `Time::TickCount` and the visual generator. Without one, the system clock does.
    std::optional<std::uint32_t> Seed = {};
};

/// Owns the engine's services and the scene, and runs frames.
class Runtime {
public:
    /// Throws `PlatformError` when the mode needs a display or OpenGL that the machine lacks.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    const Context& GetContext() const { return _context; }
    Scene& GetScene() { return _scene; }
    /// Writable, so that a test can pose as another platform.
    PlatformFacts& Platform() { return _platform; }

    /// Runs frames by the wall clock until something asks to quit, and returns the exit code.
    int Run();
    /// Runs one frame, as if `seconds` had passed since the last.
    void RunFrame(float seconds);

private:
    void BeginFrame(float seconds);
    void Step();
    void Draw();
    void Present();
    Window* VisibleWindow() const;
    int FrameRateLimit() const;

    RunMode _mode;
    PlatformFacts _platform;
    std::unique_ptr<Window> _window;
    Time _time;
    Input _input;
    Display _display;
    QuitRequest _quit;
    std::unique_ptr<EventPump> _events;
    AssetStore _assets;
    ComponentRegistry _components;
    RenderWorld _render;
    std::unique_ptr<RenderPipeline> _pipeline;
    Mixer _mixer;
    AudioDevice _audioDevice;
    Random _random;
    std::unique_ptr<UiSystem> _ui;
    Context _context;
    // Last, so that components die before the services they use.
    Scene _scene;
};

} // namespace Tarnwick::Engine
