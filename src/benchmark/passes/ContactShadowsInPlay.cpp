// Stage 4: how the contact shadows behave in play. Four frame sequences, each a fixed script, and a report of what the
// discs did in them.

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "horde/views/EnemyVisualView.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "progression/PickupManager.h"
#include "vfx/shading/UnitContactShadowUtility.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;

// The field names are the keys of the report.
struct GameplayQaReport {
    // Starts true and is cleared by a single airborne frame whose disc strays too far from the
    // ground. If he never leaves the ground it stays true, so read it together with
    // zarnAirborneFramesChecked.
    bool zarnAirborneShadowGroundedPass = true;
    float zarnMaxAltitudeSeen = 0.0f;
    float zarnMaxShadowGroundError = 0.0f;
    int zarnAirborneFramesChecked = 0;
    // The passes that start false are decided once, after the last frame of their sequence, from
    // what was gathered along the way.
    bool haldruneLeapSmoothFadePass = false;
    float haldruneMaxAltitudeSeen = 0.0f;
    int haldruneIntermediateFadeFrames = 0;
    bool yshtarraBaronBurrowFadePass = false;
    bool deathAndPoolRecyclePass = false;
    bool largeUnitsSteepRampFadePass = false;
    float maxRampSlopeObservedDeg = 0.0f;
    // Starts at full opacity because it is a running minimum; the maxima above start at zero for
    // the same reason.
    float largeUnitMinAlphaOnRamp = 1.0f;
    bool fowHiddenZeroShadowPass = true;
    // Counts discs per frame: one disc that shows in the fog for three frames adds three.
    int fowHiddenActiveContactCount = 0;
    bool nightModeCaptured = false;

    // The list is separate from the declarations, so a field added above must be named here too
    // before a visitor sees it.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, zarnAirborneShadowGroundedPass, zarnMaxAltitudeSeen, zarnMaxShadowGroundError,
                        zarnAirborneFramesChecked, haldruneLeapSmoothFadePass, haldruneMaxAltitudeSeen,
                        haldruneIntermediateFadeFrames, yshtarraBaronBurrowFadePass, deathAndPoolRecyclePass,
                        largeUnitsSteepRampFadePass, maxRampSlopeObservedDeg, largeUnitMinAlphaOnRamp,
                        fowHiddenZeroShadowPass, fowHiddenActiveContactCount, nightModeCaptured);
    }
};

constexpr std::string_view ReportFile = "gameplay_qa_report.json";
constexpr std::string_view DiscName = "ContactShadowDisc";
constexpr int CaptureFps = 30;
// One captured frame of game time, about 0.033 s. StepHaldruneLeap counts the leap down by this
// amount, so it has to follow the rate that Run gives the clock.
constexpr float FrameSeconds = 1.0f / CaptureFps;

/// One frame sequence: its folder, its length and where the camera stands. Each looks north-north-east.
struct Sequence {
    std::string_view Folder;
    int Frames;
    float PitchDeg;
    float Distance;
    // The culler is refreshed on frames divisible by this, so it must not be zero.
    int FramesPerCull;

    CameraBookmark At(Vec2 focus) const {
        return {.FocusXZ = focus, .PitchDeg = PitchDeg, .YawDeg = 15.0f, .Distance = Distance, .FovDeg = 38.0f};
    }
};

// The frame counts play back at CaptureFps: 150 frames last 5 s, 165 last 5.5 s, 120 last 4 s and
// 90 last 3 s.
constexpr Sequence ZarnJumps{"seq1_zarn_jumps", 150, 50.0f, 16.5f, 6};
constexpr Sequence EnemyActions{"seq2_enemies_leap_burrow_death", 165, 52.0f, 20.5f, 8};
// The length must not exceed FramesPerLeg times the number of SlopeLegs, here 60 * 2, because the
// frame number picks the leg.
constexpr Sequence LargeUnitsOnSlopes{"seq3_ramps_stairs_large_units", 120, 46.0f, 20.0f, 4};
constexpr Sequence FogAtNight{"seq4_fow_night", 90, 54.0f, 24.0f, 8};

constexpr VFX::AtmospherePreview Night{.TimeOfDay01 = 0.02f, .Wetness = 0.0f};

// Sequence 1: the champion walks, is thrown by a blast cone, casts R and dives, and is knocked up.
constexpr Vec2 WalkFrom{-4.0f, -3.0f};
constexpr Vec2 WalkTo{1.5f, 1.5f};
constexpr float WalkYaw = 45.0f;
constexpr int LastWalkFrame = 26;
constexpr int BlastLeapFrame = 28;
// Added to his position at the moment of the blast. The walk runs towards positive values on both
// ground axes, so this lies on the side he came from.
constexpr Vec2 BlastConeOffset{-1.2f, -1.2f};
constexpr int UltimateFrame = 58;
constexpr Vec2 UltimateFrom{-5.0f, -4.0f};
constexpr Vec2 UltimateTarget{12.0f, 10.0f};
constexpr int FirstRecastFrame = 65;
constexpr int KnockUpFrame = 102;
constexpr int RSlot = 3;
// Only frames strictly above this height over the ground are measured.
constexpr float AirborneAltitude = 0.2f;
constexpr float DiscLift = 0.014f;
// How far the disc's height may differ from the ground plus DiscLift. Over ground at 1.0 the disc
// is expected at 1.014 and passes from about 0.894 to 1.134.
constexpr float GroundedTolerance = 0.12f;

// Sequence 2: a mini-boss leaps, two burrowers go under and come up, four enemies die, and three are spawned again.
constexpr Vec2 EnemyActionsFocus{0.0f, 1.2f};
constexpr Vec2 EnemyActionsChampion{-6.5f, -5.0f};
constexpr int LeapFrame = 10;
constexpr Vec2 LeapTarget{2.8f, -1.2f};
// At 30 frames a second this is 21 steps. The first is taken on LeapFrame itself, so the leap ends
// around frame 30 and LastLeapFrame leaves a few frames to spare.
constexpr float LeapSeconds = 0.7f;
constexpr int LastLeapFrame = 34;
constexpr int BurrowFrame = 36;
constexpr int SurfaceFrame = 65;
/// Between these, a disc has had time to fade out under the ground; after the last, to come back.
constexpr std::pair BurrowedFrames{48, 60};
constexpr int FirstSurfacedFrame = 78;
constexpr int KillFrame = 88;
// Both ends count. Respawns holds no Haldrune, and the span ends before RespawnFrame, so a
// Haldrune disc that shows in it belongs to the one that was killed.
constexpr std::pair DeadFrames{90, 110};
constexpr int RespawnFrame = 126;
// Six frames, or 0.2 s, after the respawn, which gives a new disc time to reach full alpha.
constexpr int RespawnCheckedFrame = 132;

/// The spots of those spawned again after the deaths.
constexpr CastMember Respawns[] = {
    {EnemyArchetypeId::MeleeMinion, {-2.2f, -1.5f}},
    {EnemyArchetypeId::MeleeMinion, {2.2f, -1.5f}},
    {EnemyArchetypeId::CasterMinion, {0.0f, -2.8f}},
};

// Sequence 3: a super minion and the dragon climb the ramps to the north-west, then the stairs to the south-west.
struct SlopeLeg {
    // Each unit moves in a straight line from its first point to its second over one leg. The
    // dragon's points lie further along the way, so it leads the super minion.
    Vec2 SuperFrom, SuperTo;
    Vec2 DragonFrom, DragonTo;
    Vec2 Facing;
};

constexpr SlopeLeg SlopeLegs[] = {
    {{-8.0f, 8.0f}, {-22.0f, 22.0f}, {-11.0f, 11.0f}, {-25.0f, 25.0f}, {-1.0f, 1.0f}},
    {{-49.0f, -47.0f}, {-65.0f, -63.0f}, {-53.0f, -51.0f}, {-68.0f, -66.0f}, {-1.0f, -1.0f}},
};
constexpr int FramesPerLeg = 60;
constexpr Vec2 MinionBesideSuper{2.8f, -1.8f};
constexpr Vec2 ChampionBesideSuper{-2.6f, 1.8f};
// Handed to Evaluate together with DragonDiscLift; the ramp figures in the report depend on these
// two values and not on the disc in the scene.
constexpr float DragonDiscDiameter = 4.4f;
constexpr float DragonDiscLift = 0.022f;

// Sequence 4: two enemies walk out of sight into the night and back.
constexpr Vec2 MinionNear{3.5f, 3.0f};
constexpr Vec2 MinionFar{24.0f, 22.0f};
constexpr Vec2 SuperNear{5.0f, 1.5f};
constexpr Vec2 SuperFar{26.0f, 20.0f};
constexpr Vec2 NightFocus{6.0f, 5.0f};

// Matches the word anywhere in the object's name and is case-sensitive, so renaming an enemy's
// view object silently stops its checks in CheckEnemyDiscs.
bool Contains(const Engine::SceneObject& view, std::string_view word) {
    return view.Name().find(word) != std::string::npos;
}

/// The alpha that the disc is drawn with; without one of its own, it is opaque.
float DiscAlpha(const Engine::SceneObject& disc) {
    const auto* renderer = disc.GetComponent<Engine::Renderer>();
    const std::optional<float> alpha =
        renderer != nullptr ? renderer->Properties().GetFloat(VFX::UnitContactShadowUtility::PropInstanceAlpha)
                            : std::nullopt;
    // The fallback matters to the callers: a disc without an alpha counts as fully shown for the
    // respawn check and never as a fade frame of the leap.
    return alpha.value_or(1.0f);
}

class GameplayQa {
public:
    // Both arguments are kept by reference and must outlive every suspension of the routines
    // below.
    GameplayQa(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena) {}

    Engine::Routine Run();

private:
    void SetUp();
    Engine::Routine FilmZarnJumps();
    Engine::Routine FilmEnemyActions();
    Engine::Routine FilmLargeUnitsOnSlopes();
    Engine::Routine FilmFogAtNight();

    void StageZarnJump(int frame);
    void MeasureZarnJump();
    void StepHaldruneLeap() const;
    void StageEnemyAction(int frame);
    void CheckEnemyDiscs(int frame);
    void StageLargeUnits(int frame);
    void StageFogWalk(int frame);

    /// The frame just drawn.
    void Keep(const Sequence& sequence, int frame) const {
        _run.Output.CaptureFramebufferPng(FrameFileName(sequence.Folder, frame));
    }
    /// A new run of the horde, with nothing left lying about from the last sequence.
    void Restage() const {
        _arena.ClearEnemies();
        _arena.Stage.Pickups.ClearAll();
        _arena.Stage.Vfx.ClearAll();
        _arena.Stage.DamageNumbers.ClearAll();
    }
    void PlaceChampion(Vec2 ground, float yawDeg = 0.0f) const { _arena.PlaceChampion(ground, yawDeg); }
    // Read afresh on each call, so the result depends on whether the champion has already been
    // placed this frame.
    Vec2 ChampionGround() const { return ToGround(_arena.Stage.Champion.GetTransform().Position()); }
    void RefreshCullerEvery(const Sequence& sequence, int frame) const;
    void WriteReport();

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    GameplayQaReport _report;

    // Sequence 1
    Vec2 _focus{};
    bool _castUltimate = false;
    // Set on the frame the dive is asked for, so that it is asked for once although the recast may
    // stay open for several frames.
    bool _recastUltimate = false;
    bool _knockedUp = false;

    // Sequence 2, by id: an enemy that has died is no longer found.
    int _haldrune = 0;
    int _yshTarra = 0;
    int _baron = 0;
    std::vector<int> _doomed;
    // These four latch: one matching frame sets a flag and nothing resets it during the sequence.
    bool _yshTarraHidden = false;
    bool _yshTarraShown = false;
    bool _baronHidden = false;
    bool _baronShown = false;
    // Works the other way round from the latches above: it starts true, and one frame with the
    // dead mini-boss's disc showing clears it for good.
    bool _deathCleared = true;
    bool _respawnClean = false;

    // Sequence 3
    int _superMinion = 0;
    int _dragon = 0;
    int _escort = 0;

    // Sequence 4
    int _nightMinion = 0;
    int _nightSuper = 0;
};

// The sequences share one arena and one report and run strictly in turn. The report is written
// last, when each of them has added its part.
Engine::Routine GameplayQa::Run() {
    SetUp();
    Engine::Time& time = _run.Context.Time;
    time.SetCaptureRate(CaptureFps);
    {
        // Returns the clock to real time however the block is left, also when a sequence throws or
        // the routine is destroyed while it waits.
        const ScopeGuard backToRealTime([&time] { time.SetCaptureRate(0); });
        co_await FilmZarnJumps();
        co_await FilmEnemyActions();
        co_await FilmLargeUnitsOnSlopes();
        co_await FilmFogAtNight();
    }
    WriteReport();
}

void GameplayQa::SetUp() {
    _run.Overrides.ApplyTexFilterOverrideIfRequested();
    _run.Overrides.ApplyAaModeOverrideIfRequested(_arena.Camera);
    _arena.ShowHud(false);
    // Has to come before the champion is enabled below, which takes him out of the hold again.
    _arena.HoldActors();
    Restage();
    // The champion alone keeps stepping, so that his leaps and dives fly as in play.
    _arena.Stage.Champion.SetEnabled(true);
    // Holds for the first three sequences; FilmFogAtNight puts the night in its place.
    _arena.Stage.Atmosphere.ForcePreview(ClearDay);
}

void GameplayQa::RefreshCullerEvery(const Sequence& sequence, int frame) const {
    // Frame 0 is divisible by any interval, so a sequence never opens with culling left from the
    // one before. With an interval of 6 the refreshes fall on 0, 6, 12 and so on. The callers move
    // the camera first, so that the culler works from the new view.
    if (frame % sequence.FramesPerCull == 0) {
        _arena.Stage.Culler.ForceRefresh();
    }
}

// Sequence 1

Engine::Routine GameplayQa::FilmZarnJumps() {
    // No Restage is needed here, since SetUp has just done one.
    PlaceChampion(WalkFrom, WalkYaw);
    for (int frame = 0; frame < ZarnJumps.Frames; ++frame) {
        StageZarnJump(frame);
        // Staging comes before this wait and measuring after it, because the champion steps and
        // the picture is drawn in between. Measured earlier, his height would be that of the
        // previous frame.
        co_await Engine::EndOfFrame();
        MeasureZarnJump();
        Keep(ZarnJumps, frame);
    }
}

void GameplayQa::StageZarnJump(int frame) {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    Core::ZarnCombatLogic& rules = champion.Logic();
    // Gives the offset from the champion to the target, not the target itself. After he is placed
    // at {-5, -4}, the target {12, 10} yields {17, 14}.
    const auto aimAt = [this](Vec2 target) { return target - ChampionGround(); };
    // He is set by hand up to the last walk frame and then left alone, so that his own stepping
    // can carry the leaps. Frame 13 is halfway, at {-1.25, -0.75}.
    if (frame <= LastWalkFrame) {
        PlaceChampion(Lerp(WalkFrom, WalkTo, static_cast<float>(frame) / LastWalkFrame), WalkYaw);
        champion.AnimDriver().UpdateLocomotion(1.0f, true);
    }
    if (frame == BlastLeapFrame) {
        const Vec3 position = champion.GetTransform().Position();
        champion.TriggerBlastLeap(position + ToWorld(BlastConeOffset, 0.0f));
    }
    if (frame == UltimateFrame && !_castUltimate) {
        _castUltimate = true;
        // Must precede the cast, because aimAt measures from where he stands.
        PlaceChampion(UltimateFrom, WalkYaw);
        rules.TryCastSpell(RSlot, aimAt(UltimateTarget));
    }
    // A dive that begins on the frame of the knock-up takes its place.
    const bool mayKnockUp = _recastUltimate || !rules.CanRecastR();
    // Waits for the first frame from 65 on at which the rules allow the recast. If that never
    // happens there is no dive, and the knock-up still comes at its own frame.
    if (frame >= FirstRecastFrame && !_recastUltimate && rules.CanRecastR()) {
        _recastUltimate = true;
        rules.TryCastSpell(RSlot, aimAt(UltimateTarget));
    }
    if (frame == KnockUpFrame && !_knockedUp && mayKnockUp) {
        _knockedUp = true;
        rules.TryApplyEnemyHit({.Damage = 1.0f, .CcKind = Core::PlayerCcKind::KnockUp, .CcDuration = 0.65f},
                               ChampionGround());
    }
    // Taken after all placing and casting of the frame; the camera, the fog and the ground height
    // in MeasureZarnJump all use this one spot.
    _focus = ChampionGround();
    _arena.ApplyBookmarkCamera(ZarnJumps.At(_focus));
    _arena.Stage.FogOfWar.ForceUpdateNow(_focus);
    RefreshCullerEvery(ZarnJumps, frame);
}

void GameplayQa::MeasureZarnJump() {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    const float ground = _arena.SampleY(_focus);
    const float altitude = champion.GetTransform().Position().y - ground;
    _report.zarnMaxAltitudeSeen = std::max(_report.zarnMaxAltitudeSeen, altitude);
    if (altitude <= AirborneAltitude) {
        return;
    }
    // Counts the frame before the disc is looked up, so a frame in which no disc shows is counted
    // too but adds no error.
    ++_report.zarnAirborneFramesChecked;
    const Engine::SceneObject* disc = champion.Object().FindChild(DiscName);
    if (disc != nullptr && disc->IsActiveInHierarchy()) {
        // Compares with the height of the ground and not of the champion, as the disc should stay
        // below while he flies. Over ground at 2.0, a disc at 2.05 is off by 0.036 and passes.
        const float error = std::abs(disc->GetTransform().Position().y - (ground + DiscLift));
        _report.zarnMaxShadowGroundError = std::max(_report.zarnMaxShadowGroundError, error);
        if (error > GroundedTolerance) {
            _report.zarnAirborneShadowGroundedPass = false;
        }
    }
}

// Sequence 2

Engine::Routine GameplayQa::FilmEnemyActions() {
    Restage();
    PlaceChampion(EnemyActionsChampion);
    _haldrune = _arena.Spawn(EnemyArchetypeId::MiniBossHaldrune, {-3.5f, 3.2f});
    _yshTarra = _arena.Spawn(EnemyArchetypeId::MiniBossOrmivaneYshTarra, {3.8f, 2.2f});
    _baron = _arena.Spawn(EnemyArchetypeId::BossBaronGrummoth, {0.5f, 5.2f});
    // The ids are kept for KillFrame. Haldrune is among them because his leap is over long before;
    // the two burrowers are left alive.
    _doomed = {
        _arena.Spawn(EnemyArchetypeId::MeleeMinion, {-2.2f, -1.8f}),
        _arena.Spawn(EnemyArchetypeId::MeleeMinion, {2.0f, -1.5f}),
        _arena.Spawn(EnemyArchetypeId::CasterMinion, {0.2f, -3.0f}),
        _haldrune,
    };
    for (int frame = 0; frame < EnemyActions.Frames; ++frame) {
        StageEnemyAction(frame);
        co_await Engine::EndOfFrame();
        CheckEnemyDiscs(frame);
        Keep(EnemyActions, frame);
    }
    // He must have been seen more than 2.5 above the ground, and at least four frames must have
    // shown a partly faded disc. A disc that merely switches off and on again fails.
    _report.haldruneLeapSmoothFadePass =
        _report.haldruneMaxAltitudeSeen > 2.5f && _report.haldruneIntermediateFadeFrames > 3;
    _report.yshtarraBaronBurrowFadePass = _yshTarraHidden && _yshTarraShown && _baronHidden && _baronShown;
    _report.deathAndPoolRecyclePass = _respawnClean && _deathCleared;
}

// Changes the agents first and syncs the views afterwards, so that the picture of this frame
// already shows the change. Agents are looked up by id each time and may be gone, hence the null
// checks.
void GameplayQa::StageEnemyAction(int frame) {
    Core::EnemySimAgent* haldrune = _arena.FindAgent(_haldrune);
    if (frame == LeapFrame && haldrune != nullptr) {
        // StepHaldruneLeap interpolates from this point, so it has to be stored before the
        // position starts to move.
        haldrune->ActionStartPos = haldrune->Position;
        haldrune->ActionState = Core::EnemyActionState::Leaping;
        haldrune->ActionTargetPos = LeapTarget;
        haldrune->ActionDir = Normalize(LeapTarget - haldrune->Position);
        haldrune->LeapProgress = 0.0f;
        haldrune->ActionRemaining = LeapSeconds;
        haldrune->ActionDuration = LeapSeconds;
    }
    if (frame == BurrowFrame || frame == SurfaceFrame) {
        for (const int id : {_yshTarra, _baron}) {
            if (Core::EnemySimAgent* burrower = _arena.FindAgent(id)) {
                // One branch serves both frames: the flag becomes true on 36 and false on 65.
                burrower->IsBurrowed = frame == BurrowFrame;
            }
        }
    }
    if (frame == KillFrame) {
        for (const int id : _doomed) {
            _arena.Stage.Enemies.Sim().DamageSingle(id, {.Damage = 999'999.0f, .IsTrueDamage = true});
        }
        // The director, though held, still pays for the mini-boss with a hand of augments, and that would stop the
        // clock for the rest of the pass. Nobody is there to choose.
        _arena.Stage.TimeController.ClearAllPauses();
    }
    if (frame == RespawnFrame) {
        for (const auto& [preset, position] : Respawns) {
            // The new ids are not kept, because CheckEnemyDiscs recognises views by name.
            _arena.Spawn(preset, position);
        }
    }
    // Stands between the launch and the sync: the leap moves on its first frame already, and the
    // views pick up the new position at once.
    StepHaldruneLeap();
    _arena.SyncAllActiveEnemyViews(ChampionGround());
    _arena.ApplyBookmarkCamera(EnemyActions.At(EnemyActionsFocus));
    // Updated around the origin, amid the enemies, and not around the champion in his corner at
    // {-6.5, -5}.
    _arena.Stage.FogOfWar.ForceUpdateNow(Vec2{});
    RefreshCullerEvery(EnemyActions, frame);
}

/// The horde is held, so the leap is flown here, as the simulation would fly it.
void GameplayQa::StepHaldruneLeap() const {
    Core::EnemySimAgent* haldrune = _arena.FindAgent(_haldrune);
    if (haldrune == nullptr || haldrune->ActionState != Core::EnemyActionState::Leaping) {
        return;
    }
    haldrune->ActionRemaining = std::max(haldrune->ActionRemaining - FrameSeconds, 0.0f);
    // The lower bound on the duration keeps the division from meeting zero. After the first step
    // 0.667 of 0.7 s remain, so left is about 0.95 and the progress 0.05.
    const float left = Clamp01(haldrune->ActionRemaining / std::max(haldrune->ActionDuration, 0.05f));
    haldrune->LeapProgress = 1.0f - left;
    // Only the position on the ground is moved here; CheckEnemyDiscs reads the height from the
    // view. At half time a leap from {-3.5, 3.2} is at {-0.35, 1.0}.
    haldrune->Position = haldrune->ActionStartPos + (haldrune->ActionTargetPos - haldrune->ActionStartPos) * (1 - left);
    // By now left is 0 and the position above is the target, so the state is cleared only once he
    // has landed.
    if (haldrune->ActionRemaining <= 0.0f) {
        haldrune->ActionState = Core::EnemyActionState::None;
        haldrune->LeapProgress = 0.0f;
    }
}

void GameplayQa::CheckEnemyDiscs(int frame) {
    // Outside its span of frames it changes nothing, so it can be called on every frame. A hidden
    // disc counts from 48 to 60, a showing one from 78 on.
    const auto burrow = [frame](bool discShows, bool& hidden, bool& shown) {
        hidden = hidden || (frame >= BurrowedFrames.first && frame <= BurrowedFrames.second && !discShows);
        shown = shown || (frame >= FirstSurfacedFrame && discShows);
    };
    // Goes through the views in the scene and not through the agents, since a killed enemy has no
    // agent to find while its disc still has to be checked.
    for (const Horde::EnemyVisualView* view : _run.Scene.FindComponents<Horde::EnemyVisualView>()) {
        const Engine::SceneObject& body = view->Object();
        const Engine::SceneObject* disc = body.FindChild(DiscName);
        if (disc == nullptr) {
            // A view without a disc counts neither for nor against a check.
            continue;
        }
        const bool discShows = disc->IsActiveInHierarchy();
        const float alpha = DiscAlpha(*disc);
        if (Contains(body, "Haldrune")) {
            if (frame >= LeapFrame && frame <= LastLeapFrame) {
                const Vec3 position = body.GetTransform().Position();
                _report.haldruneMaxAltitudeSeen =
                    std::max(_report.haldruneMaxAltitudeSeen, position.y - _arena.SampleY(ToGround(position)));
                // Both limits are exclusive, and the disc must be active: an alpha of 0.4 counts,
                // while 0.95 or a hidden disc does not.
                _report.haldruneIntermediateFadeFrames += discShows && alpha > 0.05f && alpha < 0.95f ? 1 : 0;
            }
            _deathCleared = _deathCleared && !(frame >= DeadFrames.first && frame <= DeadFrames.second && discShows);
        }
        if (Contains(body, "YshTarra")) {
            burrow(discShows, _yshTarraHidden, _yshTarraShown);
        }
        if (Contains(body, "Baron")) {
            burrow(discShows, _baronHidden, _baronShown);
        }
        // One melee minion with a nearly opaque disc is enough. A disc that still carries a faded
        // alpha does not count, which is the point of the check after a respawn.
        if (frame >= RespawnCheckedFrame && Contains(body, "MeleeMinion") && discShows && alpha > 0.95f) {
            _respawnClean = true;
        }
    }
}

// Sequence 3

Engine::Routine GameplayQa::FilmLargeUnitsOnSlopes() {
    Restage();
    // These spots are never filmed: StageLargeUnits moves all three units before the first wait.
    _superMinion = _arena.Spawn(EnemyArchetypeId::SuperMinionMecha, {-10.0f, 10.0f});
    _dragon = _arena.Spawn(EnemyArchetypeId::BossElementalDragon, {-13.0f, 13.0f});
    _escort = _arena.Spawn(EnemyArchetypeId::MeleeMinion, {-11.0f, 14.0f});
    for (int frame = 0; frame < LargeUnitsOnSlopes.Frames; ++frame) {
        StageLargeUnits(frame);
        co_await Engine::EndOfFrame();
        Keep(LargeUnitsOnSlopes, frame);
    }
    // The steepest slope and the lowest alpha are extremes over the whole sequence and need not
    // come from the same frame.
    _report.largeUnitsSteepRampFadePass =
        _report.maxRampSlopeObservedDeg > 5.0f && _report.largeUnitMinAlphaOnRamp < 0.85f;
}

void GameplayQa::StageLargeUnits(int frame) {
    // Frames 0 to 59 take the ramps and 60 to 119 the stairs. The index is not checked, so a
    // longer sequence needs another leg.
    const SlopeLeg& leg = SlopeLegs[frame / FramesPerLeg];
    // Divides by 59 so that the last frame of a leg reaches its end point exactly. The next frame
    // starts the other leg at 0, and the units jump there.
    const float t = static_cast<float>(frame % FramesPerLeg) / (FramesPerLeg - 1);
    const Vec2 super = Lerp(leg.SuperFrom, leg.SuperTo, t);
    const Vec2 dragon = Lerp(leg.DragonFrom, leg.DragonTo, t);
    _arena.SetAgentPos(_superMinion, super, leg.Facing);
    _arena.SetAgentPos(_dragon, dragon, leg.Facing);
    _arena.SetAgentPos(_escort, super + MinionBesideSuper, leg.Facing);
    PlaceChampion(super + ChampionBesideSuper);
    // The fog looks first, or a view would be bound hidden when the units are moved to the next slope.
    const Vec2 focus = Lerp(super, dragon, 0.5f);
    _arena.Stage.FogOfWar.ForceUpdateNow(focus);
    _arena.SyncAllActiveEnemyViews(ChampionGround());

    // Computed from the map for the dragon's spot on this frame; no scene object is read, so there
    // is no need to wait for the frame to be drawn.
    const VFX::ContactShadowPlacement shadow = VFX::UnitContactShadowUtility::Evaluate(
        _arena.Map,
        {.Position = _arena.OnGround(dragon), .BaseDiameter = DragonDiscDiameter, .BaseGroundOffset = DragonDiscLift});
    _report.maxRampSlopeObservedDeg = std::max(_report.maxRampSlopeObservedDeg, shadow.SlopeDegrees);
    _report.largeUnitMinAlphaOnRamp = std::min(_report.largeUnitMinAlphaOnRamp, shadow.Alpha);

    _arena.ApplyBookmarkCamera(LargeUnitsOnSlopes.At(focus));
    RefreshCullerEvery(LargeUnitsOnSlopes, frame);
}

// Sequence 4

Engine::Routine GameplayQa::FilmFogAtNight() {
    Restage();
    _arena.Stage.Atmosphere.ForcePreview(Night);
    // Records that the night was set for this sequence; nothing is measured from the pictures.
    _report.nightModeCaptured = true;
    PlaceChampion({});
    _nightMinion = _arena.Spawn(EnemyArchetypeId::MeleeMinion, {4.0f, 4.0f});
    _nightSuper = _arena.Spawn(EnemyArchetypeId::SuperMinionMecha, {5.0f, 2.0f});
    for (int frame = 0; frame < FogAtNight.Frames; ++frame) {
        StageFogWalk(frame);
        co_await Engine::EndOfFrame();
        Keep(FogAtNight, frame);
    }
}

void GameplayQa::StageFogWalk(int frame) {
    const float u = static_cast<float>(frame) / (FogAtNight.Frames - 1);
    // Rises to the middle of the sequence and falls back again. Frame 0 and frame 89 give 0, while
    // frames 44 and 45 both give about 0.99, just short of the far points.
    const float outwards = u < 0.5f ? 2.0f * u : 2.0f * (1.0f - u);
    _arena.SetAgentPos(_nightMinion, Lerp(MinionNear, MinionFar, outwards), {1.0f, 1.0f});
    _arena.SetAgentPos(_nightSuper, Lerp(SuperNear, SuperFar, outwards), {1.0f, 1.0f});
    VFX::QuarnFogOfWarRenderer& fog = _arena.Stage.FogOfWar;
    // The origin is where the champion stands in this sequence. The fog is updated before the
    // views are synced and checked, so that all three go by the same visibility.
    fog.ForceUpdateNow(Vec2{});
    _arena.SyncAllActiveEnemyViews(Vec2{});

    // Without a grid the frame is not checked and the report stays as it was.
    if (const Core::QuarnFogOfWar* grid = fog.Fog()) {
        for (const Horde::EnemyVisualView* view : _run.Scene.FindComponents<Horde::EnemyVisualView>()) {
            const Engine::SceneObject* disc = view->Object().FindChild(DiscName);
            const bool hidden = !grid->IsWorldPosVisible(ToGround(view->GetTransform().Position()));
            // An active disc counts whatever its alpha, so fading it to nothing is not enough; it
            // has to be switched off in the fog.
            if (hidden && disc != nullptr && disc->IsActiveInHierarchy()) {
                ++_report.fowHiddenActiveContactCount;
                _report.fowHiddenZeroShadowPass = false;
            }
        }
    }
    _arena.ApplyBookmarkCamera(FogAtNight.At(NightFocus));
    RefreshCullerEvery(FogAtNight, frame);
}

void GameplayQa::WriteReport() {
    // If the file cannot be written, the summary is left out as well, so the log line does not
    // announce a report that is not there.
    if (!_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        return;
    }
    Log::Info("[QuarnBenchmark] Stage 4 Gameplay QA COMPLETE -> {} | ZarnGroundPass={} (maxAlt={:.2f}m, "
              "maxErr={:.3f}m) | HaldruneLeapSmooth={} ({} fade frames) | Burrow={} | Pool={} | Ramp={} "
              "(maxSlope={:.1f}deg, minA={:.2f}) | FoW={}",
              _run.Output.PathOf(ReportFile), TrueOrFalse(_report.zarnAirborneShadowGroundedPass),
              _report.zarnMaxAltitudeSeen, _report.zarnMaxShadowGroundError,
              TrueOrFalse(_report.haldruneLeapSmoothFadePass), _report.haldruneIntermediateFadeFrames,
              TrueOrFalse(_report.yshtarraBaronBurrowFadePass), TrueOrFalse(_report.deathAndPoolRecyclePass),
              TrueOrFalse(_report.largeUnitsSteepRampFadePass), _report.maxRampSlopeObservedDeg,
              _report.largeUnitMinAlphaOnRamp, TrueOrFalse(_report.fowHiddenZeroShadowPass));
}

} // namespace

Engine::Routine RunStage4GameplayQaCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // Lives in this routine's frame until Run has finished. Returning pass.Run() directly would
    // destroy the object while its suspended routines still use it.
    GameplayQa pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
