// Phase 8b4: the ink outlines of the champion and the enemies, each group photographed with them and without them, a
// fight with the HUD by day and by night, the champion seen through a turret, and the settings screen on its
// graphics tab.

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "benchmark/Passes.h"
#include "benchmark/passes/SceneryStaging.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "game/arena/ArenaScreens.h"
#include "player/animation/ZarnAnimationDriver.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using Core::EnemyArchetypeId;

constexpr std::string_view StillsFolder = "stills";
constexpr int CaptureSettleFrames = 5;
constexpr int TabSettleFrames = 3;
constexpr int ScrollSettleFrames = 4;
constexpr float EnemyIdlePhase = 0.25f;
constexpr int GraphicsTab = 1;

constexpr VFX::AtmospherePreview Day{.TimeOfDay01 = 0.42f, .Weather = VFX::QuarnWeatherKind::Clear, .Wetness = 0.0f};
constexpr VFX::AtmospherePreview Night{.TimeOfDay01 = 0.04f, .Weather = VFX::QuarnWeatherKind::Clear, .Wetness = 0.0f};

/// One enemy of a group, turned to face the camera.
struct GroupMember {
    EnemyArchetypeId Preset;
    Vec2 Ground;
    float YawDeg;
};

/// A point above the ground, lifted above the height sampled at a point near it.
struct RaisedPoint {
    Vec2 Ground;
    Vec2 SampledAt;
    float Lift;
};

/// The champion among a group of enemies, all holding their idle, photographed with outlines and without.
struct GroupShot {
    std::string_view Name;
    Vec2 ChampionGround;
    float ChampionYawDeg;
    std::span<const GroupMember> Group;
    RaisedPoint Focus;
    float PitchDeg;
    float YawDeg;
    float Distance;
    float FovDeg;
};

constexpr Vec2 MapCentre{};

constexpr GroupMember BrushPair[] = {
    {EnemyArchetypeId::ToxicWobbrel, {-12.6f, 12.2f}, 145},
    {EnemyArchetypeId::SkelvarWolf, {-8.0f, 12.0f}, 205},
};
constexpr GroupMember Minions[] = {
    {EnemyArchetypeId::MeleeMinion, {-1.4f, 0.5f}, 190},     {EnemyArchetypeId::MeleeMinion, {0.4f, -0.7f}, 205},
    {EnemyArchetypeId::CasterMinion, {1.9f, 0.9f}, 215},     {EnemyArchetypeId::SiegeCannon, {-0.4f, 2.2f}, 185},
    {EnemyArchetypeId::SuperMinionMecha, {3.2f, 2.4f}, 210},
};
constexpr GroupMember Monsters[] = {
    {EnemyArchetypeId::ToxicWobbrel, {-4.4f, -0.5f}, 155},
    {EnemyArchetypeId::SkelvarWolf, {-2.5f, 0.6f}, 165},
    {EnemyArchetypeId::BrokkaSplitter, {2.3f, 0.4f}, 205},
    {EnemyArchetypeId::RedKelmorrow, {4.6f, 1.2f}, 215},
    {EnemyArchetypeId::QuarnGolem, {0.0f, 1.6f}, 185},
    {EnemyArchetypeId::BossElementalDragon, {3.4f, 4.8f}, 205},
    {EnemyArchetypeId::BossBaronGrummoth, {-3.8f, 4.8f}, 165},
};
constexpr GroupMember CloseUpCompany[] = {
    {EnemyArchetypeId::MiniBossCorvessa, {-2.2f, 1.8f}, 175}, {EnemyArchetypeId::MiniBossDrevik, {0.1f, 2.5f}, 185},
    {EnemyArchetypeId::SuperMinionMecha, {2.4f, 2.0f}, 205},  {EnemyArchetypeId::MeleeMinion, {-2.6f, -0.5f}, 160},
    {EnemyArchetypeId::CasterMinion, {2.2f, -0.6f}, 215},
};

// In the order of capture.
constexpr GroupShot GroupShots[] = {
    {"C03_Zarn_VsTerrainBrush",
     {-10.2f, 10.6f},
     155,
     BrushPair,
     {{-10.2f, 10.6f}, {-10.2f, 10.6f}, 0.65f},
     46,
     18,
     13.5f,
     36},
    {"C04_Minions_Showcase", {-3.4f, -1.2f}, 120, Minions, {{0.2f, 0.8f}, MapCentre, 0.85f}, 42, 16, 13.2f, 36},
    {"C05_Monsters_Showcase", {0.0f, -2.8f}, 195, Monsters, {{0.0f, 1.4f}, MapCentre, 1.55f}, 38, 15, 18.2f, 38},
    {"C01_Zarn_CloseUp", MapCentre, 195, CloseUpCompany, {MapCentre, MapCentre, 0.95f}, 24, 16, 4.8f, 34},
};

/// The fight of the stills with the HUD, as the player would see it.
constexpr float FightYawDeg = 35.0f;
constexpr std::string_view FightClip = "Spell1_Base";
constexpr float FightClipPhase = 0.32f;
constexpr Vec2 FightFacing{0.53f, 0.85f};

/// The champion just behind the blue turret, where only his silhouette shows.
constexpr std::string_view BlueTurretName = "Turret_Blue_T1_Mid";
constexpr Vec2 DefaultBlueTurret{-25.4f, -14.2f};
constexpr Vec2 BehindTurret{1.2f, 2.6f};
constexpr float BehindTurretYawDeg = 185.0f;

struct ChampionPose {
    std::string_view Clip = "Idle_Loop";
    float Phase = 0.35f;
};

/// Every list that shows below `root`, at its bottom.
void ScrollShownListsToTheirEnd(const Engine::UiNode& root) {
    for (const std::unique_ptr<Engine::UiNode>& child : root.Children()) {
        if (auto* list = dynamic_cast<Engine::UiScrollView*>(child.get()); list != nullptr && list->IsShown()) {
            list->SetScrollPosition(0.0f);
        }
        ScrollShownListsToTheirEnd(*child);
    }
}

class InkOutlineShowcase {
public:
    InkOutlineShowcase(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena), _fog(arena) {}

    Engine::Routine Run();

private:
    void PositionZarn(Vec2 ground, float yawDeg, ChampionPose pose = {}) const;
    void SpawnDeterministicGroup(std::span<const GroupMember> group) const;
    void StageFight() const;
    Engine::Routine CapturePair(std::string baseName, FocusPointShot shot, bool showHud, bool inkPair = true) const;
    Engine::Routine CaptureSettings() const;

    Vec3 PointOf(const RaisedPoint& point) const {
        return ToWorld(point.Ground, _arena.SampleY(point.SampledAt) + point.Lift);
    }
    std::string StillFile(std::string_view name) const { return fmt::format("{}/{}.png", StillsFolder, name); }
    void SetInk(bool enabled) const { _run.Services.Inking.SetEnabled(enabled); }

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    FogOfWarSwitch _fog;
};

Engine::Routine InkOutlineShowcase::Run() {
    PrepareDetailedSceneryForStills(_run, _arena);
    // The groups stand in the clear, without fog.
    _fog.Hide();
    _arena.Stage.Atmosphere.ForcePreview(Day);

    for (const GroupShot& shot : GroupShots) {
        PositionZarn(shot.ChampionGround, shot.ChampionYawDeg);
        SpawnDeterministicGroup(shot.Group);
        co_await CapturePair(std::string(shot.Name),
                             {PointOf(shot.Focus), shot.PitchDeg, shot.YawDeg, shot.Distance, shot.FovDeg}, false);
    }

    const FocusPointShot gameplay{_arena.OnGround(MapCentre), 56.0f, 15.0f, 22.0f, 38.0f};
    StageFight();
    co_await CapturePair("C06_Combat_GameplayCam_Day", gameplay, true);
    _arena.Stage.Atmosphere.ForcePreview(Night);
    co_await CapturePair("C06_Combat_GameplayCam_Night", gameplay, true);

    _arena.Stage.Atmosphere.ForcePreview(Day);
    _arena.ShowHud(false);
    const Vec3 turret = LandmarkPosition(_arena, BlueTurretName, _arena.OnGround(DefaultBlueTurret));
    const Vec2 hidden = ToGround(turret) + BehindTurret;
    PositionZarn(hidden, BehindTurretYawDeg);
    _arena.Stage.FogOfWar.ForceUpdateNow(hidden);
    co_await CapturePair("C07_Zarn_OccludedXRay_Stencil4", {turret + Vec3(0.0f, 1.8f, 0.0f), 48, 18, 14.5f, 36}, false,
                         false);

    co_await CaptureSettings();
    _fog.Show();
    SetInk(true);
    Log::Info("[Phase8B4] Showcase COMPLETE '{}' -> {}", _run.Config.StageTag, _run.Output.PathOf(StillsFolder));
}

void InkOutlineShowcase::PositionZarn(Vec2 ground, float yawDeg, ChampionPose pose) const {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    _arena.PlaceChampion(ground, yawDeg);
    Player::ZarnAnimationDriver& looks = champion.AnimDriver();
    looks.SetUltVisualActive(false);
    looks.SetDoomReadyVisual(false);
    looks.SetBrushStealthVisual(false);
    PlayClipDeterministic(champion.Object(), pose.Clip, pose.Phase);
    _run.Services.Inking.ApplyToCharacterHierarchy(champion.Object());
}

/// Each enemy without its shield, dome, aura or marker, where it was told to stand and not where the horde would have
/// pushed it.
void InkOutlineShowcase::SpawnDeterministicGroup(std::span<const GroupMember> group) const {
    _arena.ClearEnemies();
    std::vector<int> ids;
    for (const GroupMember& member : group) {
        const int id = _arena.Spawn(member.Preset, member.Ground);
        if (Core::EnemySimAgent* agent = _arena.FindAgent(id)) {
            agent->Shield = 0.0f;
        }
        ids.push_back(id);
    }
    _arena.SyncAllActiveEnemyViews(group.empty() ? MapCentre : group.front().Ground);

    for (std::size_t index = 0; index < group.size(); ++index) {
        Horde::EnemyVisualView* view = _arena.Stage.Enemies.Views().Find(ids[index]);
        if (view == nullptr) {
            continue;
        }
        const GroupMember& member = group[index];
        Engine::SceneObject& model = view->Object();
        model.SetActive(true);
        SetHierarchyRenderersEnabled(model, true);
        HideQaOverlayChildren(model);
        model.GetTransform().SetPositionAndRotation(_arena.OnGround(member.Ground), Euler(0.0f, member.YawDeg, 0.0f));
        SampleIdlePose(ClipsOf(model), EnemyIdlePhase);
        _run.Services.Inking.ApplyToCharacterHierarchy(model);
    }
    _run.Services.Normals.ApplyToAllSceneRenderers(_run.Scene, VFX::GlbNormalReconstructionMode::CreaseAngleWeighted,
                                                   {.CreaseAngleDeg = 60.0f, .RespectSubmeshBoundaries = true});
}

/// The champion casts among the standard cast in the middle of the map, under fog of war that has just been worked out.
void InkOutlineShowcase::StageFight() const {
    VFX::QuarnFogOfWarRenderer& fog = _arena.Stage.FogOfWar;
    _fog.Show();
    if (Core::QuarnFogOfWar* grid = fog.Fog()) {
        grid->ResetAll();
    }
    fog.ForceUpdateNow(MapCentre);
    PositionZarn(MapCentre, FightYawDeg, {.Clip = FightClip, .Phase = FightClipPhase});
    _arena.Stage.Enemies.StartNewRun();
    _arena.SpawnDeterministicCast();
    _arena.SyncAllActiveEnemyViews(MapCentre);
    _arena.Stage.Enemies.HealthBars().SyncAll(_arena.Stage.Enemies.Sim().ActiveAgents());
    RefreshHudForStill(_arena, MapCentre, FightFacing);
}

/// Game time stands still for the capture, so the two of a pair differ only in their outlines.
Engine::Routine InkOutlineShowcase::CapturePair(std::string baseName, FocusPointShot shot, bool showHud,
                                                bool inkPair) const {
    _arena.ShowHud(showHud);
    _arena.ApplyFocusPointCamera(shot);
    _arena.FocusLocalLights(ToGround(shot.FocusPoint));
    Engine::Time& time = _run.Context.Time;
    const float timeScale = time.TimeScale();
    const ScopeGuard restoreTime([&time, timeScale] { time.SetTimeScale(timeScale); });
    time.SetTimeScale(0.0f);

    // Named before the waits: the compiler mishandles temporaries inside an awaited expression.
    const std::string inked = StillFile(inkPair ? baseName + "_InkON" : baseName);
    const std::string plain = StillFile(baseName + "_InkOFF");
    SetInk(true);
    co_await _run.Output.CaptureAfter(CaptureSettleFrames, inked);
    if (inkPair) {
        SetInk(false);
        co_await _run.Output.CaptureAfter(CaptureSettleFrames, plain);
        SetInk(true);
    }
}

/// The graphics tab scrolled to its end, over the HUD. The screen goes again once it has been photographed.
Engine::Routine InkOutlineShowcase::CaptureSettings() const {
    _arena.ShowHud(true);
    GameServices& services = _run.Services;
    Engine::UiNode& canvas = _arena.Director.Screens().Root;
    const Engine::UiHandle<UI::SettingsUI> settings =
        canvas.Add<UI::SettingsUI>("Phase8B4SettingsProof", Engine::Place::Fill(), services.Widgets, _run.Context,
                                   services.Settings, services.SkinProgression, UI::SettingsHost{.OnClose = [] {}});
    const ScopeGuard destroy([settings] {
        if (settings) {
            settings->Destroy();
        }
    });
    settings->Open();
    settings->SelectTab(GraphicsTab, false);

    co_await Engine::WaitFrames(TabSettleFrames);
    if (settings) {
        ScrollShownListsToTheirEnd(*settings);
    }
    co_await _run.Output.CaptureAfter(ScrollSettleFrames, StillFile("C08_SettingsUI_GraphicsTab"));
}

} // namespace

Engine::Routine RunPhase8b4ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    InkOutlineShowcase showcase(run, arena);
    co_await showcase.Run();
}

} // namespace Tarnwick::Game
