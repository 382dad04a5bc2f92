/*
 * Carries a camera's picture through its stages: the scene, graded and joined with bloom by the
 * composite, then optional edge smoothing and a copy to the output's size. The smoother is asked
 * first, since its jitter has to be in the view before the scene is painted, and the same view
 * goes back to it afterwards. Targets are prepared by the stages that use them and mostly released
 * when the settings skip those stages.
 */
#include "engine/render/gl/CameraPainter.h"

#include "base/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

namespace {

constexpr PropertyId SourceId{"_Source"};
constexpr PropertyId BloomId{"_Bloom"};
constexpr PropertyId BloomIntensityId{"_BloomIntensity"};
constexpr PropertyId IsGradedId{"_IsGraded"};
constexpr PropertyId ExposureId{"_Exposure"};
constexpr PropertyId ContrastId{"_Contrast"};
constexpr PropertyId SaturationId{"_Saturation"};
constexpr PropertyId ShadowToneId{"_ShadowTone"};
constexpr PropertyId HighlightToneId{"_HighlightTone"};
constexpr PropertyId VignetteId{"_Vignette"};
constexpr PropertyId KeepsAlphaId{"_KeepsAlpha"};

constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 2.0f;

void SetLook(Material& composite, const PostProcessProfile& look) {
    composite.SetFloat(BloomIntensityId, look.BloomIntensity);
    // Exposure counts in stops: 1 doubles the light and -1 halves it.
    composite.SetFloat(ExposureId, std::exp2(look.Exposure));
    // Contrast and saturation are percentages around no change: 25 gives a factor of 1.25, and
    // -100 gives 0.
    composite.SetFloat(ContrastId, 1.0f + 0.01f * look.Contrast);
    composite.SetFloat(SaturationId, 1.0f + 0.01f * look.Saturation);
    composite.SetColor(ShadowToneId, look.SplitShadows);
    composite.SetColor(HighlightToneId, look.SplitHighlights);
    // The strength travels in the colour's alpha, replacing whatever alpha the colour had.
    composite.SetColor(VignetteId, look.VignetteColor.WithAlpha(look.VignetteIntensity));
}

} // namespace

GLenum SceneFormat(const Gl::Capabilities& capabilities, bool wantsHdr, bool keepsAlpha) {
    if (!wantsHdr || !capabilities.HasFloatTargets) {
        return GL_SRGB8_ALPHA8;
    }
    // The packed format takes four bytes a pixel instead of eight, but has no alpha to keep.
    return keepsAlpha || !capabilities.HasPackedFloatTargets ? GL_RGBA16F : GL_R11F_G11F_B10F;
}

CameraPainter::CameraPainter(GraphicsDevice& device, ScenePainter& scenePainter, const RenderWorld& world,
                             AssetStore& assets)
    : _device(device), _scenePainter(scenePainter), _world(world),
      _composite(FindShader(assets, "Engine/Post/Composite")), _bloom(device, assets), _smoother(device, assets) {}

void CameraPainter::Paint(const Camera& camera, const RenderTarget& output, ShaderClock clock, bool seesEverything) {
    View view = ViewOf(camera, output.Spec().Size);
    view.SeesEverything = seesEverything;
    // Must run each frame, even without smoothing, because this is also where the smoother lets go
    // of what the current mode does not need.
    view.Jitter = _smoother.BeginFrame(camera);
    PaintScene(camera, view, clock);

    // What the settings no longer need goes at once: a picture of the screen's size is megabytes. Without edge
    // smoothing the composite scales the picture as it draws it, since on a software renderer each pass that reads
    // what was just drawn waits for all of it to be finished.
    const bool isSmoothed = camera.AntiAliasing != PostAntiAliasing::None;
    // The smoother works at the size of the view, so a scaled picture needs one more target before
    // the copy. At half scale, an output 1920 wide is smoothed at 960 and then stretched.
    const bool isScaled = isSmoothed && view.Pixels != output.Spec().Size;
    if (isScaled) {
        _unscaled.Prepare({.Size = view.Pixels});
    } else {
        _unscaled.Release();
    }
    const RenderTarget& finished = isScaled ? _unscaled : output;
    if (!isSmoothed) {
        _unsmoothed.Release();
        Composite(camera, output);
    } else {
        _unsmoothed.Prepare({.Size = view.Pixels});
        Composite(camera, _unsmoothed);
        // Takes the graded picture, but the depth of the scene itself, which has the same size in
        // pixels.
        _smoother.Draw(camera, view, _unsmoothed.ColorTexture(), _scene.DepthTexture(), finished);
    }
    if (isScaled) {
        finished.CopyTo(output.Framebuffer(), output.Spec().Size);
    }
    LogTargets(camera);
}

void CameraPainter::LogTargets(const Camera& camera) {
    // One walk serves both the sum and the list, so the two cannot disagree about which targets
    // count.
    const auto visit = [this](auto&& each) {
        each("multisampled", "resolved into the scene", _multisampled);
        each("scene", "read by bloom and the composite, its depth by the transparents and temporal smoothing", _scene);
        each("unsmoothed", "read by the edge smoother", _unsmoothed);
        each("unscaled", "copied to the output", _unscaled);
        for (const RenderTarget& level : _bloom.Levels()) {
            each("bloom level", "read by the next level and the composite", level);
        }
        for (const RenderTarget& work : _smoother.WorkTargets()) {
            each("smoother work", "read by the edge smoother", work);
        }
    };
    std::size_t bytes = 0;
    visit([&bytes](const char*, const char*, const RenderTarget& target) { bytes += target.Spec().Bytes(); });
    // Stores the new total while comparing the old one. Changes that leave the sum the same are
    // not logged.
    if (bytes == std::exchange(_loggedBytes, bytes)) {
        return;
    }
    Log::Info("[Renderer] {} camera's targets take {:.1f} MB", camera.Target ? "A texture" : "The screen",
              static_cast<double>(bytes) / (1024.0 * 1024.0));
    visit([](const char* name, const char* use, const RenderTarget& target) {
        if (target.Spec().Bytes() > 0) {
            Log::Info("[Renderer]   {}: {}; {}", name, target.Spec().Describe(), use);
        }
    });
}

View CameraPainter::ViewOf(const Camera& camera, IVec2 outputSize) const {
    // A camera that draws into a texture fills it pixel for pixel. The render scale concerns the
    // screen only.
    const float scale = camera.Target ? 1.0f : Clamp(_world.Settings.RenderScale, SmallestScale, LargestScale);
    const Vec2 size(outputSize);
    // `FieldOfView` is the vertical angle: 90 degrees on 1920 by 1080 gives a half size of about
    // 1.78 by 1. The shape comes from the output, so rounding the scaled pixels does not distort
    // it. Adding 0.5 before the cut to integers rounds to the nearest pixel, and the clamp keeps
    // at least one.
    return {
        .Pose = camera.Pose(),
        .HalfSize = size / size.y * std::tan(Radians(camera.FieldOfView) * 0.5f),
        .NearClip = camera.NearClip,
        .FarClip = camera.FarClip,
        .Pixels = glm::clamp(IVec2(size * scale + 0.5f), 1, _device.Capabilities().MaxTextureSize),
        .Background = camera.Background,
        .DrawsSky = camera.DrawsSky,
        .DrawsShadows = camera.DrawsShadows,
    };
}

void CameraPainter::PaintScene(const Camera& camera, const View& view, ShaderClock clock) {
    const Gl::Capabilities& capabilities = _device.Capabilities();
    // Only a camera that draws into a texture hands its alpha on: the screen's picture is opaque.
    const bool keepsAlpha = camera.Target != nullptr;
    TargetSpec spec{view.Pixels, SceneFormat(capabilities, _world.Settings.Hdr && camera.AllowsHdr, keepsAlpha), true};
    // Prepared before the sample count enters the spec, so `_scene` does not get the multisampled
    // count and can take the resolved picture.
    _scene.Prepare(spec);
    // The device's limit caps whatever the texture or the settings ask for. One sample or fewer
    // means painting straight into `_scene`.
    spec.Samples =
        std::min(camera.Target ? camera.Target->TargetSamples() : _world.Settings.MsaaSamples, capabilities.MaxSamples);
    if (spec.Samples <= 1) {
        _multisampled.Release();
        _scenePainter.Paint(view, _scene, clock);
        return;
    }
    // Only solid edges need the samples. A software renderer shades every fragment of a multisampled target, even
    // those that lose the depth test, so the sky and the effects, which are soft or hidden, go over the resolved
    // picture.
    _multisampled.Prepare(spec);
    _scenePainter.PaintOpaques(view, _multisampled, clock);
    // Only the drawing side is bound here, so the blit relies on `_multisampled` still being bound
    // for reading after the opaques.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _scene.Framebuffer());
    // OpenGL resolves samples only between rectangles of equal size, and allows depth and stencil
    // only with nearest filtering. Depth comes along because the transparents are still to be
    // hidden by solid things.
    glBlitFramebuffer(0, 0, spec.Size.x, spec.Size.y, 0, 0, spec.Size.x, spec.Size.y,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    _scenePainter.PaintSkyAndTransparents(view, _scene);
}

void CameraPainter::Composite(const Camera& camera, const RenderTarget& output) {
    PostProcessProfile look;
    bool isGraded = false;
    for (const PostProcessVolume* volume : _world.Volumes()) {
        if (camera.PostProcessing && volume->Weight > 0.0f) {
            // Volumes blend one after another into the same look, so their order in the world can
            // matter. With none in force, the look keeps the profile's defaults and counts as
            // ungraded.
            volume->BlendInto(look);
            isGraded = true;
        }
    }
    SetLook(_composite, look);
    _composite.SetFloat(IsGradedId, isGraded ? 1.0f : 0.0f);
    _composite.SetFloat(KeepsAlphaId, camera.Target ? 1.0f : 0.0f);
    // Zero is OpenGL's name for no texture, passed on when the look has no bloom.
    GLuint glow = 0;
    if (look.BloomIntensity > 0.0f) {
        glow = _bloom.Draw(_scene, look.BloomThreshold);
    } else {
        _bloom.Release();
    }
    // Bound only now, because drawing the bloom leaves one of its own levels bound.
    output.Bind();
    _device.DrawScreen(_composite, MainPassId, {{SourceId, _scene.ColorTexture()}, {BloomId, glow}});
}

} // namespace Tarnwick::Engine
