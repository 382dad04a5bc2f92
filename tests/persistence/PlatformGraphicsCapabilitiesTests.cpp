/*
 * Pins down how a device's graphics facts narrow the choices a player gets. A probe, either filled
 * in by hand or captured from platform facts, is passed to functions that list the anti-aliasing
 * options, replace a request the device cannot honour, write a phone preset into the settings, or
 * resolve a shadow mode to a full profile. The tables keep expected results beside their inputs,
 * so a changed threshold or fallback shows up as a failing row. The tests share no state.
 */
#include "persistence/PlatformGraphicsCapabilities.h"

#include "engine/platform/PlatformFacts.h"
#include "persistence/SettingsData.h"

#include <gmock/gmock.h>

namespace Tarnwick::Persistence {
namespace {

using namespace PlatformGraphicsCapabilities;
using enum AntiAliasingOption;
using Options = std::vector<AntiAliasingOption>;

// Goes through CaptureLive rather than setting probe fields, so the rules that turn memory and
// sample counts into capabilities are tested too.
GraphicsHardwareProbe Phone(int memoryMb, int samples = 4, Engine::PlatformKind kind = Engine::PlatformKind::Android) {
    return GraphicsHardwareProbe::CaptureLive(
        {.Kind = kind, .Graphics = {.MemoryMegabytes = memoryMb, .MaxMultisamples = samples}});
}

TEST(PlatformGraphicsCapabilities, EachDeviceOffersWhatItCanAndSubstitutesTheRest) {
    struct Case {
        GraphicsHardwareProbe Probe;
        Options Offered;
        Options Substitutes;
    };
    // The substitutes in each row follow this order, so a new request needs a new entry in every
    // row.
    const Options requests{Msaa2x, Msaa4x, Msaa4xSmaaHigh, Taa};
    // For phones, 3072 MB is enough for Msaa4x and 3071 is not; a reported 0 counts as little
    // memory, not as plenty. Msaa4xSmaaHigh falls back to SmaaHigh where that is offered, but to
    // Msaa2x on a phone, even one that offers Msaa4x.
    const Case cases[] = {
        {{}, {Off, Fxaa, Msaa2x, Msaa4x, SmaaHigh, Msaa4xSmaaHigh, Taa}, requests},
        {{.SupportsMultisampledTextures = 2}, {Off, Fxaa, Msaa2x, SmaaHigh, Taa}, {Msaa2x, Msaa2x, SmaaHigh, Taa}},
        {{.SupportsMultisampledTextures = 1}, {Off, Fxaa, SmaaHigh, Taa}, {Fxaa, Fxaa, SmaaHigh, Taa}},
        {Phone(3072), {Off, Fxaa, Msaa2x, Msaa4x}, {Msaa2x, Msaa4x, Msaa2x, Fxaa}},
        {Phone(3071), {Off, Fxaa, Msaa2x}, {Msaa2x, Msaa2x, Msaa2x, Fxaa}},
        {Phone(0), {Off, Fxaa, Msaa2x}, {Msaa2x, Msaa2x, Msaa2x, Fxaa}},
        {Phone(3072, 4, Engine::PlatformKind::IOS), {Off, Fxaa, Msaa2x, Msaa4x}, {Msaa2x, Msaa4x, Msaa2x, Fxaa}},
        {{.IsMobile = true, .RequireOpaqueTexture = true}, {Off, Fxaa}, {Fxaa, Fxaa, Fxaa, Fxaa}},
    };
    for (const auto& [probe, offered, substitutes] : cases) {
        EXPECT_EQ(GetSupportedAntiAliasingOptions(probe), offered);
        Options sanitized;
        for (const AntiAliasingOption request : requests) {
            sanitized.push_back(SanitizeAntiAliasingOption(request, probe));
        }
        EXPECT_EQ(sanitized, substitutes);
    }
}

TEST(PlatformGraphicsCapabilities, APhoneTierStoresOnlyWhatThePhoneCanDo) {
    SettingsData data;
    ApplyAndroidPreset(data, AndroidQualityTier::High, Phone(4096));
    EXPECT_EQ(data.GetAntiAliasingOption(), Msaa2x);
    EXPECT_EQ(data.AntiAliasingMsaa, 1);
    EXPECT_EQ(data.ResolutionScale, 0.95f);

    // With no multisampling the preset stores the substitute, Fxaa with an MSAA value of 0.
    // Detection must still answer High, so it cannot insist on the Msaa2x that the same tier
    // stored above.
    ApplyAndroidPreset(data, AndroidQualityTier::High, Phone(4096, 0));
    EXPECT_EQ(data.GetAntiAliasingOption(), Fxaa);
    EXPECT_EQ(data.AntiAliasingMsaa, 0);
    EXPECT_EQ(DetectAndroidPreset(data), AndroidQualityTier::High);

    ApplyAndroidPreset(data, AndroidQualityTier::Low, Phone(4096));
    EXPECT_EQ(DetectAndroidPreset(data), AndroidQualityTier::Low);
    EXPECT_EQ(std::tuple(data.ShadowMode, data.VfxQuality, data.CharacterInking), std::tuple(0, 1, false));
}

TEST(PlatformGraphicsCapabilities, ShadowModesResolveByDevice) {
    using Tier = ShadowSoftnessTier;
    struct Case {
        int Mode, Preset;
        bool IsMobile;
        ShadowQualityProfile Expected;
    };
    // The same mode resolves differently by device: the eighth value for mode 1 is 30.0 on a phone
    // and 32.0 on a desktop. Mode -1 turns shadows off whatever the preset.
    const Case cases[] = {
        {-1, 4, true, {false, false, Tier::HardOnly, 512, 1, 0.48f, 0.14f, 0.0f, 0.3f, 0.45f, false, false}},
        {1, 1, true, {true, false, Tier::HardOnly, 1024, 1, 0.48f, 0.14f, 30.0f, 0.35f, 0.5f, false, true}},
        {3, 4, true, {true, true, Tier::Low, 1024, 2, 0.48f, 0.14f, 44.0f, 0.3f, 0.45f, false, true}},
        {1, 1, false, {true, false, Tier::HardOnly, 1024, 1, 0.48f, 0.14f, 32.0f, 0.3f, 0.45f, false, true}},
        {2, 4, false, {true, true, Tier::Low, 2048, 2, 0.48f, 0.14f, 48.0f, 0.25f, 0.4f, false, true}},
        {3, 3, false, {true, true, Tier::Low, 2048, 2, 0.48f, 0.14f, 56.0f, 0.25f, 0.4f, true, true}},
        {5, 4, false, {true, true, Tier::Medium, 2048, 2, 0.48f, 0.14f, 56.0f, 0.25f, 0.4f, true, true}},
    };
    for (const auto& [mode, preset, isMobile, expected] : cases) {
        EXPECT_EQ(ResolveShadowProfile(mode, preset, {.IsMobile = isMobile}), expected) << mode << ' ' << isMobile;
    }
}

} // namespace
} // namespace Tarnwick::Persistence
