#include "Studio.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/render/ReflectionProbe.h"

#include <functional>

namespace Tarnwick::Engine {
namespace {

using RenderLiveSlow = Studio;

/// How many textures and renderbuffers, which hold the memory, the context has. Names are small integers, and a name
/// that has been deleted, or never bound, does not count.
struct DeviceObjects {
    int Textures = 0;
    int Renderbuffers = 0;

    bool operator==(const DeviceObjects&) const = default;

    static DeviceObjects Count() {
        GLuint highest = 0;
        glGenTextures(1, &highest);
        glDeleteTextures(1, &highest);
        DeviceObjects found;
        // Well past the newest name, in case the driver hands names out in some other order.
        for (GLuint name = 1; name < highest + 4096; ++name) {
            found.Textures += glIsTexture(name) == GL_TRUE ? 1 : 0;
            found.Renderbuffers += glIsRenderbuffer(name) == GL_TRUE ? 1 : 0;
        }
        return found;
    }
};

void PrintTo(const DeviceObjects& objects, std::ostream* out) {
    *out << objects.Textures << " textures, " << objects.Renderbuffers << " renderbuffers";
}

// Every setting is flipped between two frames, and back. Each frame must still show the scene where it is, in the
// picture's size and with its shadow, and once all are back the device must hold what it held at the start.
TEST_F(RenderLiveSlow, EveryOptionSwitchesBetweenFramesWithoutStaleTargetsOrLeaks) {
    Eye.GetTransform().SetPositionAndRotation({0.0f, 10.0f, 0.0f}, Euler(90.0f, 0.0f, 0.0f));
    auto& sun = Game.Spawn<Light>();
    sun.GetTransform().SetRotation(Euler(45.0f, 90.0f, 0.0f));
    World.Environment.Ambient = {Colors::Black, Colors::Black, Colors::Black};
    const auto white = Paint(Colors::White, EngineShaders::Lit);
    Place(Primitive::Quad, white, {}, 40.0f).GetTransform().SetRotation(Euler(90.0f, 0.0f, 0.0f));
    Place(Primitive::Sphere, white, {-28.0f, 30.0f, 0.0f}, 2.0f);
    Place(Primitive::Cube, Paint(Red), {-3.0f, 1.0f, 0.0f}, 2.0f);
    auto& look = Game.Spawn<PostProcessVolume>();
    look.Profile.BloomIntensity = 0.5f;
    Game.Spawn<ReflectionProbe>().Resolution = 32;
    World.Settings.Shadows.MapResolution = 512;
    World.Settings.Shadows.Distance = 13.0f;
    World.Settings.ExtraPasses.push_back({PropertyId("Halo"), 256});

    RenderSettings& settings = World.Settings;
    ShadowSettings& shadows = settings.Shadows;
    const std::vector<std::function<void(bool)>> switches{
        [&](bool on) { settings.RenderScale = on ? 0.5f : 1.0f; },
        [&](bool on) { settings.RenderScale = on ? 1.5f : 1.0f; },
        [&](bool on) { settings.MsaaSamples = on ? 4 : 1; },
        [&](bool on) { settings.MsaaSamples = on ? 2 : 1; },
        [&](bool on) { settings.Hdr = !on; },
        [&](bool on) { Eye.AllowsHdr = !on; },
        [&](bool on) { settings.MipLimit = on ? 2 : 0; },
        [&](bool on) { settings.AnisotropicFiltering = !on; },
        [&](bool on) { settings.DetailBias = on ? 0.2f : 1.0f; },
        [&](bool on) { settings.ExtraPasses.front().IsEnabled = !on; },
        [&](bool on) { shadows.MapResolution = on ? 1024 : 512; },
        [&](bool on) { shadows.CascadeCount = on ? 4 : 2; },
        [&](bool on) { shadows.CascadeCount = on ? 1 : 2; },
        [&](bool on) { shadows.SoftQuality = on ? SoftShadowQuality::High : SoftShadowQuality::Low; },
        [&](bool on) { sun.Shadows = on ? LightShadows::Hard : LightShadows::Soft; },
        [&](bool on) { shadows.Quality = on ? ShadowQuality::HardOnly : ShadowQuality::HardAndSoft; },
        [&](bool on) { Eye.PostProcessing = !on; },
        [&](bool on) { Eye.AntiAliasing = on ? PostAntiAliasing::Fxaa : PostAntiAliasing::None; },
        [&](bool on) { Eye.AntiAliasing = on ? PostAntiAliasing::Smaa : PostAntiAliasing::None; },
        [&](bool on) { Eye.Smaa = on ? SmaaQuality::Low : SmaaQuality::High; },
        [&](bool on) { Eye.AntiAliasing = on ? PostAntiAliasing::Temporal : PostAntiAliasing::None; },
    };
    const auto check = [&](std::size_t index, bool on) {
        ASSERT_EQ(IVec2(Picture.Width, Picture.Height), IVec2(Size)) << index << (on ? " on" : " off");
        EXPECT_THAT(At({-3.0f, 2.0f, 0.0f}), Shows(Red)) << index << (on ? " on" : " off");
        EXPECT_LT(At({2.0f, 0.0f, 0.0f}).R, 0.3f) << "the shadow, at " << index << (on ? " on" : " off");
        EXPECT_GT(At({-1.0f, 0.0f, 2.0f}).R, 0.6f) << "the lit ground, at " << index << (on ? " on" : " off");
        EXPECT_EQ(glGetError(), GL_NO_ERROR) << index << (on ? " on" : " off");
    };

    Shoot();
    const DeviceObjects atFirst = DeviceObjects::Count();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < switches.size(); ++index) {
            for (const bool on : {true, false}) {
                switches[index](on);
                Shoot();
                check(index, on);
            }
        }
        // Back where it started, it needs what it needed then.
        EXPECT_EQ(DeviceObjects::Count(), atFirst) << "round " << round;
    }

    shadows.Quality = ShadowQuality::Off;
    Shoot();
    EXPECT_EQ(DeviceObjects::Count(), (DeviceObjects{atFirst.Textures - 1, 0})) << "the shadow maps stay";
    EXPECT_GT(At({2.0f, 0.0f, 0.0f}).R, 0.6f);
    shadows.Quality = ShadowQuality::HardAndSoft;

    // FXAA needs one picture more than no anti-aliasing, whatever came before it.
    for (const PostAntiAliasing before : {PostAntiAliasing::Smaa, PostAntiAliasing::Temporal}) {
        Eye.AntiAliasing = before;
        Shoot();
        Eye.AntiAliasing = PostAntiAliasing::Fxaa;
        Shoot();
        EXPECT_EQ(DeviceObjects::Count(), (DeviceObjects{atFirst.Textures + 1, 0})) << static_cast<int>(before);
    }
}

} // namespace
} // namespace Tarnwick::Engine
