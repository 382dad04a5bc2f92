// Phase 7d: the arena's landmarks (the mid lane, the river's cascades and braziers, the two pits, the south base and
// the mid turrets) by day, at dusk, by night and in rain, with what each still cost to draw, and a summary of where the
// landmarks stand.

#include "base/Log.h"
#include "base/Record.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/SceneryStaging.h"
#include "engine/platform/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaScreens.h"

#include <fmt/core.h>

#include <array>

namespace Tarnwick::Game {
namespace {

using VFX::QuarnWeatherKind;

// The field names are the keys of the report.
struct Phase7dShotTelemetry {
    std::string id;
    // This is the label of the shot's light, such as "Dusk", not its weather kind: Day, Dusk and
    // Night are all Clear.
    std::string weather;
    float drawCalls = 0.0f;
    float setPassCalls = 0.0f;
    float triangles = 0.0f;
    // The count that FocusLocalLights returned for this shot, taken before the settle frames
    // rather than after the capture.
    int activeLocalLights = 0;

    // The macro sees just the names listed here, so a new member has to be added to the list as
    // well as to the struct.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, id, weather, drawCalls, setPassCalls, triangles, activeLocalLights);
    }
};

struct Phase7dShowcaseMetadata {
    std::string stageTag;
    int screenWidth = 0;
    int screenHeight = 0;
    bool vantrelBatcherEnabled = false;
    // Counted from the files written under the stills folder, not from the length of `shots`, so
    // the two can be compared.
    int totalStillsCaptured = 0;
    // Lines of text joined by newlines, as LandmarkProbe built them before the first shot.
    std::string probeSummary;
    std::vector<Phase7dShotTelemetry> shots;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, stageTag, screenWidth, screenHeight, vantrelBatcherEnabled, totalStillsCaptured,
                        probeSummary, shots);
    }
};

constexpr std::string_view ReportFile = "phase7d_showcase_meta.json";
constexpr std::string_view StillsFolder = "stills";
constexpr float FrozenSeconds = 12.0f;
constexpr int NormalsSettleFrames = 4;
constexpr int StillSettleFrames = 6;
// The shot's index is added to this, so S01 is seeded with 7400 and S20 with 7419.
constexpr std::uint64_t FirstSeed = 7400;

constexpr std::string_view BlueTurretName = "Turret_Blue_T1_Mid";
constexpr std::string_view RedTurretName = "Turret_Red_T1_Mid";
// Matched as a case-sensitive part of a material's name, so a name with something added before or
// after it still counts.
constexpr std::string_view SouthFoliageMaterial = "Mat_QM_base_south_foliage";
constexpr Vec2 DefaultBlueTurret{-25.4f, -14.2f};
constexpr Vec2 DefaultRedTurret{23.0f, 20.0f};
// Stays the aim of S12 when no renderer carries the foliage material.
constexpr Vec3 DefaultSouthFoliage{-92.0f, 2.0f, -92.0f};

/// Where the champion stands with the cast around him for the still with the HUD, and where he waits for the others.
constexpr Vec2 HudChampionGround{-1.2f, -1.8f};
// The yaw and the facing below describe one direction and must change together: sin 32° is about
// 0.53 and cos 32° about 0.85.
constexpr float HudChampionYaw = 32.0f;
constexpr Vec2 HudChampionFacing{0.53f, 0.85f};
constexpr float IdlePhase = 0.35f;
constexpr Vec2 OffstageGround{-80.0f, -80.0f};

/// A light of the shots, under the name that the report gives it.
struct NamedLight {
    std::string_view Label;
    VFX::AtmospherePreview Preview;
};

constexpr NamedLight Day{"Day", {.TimeOfDay01 = 0.42f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}};
constexpr NamedLight Dusk{"Dusk", {.TimeOfDay01 = 0.76f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}};
constexpr NamedLight Night{"Night", {.TimeOfDay01 = 0.92f, .Weather = QuarnWeatherKind::Clear, .Wetness = 0.0f}};
// Rain has its own time of day, 0.55 against 0.42 for Day, so a rain still differs from its day
// twin in more than the weather.
constexpr NamedLight Rain{"Rain", {.TimeOfDay01 = 0.55f, .Weather = QuarnWeatherKind::LightRain, .Wetness = 0.92f}};

/// What a shot looks at. Most look at a point of the ground, lifted above the height sampled at a point near it.
enum class Anchor : std::uint8_t { Ground, BlueTurret, RedTurret, SouthFoliage };

struct Focus {
    // With any anchor but Ground, FocusPointOf reads Lift alone and ignores the two ground points
    // below.
    Anchor From = Anchor::Ground;
    Vec2 Ground{};
    // The height is taken here while the view is centred on Ground. S02 looks at (17.2, -4.5) but
    // uses the height at (18, -4.5) plus 1.2.
    Vec2 SampledAt{};
    float Lift = 0.0f;
};

constexpr Focus AboveGround(Vec2 ground, Vec2 sampledAt, float lift) {
    return {.Ground = ground, .SampledAt = sampledAt, .Lift = lift};
}

// The lift defaults to zero, so S12 looks straight at the centre of the foliage; the turret shots
// pass 3.6 or 4.9 to aim above the turret's position.
constexpr Focus Above(Anchor anchor, float lift = 0.0f) {
    return {.From = anchor, .Lift = lift};
}

/// How a shot is fitted to the picture that it is taken in.
enum class Fit : std::uint8_t {
    AsAsked,
    /// Drawn back, where it must be, until the red turret shows from its base to its crown.
    WholeRedTurret,
    /// Seeing as much across a narrow picture as across a wide one.
    WideAcross,
};

struct LandmarkShot {
    // Names both the PNG and the report entry, so it must be unique: two shots with one Id would
    // be captured to the same path.
    std::string_view Id;
    NamedLight Light;
    Focus At;
    // The table fills these four floats by position, in the order pitch, yaw, distance, field of
    // view. The compiler can't notice two of them swapped.
    float PitchDeg;
    float YawDeg;
    float Distance;
    float FovDeg;
    // Since the table is positional, a shot that sets Framing must also spell out this flag, as
    // S01, S19 and S20 do with false.
    bool ShowsHud = false;
    Fit Framing = Fit::AsAsked;
};

constexpr Vec2 MapCentre{};
constexpr Vec2 CascadeSE{17.2f, -4.5f};
constexpr Vec2 CascadeSEGround{18.0f, -4.5f};
constexpr Vec2 RiverNW{-11.5f, 14.5f};
constexpr Vec2 DragonPit{35.8f, -43.5f};
constexpr Vec2 DragonPitGround{36.0f, -43.5f};
constexpr Vec2 BaronPit{-37.2f, 44.0f};
constexpr Vec2 BaronPitGround{-37.8f, 44.6f};
constexpr Vec2 SouthBase{-96.0f, -96.0f};

// In the order of capture.
constexpr LandmarkShot Shots[] = {
    // The two rivers rise at the waterfalls on either side of the plaza, some 15 m off the lane: the view up the lane
    // takes them in from 35 m away, and as far across in a narrow picture as in a wide one.
    {"S01_MidLane_BothRivers_Day", Day, AboveGround({6.0f, 5.5f}, MapCentre, 0.5f), 28, 38, 35, 40, false,
     Fit::WideAcross},
    {"S02_MidSE_Cascade_Close_Day", Day, AboveGround(CascadeSE, CascadeSEGround, 1.2f), 36, 42, 14.2f, 38},
    {"S03_MidSE_Cascade_Night", Night, AboveGround(CascadeSE, CascadeSEGround, 1.2f), 36, 42, 14.2f, 38},
    {"S04_MidNW_River_Braziers_Day", Day, AboveGround(RiverNW, RiverNW, 0.5f), 46, 20, 19.5f, 38},
    {"S05_MidNW_River_Braziers_Rain", Rain, AboveGround(RiverNW, RiverNW, 0.5f), 46, 20, 19.5f, 38},
    {"S06_MidNW_River_Braziers_Dusk", Dusk, AboveGround(RiverNW, RiverNW, 0.5f), 46, 20, 19.5f, 38},
    {"S07_MidNW_River_Braziers_Night", Night, AboveGround(RiverNW, RiverNW, 0.5f), 46, 20, 19.5f, 38},
    {"S08_DragonPit_Day", Day, AboveGround(DragonPit, DragonPitGround, 1.0f), 40, 316, 17.5f, 38},
    {"S09_DragonPit_Rain", Rain, AboveGround(DragonPit, DragonPitGround, 1.0f), 40, 316, 17.5f, 38},
    {"S10_BaronPit_Night", Night, AboveGround(BaronPit, BaronPitGround, 0.8f), 44, 142, 17.8f, 38},
    {"S11_BaronPit_Day", Day, AboveGround(BaronPit, BaronPitGround, 0.8f), 44, 142, 17.8f, 38},
    {"S12_BaseSouth_Day", Day, Above(Anchor::SouthFoliage), 42, 30, 13.5f, 36},
    {"S13_BaseSouth_MOBA_Day", Day, AboveGround(SouthBase, SouthBase, 1.0f), 52, 36, 24, 38},
    {"S14_TurretBlue_Day", Day, Above(Anchor::BlueTurret, 3.6f), 26, 36, 12.2f, 36},
    {"S15_TurretRed_Day", Day, Above(Anchor::RedTurret, 3.6f), 26, 215, 12.2f, 36},
    {"S16_TurretBlue_Night", Night, Above(Anchor::BlueTurret, 3.6f), 26, 36, 12.2f, 36},
    {"S17_MobaComplete_HUD_Day", Day, AboveGround(MapCentre, MapCentre, 0.0f), 56, 15, 22, 38, true},
    {"S18_MidSE_MobaOverview_Day", Day, AboveGround({13.2f, -7.2f}, CascadeSEGround, 0.5f), 46, 36, 21.5f, 38},
    {"S19_TurretRed_FullCrown_Day", Day, Above(Anchor::RedTurret, 4.9f), 22, 215, 15.6f, 38, false,
     Fit::WholeRedTurret},
    {"S20_TurretRed_FullCrown_Night", Night, Above(Anchor::RedTurret, 4.9f), 22, 215, 15.6f, 38, false,
     Fit::WholeRedTurret},
};

/// Words of the material or the name that mark a renderer of the south-east cascade worth listing.
constexpr std::array CascadeMaterialWords{"lion", "statue", "river", "water", "owl", "fountain"};
// Measured from the world origin, not from a landmark.
constexpr float MidBrazierRadius = 45.0f;

/// The landmarks that the shots are aimed at, measured before the first.
struct Anchors {
    // The turrets have no default here. Run fills them before the first shot, while the foliage
    // keeps its default until the probe finds a match.
    Vec3 BlueTurret;
    Vec3 RedTurret;
    Vec3 SouthFoliage = DefaultSouthFoliage;
};

/// The box around the enabled renderers of a landmark, inactive objects included, or an empty box where it stands.
Bounds EnabledRendererBounds(const Engine::SceneObject& root) {
    // Starts empty so that the result covers the renderers alone; a box that began at the origin
    // would stretch towards the middle of the map.
    Bounds bounds;
    root.ForEachComponentInChildren<Engine::Renderer>([&bounds](const Engine::Renderer& renderer) {
        if (renderer.IsEnabled()) {
            bounds.Encapsulate(renderer.WorldBounds());
        }
    });
    // With nothing enabled the box has no size, so a turret's report line shows boundsMin equal to
    // boundsMax, both at its position.
    if (bounds.IsEmpty()) {
        const Vec3 position = root.GetTransform().Position();
        return {position, position};
    }
    return bounds;
}

/// The first enabled renderer of a running object below `root`.
const Engine::Renderer* FirstShownRenderer(const Engine::SceneObject& root) {
    const Engine::Renderer* shown = nullptr;
    root.ForEachComponentInChildren<Engine::Renderer>(
        [&shown](const Engine::Renderer& renderer) {
            // The walk has no early exit, so the null check is what keeps the first match from
            // being replaced by later ones.
            if (shown == nullptr && renderer.IsEnabled()) {
                shown = &renderer;
            }
        },
        Engine::Search::ActiveOnly);
    return shown;
}

std::string MaterialName(const Engine::Renderer& renderer) {
    const std::shared_ptr<const Engine::Material> first = renderer.GetMaterial(0);
    return first ? first->Name() : "null";
}

// Unlike MaterialName this looks through all the slots, skips empty ones and minds upper and lower
// case.
bool HasMaterialNamed(const Engine::Renderer& renderer, std::string_view part) {
    return std::ranges::any_of(renderer.Materials(), [part](const auto& material) {
        return material != nullptr && material->Name().find(part) != std::string::npos;
    });
}

/// Writes down where the landmarks stand and how big they are, and where the south base's foliage is.
class LandmarkProbe {
public:
    explicit LandmarkProbe(const ArenaSet& arena) : _arena(arena), _scene(arena.Director.GetScene()) {}

    // The order of the calls is the order of the lines in the report. Besides building text, it
    // corrects the foliage anchor that S12 is aimed at, so it must run before the shots. The text
    // is moved out at the end, so a probe serves for one summary.
    std::string Summarise(Anchors& anchors) {
        Turret("TurretBlueT1", BlueTurretName);
        Turret("TurretRedT1", RedTurretName);
        SouthFoliage(anchors);
        Waterfall("ExistingWF_MidSE", "Waterfall_MidSE_Spillway");
        Waterfall("ExistingWF_MidNW", "Waterfall_MidNW_Spillway");
        MidBraziers();
        CascadeChunks();
        BlueFountain();
        return std::move(_text);
    }

private:
    // Puts the newline before a line rather than after it, so the summary neither starts nor ends
    // with a blank line.
    template <typename... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        if (!_text.empty()) {
            _text += '\n';
        }
        _text += fmt::format(format, std::forward<Args>(args)...);
    }

    // Inactive objects are searched too, so a landmark that is switched off is still found and can
    // be reported.
    const Engine::SceneObject* FindLandmark(std::string_view name) const {
        return _scene.Find(name, Engine::Search::IncludeInactive);
    }

    std::vector<Engine::MeshRenderer*> MeshRenderers() const {
        return _scene.FindComponents<Engine::MeshRenderer>(Engine::Search::IncludeInactive);
    }

    // A missing turret leaves no line at all, so a shorter summary is how its absence shows.
    void Turret(std::string_view label, std::string_view name) {
        const Engine::SceneObject* turret = FindLandmark(name);
        if (turret == nullptr) {
            return;
        }
        const Engine::Transform& body = turret->GetTransform();
        const Bounds bounds = EnabledRendererBounds(*turret);
        Line("{} pos={} rotY={} scale={} boundsMin={} boundsMax={}", label, FormatVector(body.Position()),
             Text::FormatFixed(EulerAngles(body.Rotation()).y, 1), FormatVector(body.WorldScale()),
             FormatVector(bounds.Min), FormatVector(bounds.Max));
    }

    void SouthFoliage(Anchors& anchors) {
        // Each match writes its own line and overwrites the anchor, so with several matches the
        // last one found decides where S12 looks.
        for (const Engine::MeshRenderer* renderer : MeshRenderers()) {
            if (HasMaterialNamed(*renderer, SouthFoliageMaterial)) {
                const Bounds bounds = renderer->WorldBounds();
                Line("BaseSouthFoliage obj={} center={} size={}", renderer->Object().Name(),
                     FormatVector(bounds.Center()), FormatVector(bounds.Size()));
                anchors.SouthFoliage = bounds.Center();
            }
        }
    }

    void Waterfall(std::string_view label, std::string_view name) {
        const Engine::SceneObject* waterfall = FindLandmark(name);
        // The object may be inactive, but the renderer must be enabled and active, so a waterfall
        // that isn't showing gets no line.
        const Engine::Renderer* shown = waterfall != nullptr ? FirstShownRenderer(*waterfall) : nullptr;
        if (shown == nullptr) {
            return;
        }
        // The box is that of the first shown renderer, not of the whole waterfall as it would be
        // for a turret.
        const Bounds bounds = shown->WorldBounds();
        Line("{} pos={} boundsCenter={} boundsSize={}", label, FormatVector(waterfall->GetTransform().Position()),
             FormatVector(bounds.Center()), FormatVector(bounds.Size()));
    }

    void MidBraziers() {
        const Engine::SceneObject* root = FindLandmark("BrazierFlamesRoot");
        if (root == nullptr) {
            return;
        }
        const std::span<Engine::SceneObject* const> flames = root->Children();
        // Counts all direct children of the root, while the loop lists just the near ones. The
        // listed indices are those of the full list, so they may have gaps.
        Line("BrazierCount={}", flames.size());
        for (std::size_t index = 0; index < flames.size(); ++index) {
            const Vec3 position = flames[index]->GetTransform().Position();
            // Compares squares to spare a root, and height counts too. The limit is strict: a
            // flame at (36, 0, 27) gives 1296 + 729 = 2025, exactly 45 squared, and is left out.
            if (LengthSquared(position) < MidBrazierRadius * MidBrazierRadius) {
                Line("  MidBrazier[{}] {} pos={}", index, flames[index]->Name(), FormatVector(position));
            }
        }
    }

    /// The statues, water and middle pieces around the south-east cascade.
    void CascadeChunks() {
        for (const Engine::MeshRenderer* renderer : MeshRenderers()) {
            const Bounds bounds = renderer->WorldBounds();
            const Vec3 centre = bounds.Center();
            // Keeps centres strictly inside x 6 to 26 and z -18 to 6, at any height. A large mesh
            // that reaches into this area but is centred outside it is skipped.
            if (centre.x <= 6.0f || centre.x >= 26.0f || centre.z <= -18.0f || centre.z >= 6.0f) {
                continue;
            }
            const std::string material = MaterialName(*renderer);
            const bool namesCascade = std::ranges::any_of(CascadeMaterialWords, [&material](std::string_view word) {
                return Text::ContainsIgnoreCase(material, word);
            });
            // The cascade words are looked for in the first material only; the object's name is
            // tested just for "Mid". Case is ignored, so a name such as "Pyramid" matches as well.
            if (namesCascade || Text::ContainsIgnoreCase(renderer->Object().Name(), "Mid")) {
                Line("MidSEChunk {} mat0={} center={} min={} max={}", renderer->Object().Name(), material,
                     FormatVector(centre), FormatVector(bounds.Min), FormatVector(bounds.Max));
            }
        }
    }

    void BlueFountain() {
        const Vec2 centre = _arena.Map.FountainCenter;
        // The bracket holds the two ground coordinates, and y= is the height sampled there.
        Line("BlueFountainCenter=({},{}) y={}", Text::FormatFixed(centre.x, 2), Text::FormatFixed(centre.y, 2),
             Text::FormatFixed(_arena.SampleY(centre), 2));
    }

    const ArenaSet& _arena;
    const Engine::Scene& _scene;
    std::string _text;
};

// Stages, lights, frames and captures the shots one after another, then writes the report. It
// holds references to the run and the arena, and Run suspends while using the members, so the
// object, the run and the arena must all outlive that routine.
class EnvironmentShowcase {
public:
    EnvironmentShowcase(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena), _fog(arena) {}

    Engine::Routine Run();

private:
    void Restage(const LandmarkShot& shot) const;
    void StageHudScene() const;
    void StageEmptyScene() const;
    Vec3 FocusPointOf(const Focus& focus) const;
    FocusPointShot Framed(const LandmarkShot& shot) const;
    Phase7dShotTelemetry Telemetry(const LandmarkShot& shot, int activeLocalLights) const;
    void WriteReport();

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    // Shown for the HUD still, hidden for the others, and shown again when the shots are done.
    FogOfWarSwitch _fog;
    Anchors _anchors;
    std::string _probeSummary;
    // One entry per shot, in the order of capture.
    std::vector<Phase7dShotTelemetry> _telemetry;
};

Engine::Routine EnvironmentShowcase::Run() {
    PrepareSceneryForStills(_run, _arena, FrozenSeconds);
    _arena.Stage.BlastCones.SetEnabled(false);
    // Lets frames pass after the scenery is prepared and before anything is measured or captured.
    co_await Engine::WaitFrames(NormalsSettleFrames);

    // The turrets come from the scene by name, with a grounded default position passed along. This
    // has to precede the loop, because FocusPointOf reads the anchors.
    _anchors.BlueTurret = LandmarkPosition(_arena, BlueTurretName, _arena.OnGround(DefaultBlueTurret));
    _anchors.RedTurret = LandmarkPosition(_arena, RedTurretName, _arena.OnGround(DefaultRedTurret));
    _probeSummary = LandmarkProbe(_arena).Summarise(_anchors);

    for (std::size_t index = 0; index < std::size(Shots); ++index) {
        const LandmarkShot& shot = Shots[index];
        // Seeding by index gives a shot the same random numbers whatever the earlier ones drew,
        // and it must precede Restage so that staging starts from that seed too. Inserting a shot
        // in the middle of the table shifts the seeds of all that follow.
        _run.Context.Random.Reseed(FirstSeed + index);
        Restage(shot);
        _arena.Stage.Atmosphere.ForcePreview(shot.Light.Preview);
        const FocusPointShot camera = Framed(shot);
        _arena.ApplyFocusPointCamera(camera);
        // Uses the framed focus point rather than the one in the table, so the lights are chosen
        // around what the camera was really given.
        const int activeLocalLights = _arena.FocusLocalLights(ToGround(camera.FocusPoint));
        // Gives a path such as "stills/S08_DragonPit_Day.png". WriteReport counts stills by that
        // same folder prefix.
        co_await _run.Output.CaptureAfter(StillSettleFrames, fmt::format("{}/{}.png", StillsFolder, shot.Id));
        // Must follow the capture directly: the render counters belong to the latest frame, and
        // another wait would replace them.
        _telemetry.push_back(Telemetry(shot, activeLocalLights));
    }
    // The last shot is without a HUD and leaves the fog hidden, so it is put back before the pass
    // ends.
    _fog.Show();
    WriteReport();
}

// Clears what the previous shot left before staging the next. It runs for all shots because the
// HUD still, S17, is followed by empty scenes that must not show its cast. StartNewRun has to come
// before the cast is spawned, not after.
void EnvironmentShowcase::Restage(const LandmarkShot& shot) const {
    _arena.Stage.Vfx.ClearAll();
    _arena.Stage.Enemies.StartNewRun();
    _arena.Director.Screens().Boons.Hide();
    _arena.ShowHud(shot.ShowsHud);
    if (shot.ShowsHud) {
        StageHudScene();
    } else {
        StageEmptyScene();
    }
}

/// The champion among the cast in the middle of the map, as the player would see him, fog of war and all.
void EnvironmentShowcase::StageHudScene() const {
    _fog.Show();
    _arena.PlaceChampion(HudChampionGround, HudChampionYaw);
    PlayClipDeterministic(_arena.Stage.Champion.Object(), "Idle_Loop", IdlePhase);
    _arena.SpawnDeterministicCast();
    VFX::QuarnFogOfWarRenderer& fog = _arena.Stage.FogOfWar;
    // The grid may be absent, in which case the reset is skipped. When present, it is reset before
    // the forced update, so that what the champion uncovers from his new place isn't wiped again.
    if (Core::QuarnFogOfWar* grid = fog.Fog()) {
        grid->ResetAll();
    }
    fog.ForceUpdateNow(HudChampionGround);
    // Follows both the spawning and the fog update, and uses the same ground point as the fog, so
    // the views are synced for where the champion now stands.
    _arena.SyncAllActiveEnemyViews(HudChampionGround);
    _arena.Stage.Enemies.HealthBars().SyncAll(_arena.Stage.Enemies.Sim().ActiveAgents());
    RefreshHudForStill(_arena, HudChampionGround, HudChampionFacing);
}

/// The scenery alone: the champion waits in the blue base, and there is no fog of war.
void EnvironmentShowcase::StageEmptyScene() const {
    // Moves the champion without touching his rotation or clip, as he is out of the way. The
    // contact shadow is updated after the move because it has to follow him.
    Engine::Transform& champion = _arena.Stage.Champion.GetTransform();
    champion.SetPosition(_arena.OnGround(OffstageGround));
    _arena.Stage.Champion.UpdateContactShadowGrounding();
    _arena.SyncAllActiveEnemyViews(OffstageGround);
    _arena.Stage.Enemies.HealthBars().HideAll();
    _arena.ClearFowBrushFadeForQa();
    _fog.Hide();
}

// Turns a shot's focus into a world position from anchors measured once, so it gives sensible
// results only after Run has filled them.
Vec3 EnvironmentShowcase::FocusPointOf(const Focus& focus) const {
    const Vec3 lift{0.0f, focus.Lift, 0.0f};
    switch (focus.From) {
    case Anchor::BlueTurret: return _anchors.BlueTurret + lift;
    case Anchor::RedTurret: return _anchors.RedTurret + lift;
    case Anchor::SouthFoliage: return _anchors.SouthFoliage + lift;
    case Anchor::Ground: break;
    }
    // If the ground at the map's centre were 1.0 high, S01 would look at height 1.5 above the
    // point (6, 5.5), whatever the height of the ground there.
    return ToWorld(focus.Ground, _arena.SampleY(focus.SampledAt) + focus.Lift);
}

FocusPointShot EnvironmentShowcase::Framed(const LandmarkShot& shot) const {
    const FocusPointShot asked{FocusPointOf(shot.At), shot.PitchDeg, shot.YawDeg, shot.Distance, shot.FovDeg};
    switch (shot.Framing) {
    // Fits the red turret by name, whatever the shot looks at, so this framing belongs with
    // Anchor::RedTurret, as in S19 and S20.
    case Fit::WholeRedTurret: return FitWholeLandmark(_arena, RedTurretName, asked);
    case Fit::WideAcross: return _arena.KeepWideFieldAcross(asked);
    case Fit::AsAsked: break;
    }
    return asked;
}

/// The counters are those of the frame that was just captured.
Phase7dShotTelemetry EnvironmentShowcase::Telemetry(const LandmarkShot& shot, int activeLocalLights) const {
    // Material binds are reported as setPassCalls. The conversion to float is exact up to
    // 16,777,216; larger counts may be rounded.
    const Engine::RenderStats& stats = _run.Context.Render.Stats;
    return {.id = std::string(shot.Id),
            .weather = std::string(shot.Light.Label),
            .drawCalls = static_cast<float>(stats.DrawCalls),
            .setPassCalls = static_cast<float>(stats.MaterialBinds),
            .triangles = static_cast<float>(stats.Triangles),
            .activeLocalLights = activeLocalLights};
}

void EnvironmentShowcase::WriteReport() {
    // The slash is part of the prefix, so a folder whose name merely begins with "stills" isn't
    // counted.
    const std::string prefix = fmt::format("{}/", StillsFolder);
    const std::vector<std::string>& written = _run.Output.WrittenStills();
    const Phase7dShowcaseMetadata report{
        .stageTag = _run.Config.StageTag,
        .screenWidth = _run.Context.Display.Width(),
        .screenHeight = _run.Context.Display.Height(),
        .vantrelBatcherEnabled = VantrelBatcherEnabled,
        .totalStillsCaptured = static_cast<int>(
            std::ranges::count_if(written, [&prefix](const std::string& file) { return file.starts_with(prefix); })),
        .probeSummary = _probeSummary,
        .shots = _telemetry,
    };
    // The completion message depends on the report having been written; on failure nothing is
    // logged here.
    if (_run.Output.WriteReport(ReportFile, ToJson(report))) {
        Log::Info("[Phase7D] Showcase COMPLETE '{}': {} stills -> {}\n{}", report.stageTag, report.totalStillsCaptured,
                  _run.Output.PathOf(ReportFile), report.probeSummary);
    }
}

} // namespace

Engine::Routine RunPhase7dShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // The showcase lives in this coroutine's frame, so it survives the waits inside Run. Awaiting
    // Run, rather than handing its routine back to the caller, keeps the object alive until the
    // report is written.
    EnvironmentShowcase showcase(run, arena);
    co_await showcase.Run();
}

} // namespace Tarnwick::Game
