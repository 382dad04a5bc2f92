// Phase 7b: the champion's and the enemies' combat effects, each scene staged by hand and photographed. Nothing plays
// by the game's own rules but the champion's leap and dive in the last sequence: the horde stands where it is put, and
// the effects are fired through the pools.

#include "base/Log.h"
#include "base/Math.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "core/ArtBible.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "player/animation/ZarnAnimationDriver.h"

#include <array>

namespace Tarnwick::Game {
namespace {

using Core::EliteModifier;
using Core::EnemyArchetypeId;
using VFX::AtmospherePreview;
using VFX::QuarnWeatherKind;

/// The report's field names are its keys.
struct Phase7bShowcaseMetadata {
    std::string stageTag;
    int screenWidth = 0;
    int screenHeight = 0;
    bool vantrelBatcherEnabled = false;
    // Counts the files under the stills folder; every other written file counts as a sequence
    // frame.
    int totalStillsCaptured = 0;
    int totalSequenceFramesCaptured = 0;
    // The four counters come from a single frame, that of the shot with ReadsCounters set, and
    // stay 0 when no such shot was taken.
    double combatSceneDrawCalls = 0.0;
    double combatSceneSetPassCalls = 0.0;
    double combatSceneBatches = 0.0;
    double combatSceneTriangles = 0.0;
    std::vector<std::string> capturedFiles;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, stageTag, screenWidth, screenHeight, vantrelBatcherEnabled, totalStillsCaptured,
                        totalSequenceFramesCaptured, combatSceneDrawCalls, combatSceneSetPassCalls, combatSceneBatches,
                        combatSceneTriangles, capturedFiles);
    }
};

constexpr std::string_view ReportFile = "phase7b_showcase_meta.json";
constexpr std::string_view StillsFolder = "stills/";
constexpr int CaptureFps = 30;
// About 0.033 s. StageShieldHit counts the hit flash down by it, so it has to follow the capture
// rate that Run sets.
constexpr float FrameSeconds = 1.0f / CaptureFps;
constexpr int VfxQuality = 3;
constexpr int WSlot = 1;
constexpr int RSlot = 3;
constexpr float FullDoom = 1.0f;
constexpr int OverdriveKills = 6;

constexpr AtmospherePreview Day{.TimeOfDay01 = 0.42f, .Wetness = 0.0f};
constexpr AtmospherePreview Dusk{.TimeOfDay01 = 0.76f, .Wetness = 0.0f};
constexpr AtmospherePreview Night{.TimeOfDay01 = 0.92f, .Wetness = 0.0f};
constexpr AtmospherePreview Rain{.TimeOfDay01 = 0.55f, .Weather = QuarnWeatherKind::LightRain, .Wetness = 0.92f};

/// An enemy of a scene, in the order of its fields: kind, ground, facing, elite, shield and Gloom.
using CastMemberEntry = StagedEnemy;

// On the plaza a shot gives its own cast and champion ground. For the two pits both come from a
// PitScene, and those fields of the shot are not read.
enum class Where : std::uint8_t { Plaza, JungleEdge, BaronPit };

/// How much of the scene before a shot keeps: nothing, all but the light, or all but the champion.
enum class Setting : std::uint8_t { Fresh, NewLight, NewChampion };

/// What each settling frame brings up to date.
enum class Ticks : std::uint8_t { Rig, Enemies, RigAndEnemies };

/// The effects fired into a scene once it has settled.
enum class Burst : std::uint8_t { None, ChainArcs, Spells, MidLaneFight, JungleFight, BaronFight, CloseCombat };

/// One staged scene, and the still taken of it when it has a file name.
struct Shot {
    // Empty for a scene that is staged only for the shots after it. For a sequence it is the
    // folder of the frames.
    std::string_view File;
    Setting Staging = Setting::Fresh;
    int Seed = 0; ///< 0 keeps the random generator running
    // Without a value a fresh scene keeps whatever light the reset leaves. A NewLight shot must
    // have one, since StageScene reads it unchecked, and a NewChampion shot ignores it.
    std::optional<AtmospherePreview> Light = Day;
    StagedChampion Champion{};
    std::span<const CastMemberEntry> Cast{};
    // Applies to the settling frames and to the burst frames alike.
    Ticks Steps = Ticks::RigAndEnemies;
    int SettleFrames = 0;
    Burst Effects = Burst::None;
    // The age of the effects, in frames, when the still is taken. It is read only when Effects is
    // not None.
    int BurstFrames = 0;
    /// On the plaza the focus's height counts from the ground at the middle of the map; in a pit the focus is the
    /// scene's own, and only its height above the ground there is taken.
    FocusPointShot Camera{};
    Where Site = Where::Plaza;
    // Read only for a fresh scene; the other two stagings leave the fog as it is.
    bool WithoutFog = false;
    bool ReadsCounters = false;
};

// The cameras of the stills.
constexpr FocusPointShot CameraA1{{0.0f, 1.05f, 0.0f}, 25.0f, 18.0f, 5.2f, 34.0f};
constexpr FocusPointShot CameraA2{{0.1f, 1.35f, 0.35f}, 26.0f, 16.0f, 9.2f, 35.0f};
constexpr FocusPointShot CameraA3{{0.0f, 2.35f, 0.8f}, 24.0f, 16.0f, 13.8f, 36.0f};
constexpr FocusPointShot CameraA4{{0.2f, 0.5f, 1.0f}, 56.0f, 15.0f, 22.0f, 38.0f};
constexpr FocusPointShot CameraA5{{0.4f, 1.55f, 0.4f}, 34.0f, 16.0f, 15.2f, 36.0f};
constexpr FocusPointShot CameraB1{{0.0f, 1.0f, 0.0f}, 25.0f, 18.0f, 5.4f, 34.0f};
constexpr FocusPointShot CameraB2{{0.0f, 0.8f, 0.5f}, 45.0f, 15.0f, 20.5f, 38.0f};
constexpr FocusPointShot CameraB3{{0.0f, 0.5f, 0.2f}, 46.0f, 15.0f, 19.5f, 38.0f};
constexpr FocusPointShot CameraC1{{0.4f, 0.9f, 0.4f}, 38.0f, 16.0f, 13.5f, 36.0f};
constexpr FocusPointShot CameraC2{{0.4f, 0.5f, 0.2f}, 48.0f, 15.0f, 17.5f, 38.0f};
constexpr FocusPointShot CameraD1{{0.2f, 0.4f, 0.8f}, 56.0f, 15.0f, 22.0f, 38.0f};
constexpr FocusPointShot CameraD4{{0.0f, 1.05f, 0.0f}, 26.0f, 18.0f, 6.2f, 34.0f};
constexpr FocusPointShot CameraD2{{0.0f, 0.5f, 0.0f}, 52.0f, 18.0f, 19.5f, 38.0f};
constexpr FocusPointShot CameraD3{{0.0f, 1.4f, 0.0f}, 48.0f, 16.0f, 20.5f, 38.0f};

// The casts, in spawn order. Where a scene names its enemies, the comment says which is which.
constexpr CastMemberEntry CastA2[] = {
    {EnemyArchetypeId::SuperMinionMecha, {-1.85f, 0.2f}, {0.2f, -1.0f}, EliteModifier::None, 600.0f},
    {EnemyArchetypeId::QuarnGolem, {2.05f, 0.5f}, {-0.2f, -1.0f}, EliteModifier::Shielded, 600.0f},
};
constexpr CastMemberEntry CastA3[] = {
    {EnemyArchetypeId::BossBaronGrummoth, {0.0f, 0.8f}, {0.15f, -1.0f}, EliteModifier::None, 1500.0f},
};
constexpr CastMemberEntry CastA4[] = {
    {EnemyArchetypeId::SuperMinionMecha, {2.6f, -0.6f}, {-0.4f, -1.0f}, EliteModifier::None, 600.0f},
    {EnemyArchetypeId::QuarnGolem, {4.4f, 2.2f}, {-0.4f, -1.0f}, EliteModifier::Shielded, 600.0f},
    {EnemyArchetypeId::BossBaronGrummoth, {-3.2f, 3.6f}, {0.3f, -1.0f}, EliteModifier::None, 1500.0f},
    {EnemyArchetypeId::MiniBossOrmivaneYshTarra, {0.4f, 3.4f}, {0.0f, -1.0f}, EliteModifier::Shielded, 500.0f},
};
/// The minion, then the boss.
constexpr CastMemberEntry CastA5[] = {
    {EnemyArchetypeId::SuperMinionMecha, {0.0f, 0.2f}, {0.0f, -1.0f}, EliteModifier::None, 600.0f},
    {EnemyArchetypeId::BossBaronGrummoth, {3.8f, 1.4f}, {-0.25f, -1.0f}, EliteModifier::None, 1500.0f},
};
constexpr CastMemberEntry CastB2[] = {
    {EnemyArchetypeId::BossBaronGrummoth, {-4.8f, 3.2f}, {0.3f, -1.0f}, EliteModifier::None, 0.0f},
    {EnemyArchetypeId::BossElementalDragon, {4.4f, 3.6f}, {-0.3f, -1.0f}, EliteModifier::None, 0.0f},
    {EnemyArchetypeId::MiniBossDrevik, {-3.8f, -1.5f}, {0.2f, -1.0f}, EliteModifier::Hasted, 0.0f},
    {EnemyArchetypeId::MiniBossHaldrune, {-0.2f, 0.8f}, {0.0f, -1.0f}, EliteModifier::Volatile, 0.0f},
    {EnemyArchetypeId::QuarnGolem, {3.8f, -1.8f}, {-0.2f, -1.0f}, EliteModifier::Shielded, 0.0f},
};
/// The four that move across the frame; the last burrows.
constexpr CastMemberEntry CastB3[] = {
    {EnemyArchetypeId::MiniBossDrevik, {-4.8f, 1.8f}, {1.0f, 0.0f}, EliteModifier::Hasted, 0.0f},
    {EnemyArchetypeId::MiniBossHaldrune, {-2.2f, 3.0f}, {1.0f, 0.0f}, EliteModifier::Volatile, 0.0f},
    {EnemyArchetypeId::MiniBossCorvessa, {-1.2f, -2.8f}, {1.0f, 0.0f}, EliteModifier::Shielded, 0.0f},
    {EnemyArchetypeId::MiniBossOrmivaneYshTarra, {2.8f, 0.5f}, {-1.0f, -0.2f}, EliteModifier::Volatile, 0.0f},
};
/// The four that the chain arcs join, all marked with Gloom.
constexpr CastMemberEntry CastC1[] = {
    {EnemyArchetypeId::MeleeMinion, {-1.2f, -0.4f}, {-1.0f, -0.4f}, EliteModifier::None, 0.0f, 4.0f},
    {EnemyArchetypeId::MiniBossDrevik, {1.4f, 0.8f}, {-1.0f, -0.4f}, EliteModifier::None, 0.0f, 4.0f},
    {EnemyArchetypeId::CasterMinion, {3.6f, -0.7f}, {-1.0f, 0.2f}, EliteModifier::None, 0.0f, 4.0f},
    {EnemyArchetypeId::MiniBossCorvessa, {2.2f, 3.0f}, {-0.6f, -1.0f}, EliteModifier::None, 0.0f, 4.0f},
};
// FireSpells repeats the caster's ground, 3.6 and 0.4, as the point of its impact, so the two have
// to change together.
constexpr CastMemberEntry CastC2[] = {
    {EnemyArchetypeId::MeleeMinion, {1.8f, 1.4f}, {-1.0f, -0.7f}, EliteModifier::None, 0.0f, 3.0f},
    {EnemyArchetypeId::CasterMinion, {3.6f, 0.4f}, {-1.0f, -0.2f}, EliteModifier::None, 0.0f, 3.0f},
};
// The first stands almost on the line of the dive: from UltimateFrom to UltimateTarget it passes x
// = 4.5 at about 3.4, and this enemy stands at 3.6.
constexpr CastMemberEntry CastC3[] = {
    {EnemyArchetypeId::MeleeMinion, {4.5f, 3.6f}, {-1.0f, -1.0f}, EliteModifier::None, 0.0f, 4.0f},
    {EnemyArchetypeId::CasterMinion, {5.8f, 2.2f}, {-1.0f, -0.6f}, EliteModifier::None, 0.0f, 4.0f},
};
/// The first four take part in the effects: the ink strikes the first, and the arcs run from the fourth to the second.
constexpr CastMemberEntry CastD1[] = {
    {EnemyArchetypeId::SuperMinionMecha, {2.8f, 0.2f}, {-1.0f, -0.4f}, EliteModifier::None, 600.0f},
    {EnemyArchetypeId::MiniBossDrevik, {-3.6f, 2.2f}, {0.5f, -1.0f}, EliteModifier::Hasted, 0.0f, 4.0f},
    {EnemyArchetypeId::MiniBossCorvessa, {0.8f, 3.2f}, {-0.3f, -1.0f}, EliteModifier::Volatile, 0.0f, 4.0f},
    {EnemyArchetypeId::MeleeMinion, {-2.4f, 0.8f}, {0.4f, -1.0f}, EliteModifier::None, 0.0f, 4.0f},
    {EnemyArchetypeId::CasterMinion, {4.4f, 2.6f}, {-1.0f, -0.7f}, EliteModifier::Shielded, 350.0f},
};

/// A scene away from the plaza. Its enemies all face the champion.
struct PitScene {
    StagingSpot Anchor; ///< from the origin
    // Counted from the anchor as the map resolved it, like the spots of the cast, so the whole
    // scene moves along when the anchor is shifted.
    StagingSpot Champion;
    struct Member {
        EnemyArchetypeId Kind;
        StagingSpot Spot;
        EliteModifier Elite;
        float Shield;
        float GloomSeconds;
    };
    // The order matters: ResolvePit keeps it, and the Fire methods pick the members by their place
    // in it.
    std::array<Member, 4> Cast;
    float CameraShareTowardsChampion; ///< the camera looks at this point between the anchor and the champion
};

/// The blue golem, then the two wolves that the arc joins, then the toad.
constexpr PitScene JungleEdge{
    .Anchor = {{-13.8f, 13.0f}, 1.0f},
    .Champion = {{-1.6f, -2.0f}, 0.7f},
    .Cast = {{
        {EnemyArchetypeId::QuarnGolem, {{1.8f, 1.2f}, 1.2f}, EliteModifier::Shielded, 550.0f, 0.0f},
        {EnemyArchetypeId::SkelvarWolf, {{-0.6f, 1.8f}, 0.7f, true}, EliteModifier::None, 0.0f, 4.0f},
        {EnemyArchetypeId::SkelvarWolf, {{2.8f, -1.0f}, 0.7f}, EliteModifier::Hasted, 0.0f, 4.0f},
        {EnemyArchetypeId::ToxicWobbrel, {{-3.2f, 0.6f}, 0.9f}, EliteModifier::None, 0.0f, 4.0f},
    }},
    .CameraShareTowardsChampion = 0.0f,
};
/// The baron, then the three skitterers that the arcs join.
constexpr PitScene BaronPit{
    .Anchor = {{-42.5f, 52.0f}, 2.2f},
    .Champion = {{3.6f, -4.4f}, 0.7f},
    .Cast = {{
        {EnemyArchetypeId::BossBaronGrummoth, {{0.0f, 0.0f}, 0.0f}, EliteModifier::None, 1600.0f, 0.0f},
        {EnemyArchetypeId::VoidSkitterer, {{-2.6f, -3.2f}, 0.6f}, EliteModifier::None, 0.0f, 4.0f},
        {EnemyArchetypeId::VoidSkitterer, {{0.8f, -4.6f}, 0.6f}, EliteModifier::None, 0.0f, 4.0f},
        {EnemyArchetypeId::VoidSkitterer, {{4.2f, -1.2f}, 0.6f}, EliteModifier::Volatile, 0.0f, 4.0f},
    }},
    .CameraShareTowardsChampion = 0.35f,
};

/// The scene before, as it stands, in another light.
constexpr Shot Relit(std::string_view file, AtmospherePreview light, const FocusPointShot& camera,
                     Ticks steps = Ticks::RigAndEnemies) {
    // Gives no seed, champion or cast, because nothing is spawned. The shot therefore has to come
    // straight after the scene it relights. Its steps should suit that scene: Rig is enough where
    // there are no enemies.
    return {.File = file,
            .Staging = Setting::NewLight,
            .Light = light,
            .Steps = steps,
            .SettleFrames = 4,
            .Camera = camera};
}

/// The same scene staged afresh in another light.
constexpr Shot RestagedIn(Shot shot, std::string_view file, AtmospherePreview light) {
    // The seed stays the same, so the random generator starts the restaged scene from the same
    // state as the first one.
    shot.File = file;
    shot.Light = light;
    // Without this the second shot would overwrite the counters that the first one took for the
    // report.
    shot.ReadsCounters = false;
    return shot;
}

constexpr StagedChampion Shielded{.WShield = true};
constexpr StagedChampion DoomReady{.Doom = FullDoom};
constexpr StagedChampion InOverdrive{.Doom = FullDoom, .BossKills = OverdriveKills};

// Group A: shields.
constexpr Shot ShieldStills[] = {
    {.File = "A1_ZarnW_Shield_Close_Day.png",
     .Seed = 7101,
     .Champion = Shielded,
     .Steps = Ticks::Rig,
     .SettleFrames = 14,
     .Camera = CameraA1},
    Relit("A1_ZarnW_Shield_Close_Night.png", Night, CameraA1, Ticks::Rig),
    {.File = "A2_Gildforge_Shield_Close_Day.png",
     .Seed = 7102,
     .Champion = {.Ground = {0.0f, -7.5f}},
     .Cast = CastA2,
     .Steps = Ticks::Enemies,
     .SettleFrames = 14,
     .Camera = CameraA2,
     .WithoutFog = true},
    {.File = "A3_BossVoid_Baron_Shield_Close_Day.png",
     .Seed = 7103,
     .Champion = {.Ground = {0.0f, -8.5f}},
     .Cast = CastA3,
     .Steps = Ticks::Enemies,
     .SettleFrames = 14,
     .Camera = CameraA3,
     .WithoutFog = true},
    {.File = "A4_AllShields_MOBA_Day.png",
     .Seed = 7104,
     .Champion = {.Ground = {-1.6f, -1.5f}, .WShield = true},
     .Cast = CastA4,
     .SettleFrames = 14,
     .Camera = CameraA4},
};
// The champion carries his W shield because StageShieldHit sends its two hits through his rules.
// The cast's order, minion and then boss, is what that method relies on to tell them apart.
constexpr Shot ShieldHitSetUp{.File = "seq_A5_shield_hit_and_shatter",
                              .Seed = 7105,
                              .Champion = {.Ground = {-3.2f, -0.5f}, .WShield = true},
                              .Cast = CastA5,
                              .SettleFrames = 10,
                              .Camera = CameraA5};

// Group B: auras. The elite scene is staged once and taken under four skies.
constexpr Shot AuraStills[] = {
    {.File = "B1_ZarnAuras_Doom_Close_Day.png",
     .Seed = 7201,
     .Champion = DoomReady,
     .Steps = Ticks::Rig,
     .SettleFrames = 18,
     .Camera = CameraB1},
    {.File = "B1_ZarnAuras_Overdrive_Close_Day.png",
     .Staging = Setting::NewChampion,
     .Seed = 7202,
     .Champion = InOverdrive,
     .Steps = Ticks::Rig,
     .SettleFrames = 18,
     .Camera = CameraB1},
    {.Seed = 7203,
     .Light = std::nullopt,
     .Champion = {.Ground = {-0.5f, -3.4f}, .Doom = FullDoom, .BossKills = OverdriveKills},
     .Cast = CastB2,
     .SettleFrames = 16,
     .Camera = CameraB2},
    Relit("B2_BossEliteAuras_Day.png", Day, CameraB2),
    Relit("B2_BossEliteAuras_Dusk.png", Dusk, CameraB2),
    Relit("B2_BossEliteAuras_Night.png", Night, CameraB2),
    Relit("B2_BossEliteAuras_Rain.png", Rain, CameraB2),
};
// The grounds of the champion and of the first three enemies equal the starting points of their
// crossings, so nothing jumps on frame 0.
constexpr Shot AurasInMotionSetUp{
    .File = "seq_B3_auras_in_motion",
    .Seed = 7204,
    .Champion = {.Ground = {-4.5f, -2.0f}, .YawDeg = 75.0f, .Doom = FullDoom, .BossKills = OverdriveKills},
    .Cast = CastB3,
    .SettleFrames = 8,
    .Camera = CameraB3};

// Group C: spells.
constexpr Shot C2Day{.File = "C2_ZarnSpells_E_W_Shockwave_Day.png",
                     .Seed = 7302,
                     .Champion = {.Ground = {-2.6f, -1.8f}, .YawDeg = 50.0f, .WShield = true},
                     .Cast = CastC2,
                     .SettleFrames = 8,
                     .Effects = Burst::Spells,
                     .BurstFrames = 4,
                     .Camera = CameraC2};
constexpr Shot SpellStills[] = {
    {.File = "C1_ChainArcs_And_GloomSigil_Day.png",
     .Seed = 7301,
     .Champion = {.Ground = {-4.0f, -1.6f}, .YawDeg = 62.0f, .Doom = FullDoom},
     .Cast = CastC1,
     .SettleFrames = 8,
     .Effects = Burst::ChainArcs,
     .BurstFrames = 2,
     .Camera = CameraC1},
    C2Day,
    RestagedIn(C2Day, "C2_ZarnSpells_E_W_Shockwave_Night.png", Night),
};
// Has no camera, since StageBlastLeap places one on every frame, and no settling frames, so the
// first frame of the film is the first one after the staging.
constexpr Shot BlastLeapSetUp{.File = "seq_C3_blast_leap_and_r2_trail",
                              .Seed = 7303,
                              .Champion = {.Ground = {-4.2f, -3.2f}, .YawDeg = 45.0f},
                              .Cast = CastC3};

// Group D: whole fights. The mid-lane fight is the one whose render counters the report keeps.
constexpr StagedChampion MidLaneChampion{.Ground = {-1.2f, -1.6f}, .YawDeg = 42.0f, .Doom = FullDoom, .WShield = true};
constexpr Shot D1Day{.File = "D1_MidLane_MultiEnemy_Combat_Day.png",
                     .Seed = 7401,
                     .Champion = MidLaneChampion,
                     .Cast = CastD1,
                     .SettleFrames = 12,
                     .Effects = Burst::MidLaneFight,
                     .BurstFrames = 3,
                     .Camera = CameraD1,
                     .ReadsCounters = true};
// The last shot has no cast: its effects are placed around the champion alone, so only his rig has
// to be kept up to date.
constexpr Shot CombatStills[] = {
    D1Day,
    RestagedIn(D1Day, "D1_MidLane_MultiEnemy_Combat_Night.png", Night),
    {.File = "D2_Jungle_Combat_Dusk.png",
     .Seed = 7402,
     .Light = Dusk,
     .Champion = {.YawDeg = 45.0f, .Doom = FullDoom, .WShield = true},
     .SettleFrames = 12,
     .Effects = Burst::JungleFight,
     .BurstFrames = 3,
     .Camera = CameraD2,
     .Site = Where::JungleEdge},
    {.File = "D3_Baron_Boss_Encounter_Night.png",
     .Seed = 7403,
     .Light = Night,
     .Champion = {.YawDeg = 320.0f, .Doom = FullDoom, .BossKills = OverdriveKills},
     .SettleFrames = 14,
     .Effects = Burst::BaronFight,
     .BurstFrames = 3,
     .Camera = CameraD3,
     .Site = Where::BaronPit},
    {.File = "D4_ZarnShadow_Combat_Close_Day.png",
     .Seed = 7404,
     .Champion = {.Doom = FullDoom, .WShield = true},
     .Steps = Ticks::Rig,
     .SettleFrames = 14,
     .Effects = Burst::CloseCombat,
     .BurstFrames = 2,
     .Camera = CameraD4},
};

// The shield-hit sequence: a light hit, then one that breaks every shield.
constexpr int ShieldHitFrames = 24;
// Has to stay below ShatterFrame. The frames between the two let the flash of the first hit die
// away.
constexpr int LightHitFrame = 6;
constexpr int ShatterFrame = 12;
constexpr float LightHitDamage = 35.0f;
constexpr float ShatterDamage = 400.0f;
// Both enemies' shields are set to these values, not reduced by the damage of the hit: in CastA5
// the minion starts with 600 and the boss with 1500.
constexpr float MinionShieldAfterHit = 300.0f;
constexpr float BossShieldAfterHit = 700.0f;
// StageShieldHit takes 1/30 s off it per frame, so after the hit on frame 6 it is about 0.077,
// 0.043 and 0.01 on frames 7 to 9 and 0 from frame 10, before the second hit sets it again.
constexpr float HitFlashSeconds = 0.11f;
constexpr float MinionShatterRadius = 1.6f;
constexpr float BossShatterRadius = 2.8f;

// The auras in motion: the champion and three mini-bosses cross the plaza while the fourth burrows and comes up.
constexpr int AuraMotionFrames = 24;
constexpr float AuraMotionYawDeg = 72.0f;
// With 24 frames the fog is renewed on frames 0, 4, 8, 12, 16 and 20.
constexpr int FramesPerFogUpdate = 4;
// Both ends are included, so the enemy is below ground for 8 frames.
constexpr std::pair BurrowedFrames{9, 16};
constexpr Vec2 ChampionCrossingFrom{-4.5f, -2.0f};
constexpr Vec2 ChampionCrossingTravel{8.7f, 2.8f};
struct Crossing {
    Vec2 From;
    // The whole way from the first frame to the last, not a velocity: the first mover ends at 3.8,
    // 3.2.
    Vec2 Travel;
    // Only written to the agent as its current move speed. It has no part in the path, which From,
    // Travel and the frame number fix.
    float Speed;
};
// In the order of CastB3. The number of entries is also the place of the burrower in that cast, so
// a mover added here needs a cast member in front of him.
constexpr Crossing MoverCrossings[] = {
    {{-4.8f, 1.8f}, {8.6f, 1.4f}, 6.2f},
    {{-2.2f, 3.0f}, {7.4f, -1.4f}, 5.8f},
    {{-1.2f, -2.8f}, {5.7f, 1.2f}, 5.5f},
};
constexpr float BurrowerSpeed = 3.5f;

// The blast leap and the dive of R, the champion's own rules flying them.
constexpr int BlastLeapFrames = 28;
// Leaves frame 0 to the set-up, so the film opens with the champion still on the ground where he
// was staged.
constexpr int LeapFrame = 1;
constexpr Vec2 BlastConeOffset{-1.2f, -1.2f};
constexpr int UltimateFrame = 14;
// The champion is moved here before the cast, wherever the leap has left him, so the dive starts
// from the same point in every run.
constexpr Vec2 UltimateFrom{-4.8f, -3.6f};
// A point on the map. The rules want an offset, so StageBlastLeap subtracts the champion's ground
// at the moment of each cast.
constexpr Vec2 UltimateTarget{9.5f, 7.2f};
// The earliest frame for the second cast, not a fixed one: it also waits until the rules allow it.
constexpr int FirstRecastFrame = 18;
// The focus is left out because it follows the champion and is filled in on every frame.
constexpr CameraBookmark FollowCamera{.PitchDeg = 46.0f, .YawDeg = 15.0f, .Distance = 17.5f, .FovDeg = 38.0f};

/// A scene as it will be staged: its points found on the map.
struct StagedScene {
    Vec2 Champion;
    // The point that the reset and the enemies' views are given: the middle of the map on the
    // plaza, the champion in a pit.
    Vec2 Viewer;
    std::vector<CastMemberEntry> Cast;
    FocusPointShot Camera;
    Vec2 Anchor; ///< the middle of a pit scene
};

// Plays the groups one after another on one shared arena. Each shot is resolved to points on the
// map, staged, left to settle and captured. What one shot leaves standing is the start of the next
// unless that one is staged afresh, so the order within a group matters. The ids in _cast link the
// staging to the effects and to the sequence frames, which look the agents up by them.
class CombatEffectsShowcase {
public:
    CombatEffectsShowcase(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena) {}

    Engine::Routine Run();

private:
    void Prepare();
    /// A group of stills, and the sequence that is filmed after them when there is one.
    struct Group {
        std::span<const Shot> Stills;
        const Shot* Sequence = nullptr;
        // Needed together with StageFrame whenever there is a Sequence. CombatStills has none and
        // leaves all of them at their defaults.
        int SequenceFrames = 0;
        /// Sets each frame of the sequence up before it is drawn.
        void (CombatEffectsShowcase::*StageFrame)(int frame) = nullptr;
        /// The champion's own step runs through the sequence.
        bool ChampionSteps = false;
    };
    /// The shields, the auras, the spells and the fights, in that order.
    static const Group Groups[4];

    StagedScene Resolve(const Shot& shot) const;
    StagedScene ResolvePit(const Shot& shot, const PitScene& pit) const;
    /// Stages the scene and lets it settle, fires its effects and lets them play; the camera is left to the caller.
    Engine::Routine StageScene(const Shot& shot, const StagedScene& scene);
    Engine::Routine TakeStill(const Shot& shot);
    void Capture(std::string file);

    // The stage.
    void PlaceZarn(const StagedChampion& pose, Vec2 ground) const;
    // Called after agents have been changed by hand, since it is this call that passes their state
    // on to the views for the given viewer.
    void StepDeterministicEnemies(Vec2 viewer) const { _arena.SyncAllActiveEnemyViews(viewer); }
    Engine::Routine Settle(int frames, Ticks steps, Vec2 viewer) const;
    void SyncRig() const { _arena.SyncStatusRig(); }

    // The effects.
    void Fire(Burst effects, const StagedScene& scene) const;
    void FireChainArcs() const;
    void FireSpells() const;
    void FireMidLaneFight() const;
    void FireJungleFight(const StagedScene& scene) const;
    void FireBaronFight(const StagedScene& scene) const;
    void FireCloseCombat() const;

    // The sequences.
    Engine::Routine FilmSequence(const Group& group);
    void StageShieldHit(int frame);
    void StageAurasInMotion(int frame);
    void StageBlastLeap(int frame);
    void KeepFrame(std::string_view folder, int frame) {
        _run.Output.CaptureFramebufferPng(FrameFileName(folder, frame));
    }

    /// Null when that member of the cast is not there.
    Core::EnemySimAgent* Member(std::size_t index) const {
        // The agent is looked up by its id on each call, so no pointer to one is kept from one
        // frame to the next.
        return index < _cast.size() ? _arena.FindAgent(_cast[index]) : nullptr;
    }
    /// Where the effects of the cast members at those places go, or nothing when any of them is not there.
    template <std::size_t N>
    std::optional<std::array<Vec3, N>> MemberPositions(const std::array<std::size_t, N>& places) const {
        std::array<Vec3, N> positions{};
        for (std::size_t slot = 0; slot < N; ++slot) {
            // The size is tested first, so a cast that is too short never has an id read past its
            // end.
            const std::optional<Vec3> position =
                places[slot] < _cast.size() ? _arena.EffectPositionOf(_cast[places[slot]]) : std::nullopt;
            // One missing member gives up the whole set. A fight then fires none of its effects,
            // instead of arcs to a position that was not found.
            if (!position) {
                return std::nullopt;
            }
            positions[slot] = *position;
        }
        return positions;
    }
    Vec3 ChampionPosition() const { return _arena.Stage.Champion.GetTransform().Position(); }
    Vec2 ChampionGround() const { return ToGround(ChampionPosition()); }
    Vec3 AtGround(Vec2 ground) const { return _arena.OnGround(ground); }

    void WriteReport();

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    // The ground's height at the middle of the map. Prepare samples it once, and the plaza cameras
    // and the ink of the shield hit count their heights from it.
    float _midY = 0.0f;
    /// The ids of the scene's cast, in spawn order; the effects name them by place.
    std::vector<int> _cast;
    // This flag and the next let each cast happen once per film; frame 0 of the blast leap clears
    // them.
    bool _castUltimate = false;
    bool _recastUltimate = false;
    Engine::RenderStats _combatCounters{};
};

Engine::Routine CombatEffectsShowcase::Run() {
    Prepare();
    Engine::Time& time = _run.Context.Time;
    time.SetCaptureRate(CaptureFps);
    {
        // Goes back to 0 at the end of the block, also when the routine ends early, so the fixed
        // capture rate does not outlast the shots. The report is written after that.
        const ScopeGuard backToRealTime([&time] { time.SetCaptureRate(0); });
        for (const Group& group : Groups) {
            // The table order has to be kept: relit shots and those with a new champion build on
            // the scene that the shot before them left.
            for (const Shot& shot : group.Stills) {
                co_await TakeStill(shot);
            }
            if (group.Sequence != nullptr) {
                co_await FilmSequence(group);
            }
        }
    }
    WriteReport();
}

void CombatEffectsShowcase::Prepare() {
    _run.Overrides.ApplyTexFilterOverrideIfRequested();
    _run.Overrides.ApplyAaModeOverrideIfRequested(_arena.Camera);
    _arena.ShowHud(false);
    // Keeps the actors from stepping by themselves while scenes are staged. FilmSequence later
    // enables the champion alone, for the one group that asks for it.
    _arena.HoldActors();
    _arena.HoldBlastCones();
    _arena.ShowAllScenery();
    _run.Services.Normals.ApplyToAllSceneRenderers(_run.Scene, VFX::GlbNormalReconstructionMode::CreaseAngleWeighted,
                                                   {.CreaseAngleDeg = 60.0f, .RespectSubmeshBoundaries = true});
    _arena.Stage.Vfx.ApplyVfxQuality(VfxQuality);
    // Has to be set before the first plaza shot is resolved, because Resolve adds it to the height
    // of the camera's focus.
    _midY = _arena.SampleY({});
}

// Staging

StagedScene CombatEffectsShowcase::Resolve(const Shot& shot) const {
    switch (shot.Site) {
    case Where::JungleEdge: return ResolvePit(shot, JungleEdge);
    case Where::BaronPit: return ResolvePit(shot, BaronPit);
    case Where::Plaza: break;
    }
    StagedScene scene{.Champion = shot.Champion.Ground,
                      .Viewer = {},
                      .Cast = {shot.Cast.begin(), shot.Cast.end()},
                      .Camera = shot.Camera,
                      .Anchor = {}};
    // The tables give heights above the ground: CameraA1 looks at a point 1.05 above the middle of
    // the map, whatever the terrain's height there. The copy in the scene is changed, not the
    // constant shot.
    scene.Camera.FocusPoint.y += _midY;
    return scene;
}

StagedScene CombatEffectsShowcase::ResolvePit(const Shot& shot, const PitScene& pit) const {
    // Without a nav grid the map hands the points back as they are, which still frames the scene.
    const Vec2 anchor = _arena.ResolveSpot({}, pit.Anchor);
    // Every other spot is resolved from the anchor that the map gave back, not from the one in the
    // table.
    const auto spot = [&](const StagingSpot& at) { return _arena.ResolveSpot(anchor, at); };
    const Vec2 champion = spot(pit.Champion);
    StagedScene scene{.Champion = champion, .Viewer = champion, .Cast = {}, .Camera = shot.Camera, .Anchor = anchor};
    for (const PitScene::Member& member : pit.Cast) {
        const Vec2 ground = spot(member.Spot);
        // The difference from the enemy's ground to the champion's is the facing, and it is passed
        // on without being normalized. It uses the resolved points, so the enemy still faces the
        // champion when the map has shifted either of them.
        scene.Cast.push_back(
            {member.Kind, ground, champion - ground, member.Elite, member.Shield, member.GloomSeconds});
    }
    // A share of 0 looks at the anchor and 1 at the champion. In the baron's pit, with no point
    // shifted, 0.35 of 3.6, -4.4 is 1.26, -1.54, which puts the focus at -41.24, 50.46.
    const Vec2 focus = anchor + (champion - anchor) * pit.CameraShareTowardsChampion;
    // Replaces the shot's focus across the ground. Only its height is kept, counted from the
    // terrain below the new point.
    scene.Camera.FocusPoint = _arena.OnGround(focus, shot.Camera.FocusPoint.y);
    return scene;
}

Engine::Routine CombatEffectsShowcase::StageScene(const Shot& shot, const StagedScene& scene) {
    // Comes before anything is placed or spawned, so that whatever the staging and the effects
    // draw starts from the seed. A relit shot has seed 0 and carries on from where the generator
    // stands.
    if (shot.Seed != 0) {
        _run.Context.Random.Reseed(static_cast<std::uint64_t>(shot.Seed));
    }
    switch (shot.Staging) {
    case Setting::Fresh:
        // Comes first, so that the light, the champion and the cast are set on a cleared stage and
        // not cleared along with the old scene.
        _arena.ResetStage(scene.Viewer);
        if (shot.Light) {
            _arena.SetWeather(*shot.Light, scene.Anchor);
        }
        PlaceZarn(shot.Champion, scene.Champion);
        if (shot.WithoutFog) {
            _arena.RefreshFogAt({});
            _arena.Stage.FogOfWar.SetEnabled(false);
        }
        // Only a fresh scene replaces the ids. The other two stagings keep them, because the
        // enemies they belong to are still standing.
        _cast.clear();
        for (const CastMemberEntry& member : scene.Cast) {
            // Adds one entry for each member, in order, so a place in the scene's cast is the same
            // place in _cast.
            _cast.push_back(_arena.SpawnStaged(member));
        }
        break;
    case Setting::NewLight: _arena.SetWeather(*shot.Light, scene.Anchor); break;
    case Setting::NewChampion: PlaceZarn(shot.Champion, scene.Champion); break;
    }
    // Effects are fired only after this, so they start from a scene that has come to rest and are
    // as old as BurstFrames when it is captured. In D1 that is 12 frames of settling and then 3
    // with the effects, or 0.1 s at the capture rate.
    co_await Settle(shot.SettleFrames, shot.Steps, scene.Viewer);
    if (shot.Effects != Burst::None) {
        Fire(shot.Effects, scene);
        co_await Settle(shot.BurstFrames, shot.Steps, scene.Viewer);
    }
}

Engine::Routine CombatEffectsShowcase::TakeStill(const Shot& shot) {
    const StagedScene scene = Resolve(shot);
    // The camera is applied only after this, so it plays no part while the scene settles.
    co_await StageScene(shot, scene);
    // A scene staged for shots to come turns the camera on it before they change the light.
    if (shot.Camera.FovDeg > 0.0f) {
        _arena.ApplyFocusPointCamera(scene.Camera);
    }
    // Returns after the camera is set, so a scene without a file is staged and framed but leaves
    // no picture and no entry in the report.
    if (shot.File.empty()) {
        co_return;
    }
    // The picture can be read back only when the frame has been drawn, with the camera that was
    // set above.
    co_await Engine::EndOfFrame();
    if (shot.ReadsCounters) {
        // Read in the same frame as the still and before the capture, so that the numbers belong
        // to the picture.
        _combatCounters = _run.Context.Render.Stats;
    }
    // WriteReport tells stills from sequence frames by this folder prefix alone.
    Capture(std::string(StillsFolder) + std::string(shot.File));
}

void CombatEffectsShowcase::Capture(std::string file) {
    _run.Output.CaptureFramebufferPng(std::move(file));
}

Engine::Routine CombatEffectsShowcase::Settle(int frames, Ticks steps, Vec2 viewer) const {
    // Updates first and waits afterwards, so each frame is drawn with its own update. With 0
    // frames the routine neither updates nor waits.
    for (int frame = 0; frame < frames; ++frame) {
        if (steps != Ticks::Enemies) {
            SyncRig();
        }
        if (steps != Ticks::Rig) {
            StepDeterministicEnemies(viewer);
        }
        co_await Engine::NextFrame();
    }
}

void CombatEffectsShowcase::PlaceZarn(const StagedChampion& pose, Vec2 ground) const {
    // Works on a copy because the pose belongs to a constant shot. Its ground is replaced because
    // in a pit the champion's place is known only once the map has resolved it.
    StagedChampion placed = pose;
    placed.Ground = ground;
    _arena.StageChampion(placed);
}

// Effects

void CombatEffectsShowcase::Fire(Burst effects, const StagedScene& scene) const {
    switch (effects) {
    case Burst::None: break;
    case Burst::ChainArcs: FireChainArcs(); break;
    case Burst::Spells: FireSpells(); break;
    case Burst::MidLaneFight: FireMidLaneFight(); break;
    case Burst::JungleFight: FireJungleFight(scene); break;
    case Burst::BaronFight: FireBaronFight(scene); break;
    case Burst::CloseCombat: FireCloseCombat(); break;
    }
}

void CombatEffectsShowcase::FireChainArcs() const {
    constexpr float PopScale = 1.15f;
    constexpr float InkLift = 0.7f;
    constexpr float InkScale = 1.25f;
    // In the order of CastC1. The first arc joins the first enemy to the second, and two more fan
    // out from the second to the others.
    const auto cast = MemberPositions<4>({0, 1, 2, 3});
    if (!cast) {
        return;
    }
    const auto& [from, hub, third, fourth] = *cast;
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    vfx.PlayChainArc(from, hub, Core::ArtBible::GloomMagenta);
    vfx.PlayChainArc(hub, third, Core::ArtBible::DoomCyan);
    vfx.PlayChainArc(hub, fourth, Core::ArtBible::GloomMagenta);
    vfx.PlayVfx(VFX::VfxKind::GloomPop, from, PopScale);
    // The ink goes on in the direction in which the first arc arrives. The two enemies stand
    // apart, so there is a direction to normalize.
    vfx.PlayInkImpact(hub + Vec3(0.0f, InkLift, 0.0f), Normalize(hub - from), Core::ArtBible::GloomMagenta, InkScale);
}

// Asks for no enemy's position, so it fires even when one of the cast is missing. Its points on
// the ground are written for scene C2, whose champion stands at -2.6, -1.8, where the crater goes.
void CombatEffectsShowcase::FireSpells() const {
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    const Vec3 champion = ChampionPosition();
    vfx.SpawnVoidPool(AtGround({2.2f, 1.4f}), 4.4f, Core::ArtBible::GloomMagenta, 2.0f);
    vfx.SpawnVoidCrater(AtGround({-2.6f, -1.8f}), 2.8f, Core::ArtBible::DoomCyan, 2.0f);
    vfx.PlayVoidFlash(champion, 1.05f);
    vfx.SpawnDualShockwave(champion + Vec3(0.0f, 0.12f, 0.0f), 4.2f, Core::ArtBible::DoomCyan);
    vfx.PlayThemedImpact(AtGround({3.6f, 0.4f}), 1.15f, Core::EnemyVfxTheme::VoidPurple);
}

void CombatEffectsShowcase::FireMidLaneFight() const {
    const auto cast = MemberPositions<4>({0, 1, 2, 3});
    if (!cast) {
        return;
    }
    // The names follow the order of CastD1, whose fifth enemy takes no part. The arcs run
    // backwards through it, from the minion by way of the second mini-boss to the first.
    const auto& [struck, drevik, corvessa, minion] = *cast;
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    const Vec3 champion = ChampionPosition();
    vfx.SpawnVoidPool(AtGround({0.6f, 2.4f}), 3.6f, Core::ArtBible::GloomMagenta, 2.0f);
    vfx.PlayChainArc(minion, corvessa, Core::ArtBible::GloomMagenta);
    vfx.PlayChainArc(corvessa, drevik, Core::ArtBible::DoomCyan);
    vfx.SpawnDualShockwave(champion + Vec3(0.0f, 0.12f, 0.0f), 4.0f, Core::ArtBible::DoomCyan);
    vfx.PlayInkImpact(struck + Vec3(0.0f, 0.9f, 0.0f), Axis::Right, Core::ArtBible::ShadowPurple, 1.15f);
    vfx.PlaySlashArc(champion, Vec3(0.65f, 0.0f, 0.75f), 1.35f, Core::ArtBible::DoomCyan, false,
                     VFX::SlashStyle::DashStrike);
}

void CombatEffectsShowcase::FireJungleFight(const StagedScene& scene) const {
    // Places 1 and 2 are the two wolves; place 0 is the golem.
    const auto wolves = MemberPositions<2>({1, 2});
    if (!wolves) {
        return;
    }
    const auto& [wolf, hastedWolf] = *wolves;
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    vfx.PlayChainArc(wolf, hastedWolf, Core::ArtBible::GloomMagenta);
    vfx.PlayInkImpact(wolf + Vec3(0.0f, 0.6f, 0.0f), Axis::Forward, Core::ArtBible::DoomCyan, 1.15f);
    // Uses the ground from the resolved scene and not the agent, so it needs no lookup. The scene
    // of a pit always has four members, so place 0 is there.
    vfx.SpawnVoidPool(AtGround(scene.Cast[0].Ground), 3.1f, Core::ArtBible::DoomCyan, 2.0f);
}

void CombatEffectsShowcase::FireBaronFight(const StagedScene& scene) const {
    const auto skitterers = MemberPositions<3>({1, 2, 3});
    if (!skitterers) {
        return;
    }
    const auto& [first, second, third] = *skitterers;
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    const Vec2 baron = scene.Cast[0].Ground;
    // Place 2 is the middle one of the three skitterers, the one where the two arcs meet.
    vfx.SpawnVoidPool(AtGround(scene.Cast[2].Ground), 3.4f, Core::ArtBible::GloomMagenta, 2.0f);
    vfx.PlayChainArc(first, second, Core::ArtBible::GloomMagenta);
    vfx.PlayChainArc(second, third, Core::ArtBible::DoomCyan);
    // Offset from the baron across the ground, but at the height of the terrain below the baron,
    // not at that of the point itself.
    vfx.PlayThemedImpact(ToWorld(baron + Vec2(1.5f, -1.8f), _arena.SampleY(baron)), 1.35f,
                         Core::EnemyVfxTheme::VoidPurple);
}

// Takes everything from the champion's position and facing, so it works without a cast: the ink
// lands 1.45 in front of him and 0.85 up.
void CombatEffectsShowcase::FireCloseCombat() const {
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    const Vec3 champion = ChampionPosition();
    const Vec3 forward = _arena.Stage.Champion.GetTransform().Forward();
    vfx.PlaySlashArc(champion, forward, 1.3f, Core::ArtBible::DoomCyan, false, VFX::SlashStyle::Empowered);
    vfx.PlayInkImpact(champion + forward * 1.45f + Vec3(0.0f, 0.85f, 0.0f), forward, Core::ArtBible::ShadowPurple,
                      1.05f);
}

// The sequences

const CombatEffectsShowcase::Group CombatEffectsShowcase::Groups[4] = {
    {ShieldStills, &ShieldHitSetUp, ShieldHitFrames, &CombatEffectsShowcase::StageShieldHit},
    {AuraStills, &AurasInMotionSetUp, AuraMotionFrames, &CombatEffectsShowcase::StageAurasInMotion},
    {SpellStills, &BlastLeapSetUp, BlastLeapFrames, &CombatEffectsShowcase::StageBlastLeap, true},
    {CombatStills},
};

Engine::Routine CombatEffectsShowcase::FilmSequence(const Group& group) {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    // Set before the staging, so the champion already steps, or is already held, while the scene
    // settles. Only the blast leap needs his own step, because there his rules move him.
    champion.SetEnabled(group.ChampionSteps);
    // Holds the champion again however the film ends. Otherwise his own step would run on into the
    // stills of the next group.
    const ScopeGuard holdAgain([&champion] { champion.SetEnabled(false); });
    const Shot& setUp = *group.Sequence;
    const StagedScene scene = Resolve(setUp);
    co_await StageScene(setUp, scene);
    if (setUp.Camera.FovDeg > 0.0f) {
        _arena.ApplyFocusPointCamera(scene.Camera); // else each frame places its own
    }
    for (int frame = 0; frame < group.SequenceFrames; ++frame) {
        (this->*group.StageFrame)(frame);
        // One turn of the loop is one frame: the state is changed, the frame is drawn with it, and
        // then the picture is kept under the frame's number.
        co_await Engine::EndOfFrame();
        KeepFrame(setUp.File, frame);
    }
}

void CombatEffectsShowcase::StageShieldHit(int frame) {
    Core::EnemySimAgent* minion = Member(0);
    Core::EnemySimAgent* boss = Member(1);
    // Runs the change on each of the two that is still there, and tells it whether it has the
    // minion. A missing enemy is skipped, and the film goes on with the other.
    const auto eachEnemy = [&](auto change) {
        for (Core::EnemySimAgent* agent : {minion, boss}) {
            if (agent != nullptr) {
                change(*agent, agent == minion);
            }
        }
    };
    Core::ZarnCombatLogic& rules = _arena.Stage.Champion.Logic();
    VFX::VfxPoolManager& vfx = _arena.Stage.Vfx;
    if (frame == LightHitFrame) {
        // This hit reaches only the champion, through his rules. The enemies' shields and flashes
        // are set by hand right after it so that all of them react on the same frame.
        rules.TryApplyEnemyHit({.Damage = LightHitDamage});
        eachEnemy([](Core::EnemySimAgent& agent, bool isMinion) {
            agent.Shield = isMinion ? MinionShieldAfterHit : BossShieldAfterHit;
            agent.HitFlashRemaining = HitFlashSeconds;
        });
        vfx.PlayInkImpact({0.0f, _midY + 1.1f, 0.2f}, Axis::Forward, Core::ArtBible::DoomCyan, 0.9f);
    } else if (frame == ShatterFrame) {
        // The branch for this frame has to stand before the countdown below, whose condition is
        // true on frame 12 as well.
        rules.TryApplyEnemyHit({.Damage = ShatterDamage});
        eachEnemy([&](Core::EnemySimAgent& agent, bool isMinion) {
            agent.Shield = 0.0f;
            agent.HitFlashRemaining = HitFlashSeconds;
            // The agents stay where they are with their shields at 0, so the burst can be placed
            // at the agent's own position and coloured by its theme.
            vfx.PlayShieldShatter(_arena.OnGround(agent.Position), isMinion ? MinionShatterRadius : BossShatterRadius,
                                  agent.Def.Theme);
        });
    } else if (frame > LightHitFrame) {
        eachEnemy([](Core::EnemySimAgent& agent, bool) {
            // Runs on frames 7 to 11 and from 13 on. The lower bound keeps the last step, from
            // 0.01, from going below 0.
            agent.HitFlashRemaining = std::max(agent.HitFlashRemaining - FrameSeconds, 0.0f);
        });
    }
    // These two calls come last on each frame, so that the shields and flashes set above show in
    // the picture of the same frame.
    SyncRig();
    StepDeterministicEnemies({});
}

void CombatEffectsShowcase::StageAurasInMotion(int frame) {
    // Divides by 23 and not by 24, so frame 0 gives 0 and the last frame exactly 1, the end of
    // every crossing. On frame 12 it is about 0.52, and the champion is at 0.04, -0.54.
    const float t = Clamp01(static_cast<float>(frame) / (AuraMotionFrames - 1));
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    const Vec2 ground = ChampionCrossingFrom + ChampionCrossingTravel * t;
    // The champion's own step is off in this film, so his place, contact shadow and running
    // animation are all brought up to date by hand here, the shadow only after the move.
    champion.GetTransform().SetPositionAndRotation(_arena.OnGround(ground), Euler(0.0f, AuraMotionYawDeg, 0.0f));
    champion.UpdateContactShadowGrounding();
    champion.AnimDriver().UpdateLocomotion(1.0f, true);
    SyncRig();

    for (std::size_t index = 0; index < std::size(MoverCrossings); ++index) {
        // The index names both the cast member and his crossing, so a missing enemy leaves the
        // paths of the others unchanged.
        if (Core::EnemySimAgent* mover = Member(index)) {
            const Crossing& crossing = MoverCrossings[index];
            mover->Position = crossing.From + crossing.Travel * t;
            mover->MoveSpeedCurrent = crossing.Speed;
        }
    }
    // Stays on the ground where he was staged; only his burrowed state and his speed change.
    if (Core::EnemySimAgent* burrower = Member(std::size(MoverCrossings))) {
        burrower->IsBurrowed = frame >= BurrowedFrames.first && frame <= BurrowedFrames.second;
        burrower->MoveSpeedCurrent = BurrowerSpeed;
    }
    StepDeterministicEnemies(ground);
    if (frame % FramesPerFogUpdate == 0) {
        _arena.Stage.FogOfWar.ForceUpdateNow(ground);
    }
}

void CombatEffectsShowcase::StageBlastLeap(int frame) {
    if (frame == 0) {
        StepDeterministicEnemies({});
        _castUltimate = false;
        _recastUltimate = false;
    }
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    Core::ZarnCombatLogic& rules = champion.Logic();
    // The rules aim at an offset from the champion.
    const auto aimAtTarget = [this] { return UltimateTarget - ChampionGround(); };
    if (frame == LeapFrame) {
        // The point of the blast is an offset from where the champion stands on this frame, lifted
        // to his height by adding it to his full position.
        champion.TriggerBlastLeap(ChampionPosition() + ToWorld(BlastConeOffset, 0.0f));
    }
    if (frame == UltimateFrame && !_castUltimate) {
        // Must come before the cast, because the aim is measured from the champion: from here it
        // is 14.3, 10.8.
        champion.GetTransform().SetPosition(_arena.OnGround(UltimateFrom));
        rules.TryCastSpell(RSlot, aimAtTarget());
        _castUltimate = true;
    }
    // Tried on every frame from 18 on until the rules allow it. If they do not by frame 27, the
    // film ends without a second cast.
    if (frame >= FirstRecastFrame && !_recastUltimate && rules.CanRecastR()) {
        // Measured again from where the champion is by now, so the second cast heads for the same
        // point on the map as the first.
        rules.TryCastSpell(RSlot, aimAtTarget());
        _recastUltimate = true;
    }
    SyncRig();
    // Read after the leap and the casts, which may have moved him, so the enemies' views, the
    // camera and the fog all use one and the same point.
    const Vec2 viewer = ChampionGround();
    StepDeterministicEnemies(viewer);
    CameraBookmark follow = FollowCamera;
    follow.FocusXZ = viewer;
    _arena.ApplyBookmarkCamera(follow);
    _arena.Stage.FogOfWar.ForceUpdateNow(viewer);
}

void CombatEffectsShowcase::WriteReport() {
    const std::vector<std::string>& written = _run.Output.WrittenStills();
    // When every capture of the four groups is written, this gives 19 stills and leaves 76
    // sequence frames, 24 + 24 + 28, out of 95 files.
    const auto stills =
        std::ranges::count_if(written, [](const std::string& file) { return file.starts_with(StillsFolder); });
    const Engine::Resolution screen = _run.Context.Display.Size();
    const Phase7bShowcaseMetadata report{
        .stageTag = _run.Config.StageTag,
        .screenWidth = screen.Width,
        .screenHeight = screen.Height,
        .vantrelBatcherEnabled = VantrelBatcherEnabled,
        .totalStillsCaptured = static_cast<int>(stills),
        .totalSequenceFramesCaptured = static_cast<int>(std::ssize(written) - stills),
        .combatSceneDrawCalls = static_cast<double>(_combatCounters.DrawCalls),
        .combatSceneSetPassCalls = static_cast<double>(_combatCounters.MaterialBinds),
        .combatSceneBatches = static_cast<double>(_combatCounters.Batches),
        .combatSceneTriangles = static_cast<double>(_combatCounters.Triangles),
        .capturedFiles = written,
    };
    // Returns without the closing log line when the report could not be written, so that line
    // appears only when the file it names is there.
    if (!_run.Output.WriteReport(ReportFile, ToJson(report))) {
        return;
    }
    Log::Info("[Phase7B] Showcase COMPLETE '{}': {} stills + {} sequence frames | D1_Combat(Draws={}, SetPass={}, "
              "Batches={}, Tris={}) -> {}",
              report.stageTag, report.totalStillsCaptured, report.totalSequenceFramesCaptured,
              report.combatSceneDrawCalls, report.combatSceneSetPassCalls, report.combatSceneBatches,
              report.combatSceneTriangles, _run.Output.PathOf(ReportFile));
}

} // namespace

Engine::Routine RunPhase7bShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // The showcase lives in this routine's own frame, and its routines use it after every wait. It
    // therefore has to be awaited here: handing its routine back to the caller would leave that
    // one with a destroyed object. The run and the arena are held by reference and must outlive
    // the pass.
    CombatEffectsShowcase showcase(run, arena);
    co_await showcase.Run();
}

} // namespace Tarnwick::Game
