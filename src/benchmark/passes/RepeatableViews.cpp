// QA-0: the same views of the arena, shot in one or more passes under conditions held fixed, so that two runs can be
// laid over each other. An optional check photographs the champion in a brush and out of it again.

#include "base/Log.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "persistence/QuarnTextureQualityRuntime.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;
using VFX::QuarnWeatherKind;

// The field names are the keys of the report.
struct Qa0ReproMetadata {
    std::string stageTag;
    std::string vorgeVersion = TARNWICK_VERSION;
    std::string gpuName;
    std::string graphicsApi;
    int screenWidth = 0;
    int screenHeight = 0;
    bool vantrelBatcherEnabled = VantrelBatcherEnabled;
    bool postProcessingEnabled = true;
    bool qaFreezeTimeEnabled = false;
    // The time asked for, reported even when time was not frozen.
    float qaFreezeTimeSec = -1.0f;
    bool qaSuspendAmbientRequested = false;
    bool ambientLifeSuspended = false;
    int ambientParticleSystemsStopped = 0;
    std::string qaLocalLightsMode;
    float qaLocalLightsPhaseSec = 0.0f;
    int maxShaderLightsPreserved = 0;
    // This count and the next three values come from the night views of the first pass; they stay
    // 0 if those views or the night are filtered out.
    int v03NightActiveLocalLights = 0;
    int v09NightActiveLocalLights = 0;
    int v11NightActiveLocalLights = 0;
    float v11NightLight0IntensitySum = 0.0f;
    bool waterRipplesSuspended = false;
    bool blastConesSuspended = false;
    int blastConesScaleNormalized = 0;
    int blastConesAnimFrozen = 0;
    int blastConesAnimatorFrozen = 0;
    bool atmosphereUpdateSuspended = false;
    // The fog values of V08 and V11 are overwritten at each shot of their view, so they describe
    // the last weather of the last pass.
    float v08FowViewerX = 0.0f;
    float v08FowViewerZ = 0.0f;
    // -1 also stands for a fog that has no grid.
    int v08LastViewerBrush = -1;
    bool v08Brush7HasMpb = false;
    float v11FowViewerX = 0.0f;
    float v11FowViewerZ = 0.0f;
    int v11LastViewerBrush = -1;
    bool v11Brush7HasMpb = false;
    // Starts true and is turned false by the first view without fog that finds the brush state
    // still set. It therefore also reads true when no such view was shot.
    bool disableFowClearedBrushState = true;
    bool stealthVerifyExecuted = false;
    int stealthInsideBrushId = -1;
    bool stealthInsideBrush7HasMpb = false;
    int stealthRestoredBrushId = -1;
    bool stealthRestoredBrush7HasMpb = false;
    int passes = 0;
    float delayBetweenPassesSec = 0.0f;
    // Game time read just before the freeze, which shows how long the run took to get there.
    float bootTimeAtFreezeSec = 0.0f;
    // The length of the list below. The two pictures of the brush check are not counted.
    int totalImagesCaptured = 0;
    std::vector<std::string> capturedRelativePaths;

    void Fields(auto& field) {
        // A new field must be named here as well as declared, or it does not reach the report.
        TARNWICK_FIELDS(field, stageTag, vorgeVersion, gpuName, graphicsApi, screenWidth, screenHeight,
                        vantrelBatcherEnabled, postProcessingEnabled, qaFreezeTimeEnabled, qaFreezeTimeSec,
                        qaSuspendAmbientRequested, ambientLifeSuspended, ambientParticleSystemsStopped,
                        qaLocalLightsMode, qaLocalLightsPhaseSec, maxShaderLightsPreserved, v03NightActiveLocalLights,
                        v09NightActiveLocalLights, v11NightActiveLocalLights, v11NightLight0IntensitySum,
                        waterRipplesSuspended, blastConesSuspended, blastConesScaleNormalized, blastConesAnimFrozen,
                        blastConesAnimatorFrozen, atmosphereUpdateSuspended, v08FowViewerX, v08FowViewerZ,
                        v08LastViewerBrush, v08Brush7HasMpb, v11FowViewerX, v11FowViewerZ, v11LastViewerBrush,
                        v11Brush7HasMpb, disableFowClearedBrushState, stealthVerifyExecuted, stealthInsideBrushId,
                        stealthInsideBrush7HasMpb, stealthRestoredBrushId, stealthRestoredBrush7HasMpb, passes,
                        delayBetweenPassesSec, bootTimeAtFreezeSec, totalImagesCaptured, capturedRelativePaths);
    }
};

constexpr std::string_view ReportFile = "qa0_run_meta.json";
constexpr std::string_view StealthFolder = "stealth_verify";
constexpr std::string_view Brush7 = "Brush_7_Mid_NW_Side";
// Frames given to the engine after staging, after a change of weather and before each capture.
constexpr int SettleFrames = 4;

/// Who stands around the middle of the map, and which way each looks.
struct Pose {
    EnemyArchetypeId Preset;
    Vec2 Ground;
    float YawDeg;
};

// Each kind stands here once. StageCast finds a view by the name of its kind, so a second entry of
// the same kind would pose the same view twice.
constexpr Pose Cast[] = {
    {EnemyArchetypeId::MiniBossCorvessa, {-2.3f, 2.0f}, 175.0f},
    {EnemyArchetypeId::MiniBossDrevik, {0.1f, 2.7f}, 185.0f},
    {EnemyArchetypeId::SuperMinionMecha, {2.4f, 2.1f}, 205.0f},
    {EnemyArchetypeId::MeleeMinion, {-2.7f, -0.4f}, 160.0f},
    {EnemyArchetypeId::CasterMinion, {2.2f, -0.7f}, 215.0f},
    {EnemyArchetypeId::QuarnGolem, {4.3f, 0.9f}, 218.0f},
    {EnemyArchetypeId::BossBaronGrummoth, {-4.8f, 4.3f}, 162.0f},
};
constexpr float EnemyIdlePhase = 0.25f;
constexpr float ChampionYaw = 195.0f;
constexpr float ChampionIdlePhase = 0.35f;
// About 1.8 units from the point that V08 looks at, so the cone is part of that picture.
constexpr Vec2 BlastConeSpot{-11.4f, 11.6f};
constexpr float BlastConeIdlePhase = 0.25f;

/// What a view is aimed at. The scene's own objects move the landmarks; these are where they stand by default.
enum class Anchor : std::uint8_t {
    MapCentre,    ///< the height of the middle of the map, wherever the point is
    Ground,       ///< the ground under the point
    BlueTurret,   ///< "Turret_Blue_T1_Mid"
    RedTurret,    ///< "Turret_Red_T1_Mid"
    BlueNexus,    ///< "Nexus_Blue"
    SouthFoliage, ///< the middle of the first bush of the blue base
};

struct View {
    std::string_view Name;
    Anchor From;
    // Used by MapCentre and Ground alone; the other anchors bring their own position.
    Vec2 Ground;
    // Added to the height of the anchor, whichever it is.
    float Lift;
    float PitchDeg;
    float YawDeg;
    // The starting distance; a view with Whole has it fitted to the model if that model is found.
    float Distance;
    float FovDeg;
    bool FogOff = false;
    /// The scene object that must show whole: the view then draws back from the middle of its model as far as that
    /// takes.
    std::string_view Whole = {};
    /// The view is of subjects side by side, framed for a wide picture: a narrower one keeps the field across and
    /// shows more above and below, so that the one at the edge is not cut.
    bool AcrossSubjects = false;
};

// The names go into the file names and are compared with the filter and with the four constants
// below. A renamed view must be renamed there too, or its values silently drop out of the report.
constexpr View Views[] = {
    {"V01_ZarnShadow", Anchor::MapCentre, {0.0f, 0.0f}, 0.95f, 24.0f, 16.0f, 4.8f, 34.0f},
    {"V02_CorvessaDrevik_MetalSkin", Anchor::MapCentre, {0.0f, 2.0f}, 1.15f, 26.0f, 14.0f, 8.6f, 34.0f},
    {"V03_GolemBaron_RockChitin", Anchor::MapCentre, {-0.3f, 2.6f}, 1.85f, 28.0f, 18.0f, 12.6f, 36.0f, false, {}, true},
    {"V04_TurretBlue_StoneGold", Anchor::BlueTurret, {}, 2.8f, 28.0f, 36.0f, 11.8f, 35.0f, false, "Turret_Blue_T1_Mid"},
    {"V05_TurretRed_ClothVsStatue",
     Anchor::RedTurret,
     {},
     2.8f,
     26.0f,
     215.0f,
     11.8f,
     35.0f,
     false,
     "Turret_Red_T1_Mid"},
    {"V06_NexusBlue_Crystal", Anchor::BlueNexus, {}, 2.3f, 32.0f, 42.0f, 14.5f, 36.0f, true},
    {"V07_CliffsGround_SharedAtlas", Anchor::Ground, {15.5f, 12.5f}, 1.4f, 48.0f, 18.0f, 21.0f, 38.0f},
    {"V08_Vegetation_BrushBlastCone", Anchor::Ground, {-12.8f, 12.8f}, 0.6f, 34.0f, 24.0f, 10.2f, 36.0f},
    {"V09_BaseSouthFoliage", Anchor::SouthFoliage, {}, 0.0f, 42.0f, 30.0f, 12.5f, 36.0f, true},
    {"V10_MOBA_Overview", Anchor::MapCentre, {0.0f, 0.0f}, 0.0f, 56.0f, 15.0f, 22.0f, 38.0f},
    {"V11_RiverBrushBrazier", Anchor::Ground, {-14.0f, 13.5f}, 0.4f, 50.0f, 15.0f, 18.0f, 38.0f},
};
constexpr std::string_view GolemBaronView = "V03_GolemBaron_RockChitin";
constexpr std::string_view BrushView = "V08_Vegetation_BrushBlastCone";
constexpr std::string_view FoliageView = "V09_BaseSouthFoliage";
constexpr std::string_view RiverView = "V11_RiverBrushBrazier";

struct Weather {
    std::string_view Name;
    VFX::AtmospherePreview Light;
};

// The order here is the order of capture, whatever the order in the filter.
constexpr Weather Weathers[] = {
    {"Day", {.TimeOfDay01 = 0.42f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}},
    {"Dusk", {.TimeOfDay01 = 0.76f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}},
    {"Night", {.TimeOfDay01 = 0.92f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}},
    {"Rain", {.TimeOfDay01 = 0.55f, .Weather = QuarnWeatherKind::LightRain, .Wetness = 0.92f}},
};
// Dusk is left out unless it is asked for.
constexpr std::string_view DefaultWeathers = "Day,Night,Rain";
constexpr std::string_view NightWeather = "Night";

/// The brush check stands the champion in brush 7 and looks at it as the brush view does.
constexpr Vec2 DefaultBrush7Centre{-13.8f, 13.5f};
// Counted from zero, so 7 is V08. Adding or moving a view ahead of it means changing this number.
constexpr std::size_t BrushViewIndex = 7;

/// The fog's viewer, the brush it saw the champion in, and whether brush 7 was dimmed.
struct FogProbe {
    // A point on the ground: its y is the world's z.
    Vec2 Viewer{};
    int ViewerBrush = -1;
    bool Brush7Dimmed = false;
};

struct Landmarks {
    // Ground height at the middle of the map, shared by the views from MapCentre even where their
    // point lies higher or lower.
    float MidY = 0.0f;
    Vec3 BlueTurret{};
    Vec3 RedTurret{};
    Vec3 BlueNexus{};
    Vec3 SouthFoliage{-56.0f, 1.5f, -72.0f};
};

/// The position of that object, or the ground at the default.
Vec3 PositionOf(const ArenaSet& arena, std::string_view name, Vec2 fallback) {
    const Engine::SceneObject* object = arena.Director.GetScene().Find(name, Engine::Search::IncludeInactive);
    return object != nullptr ? object->GetTransform().Position() : arena.OnGround(fallback);
}

std::optional<Vec3> FindSouthFoliage(const Engine::Scene& scene) {
    for (const Engine::MeshRenderer* renderer :
         scene.FindComponents<Engine::MeshRenderer>(Engine::Search::IncludeInactive)) {
        for (const auto& material : renderer->Materials()) {
            // Part of the name is enough, so a material whose name has something added still
            // matches. The first renderer found wins, and empty material slots are passed over.
            if (material != nullptr && material->Name().find("Mat_QM_base_south_foliage") != std::string::npos) {
                return renderer->WorldBounds().Center();
            }
        }
    }
    return std::nullopt;
}

Landmarks MeasureLandmarks(const ArenaSet& arena) {
    Landmarks landmarks{.MidY = arena.SampleY({}),
                        .BlueTurret = PositionOf(arena, "Turret_Blue_T1_Mid", {-25.4f, -14.2f}),
                        .RedTurret = PositionOf(arena, "Turret_Red_T1_Mid", {23.0f, 20.0f}),
                        .BlueNexus = PositionOf(arena, "Nexus_Blue", {-90.5f, -85.8f})};
    // Without a match the default set in the struct stands, since the initializer above leaves
    // this landmark out.
    if (const std::optional<Vec3> foliage = FindSouthFoliage(arena.Director.GetScene())) {
        landmarks.SouthFoliage = *foliage;
    }
    return landmarks;
}

Vec3 FocusOf(const View& view, const Landmarks& landmarks, const ArenaSet& arena) {
    const Vec3 up = Axis::Up * view.Lift;
    switch (view.From) {
    // V02 looks at x 0, z 2 and 1.15 above the middle of the map, while V07 looks 1.4 above the
    // ground right under its own point.
    case Anchor::MapCentre: return ToWorld(view.Ground, landmarks.MidY + view.Lift);
    case Anchor::Ground: return arena.OnGround(view.Ground, view.Lift);
    case Anchor::BlueTurret: return landmarks.BlueTurret + up;
    case Anchor::RedTurret: return landmarks.RedTurret + up;
    case Anchor::BlueNexus: return landmarks.BlueNexus + up;
    case Anchor::SouthFoliage: return landmarks.SouthFoliage + up;
    }
    return {};
}

// Builds one fixed scene, lets it settle, stops what moves, then shoots each pass through the same
// loops. HoldStill must come between Stage and the passes: it settles whether time is frozen,
// which LookFrom and ShootView go by, and how many passes there are. ShootView notes each file it
// asks for, and Finish reports those that were written. Keeps references to the run, its config
// and the arena, so these must outlive the routine.
class ReproductionRun {
public:
    ReproductionRun(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena), _config(run.Config) {}

    Engine::Routine Run();

private:
    void Stage();
    void SwitchPostProcessingOff() const;
    void StageCast() const;
    void StageChampionAndProps() const;
    void HoldStill();
    Engine::Routine ShootPass(int pass);
    Engine::Routine ShootView(View view, Weather weather, int pass, std::string folder);
    Engine::Routine VerifyStealth();
    void Finish();

    VFX::QuarnFogOfWarRenderer& Fog() const { return _arena.Stage.FogOfWar; }
    /// Looks afresh from that point. With time frozen the fog then stands still.
    FogProbe LookFrom(Vec2 viewer) const;
    FogProbe ProbeBrushes(Vec2 viewer) const;
    void PlaceChampion(Vec2 ground, bool inBrush) const;

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    const BenchmarkConfig& _config;
    Qa0ReproMetadata _report;
    Landmarks _landmarks;
    bool _wantFreeze = false;
    bool _wantSuspend = false;
    /// As asked for, in the order of capture.
    std::vector<std::string> _views;
};

Engine::Routine ReproductionRun::Run() {
    Stage();
    // Comes before HoldStill, because a scene stopped too early would keep a half-settled state
    // for the whole run.
    co_await Engine::WaitFrames(SettleFrames);
    HoldStill();
    const Engine::Time& time = _run.Context.Time;
    for (int pass = 1; pass <= _report.passes; ++pass) {
        // Waits between passes and not before the first: three passes with a delay of 2 seconds
        // wait twice.
        if (const double start = time.RealSeconds(); pass > 1 && _config.QaReproDelaySec > 0.001f) {
            // Real time, since game time may be frozen here and the loop would then not end.
            while (time.RealSeconds() - start < _config.QaReproDelaySec) {
                co_await Engine::NextFrame();
            }
        }
        co_await ShootPass(pass);
    }
    if (_config.QaVerifyStealth) {
        co_await VerifyStealth();
    }
    Finish();
}

void ReproductionRun::Stage() {
    _arena.ShowHud(false);
    if (_config.QaNoPostProcess) {
        SwitchPostProcessingOff();
    }
    _arena.HoldActors();
    _arena.ShowAllScenery();
    _arena.ClearEnemies();
    // Follows the clearing, so the cast is not swept away with the old enemies, and precedes the
    // filtering and the normals, which go over the whole scene and should reach the new models.
    StageCast();
    Persistence::QuarnTextureQualityRuntime::ApplyWorldTextureFiltering(_run.Scene, true, 8);
    StageChampionAndProps();
    _landmarks = MeasureLandmarks(_arena);
    // Runs last, when the models are all in the scene. A crease angle of 60 degrees is fixed here,
    // so it does not differ between runs.
    _run.Services.Normals.ApplyToAllSceneRenderers(_run.Scene, VFX::GlbNormalReconstructionMode::CreaseAngleWeighted,
                                                   {.CreaseAngleDeg = 60.0f, .RespectSubmeshBoundaries = true});
}

void ReproductionRun::SwitchPostProcessingOff() const {
    // Inactive cameras and volumes are included, so one that is switched on later brings no
    // effects back.
    for (Engine::Camera* camera : _run.Scene.FindComponents<Engine::Camera>(Engine::Search::IncludeInactive)) {
        camera->PostProcessing = false;
    }
    for (Engine::PostProcessVolume* volume :
         _run.Scene.FindComponents<Engine::PostProcessVolume>(Engine::Search::IncludeInactive)) {
        volume->Weight = 0.0f;
    }
}

void ReproductionRun::StageCast() const {
    // The whole cast is spawned before the single sync, which gives the enemies their views;
    // posing needs those views and so has a loop of its own.
    for (const Pose& pose : Cast) {
        // A kind that could not be spawned is skipped without ending the staging.
        if (Core::EnemySimAgent* enemy = _arena.FindAgent(_arena.Spawn(pose.Preset, pose.Ground))) {
            enemy->Shield = 0.0f;
        }
    }
    _arena.SyncAllActiveEnemyViews({});
    for (const Pose& pose : Cast) {
        // The view that the horde has just bound, rather than one that waits in its pool.
        const std::vector<Engine::SceneObject*> views =
            FindObjectsStartingWith(_run.Scene, fmt::format("Enemy_{}", Core::ToString(pose.Preset)));
        const auto bound = std::ranges::find_if(views, &Engine::SceneObject::IsActiveInHierarchy);
        // An active view is preferred, then the first of that name, which is switched on below;
        // with none at all this enemy goes unposed.
        Engine::SceneObject* view = bound != views.end() ? *bound : views.empty() ? nullptr : views.front();
        if (view == nullptr) {
            continue;
        }
        view->SetActive(true);
        SetHierarchyRenderersEnabled(*view, true);
        HideQaOverlayChildren(*view);
        // Set after the sync, so that the fixed spot and heading replace whatever the sync gave
        // the view.
        view->GetTransform().SetPositionAndRotation(_arena.OnGround(pose.Ground), Euler(0.0f, pose.YawDeg, 0.0f));
        SampleIdlePose(ClipsOf(*view), EnemyIdlePhase);
    }
}

void ReproductionRun::StageChampionAndProps() const {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    // Zero, or anything up to 0.01, leaves the model at its own size.
    if (_config.ZarnVisualScaleTest > 0.01f) {
        if (Engine::SceneObject* visual = champion.Object().FindChild("ZarnVisual")) {
            visual->GetTransform().SetLocalScale(_config.ZarnVisualScaleTest);
        }
    }
    PlaceChampion({}, false);
    // Has to be set apart, as PlaceChampion keeps the rotation it finds. Later moves in the brush
    // check therefore keep this heading too.
    champion.GetTransform().SetRotation(Euler(0.0f, ChampionYaw, 0.0f));
    champion.AnimDriver().SetUltVisualActive(false);
    champion.AnimDriver().SetDoomReadyVisual(false);
    PlayClipDeterministic(champion.Object(), "Idle_Loop", ChampionIdlePhase);

    if (Engine::SceneObject* cone = _run.Scene.Find("BlastCone_0", Engine::Search::IncludeInactive)) {
        cone->GetTransform().SetPosition(_arena.OnGround(BlastConeSpot));
        SampleNamedClipNormalized(ClipsOf(*cone), "Idle1", BlastConeIdlePhase);
    }
}

void ReproductionRun::PlaceChampion(Vec2 ground, bool inBrush) const {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    const Quat facing = champion.GetTransform().Rotation();
    champion.GetTransform().SetPositionAndRotation(ToWorld(ground, _arena.SampleY(ground)), facing);
    // Called by hand so that the shadow is put on the ground at the new place along with the
    // model.
    champion.UpdateContactShadowGrounding();
    champion.AnimDriver().SetBrushStealthVisual(inBrush);
}

void ReproductionRun::HoldStill() {
    const Engine::Context& context = _run.Context;
    // Must be read before the freeze below changes the clock.
    _report.bootTimeAtFreezeSec = static_cast<float>(context.Time.Now());
    _wantFreeze = _config.FreezesTime();
    _wantSuspend = _config.SuspendsWorld();
    const VFX::QuarnLocalLightEvalMode mode = ResolveQaLocalLightMode(_config, _wantSuspend);
    const float phase = ResolveQaLocalLightPhase(_config);

    Qa0SuspensionReport held;
    // A mode for the local lights is enough to get here without suspending the world; the flag
    // passed on tells the two cases apart. If neither is asked for, the report gets the default
    // values of `held`.
    if (_wantSuspend || !_config.QaLocalLightsMode.empty()) {
        held = _run.World.SuspendAmbientAndDynamicWorldForQa(_arena.Stage, _wantSuspend, mode, phase);
    }
    if (_wantFreeze) {
        _run.Freeze.EnableQa0TimeFreeze(_config.QaFreezeTimeSec, true);
    }

    _report.stageTag = _config.StageTag;
    _report.gpuName = context.Platform.Graphics.DeviceName;
    _report.graphicsApi = context.Platform.Graphics.ApiName;
    _report.postProcessingEnabled = !_config.QaNoPostProcess;
    _report.qaFreezeTimeEnabled = _wantFreeze;
    _report.qaFreezeTimeSec = _config.QaFreezeTimeSec;
    _report.qaSuspendAmbientRequested = _wantSuspend;
    _report.ambientLifeSuspended = held.AmbientLifeSuspended;
    _report.ambientParticleSystemsStopped = held.AmbientParticleSystemsStopped;
    _report.qaLocalLightsMode = NameOf(mode);
    _report.qaLocalLightsPhaseSec = phase;
    _report.maxShaderLightsPreserved = held.MaxShaderLightsPreserved;
    _report.waterRipplesSuspended = held.WaterRipplesSuspended;
    _report.blastConesSuspended = held.BlastConesSuspended;
    _report.blastConesScaleNormalized = held.BlastConesScaleNormalized;
    _report.blastConesAnimFrozen = held.BlastConesAnimFrozen;
    _report.blastConesAnimatorFrozen = held.BlastConesAnimatorFrozen;
    _report.atmosphereUpdateSuspended = held.AtmosphereUpdateSuspended;
    // Zero or a negative number still gives one pass.
    _report.passes = std::max(_config.QaReproPasses, 1);
    _report.delayBetweenPassesSec = _config.QaReproDelaySec;
}

Engine::Routine ReproductionRun::ShootPass(int pass) {
    // A single pass goes to "views"; with several, the second goes to "pass_02".
    const std::string folder = _report.passes == 1 ? std::string("views") : fmt::format("pass_{:02}", pass);
    const std::string_view weathers = _config.QaWeathers.empty() ? DefaultWeathers : _config.QaWeathers;
    for (const Weather& weather : Weathers) {
        // An empty list has been replaced by the default above, so this does not depend on what an
        // empty filter means.
        if (!MatchesCsvFilter(weathers, weather.Name)) {
            continue;
        }
        _arena.Stage.Atmosphere.ForcePreview(weather.Light);
        // Once per weather is enough for the light to settle; each view then waits again before
        // its capture.
        co_await Engine::WaitFrames(SettleFrames);
        for (const View& view : Views) {
            if (MatchesCsvFilter(_config.QaViews, view.Name)) {
                co_await ShootView(view, weather, pass, folder);
            }
        }
    }
}

FogProbe ReproductionRun::ProbeBrushes(Vec2 viewer) const {
    const Core::QuarnFogOfWar* grid = Fog().Fog();
    return {.Viewer = viewer,
            .ViewerBrush = grid != nullptr ? grid->LastViewerBrush() : -1,
            .Brush7Dimmed = BrushHasAnyPropertyBlockForQa(_run.Scene, Brush7)};
}

FogProbe ReproductionRun::LookFrom(Vec2 viewer) const {
    VFX::QuarnFogOfWarRenderer& fog = Fog();
    // Turned on first because a frozen run leaves the fog disabled after the previous view.
    fog.SetEnabled(true);
    if (Core::QuarnFogOfWar* grid = fog.Fog()) {
        // Wipes what earlier viewpoints left in the grid; otherwise a picture would depend on
        // which views were shot before it.
        grid->ResetAll();
    }
    fog.ForceUpdateNow(viewer);
    if (_wantFreeze) {
        // Stops further updates, so the fog just computed holds until the next look. The probe is
        // taken after this.
        fog.SetEnabled(false);
    }
    return ProbeBrushes(viewer);
}

Engine::Routine ReproductionRun::ShootView(View view, Weather weather, int pass, std::string folder) {
    Engine::ShaderGlobals& globals = _run.Context.Render.Globals;
    // Saved before the branch below zeroes it, and put back after the capture.
    const Vec4 fogParams = globals.GetVector(VFX::EnvironmentGlobals::FowParams);
    FocusPointShot shot{FocusOf(view, _landmarks, _arena), view.PitchDeg, view.YawDeg, view.Distance, view.FovDeg};
    // If the model is missing from the scene, the distance in the table is kept.
    if (const Engine::SceneObject* model = view.Whole.empty() ? nullptr : _run.Scene.Find(view.Whole)) {
        shot = _arena.FitToPicture(shot, ComputeVisualBounds(*model));
    }
    if (view.AcrossSubjects) {
        // Widens the framing after any fitting, so it works on the final distance.
        shot = _arena.KeepWideFieldAcross(shot);
    }
    const Vec3 focus = shot.FocusPoint;
    if (view.FogOff) {
        // The fade is cleared while the fog is still running, and the check follows at once,
        // before the fog is switched off. Brush 0 with no property block on brush 7 counts as
        // cleared; without a grid nothing is checked.
        _arena.ClearFowBrushFadeForQa();
        const Core::QuarnFogOfWar* grid = Fog().Fog();
        if (grid != nullptr && (grid->LastViewerBrush() != 0 || BrushHasAnyPropertyBlockForQa(_run.Scene, Brush7))) {
            _report.disableFowClearedBrushState = false;
        }
        Fog().SetEnabled(false);
        // Disabling the fog alone would leave the last parameters in the shaders, so they are
        // zeroed as well.
        globals.SetVector(VFX::EnvironmentGlobals::FowParams, Vec4(0.0f));
    } else {
        // The viewer is moved out of any brush near the focus, so that the fog does not treat the
        // shot as seen from inside one.
        const FogProbe probe = LookFrom(ResolveNonBrushFowViewerXZ(_arena.Map, ToGround(focus)));
        if (view.Name == BrushView) {
            std::tie(_report.v08FowViewerX, _report.v08FowViewerZ) = std::pair(probe.Viewer.x, probe.Viewer.y);
            _report.v08LastViewerBrush = probe.ViewerBrush;
            _report.v08Brush7HasMpb = probe.Brush7Dimmed;
        } else if (view.Name == RiverView) {
            std::tie(_report.v11FowViewerX, _report.v11FowViewerZ) = std::pair(probe.Viewer.x, probe.Viewer.y);
            _report.v11LastViewerBrush = probe.ViewerBrush;
            _report.v11Brush7HasMpb = probe.Brush7Dimmed;
        }
    }

    _arena.ApplyFocusPointCamera(shot);
    // Done for every view, as the choice of lights depends on the focus. The count goes into the
    // report for three views.
    const int lights = _arena.FocusLocalLights(ToGround(focus));
    // One pass is enough for these values; later passes would overwrite them.
    if (weather.Name == NightWeather && pass == 1) {
        if (view.Name == GolemBaronView) {
            _report.v03NightActiveLocalLights = lights;
        } else if (view.Name == FoliageView) {
            _report.v09NightActiveLocalLights = lights;
        } else if (view.Name == RiverView) {
            _report.v11NightActiveLocalLights = lights;
            const std::span<const Vec4> colors = globals.GetVectorArray(VFX::EnvironmentGlobals::LocalLightColor);
            // Red, green and blue of the first light added up, or 0 when no light colours are set.
            _report.v11NightLight0IntensitySum = colors.empty() ? 0.0f : colors[0].x + colors[0].y + colors[0].z;
        }
    }

    const std::string file = fmt::format("{}/{}_{}.png", folder, weather.Name, view.Name);
    // Noted as asked for, before it is known whether the write succeeds; Finish sorts that out. A
    // file reads like "views/Night_V11_RiverBrushBrazier.png".
    _views.push_back(file);
    co_await _run.Output.CaptureAfter(SettleFrames, file);

    if (view.FogOff) {
        // Has to wait for the capture, or the fog would be back in the picture.
        globals.SetVector(VFX::EnvironmentGlobals::FowParams, fogParams);
        // Leaves the fog as LookFrom does: off in a frozen run and on otherwise.
        Fog().SetEnabled(!_wantFreeze);
    }
}

Engine::Routine ReproductionRun::VerifyStealth() {
    _arena.Stage.Atmosphere.ForcePreview(ClearDay);
    co_await Engine::WaitFrames(SettleFrames);

    Vec2 brush = DefaultBrush7Centre;
    if (const Engine::SceneObject* brush7 = _run.Scene.Find(Brush7)) {
        // The centre of the brush as it is drawn, where it has an active renderer; otherwise the
        // default spot is used.
        if (const auto* renderer = brush7->GetComponentInChildren<Engine::Renderer>(Engine::Search::ActiveOnly)) {
            brush = ToGround(renderer->WorldBounds().Center());
        }
    }
    PlaceChampion(brush, true);
    // Looks from the brush itself, without moving the viewer out as the views do, since being
    // inside is what is tested.
    const FogProbe inside = LookFrom(brush);
    const View& brushView = Views[BrushViewIndex];
    const Vec3 focus = FocusOf(brushView, _landmarks, _arena);
    // Set once for both pictures. Camera and lights stay put after this, so the two differ by the
    // champion and the fog.
    _arena.ApplyFocusPointCamera({focus, brushView.PitchDeg, brushView.YawDeg, brushView.Distance, brushView.FovDeg});
    _arena.FocusLocalLights(ToGround(focus));
    co_await _run.Output.CaptureAfter(SettleFrames, fmt::format("{}/stealth_01_inside_brush7.png", StealthFolder));

    PlaceChampion({}, false);
    _arena.ClearFowBrushFadeForQa();
    // Taken between the clearing and the new look, to tell what the clearing did by itself. It
    // goes to the log and not to the report.
    const FogProbe afterClear = ProbeBrushes({});
    // The same viewer that V08 uses, so the second picture can be compared with that view.
    const FogProbe restored = LookFrom(ResolveNonBrushFowViewerXZ(_arena.Map, ToGround(focus)));
    co_await _run.Output.CaptureAfter(SettleFrames, fmt::format("{}/stealth_02_restored_v08.png", StealthFolder));

    // Stays false in the report when the check was not asked for, which tells its -1 defaults from
    // a measured result.
    _report.stealthVerifyExecuted = true;
    _report.stealthInsideBrushId = inside.ViewerBrush;
    _report.stealthInsideBrush7HasMpb = inside.Brush7Dimmed;
    _report.stealthRestoredBrushId = restored.ViewerBrush;
    _report.stealthRestoredBrush7HasMpb = restored.Brush7Dimmed;
    Log::Info("[QA-0] Stealth verification: inside(brushId={}, hasMpb={}) -> afterClear(brushId={}, hasMpb={}) -> "
              "restored(brushId={}, hasMpb={}).",
              inside.ViewerBrush, TrueOrFalse(inside.Brush7Dimmed), afterClear.ViewerBrush,
              TrueOrFalse(afterClear.Brush7Dimmed), restored.ViewerBrush, TrueOrFalse(restored.Brush7Dimmed));
}

void ReproductionRun::Finish() {
    // The poses are checked after the last capture, and just in runs that suspended the world.
    if (_wantSuspend) {
        LogBlastConePoseIntegrityForQa(_run.Scene);
    }
    _report.screenWidth = _run.Context.Display.Width();
    _report.screenHeight = _run.Context.Display.Height();
    for (const std::string& file : _views) {
        if (_run.Output.WasWritten(file)) {
            // Files that were asked for but not written are left out, and the separators become
            // those of the platform.
            _report.capturedRelativePaths.push_back(std::filesystem::path(file).make_preferred().string());
        }
    }
    _report.totalImagesCaptured = static_cast<int>(_report.capturedRelativePaths.size());
    if (!_run.Output.WriteReport(ReportFile, ToJson(_report))) {
        // Without a report there is no completion line either, so that line in the log means the
        // report was written.
        return;
    }
    Log::Info("[QA-0] COMPLETE '{}': freeze={} (t={:.2f}s) suspendAmbient={} passes={} images={} -> {}",
              _report.stageTag, TrueOrFalse(_wantFreeze), _config.QaFreezeTimeSec, TrueOrFalse(_wantSuspend),
              _report.passes, _report.totalImagesCaptured, _run.Output.PathOf(ReportFile));
}

} // namespace

Engine::Routine RunQa0ReproCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // Held in this routine's frame until the run has ended, as the inner routine works on its
    // members.
    ReproductionRun pass(run, arena);
    co_await pass.Run();
}

} // namespace Tarnwick::Game
