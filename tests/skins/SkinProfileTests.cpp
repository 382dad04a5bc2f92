/*
 * Checks how a skin's voice, sound, picture, submesh, colour and recall settings are combined with
 * those of a baseline skin. The profiles are built in memory, without assets or a loader, and the
 * baseline is passed to each resolve call. What they share is an order of choice: the skin's
 * usable value, then the baseline's, then a built-in default or nothing. The tests fix what counts
 * as usable and what is deliberately not inherited.
 */
#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"
#include "engine/sound/AudioClip.h"
#include "skins/SkinAudioProfileSO.h"
#include "skins/SkinUiProfileSO.h"
#include "skins/SkinVfxProfileSO.h"
#include "skins/SkinVisualProfileSO.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core::Skins {
namespace {

using testing::ElementsAre;

constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color Orange{1.0f, 0.5f, 0.0f, 1.0f};

ClipRef MakeClip() {
    // Each call makes a new object, and tests compare clips by pointer, so equal content does not
    // blur whose clip was chosen.
    return std::make_shared<Engine::AudioClip>("clip", std::vector<float>(8));
}

TEST(SkinVoiceEventMapper, EventsReachTheCategoryOfTheirLines) {
    using namespace SkinVoiceEventMapper;
    // Indexed by the number of the ZarnVoiceEvent, so order matters and several events share a
    // category. With an event added but no row, at() throws instead of reading past the end.
    const std::vector<std::string_view> categories{
        "vo_select",    "vo_start",   "vo_attack",  "vo_dash",     "vo_dash",       "vo_spell_q",
        "vo_spell_w",   "vo_spell_e", "vo_spell_r", "vo_spell_r2", "vo_doom",       "vo_kill",
        "vo_waveclear", "vo_levelup", "vo_levelup", "vo_penta",    "vo_penta",      "vo_waveclear",
        "vo_idle",      "vo_death",   "vo_respawn", "vo_recall",   "vo_interaction"};
    for (int event = 0; event < ZarnVoiceEventCount; ++event) {
        EXPECT_EQ(GetLegacyCategoryKey(FromZarnVoiceEvent(ZarnVoiceEvent{event})), categories.at(event)) << event;
    }
    // The two enums are numbered differently: event 22 becomes key 20. Numbers outside the range
    // end up at the idle lines.
    EXPECT_EQ(FromZarnVoiceEvent(ZarnVoiceEvent{22}), SkinVoiceEventKey{20});
    EXPECT_EQ(FromZarnVoiceEvent(ZarnVoiceEvent{-1}), SkinVoiceEventKey::IdleTaunt);
    EXPECT_EQ(GetLegacyCategoryKey(SkinVoiceEventKey{26}), "vo_idle");
}

TEST(SkinAudioProfile, AnEntryWithoutClipsIsPassedOverAndThenTheBaselineSpeaks) {
    const ClipRef own = MakeClip();
    const ClipRef stock = MakeClip();
    const SkinAudioProfileSO baseline{.VoiceOverrides = {{.EventKey = SkinVoiceEventKey::Death, .Clips = {stock}}}};
    // The first Dash entry has no clips, so the search goes on to the third and takes its cooldown
    // as well. Death has only an empty entry, so the baseline's clip is used.
    const SkinAudioProfileSO skin{
        .VoiceOverrides = {
            {.EventKey = SkinVoiceEventKey::Dash},
            {.EventKey = SkinVoiceEventKey::Death},
            {.EventKey = SkinVoiceEventKey::Dash, .Clips = {own}, .CooldownOverrideSeconds = 3.0f},
        }};

    const auto dash = skin.TryResolveVoiceClips(ZarnVoiceEvent::Dash, &baseline).value();
    EXPECT_THAT(dash.Clips, ElementsAre(own));
    EXPECT_EQ(dash.Metadata->CooldownOverrideSeconds, 3.0f);
    EXPECT_FALSE(dash.UsedFallback);

    const auto death = skin.TryResolveVoiceClips(ZarnVoiceEvent::Death, &baseline).value();
    EXPECT_THAT(death.Clips, ElementsAre(stock));
    EXPECT_TRUE(death.UsedFallback);
    // With the profile as its own baseline there is still no Death clip, so the result is empty.
    EXPECT_FALSE(skin.TryResolveVoiceClips(ZarnVoiceEvent::Death, &skin));
}

TEST(SkinAudioProfile, ACueTakesTheGainOfTheProfileThatSuppliesIt) {
    struct Case {
        float Cue, Profile, Expected;
    };
    // A cue gain of 0 counts as unset, leaving the profile's gain alone, held between 0.1 and 2: 5
    // gives 2 and 0.01 gives 0.1. Otherwise the two multiply: 0.5 times 1.5 is 0.75.
    for (const auto& [cue, profile, expected] :
         {Case{0.0f, 5.0f, 2.0f}, Case{0.0f, 0.01f, 0.1f}, Case{0.5f, 1.5f, 0.75f}}) {
        const SkinAudioProfileSO baseline{.SfxGainMultiplier = profile,
                                          .SfxOverrides = {{"sfx_dash", {MakeClip()}, cue}}};
        // This gain must not enter the result, since the baseline supplies the cue.
        const SkinAudioProfileSO skin{.SfxGainMultiplier = 0.3f};
        const auto resolved = skin.TryResolveSfxClips("SFX_DASH", &baseline).value();
        EXPECT_FLOAT_EQ(resolved.GainMultiplier, expected);
        EXPECT_TRUE(resolved.UsedFallback);
    }
}

TEST(SkinUiProfile, OwnPicturesComeBeforeTheBaselines) {
    const auto sprite = [] { return std::make_shared<const Engine::Sprite>(); };
    const SkinUiProfileSO baseline{
        .PortraitSprite = sprite(), .SkinThumbnailSprite = sprite(), .SpellIconOverrides = {sprite(), sprite()}};
    const SkinUiProfileSO skin{.PortraitSprite = sprite(), .SpellIconOverrides = {nullptr, sprite()}};

    // The skin has no thumbnail, and its own portrait is preferred to the baseline's thumbnail.
    EXPECT_EQ(skin.ResolveThumbnail(&baseline), skin.PortraitSprite);
    EXPECT_EQ(SkinUiProfileSO().ResolveThumbnail(&baseline), baseline.SkinThumbnailSprite);
    EXPECT_EQ(SkinUiProfileSO().ResolvePortrait(&baseline), baseline.PortraitSprite);
    // An empty slot falls through to the same slot of the baseline. An index past both lists, or a
    // negative one, gives null.
    EXPECT_EQ(skin.ResolveSpellIcon(0, &baseline), baseline.SpellIconOverrides[0]);
    EXPECT_EQ(skin.ResolveSpellIcon(1, &baseline), skin.SpellIconOverrides[1]);
    EXPECT_EQ(skin.ResolveSpellIcon(2, &baseline), nullptr);
    EXPECT_EQ(skin.ResolveSpellIcon(-1, &baseline), nullptr);
}

TEST(SkinVisualProfile, AnExactBindingBeatsEveryWildcard) {
    const SkinVisualProfileSO baseline{.SubmeshBindings = {{"Cape"}}};
    // The exact "Mat_Body" stands after wildcards that would also match it, to show that exactness
    // beats order. Among wildcards the first listed wins: "MatBody" fits both "*Body" and "Mat*"
    // and gets "*Body".
    const SkinVisualProfileSO skin{.SubmeshBindings = {{"a*b"}, {"**"}, {"*Body"}, {"Mat*"}, {"Mat_Body"}, {"*_Fx*"}}};
    // Case, outer blanks and the "(Instance)" suffix are ignored. A star works only at the ends:
    // "a*b" matches neither "axb" nor its own text. "**" is no catch-all, since "axb" finds
    // nothing. The baseline's "Cape" is reached only after every binding of the skin has failed.
    const std::pair<std::string_view, std::string_view> cases[] = {{"mat_body", "Mat_Body"},
                                                                   {" Mat_Body (Instance)", "Mat_Body"},
                                                                   {"MatBody", "*Body"},
                                                                   {"Matte", "Mat*"},
                                                                   {"Cape_Fx_Glow", "*_Fx*"},
                                                                   {"*star", "**"},
                                                                   {"cape", "Cape"},
                                                                   {"a*b", ""},
                                                                   {"axb", ""},
                                                                   {"", ""}};
    for (const auto& [name, pattern] : cases) {
        const SkinSubmeshBinding* binding = skin.TryMatchSubmeshBinding(name, &baseline);
        EXPECT_EQ(binding != nullptr ? binding->SourceMaterialPattern : "", pattern) << name;
    }
}

TEST(SkinVfxPalette, OneColourRecoloursItsWholeFamily) {
    const SkinVfxProfileSO baseline{
        .Palette = {.HasCustomPalette = true, .DeepShadow = Orange, .SpellQIgnite = Orange}};
    // Only PrimaryMagic is set, and the ring, bolt, spell and wisp colours below are derived from
    // it. DeepShadow is not part of that family and comes from the baseline.
    const SkinVfxProfileSO skin{.Palette = {.HasCustomPalette = true, .PrimaryMagic = Green}};
    const SkinVfxPalette palette = skin.ResolvePalette(&baseline);

    EXPECT_THAT((std::vector{palette.GroundRingBase, palette.BasicBoltColor, palette.SpellQPrimary,
                             palette.SpellWShieldRim, palette.SpellEZoneColor, palette.ShadowWispEdge}),
                testing::Each(Green));
    EXPECT_EQ(palette.DeepShadow, Orange);
    EXPECT_EQ(palette.SpellQIgnite, ArtBible::DoomCyan) << "follows the Doom colour, not the baseline's own ignite";
    EXPECT_EQ(palette.GroundRingStealth, (Color{0.24f, 0.72f, 0.68f, 0.62f}));
    EXPECT_EQ(palette.ConfettiColorA, UnsetColor);

    // Without HasCustomPalette the skin's green is ignored and the baseline's palette applies
    // whole, including its own ignite colour.
    const SkinVfxProfileSO notCustom{.Palette = {.PrimaryMagic = Green}};
    EXPECT_EQ(notCustom.ResolvePalette(&baseline).PrimaryMagic, ArtBible::ShadowPurple);
    EXPECT_EQ(notCustom.ResolvePalette(&baseline).SpellQIgnite, Orange);
}

TEST(SkinVfxPalette, ConfettiCyclesThroughFourColours) {
    const SkinVfxProfileSO skin{.Palette = {.HasCustomPalette = true,
                                            .PrimaryMagic = Green,
                                            .SpellWShieldSecondary = Orange,
                                            .EnableConfettiAccents = true}};
    const SkinVfxPalette palette = skin.ResolvePalette(nullptr);
    // The index wraps over four slots: 5 lands on slot 1, and -1 on slot 3, the shield's secondary
    // colour. A plain C++ remainder would leave -1 negative.
    EXPECT_EQ(palette.PickConfettiColor(0, Colors::White), Green);
    EXPECT_EQ(palette.PickConfettiColor(5, Colors::White), ArtBible::DoomCyan);
    EXPECT_EQ(palette.PickConfettiColor(2, Colors::White), ArtBible::GloomMagenta);
    EXPECT_EQ(palette.PickConfettiColor(-1, Colors::White), Orange);
    // Without confetti accents the caller's fallback colour is returned.
    EXPECT_EQ(SkinVfxPalette::CreateVanillaZarnDefault().PickConfettiColor(0, Colors::White), Colors::White);
}

TEST(SkinRecallVfx, InheritsTimingAndColoursButNotProps) {
    const SkinVfxProfileSO baseline{
        .RecallVfx = {
            .RecallAudioSfxKey = "hum", .RecallDurationSeconds = 6.0f, .BeamColor = Green, .UseConfettiSparks = true}};
    const SkinVfxProfileSO skin{
        .RecallVfx = {
            .RecallDurationSeconds = 0.05f, .RecallClipName = " ", .SparkColor = Orange, .UsesRecallProp = true}};

    // A duration of 0.05 counts as unset, not as a value to clamp, so the baseline's 6 seconds
    // apply. The blank clip name is unset in both profiles and ends at the default. Confetti
    // sparks are not inherited here.
    const SkinRecallVfxConfig recall = skin.ResolveRecallVfx(&baseline);
    EXPECT_EQ(recall.RecallDurationSeconds, 6.0f);
    EXPECT_EQ(recall.WinddownDurationSeconds, 0.45f);
    EXPECT_EQ(recall.RecallClipName, "Recall");
    EXPECT_EQ(recall.RecallAudioSfxKey, "hum");
    EXPECT_EQ(recall.BeamColor, Green);
    EXPECT_EQ(recall.SparkColor, Orange);
    EXPECT_FALSE(recall.UseConfettiSparks);

    // A spark colour alone does not make a recall setup. The baseline's is taken whole, so the
    // orange is lost and the confetti sparks are kept.
    const SkinVfxProfileSO empty{.RecallVfx = {.SparkColor = Orange}};
    EXPECT_TRUE(empty.ResolveRecallVfx(&baseline).UseConfettiSparks);
    EXPECT_EQ(empty.ResolveRecallVfx(&baseline).SparkColor, ArtBible::GloomMagenta);
}

TEST(SkinVfxProfile, AnOverrideWithoutAReplacementFallsThrough) {
    const MaterialRef material = std::make_shared<Engine::Material>(nullptr);
    const SkinVfxProfileSO baseline{.MaterialOverrides = {{"Trail", material}}};
    const SkinVfxProfileSO skin{.MaterialOverrides = {{"Trail", nullptr}}};

    // Names match without regard to case, and an entry with a null material is treated as absent.
    EXPECT_EQ(skin.ResolveMaterial("TRAIL", &baseline).Replacement, material);
    EXPECT_TRUE(skin.ResolveMaterial("TRAIL", &baseline).UsedFallback);
    EXPECT_FALSE(baseline.ResolveMaterial("trail", nullptr).UsedFallback);
    // An unknown name gives a result with a null Replacement, so callers have to check that
    // pointer.
    EXPECT_EQ(skin.ResolveMaterial("Dome", &baseline).Replacement, nullptr);
}

} // namespace
} // namespace Tarnwick::Core::Skins
