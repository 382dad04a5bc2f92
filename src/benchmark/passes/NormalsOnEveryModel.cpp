// Stage 5A on every model: each model of the arena (the champion, one enemy of each kind, six landmarks and a blast
// cone) has its normals rebuilt in the mode of -quarnStage5aNormals= and measured on its own, with the heap read
// around the builds, and is then photographed alone in fixed views, lights and poses.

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
#include "engine/platform/Display.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "horde/views/EnemyAnimationDriver.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <array>
#include <functional>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using Engine::SceneObject;

// The category is stored with a model in the report and plays no part in how it is measured or
// photographed; that is decided by the loops and calls that go through the models.
enum class ModelCategory : std::uint8_t { Player, Enemy, Landmark, BlastCone };

// The names stand in the order of the enumerators above. A category added or moved in the enum has
// to be added or moved here at the same place, or reports would carry the wrong word.
constexpr auto EnumNames(ModelCategory) {
    return std::array{"Player", "Enemy", "Landmark", "BlastCone"};
}

/// One model's build and its look. The field names are the keys of the report.
struct All28RuntimeModelStats {
    int index = 0;
    std::string modelId;
    ModelCategory category = ModelCategory::Player;
    /// The model's first build; with nothing rebuilt, what the audit of its mesh tells of the same.
    VFX::NormalBuildStats build;
    // Set from a second build of the same hierarchy right after the first one. It stays false when
    // nothing is rebuilt, when the model is not in the scene, or when the second build gives back
    // no entries.
    bool cacheHitVerified = false;
    double cacheHitMs = 0.0;
    std::string animClipsUsed;

    // The fields of `build` are laid flat beside the model's own instead of being nested under a
    // key, so each key is written out by hand. A statistic added to the builder's struct reaches
    // the report only once it gets a line here.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, index, modelId, category);
        field("meshName", build.meshName);
        field("vertexCount", build.vertexCount);
        field("triangleCount", build.triangleCount);
        field("subMeshCount", build.subMeshCount);
        field("outputValidNormalCount", build.outputValidNormalCount);
        field("outputZeroOrNanCount", build.outputZeroOrNanCount);
        field("minNormalLength", build.minNormalLength);
        field("maxNormalLength", build.maxNormalLength);
        field("weldedSeamVertices", build.weldedSeamVertices);
        field("preservedHardEdgeVertices", build.preservedHardEdgeVertices);
        field("backToBackRejectedPairs", build.backToBackRejectedPairs);
        field("fallbackUpVertices", build.fallbackUpVertices);
        field("sourceMeshRuntimeBytes", build.sourceMeshRuntimeBytes);
        field("clonedMeshRuntimeBytes", build.clonedMeshRuntimeBytes);
        field("normalStreamExactBytes", build.normalStreamExactBytes);
        field("managedAllocDeltaBytes", build.managedAllocDeltaBytes);
        field("buildTimeMs", build.buildTimeMs);
        TARNWICK_FIELDS(field, cacheHitVerified, cacheHitMs, animClipsUsed);
    }
};

/// The field names are the keys of the report. The heap is the C++ heap: what it has handed out ("profiler"), and
/// what it holds from the system ("gc"), which returning its free memory shrinks.
struct All28StandaloneQaReport {
    std::string mode;
    float creaseAngleDeg = 60.0f;
    int screenWidth = 0;
    int screenHeight = 0;
    bool vantrelBatcherEnabled = false;
    // Counts the rows in `models`, and a model that was not found in the scene still has its row.
    int totalRuntimeModels = 0;
    // Asked of the builder when the report is written, after the rest of the scene was rebuilt
    // too. It can therefore be larger than the number of builds that went into the totals below,
    // which cover the measured models alone.
    int cachedUniqueMeshCount = 0;
    // The sum over builds that did not come from the builder's cache. A mesh shared by two models
    // is paid for by the one measured first.
    double totalColdBuildTimeMs = 0.0;
    double maxSingleMeshBuildTimeMs = 0.0;
    std::int64_t totalSourceRuntimeBytes = 0;
    std::int64_t totalClonedRuntimeBytes = 0;
    std::int64_t totalNormalStreamExactBytes = 0;
    // The largest figure of any one build, not a sum, just like the longest build time above.
    std::int64_t peakSingleMeshManagedAllocBytes = 0;
    std::int64_t baselineProfilerTotalAllocBytes = 0;
    std::int64_t afterBuildProfilerTotalAllocBytes = 0;
    std::int64_t postGcProfilerTotalAllocBytes = 0;
    std::int64_t baselineGcHeapBytes = 0;
    std::int64_t afterBuildGcHeapBytes = 0;
    std::int64_t postGcHeapBytes = 0;
    // Starts true and can only fall to false, when a tallied build fails the unit length check.
    // With the mode off no build is tallied, so it keeps its first value.
    bool allModelsValidUnitNormals = true;
    std::vector<All28RuntimeModelStats> models;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, mode, creaseAngleDeg, screenWidth, screenHeight, vantrelBatcherEnabled,
                        totalRuntimeModels, cachedUniqueMeshCount, totalColdBuildTimeMs, maxSingleMeshBuildTimeMs,
                        totalSourceRuntimeBytes, totalClonedRuntimeBytes, totalNormalStreamExactBytes,
                        peakSingleMeshManagedAllocBytes, baselineProfilerTotalAllocBytes,
                        afterBuildProfilerTotalAllocBytes, postGcProfilerTotalAllocBytes, baselineGcHeapBytes,
                        afterBuildGcHeapBytes, postGcHeapBytes, allModelsValidUnitNormals, models);
    }
};

constexpr std::string_view ReportFile = "all28_standalone_stats.json";
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
// Serves both as the capture rate of the clock and, through FrameSeconds, as the step by which the
// clips advance in the turn, so the two stay in agreement when it changes.
constexpr int CaptureFps = 30;
constexpr float FrameSeconds = 1.0f / CaptureFps;

/// A model measured and photographed by name.
struct NamedModel {
    std::string_view Id;
    ModelCategory Category;
    std::string_view ObjectName;
    std::string_view Clips;
};

// The object name is left empty because the champion is taken from the stage and not looked up by
// name. The clips are text for the report; the poses name their clips separately in
// PhotographChampion, so a change there has to be repeated here.
constexpr NamedModel Champion{"01_Zarn", ModelCategory::Player, "", "Idle_Loop / Run_Base / Spell1_Base / Death"};
constexpr std::string_view ChampionIdleClip = "Idle_Loop";
constexpr int FirstEnemyIndex = 2;
constexpr NamedModel Landmarks[] = {
    {"21_Turret_Blue", ModelCategory::Landmark, "Turret_Blue_T1_Mid", "Rigid/Static"},
    {"22_Turret_Red", ModelCategory::Landmark, "Turret_Red_T1_Mid", "Rigid/Static"},
    {"23_Inhibitor_Blue", ModelCategory::Landmark, "Inhibitor_Blue_Mid", "Rigid/Static"},
    {"24_Inhibitor_Red", ModelCategory::Landmark, "Inhibitor_Red_Mid", "Rigid/Static"},
    {"25_Nexus_Blue", ModelCategory::Landmark, "Nexus_Blue", "Rigid/Static"},
    {"26_Nexus_Red", ModelCategory::Landmark, "Nexus_Red", "Rigid/Static"},
};
// The indices follow from the number of archetypes, but the prefixes in the names are typed by
// hand. They agree while there are 19 archetypes: 2 + 19 = 21 for the first landmark, and 21 + 6 =
// 27 for the blast cone. When that number changes, the prefixes need changing as well.
constexpr int FirstLandmarkIndex = FirstEnemyIndex + Core::EnemyArchetypeCount;
constexpr NamedModel BlastCone{"27_BlastCone", ModelCategory::BlastCone, "BlastCone_0", "Idle1 / Trigger"};
constexpr int BlastConeIndex = FirstLandmarkIndex + static_cast<int>(std::size(Landmarks));

// The light: the sun as the arena sets it, and a second from behind and lower.
constexpr Vec3 FallbackSunEuler{54.0f, -35.0f, 0.0f};
constexpr Vec3 BackLightEuler{34.0f, 145.0f, 0.0f};

/// How near and from where the close view of a model is taken. The view from afar is always the game's own.
struct CloseView {
    float PitchDeg;
    float YawDeg;
    float FillFactor;
};

constexpr float ModelFovDeg = 32.0f;
constexpr CloseView ChampionClose{20.0f, 22.0f, 0.88f};
constexpr CloseView EnemyClose{20.0f, 22.0f, 0.92f};
constexpr CloseView LandmarkClose{24.0f, 36.0f, 0.92f};
constexpr CloseView BlastConeClose{24.0f, 26.0f, 0.95f};
constexpr float PoseFill = 0.96f;
constexpr float ChampionPoseFill = 0.95f;
constexpr float MotionFill = 0.98f;

// Where the models stand for their pictures.
constexpr Vec2 StageCentre{};
constexpr float StandingYaw = 200.0f;
constexpr Vec3 ChampionBoxCentreLift{0.0f, 1.05f, 0.0f};
constexpr Vec3 ChampionBoxSize{1.55f, 2.05f, 1.55f};
constexpr float ChampionIdleSeconds = 0.35f;
constexpr float EnemyIdlePhase = 0.25f;
constexpr int LandmarkSettleFrames = 3;

/// A model's clips by role. Any may be empty.
struct PoseClips {
    std::string Idle;
    std::string Run;
    std::string Attack;
    std::string Death;

    /// The idle clip in place of any that is missing.
    PoseClips OrIdle() const {
        // With an idle "A", an attack "B" and the other two empty, the result is A, A, B, A. If
        // the idle clip is empty too, the gaps stay empty.
        const auto orIdle = [this](const std::string& clip) { return clip.empty() ? Idle : clip; };
        return {Idle, orIdle(Run), orIdle(Attack), orIdle(Death)};
    }
};

/// A still of a model held in one of its clips.
struct Pose {
    // A pointer to a member, so that one table of poses serves every model: the entry says which
    // role to play, and the model's own PoseClips supplies the name of the clip. Times are
    // fractions of the clip's length.
    std::string_view Still;
    float NormalizedTime;
    std::string PoseClips::*Clip;
};

// Idle has to stay first, since PosedModel takes its default idle time from the first entry.
constexpr Pose Poses[] = {
    {"anim_idle.png", 0.30f, &PoseClips::Idle},
    {"anim_run.png", 0.35f, &PoseClips::Run},
    {"anim_attack.png", 0.45f, &PoseClips::Attack},
    {"anim_death.png", 0.45f, &PoseClips::Death},
};
/// An enemy's idle pose is taken earlier in its clip.
constexpr float EnemyIdlePoseTime = 0.25f;

/// A turn of a third of a circle: running, then attacking, then dying.
constexpr std::string_view MotionFolder = "anim_frames";
// Frames 0 to 17 run, 18 to 33 attack and 34 to 47 die. The three lengths are tied together:
// MotionDeathFrames is 48 - 34 = 14, and has to follow when either the total or the end of the
// attack is moved.
constexpr int MotionFrames = 48;
constexpr int MotionRunFrames = 18;
constexpr int MotionAttackUntil = 34;
constexpr float MotionDeathFrames = 14.0f;
constexpr float MotionDeathReach = 0.7f;
constexpr float MotionFirstYaw = 175.0f;
constexpr float MotionTurnDeg = 120.0f;

// The champion behind the mid-lane turret, as the camera of the game sees it.
constexpr std::string_view SilhouetteTurret = "Turret_Blue_T1_Mid";
constexpr std::string_view SilhouetteStill = "zarn_occluded_silhouette.png";
constexpr float SilhouettePitch = 40.0f;
constexpr float SilhouetteYaw = 22.0f;
constexpr float SilhouetteBehind = 2.5f;
constexpr float SilhouetteChampionYaw = 205.0f;
// The focus point is an offset from the foot of the turret until PhotographSilhouette adds the
// turret's position. The pitch and yaw are shared with the sum that places the champion, so the
// camera and his hiding place turn together.
constexpr FocusPointShot SilhouetteShot{.FocusPoint = {0.0f, 2.1f, 0.0f},
                                        .PitchDeg = SilhouettePitch,
                                        .YawDeg = SilhouetteYaw,
                                        .Distance = 13.5f,
                                        .FovDeg = 36.0f};
constexpr int SilhouetteSettleFrames = 4;

// An enemy whose box runs far beyond its height is boxed by its height instead.
constexpr float LongestExtentPerHeight = 1.45f;
constexpr float LongestExtentAtLeast = 1.2f;
constexpr float SmallestBoxedHeight = 1.1f;
// These are half sizes for each unit of height, and are doubled where the box is made. A boxed
// height of 2 gives a box 2.3 wide, 2.16 high and 2.3 deep.
constexpr Vec3 BoxExtentsPerHeight{0.575f, 0.54f, 0.575f};
/// A box recomputed for a pose that is smaller than this (its squared size) is taken for a failed one.
constexpr float SmallestPoseBoxSizeSquared = 0.1f;

// The names that the enemy's driver gives come first, and a search of its clips by keyword fills
// the gaps. For the attack, the spell clip is tried before the search. A name can still come back
// empty, which is why the caller goes through OrIdle before posing.
PoseClips ClipNamesOf(const SceneObject& view) {
    const auto* driver = view.GetComponent<Horde::EnemyAnimationDriver>();
    Engine::AnimationPlayer* clips = ClipsOf(view);
    const auto pick = [&](const std::string& name, std::string_view keyword) -> std::string {
        return name.empty() ? FindClipByKeyword(clips, keyword) : name;
    };
    if (driver == nullptr) {
        return {pick("", "idle"), pick("", "run"), pick("", "attack"), pick("", "death")};
    }
    const Horde::EnemyClips& named = driver->Clips();
    return {pick(named.ClipIdle, "idle"), pick(named.ClipRun, "run"),
            pick(named.ClipAttack.empty() ? named.ClipSpell : named.ClipAttack, "attack"),
            pick(named.ClipDeath, "death")};
}

// Tells what the driver names, without the keyword search of ClipNamesOf, so a clip found by
// searching is photographed but does not appear in this text. A missing view or driver gives an
// empty string.
std::string DescribeClips(const SceneObject* view) {
    const auto* driver = view != nullptr ? view->GetComponent<Horde::EnemyAnimationDriver>() : nullptr;
    if (driver == nullptr) {
        return {};
    }
    const Horde::EnemyClips& clips = driver->Clips();
    return fmt::format("{} / {} / {} / {}", clips.ClipIdle, clips.ClipRun,
                       clips.ClipAttack.empty() ? clips.ClipSpell : clips.ClipAttack, clips.ClipDeath);
}

/// Frame `frame` of the turn: the run clip, then the attack, then part of the way into the death.
void SampleMotionFrame(Engine::AnimationPlayer* clips, const PoseClips& named, int frame) {
    // Each part starts its clip from the beginning. Run and attack advance by real seconds, so the
    // last attack frame, 33, is at 15 / 30 = 0.5 s.
    if (frame < MotionRunFrames) {
        SampleNamedClipAtTime(clips, named.Run, static_cast<float>(frame) * FrameSeconds);
    } else if (frame < MotionAttackUntil) {
        SampleNamedClipAtTime(clips, named.Attack, static_cast<float>(frame - MotionRunFrames) * FrameSeconds);
    } else {
        // Death is measured as a fraction of its clip, so it covers the same share whatever the
        // clip's length. Frame 47, the last, gives 13 / 14 of 0.7, about 0.65, and so the clip
        // stops before the full reach.
        const float dying = Clamp(static_cast<float>(frame - MotionAttackUntil) / MotionDeathFrames, 0.0f, 1.0f);
        SampleNamedClipNormalized(clips, named.Death, MotionDeathReach * dying);
    }
}

/// What the poses and the turn need to know of a model: the champion or an enemy.
struct PosedModel {
    std::string Folder;
    Engine::Handle<SceneObject> Model;
    /// None missing.
    PoseClips Clips;
    // The other three poses take their time from the table. Idle has its own here because enemies
    // are caught at a different moment than the champion.
    float IdlePoseTime = Poses[0].NormalizedTime;
    CloseView Close;
    float PoseFill;
    Bounds Box;
    /// The dragon's wings sweep so far that each of its poses is boxed afresh.
    bool IsBoxedEachPose = false;
    /// Turns the model to face that way.
    std::function<void(float yawDeg)> Turn;
};

/// The box to frame the model in as it is posed now.
Bounds PoseBox(const PosedModel& model) {
    if (!model.IsBoxedEachPose) {
        return model.Box;
    }
    // Measured from the model as it stands, so the clip has to be sampled before this is called.
    // The limit of 0.1 is on the squared diagonal, which makes it a diagonal of about 0.32;
    // anything up to that falls back on the box taken before the poses.
    const Bounds posed = ComputeVisualBounds(*model.Model);
    return LengthSquared(posed.Size()) > SmallestPoseBoxSizeSquared ? posed : model.Box;
}

/// The C++ heap as the report counts it.
struct HeapReading {
    std::int64_t HandedOut = 0;
    std::int64_t Held = 0;

    static HeapReading Now() {
        return {static_cast<std::int64_t>(Engine::HeapBytesInUse()),
                static_cast<std::int64_t>(Engine::HeapBytesHeld())};
    }
};

// Runs once, in a fixed order: SetUp spawns and sorts out the models, Measure builds their normals
// and fills the report, and the Photograph methods then show one model at a time on the stage. The
// run and the arena are held by reference and have to outlive the routine. Views, the sun and
// posed models are held by handle, because any of them may go away while a routine waits for a
// frame, and they are tested again after such waits.
class All28Qa {
public:
    All28Qa(BenchmarkRun& run, const ArenaSet& arena)
        : _run(run), _arena(arena), _normals(run.Services.Normals), _sun(run.Context.Render.Sun()) {}

    Engine::Routine Run();

private:
    void SetUp();
    void MapEnemyViews();
    Engine::Routine Measure();
    void MeasureAndApplyTarget(int index, std::string modelId, ModelCategory category, const SceneObject* target,
                               std::string clips);
    void TallyBuilds(const std::vector<VFX::NormalBuildStats>& stats, All28RuntimeModelStats& record);
    bool ShouldCapture(std::string_view modelId) const;

    Engine::Routine PhotographChampion();
    Engine::Routine PhotographSilhouette();
    Engine::Routine PhotographEnemy(EnemyArchetypeId preset, std::string folder);
    Engine::Routine PhotographLandmarks();
    Engine::Routine PhotographBlastCone();
    /// A close view in the arena's light and then in a light from behind, with the game's own view between.
    Engine::Routine CaptureModel3Views(std::string folder, Bounds bounds, Vec2 focusXZ, CloseView close);
    /// The four poses, and unless the options skip it, the turn through running, attacking and dying.
    Engine::Routine CapturePosesAndMotion(PosedModel model);
    void FrameModel(const Bounds& bounds, float pitchDeg, float yawDeg, float fill) const;
    void SetSun(const Quat& rotation) const;
    /// The fog looks around once from there and holds still, and the culler looks again.
    void SettleViewAt(Vec2 viewer) const {
        HoldFogOfWarAt(_arena, viewer);
        _arena.Stage.Culler.ForceRefresh();
    }
    void WriteReport();

    // Null when MapEnemyViews found nothing for the preset or the view has gone since. Measure
    // then writes a bare row for it, and Run passes over its pictures.
    SceneObject* EnemyView(EnemyArchetypeId preset) const { return _views[static_cast<std::size_t>(preset)].Get(); }
    // The number equals the index in the report, padded to two digits so that folders sort in
    // order: preset 0 gives "02_" and preset 18 gives "20_", each followed by the archetype's
    // name.
    static std::string EnemyModelId(EnemyArchetypeId preset) {
        return fmt::format("{:02}_{}", FirstEnemyIndex + static_cast<int>(preset), Core::ToString(preset));
    }

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    VFX::GlbGeometricNormalBuilder& _normals;
    Engine::Handle<Engine::Light> _sun;
    // Replaced in SetUp by the real angle when there is a sun. CaptureModel3Views goes back to it
    // before and after the light from behind.
    Quat _sunRotation = Euler(FallbackSunEuler);
    Stage5aMode _mode;
    All28StandaloneQaReport _report;
    MeshesChecked _checked;
    std::array<Engine::Handle<SceneObject>, Core::EnemyArchetypeCount> _views;
    // Empty means that all models are photographed.
    std::vector<std::string> _filter;
};

Engine::Routine All28Qa::Run() {
    SetUp();
    co_await Measure();
    // The filter is read after Measure, since it narrows the pictures alone; every model is
    // measured whatever it says. Blank entries are dropped, because "a,,b" would otherwise add an
    // empty entry to be matched as part of any name.
    for (const std::string_view entry : Text::Split(_run.Config.Stage5aOnlyModels, ',')) {
        if (!Text::IsBlank(entry)) {
            _filter.emplace_back(Text::Trim(entry));
        }
    }
    // All the enemies were spawned on the same spot, so they are put away here and PhotographEnemy
    // brings back one at a time.
    for (const Engine::Handle<SceneObject>& view : _views) {
        if (view) {
            view->SetActive(false);
        }
    }
    _run.Context.Time.SetCaptureRate(CaptureFps);

    if (ShouldCapture(Champion.Id)) {
        co_await PhotographChampion();
    }
    // Done whether or not he was photographed. He is hidden but still gets placed from here on,
    // and the silhouette may have left him behind the turret, so he is brought back to the centre
    // first.
    SceneObject& champion = _arena.Stage.Champion.Object();
    SetHierarchyRenderersEnabled(champion, false);
    _arena.PlaceChampion(StageCentre, StandingYaw);
    for (int preset = 0; preset < Core::EnemyArchetypeCount; ++preset) {
        const auto id = static_cast<EnemyArchetypeId>(preset);
        // The name is made once and moved into the routine only after the filter has read it.
        if (std::string modelId = EnemyModelId(id); ShouldCapture(modelId) && EnemyView(id) != nullptr) {
            co_await PhotographEnemy(id, std::move(modelId));
        }
    }
    co_await PhotographLandmarks();
    if (ShouldCapture(BlastCone.Id)) {
        co_await PhotographBlastCone();
    }

    _run.Context.Time.SetCaptureRate(0);
    _arena.Stage.FogOfWar.SetEnabled(true);
    WriteReport();
}

void All28Qa::SetUp() {
    _arena.ShowHud(false);
    _arena.HoldActors();
    _arena.Stage.BlastCones.SetEnabled(false);
    // Forced once and then stopped, so that the light stays as it is.
    _arena.Stage.Atmosphere.ForcePreview(ClearDay);
    _arena.Stage.Atmosphere.SetEnabled(false);
    // Read after the atmosphere has been forced and stopped, so that the angle kept is the one
    // that goes with the light of the pictures.
    if (_sun) {
        _sunRotation = _sun->GetTransform().Rotation();
    }

    _arena.ClearEnemies();
    for (int preset = 0; preset < Core::EnemyArchetypeCount; ++preset) {
        const int id = _arena.Spawn(static_cast<EnemyArchetypeId>(preset), StageCentre);
        if (Core::EnemySimAgent* agent = _arena.FindAgent(id)) {
            agent->Shield = 0.0f;
        }
    }
    // The views are brought up to date after the shields were taken away, and they have to exist
    // before MapEnemyViews can look for them.
    _arena.SyncAllActiveEnemyViews(StageCentre);
    MapEnemyViews();
    // Comes last so that the enemies just spawned are covered too. It also empties the builder,
    // without which the first builds in Measure could come from the cache and their times would
    // not be those of a cold build.
    RestoreSourceMeshes(_normals, _run.Scene);
}

void All28Qa::MapEnemyViews() {
    for (int preset = 0; preset < Core::EnemyArchetypeCount; ++preset) {
        const std::string prefix = fmt::format("Enemy_{}", Core::ToString(static_cast<EnemyArchetypeId>(preset)));
        // The view of the enemy just spawned rather than one from the pool, when there are both.
        std::vector<SceneObject*> views = FindObjectsStartingWith(_run.Scene, prefix, Engine::Search::ActiveOnly);
        // With no active view of that name, inactive ones are accepted as well. If that finds
        // nothing either, the handle stays empty.
        if (views.empty()) {
            views = FindObjectsStartingWith(_run.Scene, prefix);
        }
        if (!views.empty()) {
            _views[static_cast<std::size_t>(preset)] = views.front();
        }
    }
}

Engine::Routine All28Qa::Measure() {
    co_await Engine::NextFrame();
    // Free memory is given back and a frame passes before the baseline is read, so that leftovers
    // from setting up weigh less on the comparison. The same is done before the last reading,
    // which makes the first and last ones comparable.
    Engine::ReturnFreeHeapToSystem();
    co_await Engine::NextFrame();
    const HeapReading baseline = HeapReading::Now();
    const std::string& word = _run.Config.Stage5aNormalsMode;
    _mode = TryResolveStage5aMode(word).value_or(Stage5aMode{});
    // The report repeats the word from the command line as it was given, while the crease angle
    // comes from the mode it was resolved to.
    _report.mode = word.empty() ? "off" : word;
    _report.creaseAngleDeg = _mode.CreaseAngleDeg;
    _normals.RuntimeEnabled = !_mode.IsOff();

    MeasureAndApplyTarget(1, std::string(Champion.Id), Champion.Category, &_arena.Stage.Champion.Object(),
                          std::string(Champion.Clips));
    for (int preset = 0; preset < Core::EnemyArchetypeCount; ++preset) {
        const auto id = static_cast<EnemyArchetypeId>(preset);
        MeasureAndApplyTarget(FirstEnemyIndex + preset, EnemyModelId(id), ModelCategory::Enemy, EnemyView(id),
                              DescribeClips(EnemyView(id)));
    }
    for (int landmark = 0; landmark < static_cast<int>(std::size(Landmarks)); ++landmark) {
        const NamedModel& model = Landmarks[landmark];
        MeasureAndApplyTarget(FirstLandmarkIndex + landmark, std::string(model.Id), model.Category,
                              _run.Scene.Find(model.ObjectName), std::string(model.Clips));
    }
    MeasureAndApplyTarget(BlastConeIndex, std::string(BlastCone.Id), BlastCone.Category,
                          _run.Scene.Find(BlastCone.ObjectName), std::string(BlastCone.Clips));
    // The rest of the scene follows so that the surroundings in the pictures are in the same mode
    // as the models. It passes no list for statistics, so the totals leave it out, but its memory
    // is part of the heap reading that comes next.
    if (!_mode.IsOff()) {
        _normals.ApplyToAllSceneRenderers(_run.Scene, _mode.Mode, _mode.Weld());
    }

    // Read before the free memory is returned, so that it still shows what the builds left behind.
    // Moving it below the next line would make it much the same as the last reading.
    const HeapReading afterBuild = HeapReading::Now();
    Engine::ReturnFreeHeapToSystem();
    co_await Engine::NextFrame();
    const HeapReading afterCollection = HeapReading::Now();
    _report.baselineProfilerTotalAllocBytes = baseline.HandedOut;
    _report.afterBuildProfilerTotalAllocBytes = afterBuild.HandedOut;
    _report.postGcProfilerTotalAllocBytes = afterCollection.HandedOut;
    _report.baselineGcHeapBytes = baseline.Held;
    _report.afterBuildGcHeapBytes = afterBuild.Held;
    _report.postGcHeapBytes = afterCollection.Held;
}

void All28Qa::MeasureAndApplyTarget(int index, std::string modelId, ModelCategory category, const SceneObject* target,
                                    std::string clips) {
    // The row is added before the target is tested, which keeps a missing model visible in the
    // report with its index and name and the rest at their defaults. The reference holds as long
    // as nothing else is added to `models`, so neither this method nor TallyBuilds may do so.
    All28RuntimeModelStats& record = _report.models.emplace_back(All28RuntimeModelStats{
        .index = index, .modelId = std::move(modelId), .category = category, .animClipsUsed = std::move(clips)});
    if (target == nullptr) {
        return;
    }
    _checked.Look(target->GetComponentsInChildren<Engine::MeshRenderer>(), _normals);
    // With nothing to build, the row is filled from an audit of the first GLB mesh found under the
    // target. What an audit has no counterpart for, such as build time and the lengths of the
    // normals, is left at its default. The size of the normals is worked out: 1000 vertices make
    // 12000 bytes when Vec3 is three packed floats.
    if (_mode.IsOff()) {
        if (const std::shared_ptr<const Engine::Mesh> mesh = FindFirstGlbMesh(*target, _normals)) {
            const VFX::MeshNormalAuditInfo audit = VFX::AuditMesh(*mesh);
            record.build = {.meshName = audit.meshName,
                            .vertexCount = audit.vertexCount,
                            .triangleCount = audit.triangleCount,
                            .subMeshCount = audit.subMeshCount,
                            .outputValidNormalCount = audit.validNormalCount,
                            .outputZeroOrNanCount = audit.zeroNormalCount,
                            .sourceMeshRuntimeBytes = audit.runtimeMemoryBytes,
                            .normalStreamExactBytes = audit.vertexCount * static_cast<std::int64_t>(sizeof(Vec3))};
        }
        return;
    }
    std::vector<VFX::NormalBuildStats> stats;
    _normals.ApplyToHierarchy(*target, _mode.Mode, _mode.Weld(), &stats);
    TallyBuilds(stats, record);
    // The same hierarchy is built again to see whether the cache answers. These results stay out
    // of the totals, and the first entry alone is judged. The order matters: the first list has to
    // be tallied from the first build, while this one is expected to hold hits.
    std::vector<VFX::NormalBuildStats> again;
    _normals.ApplyToHierarchy(*target, _mode.Mode, _mode.Weld(), &again);
    if (!again.empty()) {
        record.cacheHitVerified = again.front().cacheHit;
        record.cacheHitMs = again.front().buildTimeMs;
    }
}

// Takes the entries of one model's build, with the first one becoming its row even if it is a
// cache hit from an earlier model. A list of a 4 ms build, a hit and a 6 ms build adds 10 ms to
// the total, offers 6 ms as the longest and puts the first build in the row. A lone hit fills the
// row, is checked for unit length and adds nothing to the totals.
void All28Qa::TallyBuilds(const std::vector<VFX::NormalBuildStats>& stats, All28RuntimeModelStats& record) {
    for (std::size_t entry = 0; entry < stats.size(); ++entry) {
        const VFX::NormalBuildStats& build = stats[entry];
        // A mesh that the model shares among its parts counts once.
        if (build.cacheHit && entry > 0) {
            continue;
        }
        if (entry == 0) {
            record.build = build;
        }
        if (!build.cacheHit) {
            _report.totalColdBuildTimeMs += build.buildTimeMs;
            _report.maxSingleMeshBuildTimeMs = std::max(_report.maxSingleMeshBuildTimeMs, build.buildTimeMs);
            _report.totalSourceRuntimeBytes += build.sourceMeshRuntimeBytes;
            _report.totalClonedRuntimeBytes += build.clonedMeshRuntimeBytes;
            _report.totalNormalStreamExactBytes += build.normalStreamExactBytes;
            _report.peakSingleMeshManagedAllocBytes =
                std::max(_report.peakSingleMeshManagedAllocBytes, build.managedAllocDeltaBytes);
        }
        _report.allModelsValidUnitNormals = _report.allModelsValidUnitNormals && HasUnitNormals(build);
    }
}

// An entry matches any part of the name, in any case: "turret" picks both turrets, and "21" picks
// the blue one through its number.
bool All28Qa::ShouldCapture(std::string_view modelId) const {
    return _filter.empty() || std::ranges::any_of(_filter, [modelId](const std::string& entry) {
               return Text::ContainsIgnoreCase(modelId, entry);
           });
}

Engine::Routine All28Qa::PhotographChampion() {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    const std::string folder(Champion.Id);
    SetHierarchyRenderersEnabled(champion.Object(), true);
    _arena.PlaceChampion(StageCentre, StandingYaw);
    // Both effects are switched off before the clips are fetched below, because a change of skin
    // gives him another model and a player taken earlier would belong to the old one.
    champion.AnimDriver().SetUltVisualActive(false);
    champion.AnimDriver().SetDoomReadyVisual(false);
    SampleNamedClipAtTime(ClipsOf(champion.Object()), ChampionIdleClip, ChampionIdleSeconds);
    SettleViewAt(StageCentre);
    co_await Engine::NextFrame();

    // A fixed box is used and not a measured one, so his framing is the same from run to run. It
    // reaches from 0.025 to 2.075 above the ground and 0.775 to either side.
    const Bounds box = Bounds::FromCenterSize(_arena.OnGround(StageCentre) + ChampionBoxCentreLift, ChampionBoxSize);
    co_await CaptureModel3Views(folder, box, StageCentre, ChampionClose);
    // Named: the compiler can destroy a temporary of an awaited expression twice.
    PosedModel posed{.Folder = folder,
                     .Model = &champion.Object(),
                     .Clips = {std::string(ChampionIdleClip), "Run_Base", "Spell1_Base", "Death"},
                     .Close = ChampionClose,
                     .PoseFill = ChampionPoseFill,
                     .Box = box,
                     .Turn = [this](float yawDeg) { _arena.PlaceChampion(StageCentre, yawDeg); }};
    co_await CapturePosesAndMotion(std::move(posed));
    co_await PhotographSilhouette();
}

Engine::Routine All28Qa::PhotographSilhouette() {
    const SceneObject* turret = _run.Scene.Find(SilhouetteTurret);
    if (turret == nullptr) {
        co_return;
    }
    const Vec3 turretPosition = turret->GetTransform().Position();
    const Vec3 forward = Euler(SilhouettePitch, SilhouetteYaw, 0.0f) * Axis::Forward;
    // Straight beyond the turret from the camera, so that it hides him.
    const Vec2 away = Normalize(ToGround(forward));
    // The camera's direction is flattened onto the ground and made of unit length, so the 2.5 is a
    // true distance along the ground whatever the pitch. He has to be placed and posed before his
    // bounds are added to the subject below.
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    _arena.PlaceChampion(ToGround(turretPosition) + away * SilhouetteBehind, SilhouetteChampionYaw);
    SampleNamedClipAtTime(ClipsOf(champion.Object()), ChampionIdleClip, ChampionIdleSeconds);
    FocusPointShot shot = SilhouetteShot;
    shot.FocusPoint += turretPosition;
    // The whole turret, and the champion's outline where it shows round it.
    Bounds subject = ComputeVisualBounds(*turret);
    subject.Encapsulate(ChampionModelBounds(champion.Object()));
    _arena.ApplyFocusPointCamera(_arena.FitToPicture(shot, subject));
    SettleViewAt(ToGround(turretPosition));
    co_await _run.Output.CaptureAfter(SilhouetteSettleFrames, fmt::format("{}/{}", Champion.Id, SilhouetteStill));
}

Engine::Routine All28Qa::PhotographEnemy(EnemyArchetypeId preset, std::string folder) {
    const Engine::Handle<SceneObject> held = _views[static_cast<std::size_t>(preset)];
    SceneObject& view = *held;
    view.SetActive(true);
    SetHierarchyRenderersEnabled(view, true);
    HideQaOverlayChildren(view);
    view.GetTransform().SetPositionAndRotation(_arena.OnGround(StageCentre), Euler(0.0f, StandingYaw, 0.0f));
    if (Engine::AnimationPlayer* clips = ClipsOf(view)) {
        clips->SetEnabled(true);
    }
    const PoseClips clips = ClipNamesOf(view);
    SampleNamedClipNormalized(ClipsOf(view), clips.Idle, EnemyIdlePhase);
    SettleViewAt(StageCentre);
    co_await Engine::NextFrame();
    // The view may have been removed during the frame, and the plain reference to it is good only
    // after this test. Beyond the next wait the handle is used instead.
    if (!held) {
        co_return;
    }

    Bounds box = ComputeVisualBounds(view);
    const float height = Core::EnemyArchetypeDefinition::CreatePreset(preset).TargetVisualHeight;
    const float longest = std::max(LongestExtentPerHeight * height, LongestExtentAtLeast);
    // At a height of 2 the limit is 2.9, and a box whose half diagonal is 3.5 gives way to one
    // made from the height. At a height of 0.7 the product is 1.015, so the limit is 1.2 and the
    // height used for the box is 1.1. ToxicWobbrel is boxed by height whatever its measured size.
    if (Length(box.Extents()) > longest || preset == EnemyArchetypeId::ToxicWobbrel) {
        const float boxed = std::max(height, SmallestBoxedHeight);
        box = Bounds::FromCenterSize(_arena.OnGround(StageCentre, boxed * 0.5f), BoxExtentsPerHeight * boxed * 2.0f);
    }
    // Gets a copy of the folder's name, which is moved away in the next statement; the two cannot
    // change places.
    co_await CaptureModel3Views(folder, box, StageCentre, EnemyClose);
    PosedModel posed{.Folder = std::move(folder),
                     .Model = held,
                     .Clips = clips.OrIdle(),
                     .IdlePoseTime = EnemyIdlePoseTime,
                     .Close = EnemyClose,
                     .PoseFill = PoseFill,
                     .Box = box,
                     .IsBoxedEachPose = preset == EnemyArchetypeId::BossElementalDragon,
                     .Turn = [held](float yawDeg) {
                         if (held) {
                             held->GetTransform().SetRotation(Euler(0.0f, yawDeg, 0.0f));
                         }
                     }};
    co_await CapturePosesAndMotion(std::move(posed));
    if (held) {
        held->SetActive(false);
    }
}

Engine::Routine All28Qa::PhotographLandmarks() {
    VFX::QuarnChunkCuller& culler = _arena.Stage.Culler;
    VFX::QuarnFogOfWarRenderer& fog = _arena.Stage.FogOfWar;
    Engine::ShaderGlobals& globals = _run.Context.Render.Globals;
    // What is changed here is put back at the end. The loop passes over landmarks with `continue`
    // and has no early return, so that the restoring lines are reached; a `co_return` added inside
    // it would leave the fog off for the blast cone.
    const bool cullerWasEnabled = culler.IsEnabled();
    const bool fogWasEnabled = fog.IsEnabled();
    const Vec4 fogParams = globals.GetVector(VFX::EnvironmentGlobals::FowParams);
    fog.SetEnabled(false);
    // Without fog, and with all the scenery shown.
    globals.SetVector(VFX::EnvironmentGlobals::FowParams, Vec4(0.0f));
    _arena.ShowAllScenery();

    for (int landmark = 0; landmark < static_cast<int>(std::size(Landmarks)); ++landmark) {
        const NamedModel& model = Landmarks[landmark];
        if (!ShouldCapture(model.Id) || _run.Scene.Find(model.ObjectName) == nullptr) {
            continue;
        }
        const Vec2 ground = ToGround(_run.Scene.Find(model.ObjectName)->GetTransform().Position());
        _arena.PlaceChampion(ground, StandingYaw);
        co_await Engine::WaitFrames(LandmarkSettleFrames);
        // Looked up again because frames have passed since the first search.
        if (const SceneObject* object = _run.Scene.Find(model.ObjectName)) {
            co_await CaptureModel3Views(std::string(model.Id), ComputeVisualBounds(*object), ground, LandmarkClose);
        }
    }

    globals.SetVector(VFX::EnvironmentGlobals::FowParams, fogParams);
    culler.SetEnabled(cullerWasEnabled);
    fog.SetEnabled(fogWasEnabled);
}

Engine::Routine All28Qa::PhotographBlastCone() {
    SceneObject* found = _run.Scene.Find(BlastCone.ObjectName);
    if (found == nullptr) {
        co_return;
    }
    const Engine::Handle<SceneObject> cone = found;
    Engine::Transform& body = found->GetTransform();
    // The cone is borrowed from its place in the arena: it is brought to the centre at a scale of
    // one, and its position and scale are kept to put it back. Its rotation is left alone
    // throughout. The reference to its transform is not used after the wait; the handle is.
    const Vec3 position = body.Position();
    const Vec3 scale = body.LocalScale();
    body.SetPosition(_arena.OnGround(StageCentre));
    body.SetLocalScale(1.0f);
    _arena.PlaceChampion(StageCentre, StandingYaw);
    SampleNamedClipNormalized(ClipsOf(*found), "Idle1", EnemyIdlePhase);
    SettleViewAt(StageCentre);
    co_await Engine::WaitFrames(LandmarkSettleFrames);
    if (!cone) {
        co_return;
    }
    co_await CaptureModel3Views(std::string(BlastCone.Id), ComputeVisualBounds(*cone), StageCentre, BlastConeClose);
    if (cone) {
        cone->GetTransform().SetPosition(position);
        cone->GetTransform().SetLocalScale(scale);
    }
}

// The arguments are taken by value because a coroutine keeps its own copies for as long as it is
// suspended, whereas a reference to a caller's temporary could go stale at the first wait.
Engine::Routine All28Qa::CaptureModel3Views(std::string folder, Bounds bounds, Vec2 focusXZ, CloseView close) {
    SetSun(_sunRotation);
    FrameModel(bounds, close.PitchDeg, close.YawDeg, close.FillFactor);
    co_await _run.Output.CaptureAfter(2, fmt::format("{}/close.png", folder));
    _arena.ApplyBookmarkCamera({.FocusXZ = focusXZ});
    co_await _run.Output.CaptureAfter(2, fmt::format("{}/moba.png", folder));
    SetSun(Euler(BackLightEuler));
    // Framed again since the game's own view has moved the camera. The close and back-lit pictures
    // thus differ in the light alone, and the sun is turned back afterwards so that the poses that
    // follow have the arena's light.
    FrameModel(bounds, close.PitchDeg, close.YawDeg, close.FillFactor);
    co_await _run.Output.CaptureAfter(2, fmt::format("{}/altlight.png", folder));
    SetSun(_sunRotation);
}

Engine::Routine All28Qa::CapturePosesAndMotion(PosedModel model) {
    for (const Pose& pose : Poses) {
        if (!model.Model) {
            co_return;
        }
        const float time = pose.Clip == &PoseClips::Idle ? model.IdlePoseTime : pose.NormalizedTime;
        // Fetched each time, since a change of skin replaces the champion's model.
        SampleNamedClipNormalized(ClipsOf(*model.Model), model.Clips.*pose.Clip, time);
        // The pose is sampled first, since PoseBox may measure the model as it now stands.
        FrameModel(PoseBox(model), model.Close.PitchDeg, model.Close.YawDeg, model.PoseFill);
        co_await _run.Output.CaptureAfter(1, fmt::format("{}/{}", model.Folder, pose.Still));
    }
    const std::string motion = fmt::format("{}/{}", model.Folder, MotionFolder);
    for (int frame = 0; frame < MotionFrames && !_run.Config.SkipMotionShots && model.Model; ++frame) {
        // Divided by one less than the number of frames, so that the last frame reaches the full
        // turn: frame 0 faces 175 degrees and frame 47 faces 295.
        const float turn = static_cast<float>(frame) / (MotionFrames - 1);
        model.Turn(turn * MotionTurnDeg + MotionFirstYaw);
        SampleMotionFrame(ClipsOf(*model.Model), model.Clips, frame);
        FrameModel(PoseBox(model), model.Close.PitchDeg, model.Close.YawDeg, MotionFill);
        // One picture is taken for each pass of the loop, at the end of the very frame that was
        // posed. Another wait in here would break the match between the numbers of the files and
        // the steps of the clip.
        co_await Engine::EndOfFrame();
        _run.Output.CaptureFramebufferPng(FrameFileName(motion, frame));
    }
}

void All28Qa::FrameModel(const Bounds& bounds, float pitchDeg, float yawDeg, float fill) const {
    _arena.FrameBoundsCamera(bounds,
                             {.PitchDeg = pitchDeg, .YawDeg = yawDeg, .FovDeg = ModelFovDeg, .FillFactor = fill});
}

// Does nothing in a scene without a sun, so the back-lit picture then has the same light as the
// close one.
void All28Qa::SetSun(const Quat& rotation) const {
    if (_sun) {
        _sun->GetTransform().SetRotation(rotation);
    }
}

void All28Qa::WriteReport() {
    _report.screenWidth = _run.Context.Display.Width();
    _report.screenHeight = _run.Context.Display.Height();
    _report.vantrelBatcherEnabled = VantrelBatcherEnabled;
    _report.totalRuntimeModels = static_cast<int>(_report.models.size());
    _report.cachedUniqueMeshCount = _normals.CachedUniqueMeshCount();
    // When the report cannot be written, neither the closing line nor the count of checked meshes
    // is logged, so the line that says COMPLETE stands for a file that was written.
    if (!_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        return;
    }
    Log::Info("[QuarnBenchmark] Stage 5A All-28 Standalone QA COMPLETE -> {} | mode={} models={} cached={} "
              "buildMs={:.2f} clonedMB={:.2f} allValid={}",
              _run.Output.PathOf(ReportFile), _report.mode, _report.totalRuntimeModels, _report.cachedUniqueMeshCount,
              _report.totalColdBuildTimeMs, static_cast<double>(_report.totalClonedRuntimeBytes) / BytesPerMegabyte,
              TrueOrFalse(_report.allModelsValidUnitNormals));
    _checked.LogSummary();
}

} // namespace

Engine::Routine RunStage5aAll28QaCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // The pass is a local of this coroutine, which keeps it alive across all the waits of its own
    // routines. They use its members through `this`, and so does the champion's Turn.
    All28Qa pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
