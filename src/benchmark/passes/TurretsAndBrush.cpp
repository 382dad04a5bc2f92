// Phase 8b5: the two middle turrets and two stretches of brush by day, at dusk, by night and in rain, from the play
// camera with the fog of war around the champion, and the turrets' crowns close up without it.

#include "base/Log.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/Passes.h"
#include "benchmark/passes/SceneryStaging.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using VFX::QuarnWeatherKind;

constexpr std::string_view StillsFolder = "stills";
constexpr int StillSettleFrames = 6;
// Each shot is seeded with this plus its index: 8500 for the first, up to 8518 for the nineteenth.
constexpr std::uint64_t FirstSeed = 8500;
constexpr float ChampionYawDeg = 195.0f;
constexpr float ChampionIdlePhase = 0.35f;

constexpr VFX::AtmospherePreview Day{.TimeOfDay01 = 0.42f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f};
constexpr VFX::AtmospherePreview Dusk{.TimeOfDay01 = 0.76f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f};
constexpr VFX::AtmospherePreview Night{.TimeOfDay01 = 0.92f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f};
constexpr VFX::AtmospherePreview Rain{.TimeOfDay01 = 0.55f, .Weather = QuarnWeatherKind::LightRain, .Wetness = 0.92f};

constexpr std::string_view BlueTurretName = "Turret_Blue_T1_Mid";
constexpr std::string_view RedTurretName = "Turret_Red_T1_Mid";
// Ground positions handed to LandmarkPosition next to the names, for an arena in which the named
// turret is not found.
constexpr Vec2 DefaultBlueTurret{-25.4f, -14.2f};
constexpr Vec2 DefaultRedTurret{19.0f, 22.0f};

/// What a point of a shot is measured from: a turret, or the ground, where the height is sampled under the point.
enum class Anchor : std::uint8_t { Ground, BlueTurret, RedTurret };

// From a turret, Offset and Lift are added to the turret's own position. From the ground, Offset
// is the map position itself and Lift the height above the ground sampled there.
struct ShotPoint {
    Anchor From = Anchor::Ground;
    Vec2 Offset{};
    float Lift = 0.0f;
};

constexpr ShotPoint OnTurret(Anchor turret, float lift) {
    return {.From = turret, .Lift = lift};
}

constexpr ShotPoint BesideTurret(Anchor turret, Vec2 offset) {
    return {.From = turret, .Offset = offset};
}

constexpr ShotPoint OnGround(Vec2 ground, float lift = 0.0f) {
    return {.Offset = ground, .Lift = lift};
}

struct TurretShot {
    std::string_view Name;
    VFX::AtmospherePreview Light;
    ShotPoint Focus;
    float PitchDeg;
    float YawDeg;
    float Distance;
    float FovDeg;
    bool ShowsFog;
    /// Where the champion stands, and the fog is seen from.
    ShotPoint Viewer;
    /// Drawn back, where it must be, until the turret shows from its base to its crown.
    bool WholeTurret = false;
};

/// Out of sight, in the blue base.
constexpr ShotPoint Offstage = OnGround({-80.0f, -80.0f});

constexpr ShotPoint BlueGameplay = OnTurret(Anchor::BlueTurret, 2.2f);
// With the blue turret at its default place, (-25.4, -14.2), the champion stands at (-21.8,
// -11.0).
constexpr ShotPoint BlueViewer = BesideTurret(Anchor::BlueTurret, {3.6f, 3.2f});
constexpr ShotPoint RedGameplay = OnTurret(Anchor::RedTurret, 2.2f);
constexpr ShotPoint RedViewer = BesideTurret(Anchor::RedTurret, {-3.8f, -3.4f});
constexpr ShotPoint BlueCrown = OnTurret(Anchor::BlueTurret, 4.9f);
constexpr ShotPoint RedCrown = OnTurret(Anchor::RedTurret, 4.9f);
constexpr ShotPoint RiverBrush = OnGround({-12.5f, 13.0f}, 0.3f);
// About 5.5 units from the brush in focus: 4.3 along x and 3.4 along z.
constexpr ShotPoint RiverBrushViewer = OnGround({-8.2f, 9.6f});
constexpr ShotPoint WoodlandBrush = OnGround({16.75f, -54.0f}, 0.3f);
constexpr ShotPoint WoodlandBrushViewer = OnGround({21.0f, -52.0f});

/// From the play camera, with the fog of war as the champion at `viewer` sees it.
constexpr TurretShot Gameplay(std::string_view name, VFX::AtmospherePreview light, ShotPoint focus, ShotPoint viewer) {
    // WholeTurret stays false, so these shots keep their distance of 22 whatever they look at.
    return {.Name = name,
            .Light = light,
            .Focus = focus,
            .PitchDeg = 56,
            .YawDeg = 15,
            .Distance = 22,
            .FovDeg = 38,
            .ShowsFog = true,
            .Viewer = viewer};
}

/// A turret from low down and near, whole, with no fog and the champion out of the way.
constexpr TurretShot Crown(std::string_view name, VFX::AtmospherePreview light, ShotPoint focus, float yawDeg) {
    // The focus must be on a turret: Stage picks the landmark to fit from the focus's anchor, and
    // takes anything but BlueTurret for the red one. The distance of 15.6 is where the fitting
    // starts.
    return {.Name = name,
            .Light = light,
            .Focus = focus,
            .PitchDeg = 22,
            .YawDeg = yawDeg,
            .Distance = 15.6f,
            .FovDeg = 38,
            .ShowsFog = false,
            .Viewer = Offstage,
            .WholeTurret = true};
}

// In the order of capture. The play camera comes first, then the crowns close up.
constexpr TurretShot Shots[] = {
    Gameplay("B5_01_BlueTurret_GameplayCam_Day", Day, BlueGameplay, BlueViewer),
    Gameplay("B5_02_BlueTurret_GameplayCam_Dusk", Dusk, BlueGameplay, BlueViewer),
    Gameplay("B5_03_BlueTurret_GameplayCam_Night", Night, BlueGameplay, BlueViewer),
    Gameplay("B5_04_BlueTurret_GameplayCam_Rain", Rain, BlueGameplay, BlueViewer),
    Gameplay("B5_05_RedTurret_GameplayCam_Day", Day, RedGameplay, RedViewer),
    Gameplay("B5_06_RedTurret_GameplayCam_Dusk", Dusk, RedGameplay, RedViewer),
    Gameplay("B5_07_RedTurret_GameplayCam_Night", Night, RedGameplay, RedViewer),
    Gameplay("B5_08_RedTurret_GameplayCam_Rain", Rain, RedGameplay, RedViewer),
    Crown("B5_09_BlueTurret_FullCrown_Day", Day, BlueCrown, 36),
    Crown("B5_10_BlueTurret_FullCrown_Night", Night, BlueCrown, 36),
    Crown("B5_11_BlueTurret_FullCrown_Dusk", Dusk, BlueCrown, 36),
    Crown("B5_12_BlueTurret_FullCrown_Rain", Rain, BlueCrown, 36),
    Crown("B5_13_RedTurret_FullCrown_Dusk", Dusk, RedCrown, 215),
    Crown("B5_14_RedTurret_FullCrown_Rain", Rain, RedCrown, 215),
    Gameplay("B5_15_BrushRiver_FoW_Gameplay_Day", Day, RiverBrush, RiverBrushViewer),
    Gameplay("B5_16_BrushRiver_FoW_Gameplay_Dusk", Dusk, RiverBrush, RiverBrushViewer),
    Gameplay("B5_17_BrushRiver_FoW_Gameplay_Night", Night, RiverBrush, RiverBrushViewer),
    Gameplay("B5_18_BrushRiver_FoW_Gameplay_Rain", Rain, RiverBrush, RiverBrushViewer),
    Gameplay("B5_19_WoodlandBrush_FoW_Gameplay_Day", Day, WoodlandBrush, WoodlandBrushViewer),
};

// Looks up both turrets once, when built, and turns the table's relative points into world
// positions shot by shot. Run prepares the scenery once; Stage then sets the champion, fog, light
// and camera anew for each shot, so a shot does not inherit these from the one before.
class TurretAndBrushShowcase {
public:
    TurretAndBrushShowcase(BenchmarkRun& run, const ArenaSet& arena)
        : _run(run), _arena(arena), _fog(arena),
          _blueTurret(LandmarkPosition(arena, BlueTurretName, arena.OnGround(DefaultBlueTurret))),
          _redTurret(LandmarkPosition(arena, RedTurretName, arena.OnGround(DefaultRedTurret))) {}

    Engine::Routine Run();

private:
    void Stage(const TurretShot& shot) const;
    Vec3 PointOf(const ShotPoint& point) const;

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    FogOfWarSwitch _fog;
    Vec3 _blueTurret;
    Vec3 _redTurret;
};

Engine::Routine TurretAndBrushShowcase::Run() {
    _arena.ShowHud(false);
    PrepareDetailedSceneryForStills(_run, _arena);
    _run.Services.Inking.SetEnabled(true);
    _arena.ClearEnemies();

    for (std::size_t index = 0; index < std::size(Shots); ++index) {
        // Reseeded before staging, so the random draws of a still depend on its place in the table
        // and not on how many draws the earlier shots made. Inserting a shot shifts the seeds of
        // those after it.
        _run.Context.Random.Reseed(FirstSeed + index);
        Stage(Shots[index]);
        const std::string file = fmt::format("{}/{}.png", StillsFolder, Shots[index].Name);
        co_await _run.Output.CaptureAfter(StillSettleFrames, file);
    }
    _fog.Show();
    Log::Info("[Phase8B5] Showcase COMPLETE '{}' -> {}", _run.Config.StageTag, _run.Output.PathOf(StillsFolder));
}

// Moves the champion first, as the enemy views and the fog are worked out from the same viewer
// position. The camera follows once the light is set, and culling and local lights come last
// because they depend on where it looks.
void TurretAndBrushShowcase::Stage(const TurretShot& shot) const {
    const Vec2 viewer = ToGround(PointOf(shot.Viewer));
    _arena.PlaceChampion(viewer, ChampionYawDeg);
    PlayClipDeterministic(_arena.Stage.Champion.Object(), "Idle_Loop", ChampionIdlePhase);
    _arena.SyncAllActiveEnemyViews(viewer);

    VFX::QuarnFogOfWarRenderer& fog = _arena.Stage.FogOfWar;
    if (shot.ShowsFog) {
        _fog.Show();
        // The grid may be absent, and the reset is then skipped. The reset has to come before the
        // forced update: it clears what earlier viewers left, and the other way round it would
        // wipe what this one sees.
        if (Core::QuarnFogOfWar* grid = fog.Fog()) {
            grid->ResetAll();
        }
        fog.ForceUpdateNow(viewer);
    } else {
        // Crown shots show neither the fog nor the brush fade that the viewer of an earlier shot
        // may have left.
        _arena.ClearFowBrushFadeForQa();
        _fog.Hide();
    }

    _arena.Stage.Atmosphere.ForcePreview(shot.Light);
    FocusPointShot camera{PointOf(shot.Focus), shot.PitchDeg, shot.YawDeg, shot.Distance, shot.FovDeg};
    if (shot.WholeTurret) {
        // The fit starts from the shot's own camera and gives back a whole shot, which is why the
        // lights below are focused on `camera` and not on the table's focus.
        camera =
            FitWholeLandmark(_arena, shot.Focus.From == Anchor::BlueTurret ? BlueTurretName : RedTurretName, camera);
    }
    _arena.ApplyFocusPointCamera(camera);
    _arena.Stage.Culler.ForceRefresh();
    _arena.FocusLocalLights(ToGround(camera.FocusPoint));
}

Vec3 TurretAndBrushShowcase::PointOf(const ShotPoint& point) const {
    // Offset is a ground position, so its y becomes the world's z, and Lift is the height. For
    // BlueViewer this gives (3.6, 0.0, 3.2), added to the blue turret's position.
    const Vec3 offset{point.Offset.x, point.Lift, point.Offset.y};
    switch (point.From) {
    case Anchor::BlueTurret: return _blueTurret + offset;
    case Anchor::RedTurret: return _redTurret + offset;
    case Anchor::Ground: break;
    }
    // The height is sampled at the point itself, so ground points follow the terrain; turret
    // points start from the turret's own height and sample nothing.
    return _arena.OnGround(point.Offset, point.Lift);
}

} // namespace

// The showcase object sits in this coroutine's frame, so it outlives the suspensions inside Run.
Engine::Routine RunPhase8b5ShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    TurretAndBrushShowcase showcase(run, arena);
    co_await showcase.Run();
}

} // namespace Tarnwick::Game
