#include "engine/render/RenderPipeline.h"

#include "engine/assets/Image.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/gl/CameraPainter.h"
#include "engine/render/gl/GpuTimer.h"
#include "engine/render/gl/OverlayPainter.h"

#include <chrono>
#include <map>

namespace Tarnwick::Engine {

class RenderPipeline::Stages {
public:
    Stages(RenderWorld& world, AssetStore& assets)
        : _world(world), _assets(assets), _device(world), _overlayPainter(_device) {}

    const RenderTarget& Frame() const { return _frame; }

    void Render(const FrameRequest& request, bool isRehearsal = false) {
        const auto start = std::chrono::steady_clock::now();
        _world.Stats = {};
        _device.BeginFrame();
        if (_device.Capabilities().HasTimers) {
            _timer.Begin();
        }

        const std::optional<float> frozen = _world.Globals.FrozenTime();
        const ShaderClock clock{frozen.value_or(static_cast<float>(request.Time)),
                                frozen.value_or(static_cast<float>(request.UnscaledTime))};
        _frame.Prepare({.Size = glm::clamp(request.Size, 1, _device.Capabilities().MaxTextureSize)});
        PaintCameras(clock, isRehearsal);

        _frame.Bind();
        if (_world.MainCamera() == nullptr) {
            _device.Clear(Colors::Black.Rgba());
        }
        _device.SetFrameUniforms(FrameUniforms::ForScreen(_frame.Spec().Size, clock));
        _overlayPainter.Paint(_world.Overlay);

        _timer.End();
        _world.Stats.GpuMilliseconds = _timer.Milliseconds();
        _world.Stats.CpuMilliseconds =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    /// A rehearsal leaves the probe's request for the real frame, and no camera remembers it.
    void PaintCameras(ShaderClock clock, bool isRehearsal) {
        HandOverPainters();
        if (_world.Cameras().empty()) {
            return;
        }
        if (!_scenePainter) {
            _scenePainter.emplace(_device, _world, FindShader(_assets, EngineShaders::Error));
        }

        SetSrgbWrites(true);
        if (ReflectionProbe* probe = _world.Probe(); probe != nullptr && !isRehearsal && probe->TakeRenderRequest()) {
            _scenePainter->PaintProbe(*probe, SceneFormat(_device.Capabilities(), true, true), clock);
        }
        for (const Camera* camera : _world.Cameras()) {
            if (camera->Target && camera->Target->IsRenderTarget()) {
                PainterOf(*camera).Paint(*camera, _device.TargetOf(*camera->Target), clock);
            }
        }
        if (const Camera* camera = _world.MainCamera()) {
            // A rehearsal draws the whole scene, so that nothing waits for an upload or a shader once it comes into
            // view.
            PainterOf(*camera).Paint(*camera, _frame, clock, isRehearsal);
        }
        _scenePainter->EndFrame();
        SetSrgbWrites(false);
        if (isRehearsal) {
            for (auto& [camera, painter] : _cameraPainters) {
                painter.ForgetHistory();
            }
        }
    }

    /// The painters of cameras that have gone pass to those that have come, so that a change of scene reuses their
    /// targets instead of holding the old and the new at once. On a software renderer one multisampled picture is
    /// tens of megabytes, and the old is freed only once the frames that used it are finished.
    void HandOverPainters() {
        const auto isShown = [this](const Camera* camera) { return std::ranges::count(_world.Cameras(), camera) > 0; };
        std::vector<const Camera*> gone;
        for (const auto& [camera, painter] : _cameraPainters) {
            if (!isShown(camera)) {
                gone.push_back(camera);
            }
        }
        for (const Camera* camera : _world.Cameras()) {
            if (gone.empty()) {
                break;
            }
            if (!_cameraPainters.contains(camera)) {
                auto painter = _cameraPainters.extract(gone.back());
                gone.pop_back();
                painter.key() = camera;
                painter.mapped().ForgetHistory();
                _cameraPainters.insert(std::move(painter));
            }
        }
        for (const Camera* camera : gone) {
            _cameraPainters.erase(camera);
        }
    }

    CameraPainter& PainterOf(const Camera& camera) {
        return _cameraPainters.try_emplace(&camera, _device, *_scenePainter, _world, _assets).first->second;
    }

    /// ES always encodes what goes to an sRGB target. The desktop must be told to, but not for the window, whose
    /// picture is encoded already.
    void SetSrgbWrites(bool isOn) const {
        if (!_device.Capabilities().IsEs) {
            (isOn ? glEnable : glDisable)(GL_FRAMEBUFFER_SRGB);
        }
    }

    RenderWorld& _world;
    AssetStore& _assets;
    GraphicsDevice _device;
    OverlayPainter _overlayPainter;
    std::optional<ScenePainter> _scenePainter;
    std::map<const Camera*, CameraPainter> _cameraPainters;
    RenderTarget _frame;
    GpuTimer _timer;
};

RenderPipeline::RenderPipeline(RenderWorld& world, AssetStore& assets)
    : _stages(std::make_unique<Stages>(world, assets)) {}

RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::Render(const FrameRequest& request) {
    _stages->Render(request);
}

void RenderPipeline::Rehearse(const FrameRequest& request) {
    _stages->Render(request, true);
}

void RenderPipeline::Present(IVec2 windowSize) const {
    _stages->Frame().CopyTo(0, windowSize);
}

Image RenderPipeline::Capture() const {
    const IVec2 size = _stages->Frame().Spec().Size;
    Image image{size.x, size.y,
                std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * Image::BytesPerPixel)};
    if (image.Pixels.empty()) {
        return image;
    }
    _stages->Frame().Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    for (std::size_t alpha = 3; alpha < image.Pixels.size(); alpha += Image::BytesPerPixel) {
        image.Pixels[alpha] = UINT8_MAX;
    }
    return image;
}

} // namespace Tarnwick::Engine
