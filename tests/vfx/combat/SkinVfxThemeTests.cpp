/*
 * Checks how a skin's profile becomes a colour theme and how that theme recolours particle
 * systems. The theme runtime turns a resolved skin into numbered snapshots, and the colour cache
 * takes such a snapshot and repaints the systems it was built with, remembering their authored
 * colours so that a vanilla theme brings them back. Most tests use pure red, green and blue for
 * the palette, so the result shows which slot a colour came from. Enemy palettes are separate and
 * are looked up by theme alone.
 */
#include "engine/assets/Template.h"
#include "skins/ResolvedCharacterSkin.h"
#include "support/Matchers.h"
#include "vfx/combat/CuratedParticleColorCache.h"
#include "vfx/combat/EffectScene.h"
#include "vfx/combat/EnemyVfxThemePalette.h"

namespace Tarnwick::VFX {
namespace {

using namespace Core::Skins;
using Testing::Near;

constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f};
constexpr Color Blue{0.0f, 0.0f, 1.0f};

// HasCustomPalette is set so that the primary colour given here counts as the profile's own.
VfxProfileRef ProfileIn(Color primary) {
    return std::make_shared<SkinVfxProfileSO>(
        SkinVfxProfileSO{.Palette = {.HasCustomPalette = true, .PrimaryMagic = primary}});
}

SkinDefinitionRef Skin(std::string id, VfxProfileRef profile) {
    return std::make_shared<CharacterSkinDefinitionSO>(
        CharacterSkinDefinitionSO{.SkinId = std::move(id), .VfxProfile = std::move(profile)});
}

TEST(SkinVfxThemeRuntime, OnlyAProfileOfTheSkinsOwnMakesAThemeCustom) {
    const SkinDefinitionRef baseline = Skin("base", ProfileIn(Red));
    struct Case {
        SkinDefinitionRef Active;
        VfxProfileRef Override;
        bool IsVanilla;
        Color Primary;
    };
    SkinVfxThemeRuntime themes;
    // The override decides the colours but not whether the theme is vanilla: the baseline with a
    // blue override is blue and still vanilla. A skin without a profile borrows the baseline's
    // red, and only a skin that brings its own profile turns custom.
    for (const auto& [active, override, isVanilla, primary] :
         {Case{baseline, nullptr, true, Red}, Case{baseline, ProfileIn(Blue), true, Blue},
          Case{Skin("bare", nullptr), nullptr, true, Red}, Case{Skin("own", ProfileIn(Green)), nullptr, false, Green},
          Case{Skin("own", ProfileIn(Green)), ProfileIn(Blue), false, Blue}}) {
        const SkinVfxThemeSnapshot theme = themes.BuildSnapshot({active, baseline}, override);
        // The id is that of the active skin, even where the colours are borrowed from the
        // baseline.
        EXPECT_EQ(theme.SkinId, active->SkinId);
        EXPECT_EQ(theme.IsVanilla, isVanilla);
        EXPECT_EQ(theme.Palette.PrimaryMagic, primary);
    }
    // With neither an active nor a baseline skin, the snapshot still carries a default id.
    EXPECT_EQ(themes.BuildSnapshot({}).SkinId, "zarn_classic");
}

TEST(SkinVfxThemeRuntime, EveryBuildTakesARevisionButOnlyPublishingAnnouncesIt) {
    SkinVfxThemeRuntime themes;
    std::vector<int> announced;
    const Connection listening = themes.OnActiveZarnThemeChanged.Connect(
        [&](const SkinVfxThemeSnapshot& theme) { announced.push_back(theme.Revision); });

    // The first build takes revision 2 but leaves the active theme at 0. Publishing then takes 3
    // and the reset takes 4, and these two alone reach the listener.
    EXPECT_EQ(themes.BuildSnapshot({}).Revision, 2);
    EXPECT_EQ(themes.ActiveZarnTheme().Revision, 0);
    themes.PublishActiveZarnTheme({Skin("own", ProfileIn(Green)), Skin("base", nullptr)});
    EXPECT_FALSE(themes.ActiveZarnTheme().IsVanilla);
    themes.ResetToVanilla();
    EXPECT_TRUE(themes.ActiveZarnTheme().IsVanilla);
    EXPECT_EQ(announced, (std::vector{3, 4}));
}

TEST(SkinVfxThemeSnapshot, OnlyASkinsOwnProfileReplacesAnEffectAndAnyEffectMayBeReplaced) {
    const auto replacement = std::make_shared<const Engine::Template>();
    SkinVfxProfileSO ownProfile;
    // Entries name their effect by text, while the lookup below asks by enum value, so the two
    // spellings must agree.
    ownProfile.TemplateOverrides = {{.CuratedVfxId = "EnemyDeath", .ReplacementTemplate = replacement},
                                    {.CuratedVfxId = "DashPuff", .ReplacementTemplate = replacement}};
    const auto profile = std::make_shared<const SkinVfxProfileSO>(std::move(ownProfile));
    const SkinVfxThemeSnapshot custom{.IsVanilla = false, .ActiveProfile = profile};
    // This has the same profile as the custom snapshot, so only the flag can make the lookup below
    // return null.
    const SkinVfxThemeSnapshot vanilla{.IsVanilla = true, .ActiveProfile = profile};

    EXPECT_EQ(custom.TryResolvePrefabOverride(CuratedVfxId::EnemyDeath), replacement);
    EXPECT_EQ(custom.TryResolvePrefabOverride(CuratedVfxId::DashPuff), replacement);
    EXPECT_EQ(custom.TryResolvePrefabOverride(CuratedVfxId::FearNova), nullptr);
    EXPECT_EQ(vanilla.TryResolvePrefabOverride(CuratedVfxId::DashPuff), nullptr);
}

TEST(CuratedColors, EachBandTakesItsSlotAndKeepsAlphaAndIntensity) {
    constexpr Color Ink{0.1f, 0.2f, 0.3f};
    struct Case {
        Color Authored, Expected;
        bool Strong = false;
    };
    // The expected values show the slots. Black takes the ink whole, and a red of 0.07 takes half
    // of it. White moves 48% towards the second colour, leaving 1 - 0.48 = 0.52, or 72% towards
    // the first when strong, leaving 0.28. Violet takes the first colour, cyan the second and
    // orange the third. The last case is brighter than 1, and its peak of 2 and its alpha of 0.3
    // both survive.
    for (const auto& [authored, expected, strong] : {
             Case{{0, 0, 0, 0.5f}, {0.1f, 0.2f, 0.3f, 0.5f}},
             Case{{0.07f, 0, 0}, {0.05f, 0.1f, 0.15f}},
             Case{Colors::White, {0.52f, 1, 0.52f}},
             Case{{1, 0.9f, 0.9f}, {1, 0.52f, 0.52f}},
             Case{Colors::White, {1, 0.28f, 0.28f}, true},
             Case{{0.5f, 0, 1}, Red},
             Case{{0, 1, 1}, Green},
             Case{{2, 1, 0.5f, 0.3f}, {0.075f, 0.075f, 2, 0.3f}},
         }) {
        EXPECT_THAT(CuratedParticleColorCache::RemapVanillaColor(authored, {Red, Green, Blue, strong}, Ink),
                    Near(expected));
    }
}

using CuratedColorCache = Testing::EffectScene;

TEST_F(CuratedColorCache, GivesConfettiToLaterSystemsAndRestoresTheAuthoredColours) {
    constexpr Color Cyan{0.0f, 1.0f, 1.0f};
    const Engine::ParticleSettings authored{.StartColor = Cyan};
    const std::array systems{&game.Spawn<Engine::ParticleSystem>(authored),
                             &game.Spawn<Engine::ParticleSystem>(authored)};
    // std::get throws if the start colour holds something other than one plain colour, so a cache
    // that changed its kind would fail here too.
    const auto colorOf = [&](std::size_t index) { return std::get<Color>(systems[index]->Settings().StartColor); };
    SkinVfxThemeSnapshot party{
        .IsVanilla = false,
        .Revision = 2,
        .Palette = {.DoomHighlight = Green, .EnableConfettiAccents = true, .ConfettiColorB = Blue}};
    CuratedParticleColorCache cache(systems);

    cache.ApplyTheme(CuratedVfxId::EnemyDeath, party);
    // The same party theme that recolours HitImpact below leaves the systems of EnemyDeath as
    // authored.
    EXPECT_EQ(colorOf(0), Cyan);

    party.Revision = 3;
    cache.ApplyTheme(CuratedVfxId::HitImpact, party);
    // The first system gets the ordinary remap, where cyan takes DoomHighlight. The second gets
    // the confetti colour instead.
    EXPECT_THAT(colorOf(0), Near(Green));
    EXPECT_THAT(colorOf(1), Near(Blue));
    // The authored settings had no colour over life, and recolouring must not add one.
    EXPECT_FALSE(systems[0]->Settings().ColorOverLife);

    // A vanilla theme brings back the authored cyan itself, not a remap of the green or blue
    // applied before.
    cache.ApplyTheme(CuratedVfxId::HitImpact, SkinVfxThemeSnapshot::CreateVanillaDefault(4));
    EXPECT_EQ(colorOf(1), Cyan);
}

TEST_F(CuratedColorCache, WhitesOfASlashTakeMuchOfThePrimaryWhateverTheEffect) {
    const Engine::ParticleSettings white{.StartColor = Colors::White};
    const std::array systems{&game.Spawn<Engine::ParticleSystem>(white), &game.Spawn<Engine::ParticleSystem>(white)};
    // The two systems differ only in name. The word is found in the middle of it, here in
    // capitals, and marks the system as part of a slash.
    systems[1]->Object().SetName("InkSLASHTrail");
    CuratedParticleColorCache cache(systems);
    cache.ApplyTheme(CuratedVfxId::HitImpact,
                     {.IsVanilla = false, .Revision = 2, .Palette = {.DoomHighlight = Green, .BasicBoltColor = Red}});

    // The plain white moves 48% towards DoomHighlight and the slash 72% towards BasicBoltColor, as
    // in the table of bands above.
    EXPECT_THAT(std::get<Color>(systems[0]->Settings().StartColor), Near(Color{0.52f, 1.0f, 0.52f}));
    EXPECT_THAT(std::get<Color>(systems[1]->Settings().StartColor), Near(Color{1.0f, 0.28f, 0.28f}));
}

TEST(EnemyVfxThemePalette, AnUnknownThemeTakesTheFireColours) {
    using Core::EnemyVfxTheme;
    EXPECT_EQ(EnemyVfxThemePalette::Get(EnemyVfxTheme::ToxicAcid).Rim, (Color{0.39f, 1.0f, 0.21f}));
    // One value is too high and one negative, so the lookup has to guard both ends.
    for (const int unknown : {6, -1}) {
        EXPECT_EQ(EnemyVfxThemePalette::Get(static_cast<EnemyVfxTheme>(unknown)).GroundTint,
                  (Color{1.0f, 0.32f, 0.14f}));
    }
}

} // namespace
} // namespace Tarnwick::VFX
