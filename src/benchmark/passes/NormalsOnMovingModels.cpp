// Stage 5A on a few models in motion: the normals of the champion, a melee minion and the blue turrets are rebuilt in
// the mode of -quarnStage5aNormals=, and three frame sequences show them turning, running, striking and lit from all
// round. The report says what the rebuild did.

#include "base/Log.h"
#include "base/Text.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/NormalRebuild.h"
#include "benchmark/passes/SceneryStaging.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "horde/views/EnemyVisualView.h"
#include "player/animation/ZarnAnimationDriver.h"

#include <functional>

namespace Tarnwick::Game {
namespace {

// Rebuilds normals once on a staged arena, then films three sequences of still frames and writes a
// JSON report. The minion is spawned and its view synced before the rebuild, and the rebuild ends
// before the first frame is drawn, so a whole run shows one mode. Each film hands Film a callback
// that stages one frame and returns its camera; Film does the framing, culling and capture. Poses
// and turns are worked out from the frame number and not from a clock, so a slow machine gets the
// same pictures. The report and the mesh checks are filled in by the rebuild and read at the end.
constexpr std::string_view ReportFile = "stage5a_qa_report.json";
constexpr int CaptureFps = 30;
constexpr float FrameSeconds = 1.0f / CaptureFps;

/// One frame sequence: its folder, its length, and how often the culler looks again.
struct Sequence {
    std::string_view Folder;
    int Frames;
    int FramesPerCull;

    /// From 0 at the first frame to 1 at the last.
    float Progress(int frame) const { return static_cast<float>(frame) / static_cast<float>(Frames - 1); }
};

constexpr Sequence ZarnAnimated{"seq1_zarn_animated", 120, 10};
constexpr Sequence MinionAnimated{"seq2_minion_animated", 120, 10};
constexpr Sequence TurretOrbit{"seq3_turret_orbit", 120, 6};

// Sequence 1: the champion turns once round while going through five clips.
constexpr std::string_view ZarnClips[] = {"Run_Base", "Idle_Loop", "Attack1_Start", "Spell1_Base", "Spell2_Moving"};
// Five clips of 24 frames fill the 120 frames of the sequence; changing one of the three numbers
// means changing another.
constexpr int FramesPerZarnClip = 24;
constexpr float ZarnFirstYaw = 25.0f;
constexpr FocusPointShot ZarnShot{
    .FocusPoint = {0.0f, 1.05f, 0.0f}, .PitchDeg = 26.0f, .YawDeg = 22.0f, .Distance = 4.8f, .FovDeg = 32.0f};

// Sequence 2: a melee minion turns once round as it runs, attacks, takes a hit and idles.
constexpr Vec2 MinionSpot{-3.2f, 1.8f};
constexpr float MinionFirstYaw = 10.0f;

struct MinionAct {
    // The first frame that no longer belongs to the act.
    int UntilFrame;
    std::string_view ClipKeyword;
};

// The limits must rise, and the last must be the length of the sequence, because the search in
// FilmMinion uses its result without testing for the end. Frames 0 to 44 run, 45 to 84 attack and
// 85 to 119 idle.
constexpr MinionAct MinionActs[] = {{45, "run"}, {85, "attack"}, {MinionAnimated.Frames, "idle"}};
constexpr int MinionClipFrames = 45;
// Both ends count, so the hit shows on six frames, 96 to 101, which is 0.2 seconds at 30 frames a
// second.
constexpr std::pair MinionHitFrames{96, 101};
constexpr float HitFlashSeconds = 0.08f;
constexpr FocusPointShot MinionShot{.FocusPoint = {MinionSpot.x, 0.95f, MinionSpot.y},
                                    .PitchDeg = 26.0f,
                                    .YawDeg = 22.0f,
                                    .Distance = 4.3f,
                                    .FovDeg = 32.0f};

// Sequence 3: the camera goes half round the mid-lane turret, rising and falling, with the champion standing off.
constexpr std::string_view TurretName = "Turret_Blue_T1_Mid";
constexpr Vec2 TurretFallbackXZ{-25.4f, -14.2f};
constexpr Vec2 ChampionBesideTurret{8.0f, 8.0f};
constexpr int TurretSettleFrames = 6;
constexpr float TurretOrbitDeg = 180.0f;
constexpr float TurretFirstYaw = -35.0f;
constexpr float TurretPitchRise = 10.0f;
constexpr FocusPointShot TurretShot{
    .FocusPoint = {0.0f, 3.2f, 0.0f}, .PitchDeg = 22.0f, .YawDeg = 0.0f, .Distance = 9.6f, .FovDeg = 34.0f};

/// That shot at a point on the ground, its height taken as over the ground there.
FocusPointShot At(const ArenaSet& arena, FocusPointShot shot, Vec2 ground) {
    // Only the height of the given focus is used, as a lift over the ground; its other two
    // coordinates are replaced by the point.
    shot.FocusPoint = arena.OnGround(ground, shot.FocusPoint.y);
    return shot;
}

// Keeps references to the run and the arena, so both must outlive the routine. The films share the
// minion's id from SetUp and the report from Rebuild.
class PrototypeQa {
public:
    PrototypeQa(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena) {}

    Engine::Routine Run();

private:
    void SetUp();
    void Rebuild();
    Engine::Routine FilmZarn();
    Engine::Routine FilmMinion();
    Engine::Routine FilmTurret();
    /// Each frame is staged, framed, drawn and kept, with the fog settled around `fogViewer`.
    Engine::Routine Film(Sequence sequence, Vec2 fogViewer, std::function<FocusPointShot(int frame)> stage);
    void WriteReport();

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    Stage5aPrototypeReport _report;
    MeshesChecked _checked;
    int _minionId = 0;
};

Engine::Routine PrototypeQa::Run() {
    SetUp();
    Rebuild();
    _run.Context.Time.SetCaptureRate(CaptureFps);
    co_await FilmZarn();
    co_await FilmMinion();
    co_await FilmTurret();
    _run.Context.Time.SetCaptureRate(0);
    // Enabled whatever its state was before, as the films hold the fog in one place through
    // HoldFogOfWarAt.
    _arena.Stage.FogOfWar.SetEnabled(true);
    WriteReport();
}

void PrototypeQa::SetUp() {
    _arena.ShowHud(false);
    _arena.HoldActors();
    _arena.Stage.Atmosphere.ForcePreview(ClearDay);
    _arena.ClearEnemies();
    _minionId = _arena.Spawn(Core::EnemyArchetypeId::MeleeMinion, MinionSpot);
    _arena.SyncAllActiveEnemyViews({});
}

void PrototypeQa::Rebuild() {
    const std::string& word = _run.Config.Stage5aNormalsMode;
    // A word that does not resolve falls back to the default mode, yet the report still carries
    // the word as given; an empty one is reported as "off".
    const Stage5aMode mode = TryResolveStage5aMode(word).value_or(Stage5aMode{});
    _report.mode = word.empty() ? "off" : word;
    _report.creaseAngleDeg = mode.CreaseAngleDeg;
    _report.vantrelBatcherEnabled = VantrelBatcherEnabled;
    _report.meshesUpdated = ApplyStage5aPrototypeTargets(_arena, _run.Services.Normals, mode, _report.beforeAudits,
                                                         _report.buildStats, &_checked);
    for (const VFX::NormalBuildStats& stats : _report.buildStats) {
        _report.totalBuildTimeMs += stats.buildTimeMs;
        // One failing mesh turns the result false for good; later meshes cannot turn it back.
        _report.allOutputNormalsUnitLength = _report.allOutputNormalsUnitLength && HasUnitNormals(stats);
    }
}

Engine::Routine PrototypeQa::FilmZarn() {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    champion.AnimDriver().SetUltVisualActive(false);
    champion.AnimDriver().SetDoomReadyVisual(false);
    co_await Film(ZarnAnimated, {}, [&](int frame) {
        _arena.PlaceChampion({}, ZarnAnimated.Progress(frame) * 360.0f + ZarnFirstYaw);
        // Frame 50 gives 50 / 24 = 2, the third clip, sampled at (50 % 24) / 30 = 0.07 seconds.
        // The upper limit keeps the index inside the table if the sequence is made longer.
        const std::size_t clip = std::min<std::size_t>(frame / FramesPerZarnClip, std::size(ZarnClips) - 1);
        SampleNamedClipAtTime(ClipsOf(champion.Object()), ZarnClips[clip],
                              static_cast<float>(frame % FramesPerZarnClip) * FrameSeconds);
        return At(_arena, ZarnShot, {});
    });
}

Engine::Routine PrototypeQa::FilmMinion() {
    // Stays empty if no view matches; the film then still runs, without posing a model.
    Engine::Handle<Horde::EnemyVisualView> minion;
    for (Horde::EnemyVisualView* view : _run.Scene.FindComponents<Horde::EnemyVisualView>()) {
        if (Text::ContainsIgnoreCase(view->Object().Name(), "MeleeMinion")) {
            minion = view;
            break;
        }
    }
    co_await Film(MinionAnimated, MinionSpot, [&](int frame) {
        const float yaw = MinionAnimated.Progress(frame) * 360.0f + MinionFirstYaw;
        if (Core::EnemySimAgent* agent = _arena.FindAgent(_minionId)) {
            // The same heading as the view's, as a ground direction: yaw 0 looks along +z and yaw
            // 90 along +x.
            agent->Facing = {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
            const bool isHit = frame >= MinionHitFrames.first && frame <= MinionHitFrames.second;
            // Written afresh on each frame, so the flash holds one strength through the hit
            // instead of fading, and is cleared outside it.
            agent->HitFlashRemaining = isHit ? HitFlashSeconds : 0.0f;
        }
        _arena.SyncAllActiveEnemyViews(MinionSpot);
        if (minion) {
            // Comes after the sync, so that this position, heading and pose are the last ones set
            // before the frame is drawn.
            minion->GetTransform().SetPositionAndRotation(_arena.OnGround(MinionSpot), Euler(0.0f, yaw, 0.0f));
            const auto act =
                std::ranges::find_if(MinionActs, [frame](const MinionAct& each) { return frame < each.UntilFrame; });
            // The clip time wraps every 45 frames counted from the start of the sequence, not of
            // the act: frame 84 samples the attack at 39 / 30 = 1.3 seconds, and frame 90 samples
            // the idle at 0.
            SampleMatchingClipAtTime(ClipsOf(minion->Object()), act->ClipKeyword,
                                     static_cast<float>(frame % MinionClipFrames) * FrameSeconds);
        }
        return At(_arena, MinionShot, MinionSpot);
    });
}

Engine::Routine PrototypeQa::FilmTurret() {
    const Engine::SceneObject* turret = _run.Scene.Find(TurretName);
    const Vec2 turretXZ = turret != nullptr ? ToGround(turret->GetTransform().Position()) : TurretFallbackXZ;
    _arena.PlaceChampion(turretXZ + ChampionBesideTurret, 0.0f);
    HoldFogOfWarAt(_arena, turretXZ);
    _arena.Stage.Culler.ForceRefresh();
    co_await Engine::WaitFrames(TurretSettleFrames);
    std::optional<Bounds> whole;
    // Looked up again after the wait rather than kept from before it. Without a turret there are
    // no bounds, and the fixed distance of the shot stands.
    if (const Engine::SceneObject* settled = _run.Scene.Find(TurretName)) {
        whole = ComputeVisualBounds(*settled);
    }
    const auto aim = [&](int frame) {
        const float progress = TurretOrbit.Progress(frame);
        FocusPointShot shot = At(_arena, TurretShot, turretXZ);
        // The sine lifts the pitch from 22 degrees at both ends to about 32 half way, while the
        // yaw runs evenly from -35 to 145.
        shot.PitchDeg += TurretPitchRise * std::sin(progress * Pi);
        shot.YawDeg = progress * TurretOrbitDeg + TurretFirstYaw;
        return whole ? _arena.FitToPicture(shot, *whole) : shot;
    };
    // One distance for the whole turn, the farthest that any frame needs to show the turret from base to crown.
    float distance = 0.0f;
    for (int frame = 0; frame < TurretOrbit.Frames; ++frame) {
        distance = std::max(distance, aim(frame).Distance);
    }
    co_await Film(TurretOrbit, turretXZ, [&](int frame) {
        FocusPointShot shot = aim(frame);
        // Fitting each frame alone would let the camera drift in and out as the outline of the
        // turret changes with the angle.
        shot.Distance = distance;
        return shot;
    });
}

// The callback is held by value in this routine's frame. What it captures by reference lives in
// the calling film, which stays suspended until this one ends.
Engine::Routine PrototypeQa::Film(Sequence sequence, Vec2 fogViewer, std::function<FocusPointShot(int frame)> stage) {
    for (int frame = 0; frame < sequence.Frames; ++frame) {
        _arena.ApplyFocusPointCamera(stage(frame));
        HoldFogOfWarAt(_arena, fogViewer);
        if (frame % sequence.FramesPerCull == 0) {
            // Follows the camera move, so the culler judges the new view. Frame 0 is included,
            // which matters as each sequence starts somewhere else.
            _arena.Stage.Culler.ForceRefresh();
        }
        co_await Engine::EndOfFrame();
        _run.Output.CaptureFramebufferPng(FrameFileName(sequence.Folder, frame));
    }
}

void PrototypeQa::WriteReport() {
    if (!_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        // A failed write leaves out both the completion line and the summary of the checks.
        return;
    }
    Log::Info("[QuarnBenchmark] Stage 5A Prototype QA COMPLETE -> {} | mode={} updated={} buildMs={:.2f} allUnit={}",
              _run.Output.PathOf(ReportFile), _report.mode, _report.meshesUpdated, _report.totalBuildTimeMs,
              TrueOrFalse(_report.allOutputNormalsUnitLength));
    _checked.LogSummary();
}

} // namespace

Engine::Routine RunStage5aPrototypeQaCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // Lives in this routine's frame, and so outlasts each suspension of the run that uses it.
    PrototypeQa pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
