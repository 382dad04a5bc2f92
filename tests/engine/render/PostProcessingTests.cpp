/*
 * Renders small scenes and checks the pixels after anti-aliasing, bloom, grading and the overlay.
 * Most tests place quads, change the camera, the settings or a volume, call Shoot and compare
 * points of the picture. Overlay tests call ShowOnOverlay first and ShootWithOverlay after it.
 * Smoothing is judged by EdgeError, which needs a white half plane whose edge runs through the
 * middle of the picture.
 */
#include "Studio.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"

namespace Tarnwick::Engine {
namespace {

class RenderPostSlow : public Studio {
protected:
    /// Covers the screen with a texture or a colour, through the canvas's way in.
    void ShowOnOverlay(const Texture* texture, Color tint, std::optional<PixelRect> clip = {}) {
        _overlayMaterial = Custom("Flat", "@kind canvas\n@blend alpha\n@fragment\n"
                                          "vec4 Frag() { return texture(uTexture0, vUv) * vColor; }");
        // Each call replaces the overlay of the call before.
        _overlay.Clear();
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            _overlay.Vertices.push_back({uv * static_cast<float>(Size), uv, tint});
        }
        _overlay.Indices = {0, 1, 2, 2, 1, 3};
        // The batch keeps a bare pointer, so _overlayMaterial has to hold the material for as long
        // as the overlay is in use.
        _overlay.Batches.push_back(
            {.Surface = _overlayMaterial.get(), .Textures = {texture}, .Clip = clip, .Indices = {0, 6}});
    }

    /// Straight through the pipeline, since a frame of the runtime would give the overlay to the canvas.
    void ShootWithOverlay() {
        World.Overlay = _overlay;
        Game.GetContext().Pipeline->Render({.Size = IVec2(Size)});
        Picture = Game.Capture();
    }

    /// How far the picture is from the exact coverage of a white half plane under the line through its middle.
    float EdgeError(float slope) const {
        float error = 0.0f;
        for (int x = 24; x < 72; ++x) {
            for (int y = 12; y < 84; ++y) {
                // The line's height at the centre of the column. With an edge at 48.25, row 47 is
                // fully covered, row 48 by a quarter and row 49 not at all.
                const float edge = 48.0f + slope * (static_cast<float>(x) + 0.5f - 48.0f);
                const float coverage = Clamp01(edge - static_cast<float>(y));
                // Multisampling averages in linear light, so half coverage shows as about 0.735
                // and must be turned back into 0.5. Without it the shown value is compared as it
                // is.
                const float shown = World.Settings.MsaaSamples > 1 ? SrgbToLinear(Pixel(x, y).G) : Pixel(x, y).G;
                error += Square(shown - coverage);
            }
        }
        return error;
    }

private:
    std::shared_ptr<Material> _overlayMaterial;
    Overlay _overlay;
};

TEST_F(RenderPostSlow, EveryAntiAliasingModeBringsAnEdgeNearerItsTrueCoverage) {
    struct Mode {
        int Samples;
        PostAntiAliasing Post;
        SmaaQuality Quality = SmaaQuality::High;
    };
    Transform& wall = Place(Primitive::Quad, Paint(Colors::White), {}, 40.0f).GetTransform();
    for (const float degrees : {7.0f, -19.0f}) {
        const Quat tilt = Euler(0.0f, 0.0f, degrees);
        // The centre lies 20 below the origin along the tilted axis. With a height of 40, the top
        // edge passes through the origin at the given slope.
        wall.SetPositionAndRotation(tilt * Vec3(0.0f, -20.0f, 0.0f), tilt);
        const auto errorOf = [&](Mode mode) {
            // Sets all three choices each time, so no mode inherits anything from the one before.
            World.Settings.MsaaSamples = mode.Samples;
            Eye.AntiAliasing = mode.Post;
            Eye.Smaa = mode.Quality;
            // Temporal smoothing gathers its samples over many frames; the others are complete
            // after one.
            Shoot(mode.Post == PostAntiAliasing::Temporal ? 24 : 1);
            return EdgeError(std::tan(Radians(degrees)));
        };
        using enum PostAntiAliasing;
        // The error without any smoothing is the yardstick; each mode must get below 40% of it.
        const float jagged = errorOf({1, None});
        for (const Mode mode : {Mode{2, None}, Mode{4, None}, Mode{1, Fxaa}, Mode{1, Smaa, SmaaQuality::Low},
                                Mode{1, Smaa}, Mode{1, Temporal}}) {
            EXPECT_LT(errorOf(mode), 0.4f * jagged)
                << mode.Samples << "x, mode " << static_cast<int>(mode.Post) << " at " << degrees;
        }
    }
}

TEST_F(RenderPostSlow, TemporalHistoryFollowsAMovingCamera) {
    const Quat tilt = Euler(0.0f, 0.0f, 7.0f);
    Transform& wall = Place(Primitive::Quad, Paint(Colors::White), {}, 40.0f).GetTransform();
    wall.SetPositionAndRotation(tilt * Vec3(0.0f, -20.0f, 0.0f), tilt);
    Shoot();
    const float jagged = EdgeError(std::tan(Radians(7.0f)));

    Eye.AntiAliasing = PostAntiAliasing::Temporal;
    for (int framesLeft = 24; framesLeft >= 0; --framesLeft) {
        // The camera sinks from 2.64 to 0, so the history is gathered on the move, but the last
        // picture has the edge back in the middle, where EdgeError expects it.
        Eye.GetTransform().SetPosition({0.0f, 0.11f * static_cast<float>(framesLeft), -10.0f});
        Shoot();
    }
    EXPECT_LT(EdgeError(std::tan(Radians(7.0f))), 0.5f * jagged);
}

TEST_F(RenderPostSlow, TemporalAntiAliasingLeavesNoGhostBehindWhatMoves) {
    Eye.AntiAliasing = PostAntiAliasing::Temporal;
    World.Settings.MsaaSamples = 4;
    Transform& mover = Place(Primitive::Quad, Paint(Colors::White), {-2.0f, 0.0f, 0.0f}).GetTransform();
    // Eight frames fill the history with the quad on the left. The single frame after the jump
    // must then show none of it.
    Shoot(8);
    mover.SetPosition({2.0f, 0.0f, 0.0f});
    Shoot();
    EXPECT_THAT(At({-2.0f, 0.0f, 0.0f}), Shows(Colors::Black));
    EXPECT_THAT(At({2.0f, 0.0f, 0.0f}), Shows(Colors::White));
}

TEST_F(RenderPostSlow, OnlyLightAboveTheThresholdBloomsAndOnlyWhilePostProcessingIsOn) {
    Place(Primitive::Quad, Paint(Red.ScaledRgb(6.0f)), {-2.0f, 0.0f, 0.0f});
    Place(Primitive::Quad, Paint(Green.ScaledRgb(0.8f)), {2.0f, 0.0f, 0.0f});
    auto& volume = Game.Spawn<PostProcessVolume>();
    volume.Profile.BloomIntensity = 0.5f;
    Shoot();
    // This point is above the quad, so any light here is bloom; the later checks find it black.
    EXPECT_GT(At({-2.0f, 0.8f, 0.0f}).R, 0.2f);
    EXPECT_LT(At({2.0f, 0.8f, 0.0f}).G, 0.02f);

    volume.Weight = 0.0f;
    Shoot();
    EXPECT_THAT(At({-2.0f, 0.8f, 0.0f}), Shows(Colors::Black));
    // The weight goes back to 1 so that the camera's switch alone can explain the black.
    volume.Weight = 1.0f;
    Eye.PostProcessing = false;
    Shoot();
    EXPECT_THAT(At({-2.0f, 0.8f, 0.0f}), Shows(Colors::Black));
}

TEST_F(RenderPostSlow, EachGradingControlDoesWhatItsNameSays) {
    struct Case {
        PostProcessProfile Profile;
        Color Background;
        Color Expected;
    };
    constexpr Color Dark{0.2f, 0.2f, 0.2f};
    // The first case shows that default controls leave a colour alone. Exposure -1 halves linear
    // light, and 0.5 shows as 0.735. Grey from pure green keeps green's share of luminance, 0.715.
    // For the split tones 0.5 is neutral, so just the blue of the shadows rises and just the red
    // of the highlights falls.
    const std::array<Case, 6> cases{{
        {{}, {0.8f, 0.4f, 0.2f}, {0.8f, 0.4f, 0.2f}},
        {{.Exposure = -1.0f}, Colors::White, {0.735f, 0.735f, 0.735f}},
        {{.Contrast = 50.0f}, Dark, {0.07f, 0.07f, 0.07f}},
        {{.Saturation = -100.0f}, Green, {0.715f, 0.715f, 0.715f}},
        {{.SplitShadows = {0.5f, 0.5f, 1.0f}}, Dark, {0.2f, 0.2f, 0.33f}},
        {{.SplitHighlights = {0.0f, 0.5f, 0.5f}}, {0.8f, 0.8f, 0.8f}, {0.67f, 0.8f, 0.8f}},
    }};
    auto& volume = Game.Spawn<PostProcessVolume>();
    for (const auto& [profile, background, expected] : cases) {
        // The whole profile is replaced, so each case tests one control by itself.
        volume.Profile = profile;
        Eye.Background = background;
        Shoot();
        EXPECT_THAT(At({}), Shows(expected));
    }

    volume.Profile = {.VignetteIntensity = 0.4f};
    Shoot();
    // The background is still the last case's 0.8 grey: the middle must keep it while the corner
    // falls below 0.5.
    EXPECT_THAT(At({}), Shows(Eye.Background));
    EXPECT_LT(Pixel(0, 0).R, 0.5f);
}

TEST_F(RenderPostSlow, TheOverlayStaysSharpUngradedAndInSrgbOverAScaledPicture) {
    Place(Primitive::Quad, Paint(Red), {2.0f, 0.0f, 0.0f});
    Game.Spawn<PostProcessVolume>().Profile.Exposure = -1.0f;
    World.Settings.RenderScale = 0.4f;
    // The clip is a single column, x = 11 from y = 20 upwards. At a render scale of 0.4 it would
    // smear over its neighbours if the overlay were scaled along with the scene.
    ShowOnOverlay(nullptr, Green.WithAlpha(0.5f), PixelRect{11, 20, 1, 30});
    ShootWithOverlay();
    EXPECT_EQ(Picture.Width, Size);
    EXPECT_THAT(At({2.0f, 0.0f, 0.0f}), Shows({0.735f, 0.0f, 0.0f}));
    // Half green over black gives 0.5 when blended in sRGB; a linear blend would show 0.735. The
    // red quad beside it does get the exposure.
    EXPECT_THAT(Pixel(11, 20), Shows({0.0f, 0.5f, 0.0f}));
    EXPECT_THAT(Pixel(12, 20), Shows(Colors::Black));
    EXPECT_THAT(Pixel(11, 19), Shows(Colors::Black));
    // Capturing again must give the same picture.
    EXPECT_EQ(Game.Capture().Pixels, Picture.Pixels);
}

TEST_F(RenderPostSlow, ARenderTextureHasAlphaForSolidThingsAndForAddedLight) {
    const auto target = Texture::CreateRenderTarget(64, 64, 4);
    Eye.Target = target;
    Eye.Background = Colors::Clear;
    Eye.AllowsHdr = false;
    // The material's alpha is 0, yet a solid surface must come out opaque in the target.
    Place(Primitive::Quad, Paint(Red.WithAlpha(0.0f)), {-2.0f, 2.0f, 0.0f});
    const auto glow = Paint(Green.ScaledRgb(0.5f));
    glow->SetBlend(BlendMode::Additive);
    Place(Primitive::Quad, glow, {2.0f, 2.0f, 0.0f});

    auto& screen = Game.Spawn<Camera>();
    screen.Background = Blue;
    // Placed beyond the quads and looking away from them, so the screen itself gets plain blue and
    // the quads can come only from the texture.
    screen.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    ShowOnOverlay(target.get(), Colors::White);
    ShootWithOverlay();
    EXPECT_THAT(Pixel(24, 72), Shows(Red));
    // Added light of 0.5 hides half of the blue behind it, which leaves 0.5 of each.
    EXPECT_THAT(Pixel(72, 72), Shows({0.0f, 0.5f, 0.5f}));
    EXPECT_THAT(Pixel(24, 24), Shows(Blue));

    // With no camera for the screen, the texture is still rendered and shown, and the rest must
    // turn black instead of keeping the old blue.
    screen.SetEnabled(false);
    ShootWithOverlay();
    EXPECT_THAT(Pixel(24, 72), Shows(Red));
    EXPECT_THAT(Pixel(24, 24), Shows(Colors::Black));
}

} // namespace
} // namespace Tarnwick::Engine
