/*
 * Builds the engine's services together and drives them frame by frame. `Run` waits for the pacer
 * and hands the elapsed seconds to `RunFrame`, which can also be called directly with a chosen
 * time step. Within a frame, events and clocks come first, then the scene's steps, the UI, drawing
 * and presenting, and changes of scene come at the end. Window, event pump and pipeline exist
 * together or, when headless, not at all, so their users check for null.
 */
#include "engine/Runtime.h"

#include "engine/assets/EngineLoaders.h"
#include "engine/canvas/UiSystem.h"
#include "engine/particles/ParticleJson.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderPipeline.h"

namespace Tarnwick::Engine {
namespace {

/// Vertical sync does not hold back a window that nobody can see.
constexpr int MinimisedFrameRate = 30;

// Batch mode gets a real window too, only off screen. A set `_window` therefore does not mean that
// anyone can see it; `VisibleWindow` tells the two apart.
std::unique_ptr<Window> OpenWindow(const RuntimeOptions& options) {
    if (options.Mode == RunMode::Headless) {
        return nullptr;
    }
    const auto visibility =
        options.Mode == RunMode::Window ? Window::Visibility::OnScreen : Window::Visibility::OffScreen;
    return std::make_unique<Window>(options.Title, options.Size, visibility);
}

// The cast keeps the low 32 bits, so the count wraps round to 0 after 2^32 milliseconds, about
// 49.7 days.
std::uint32_t SystemTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

// Members are built in the order the header declares them, whatever order this list has.
// `VisibleWindow` reads `_mode` and `_window`, and `_context` dereferences `_ui`, so those must
// stay declared ahead of their users.
Runtime::Runtime(const RuntimeOptions& options)
    : _mode(options.Mode), _platform(options.Platform), _window(OpenWindow(options)),
      _time(options.Seed.value_or(SystemTickCount())), _display(_platform, options.Size, VisibleWindow()),
      _assets(_platform.AssetFolder), _pipeline(_window ? std::make_unique<RenderPipeline>(_render, _assets) : nullptr),
      _audioDevice(_mixer, _mode == RunMode::Window ? AudioDevice::Kind::Speakers : AudioDevice::Kind::Silent),
      _random(_time.TickCount()),
      _ui(std::make_unique<UiSystem>(_input, _display, _time, _assets)), _context{.Platform = _platform,
                                                                                  .Time = _time,
                                                                                  .Input = _input,
                                                                                  .Display = _display,
                                                                                  .Ui = *_ui,
                                                                                  .Quit = _quit,
                                                                                  .Assets = _assets,
                                                                                  .Components = _components,
                                                                                  .Render = _render,
                                                                                  .Pipeline = _pipeline.get(),
                                                                                  .Mixer = _mixer,
                                                                                  .Random = _random},
      _scene(_context) {
    // Only ever sets the flag: a caller who asked for `IsBatch` in the options keeps it in the
    // other modes.
    _platform.IsBatch |= _mode == RunMode::Batch;
    if (_window) {
        _platform.Graphics = _window->DescribeGraphics();
        _events = std::make_unique<EventPump>(*_window, _platform, _input.Feed(), _quit);
    }
    _input.Feed().SetKeyboardPresent(!_platform.IsMobile);
    _input.Feed().SetMousePresent(!_platform.IsMobile);
    // Until it first moves we cannot know where the pointer is, and the middle pulls the camera nowhere.
    _input.Feed().MoveMouse(Vec2(_display.Width(), _display.Height()) * 0.5f);
    // `Run` applies scene requests before its first frame, so input gets a `BeginFrame` here
    // instead of waiting for the one in `RunFrame`.
    _input.BeginFrame();
    AddEngineLoaders(_assets);
    AddRenderLoaders(_assets);
    AddRenderComponents(_components);
    RegisterParticleComponents(_components);
}

// Defined here because `EventPump` is only forward-declared in the header, and a `unique_ptr`
// needs the complete type to delete it.
Runtime::~Runtime() = default;

int Runtime::Run() {
    // `RunFrame` applies requests at its end, so without this call a scene asked for before `Run`
    // would miss the first frame.
    _scene.ApplyRequests();
    FramePacer pacer;
    // Checked between frames only: a frame in which something asks to quit is still finished.
    while (!_quit.IsRequested()) {
        RunFrame(pacer.WaitForNextFrame(FrameRateLimit()));
    }
    return _quit.ExitCode();
}

void Runtime::RunFrame(float seconds) {
    BeginFrame(seconds);
    Step();
    _ui->Update();
    // Must come before `Draw`, since the overlay is part of the world that the pipeline renders.
    _ui->Paint(_render.Overlay);
    Draw();
    // These routines resume when the frame is drawn but not yet swapped to the screen.
    _scene.Routines().ResumeWaiting(Routine::Wait::EndOfFrame);
    Present();
    _scene.ApplyRequests();
    _ui->FreeDestroyed();
}

void Runtime::BeginFrame(float seconds) {
    if (_events) {
        // The pump writes to the input feed, so it has to run before input begins its frame, or
        // events would arrive a frame late.
        _events->Poll();
    }
    _input.BeginFrame();
    _time.BeginFrame(seconds);
    _display.BeginFrame();
    _ui->BeginFrame();
    // Audio follows unscaled time, so slowing or pausing the game's clock does not slow this tick.
    _audioDevice.Tick(_time.UnscaledDeltaTime());
    _scene.Steps().StartNew();
    // Callbacks of `LoadAsync` run in here, after new components were started and before `Update`.
    _assets.BeginFrame();
}

void Runtime::Step() {
    _scene.Steps().Update();
    // Routines resumed here can still affect this frame's animation, while `LateUpdate` sees the
    // bones already posed.
    _scene.Routines().ResumeWaiting(Routine::Wait::NextFrame);
    _scene.Steps().Animate();
    _scene.Steps().LateUpdate();
}

void Runtime::Draw() {
    if (_pipeline) {
        _pipeline->Render({{_display.Width(), _display.Height()}, _time.Now(), _time.UnscaledNow()});
    }
}

void Runtime::Present() {
    if (Window* window = VisibleWindow()) {
        // No null check is needed, because the constructor makes a pipeline whenever there is a
        // window. The picture has the display's size and may differ from the window's, which is
        // passed here.
        _pipeline->Present({window->Size().Width, window->Size().Height});
        window->Swap();
    }
}

Window* Runtime::VisibleWindow() const {
    return _mode == RunMode::Window ? _window.get() : nullptr;
}

// A capture rate takes precedence over both other limits, and being minimised over the display's
// own.
int Runtime::FrameRateLimit() const {
    if (_time.CaptureRate() > 0) {
        return 0;
    }
    const Window* window = VisibleWindow();
    return window != nullptr && window->IsMinimised() ? MinimisedFrameRate : _display.FrameRateLimit();
}

} // namespace Tarnwick::Engine
