/*
 * Stages one situation after another on an arena whose actors are held, lets a few frames pass,
 * and saves what the screen then shows as a still. A table row names a staging function, which
 * sets fog, light, champion, enemies and camera and returns how the frames before the still are to
 * run. During those frames the HUD and the enemy views are synced again before every wait, and
 * some rows then measure, heal or count before the capture. Rows are order-dependent, since
 * several continue from the state of the row before. A run takes either the whole table or one
 * named still, and both end by writing a JSON record.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "base/ScopeGuard.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/Passes.h"
#include "benchmark/ReportText.h"
#include "benchmark/passes/SceneryStaging.h"
#include "core/rewards/ItemCatalog.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/RunProgress.h"
#include "horde/views/EnemyVisualView.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "ui/hud/HudFrame.h"
#include "vfx/environment/QuarnAmbientLifeSystem.h"

#include <functional>

// The interface in play: the HUD in four situations and one more screen size, the champion's health bar in four
// states, the minimap in three places, and how the champion and hidden enemies are drawn behind turrets, cliffs, trees
// and brush. Every situation is built by hand on the held arena.
namespace Tarnwick::Game {
namespace {

using Core::EliteModifier;
using Core::EnemyArchetypeId;

constexpr Vec2 Centre{};
// Used as it stands when the stage has no map. With a map, the point is the fountain's centre plus
// (4.5, 4.5), so this value already stands for the finished point.
constexpr Vec2 FountainWithoutMap{-98.5f, -97.5f};
// The fallback for the turret lookup, put on the ground before it is handed over, so the camera
// and the champion are still placed around one common point.
constexpr Vec2 TurretWithoutScene{-25.4f, -14.2f};
constexpr Vec2 JunglePoint{-19.5f, 16.5f};
constexpr Vec2 BrushPoint{-14.0f, 14.5f};
constexpr Vec2 CliffPoint{-18.2f, 19.6f};
constexpr Vec2 CliffAndTreesPoint{-26.0f, 19.2f};
// About 13 m from the pair at the brush point and about 19 m from the golem's group, the enemies
// that are meant to stay undrawn from here.
constexpr Vec2 HiddenEnemiesViewer{-4.5f, 5.5f};
constexpr Vec2 BaronPit{-38.5f, 38.5f};
constexpr Vec2 BaronViewer{-33.0f, 30.5f};
constexpr VFX::AtmospherePreview LateAfternoon{.TimeOfDay01 = 0.68f, .Wetness = 0.0f};
constexpr VFX::AtmospherePreview ClearNight{.TimeOfDay01 = 0.92f, .Wetness = 0.0f};
// Counted on top of the row's own settling: the boss fight settles for 16 frames and is then
// synced for 20 more, so its still is taken after 36.
constexpr int MeasuredFrames = 20;
constexpr int SingleShotFrames = 14;
constexpr int SingleShotSeed = 7399;

// Bought in this order from one sum of gold, so the order decides who is served first if prices
// change.
constexpr std::string_view ShowcaseItems[] = {"quorvels_companion", "wyrdsmith_shoes", "umberlash", "grimlet_seal"};

/// The record of a pass, which scripts read.
struct Phase7cShowcaseMetadata {
    std::string stageTag;
    int screenWidth = 0;
    int screenHeight = 0;
    bool mobileLayout = false;
    bool vantrelBatcherEnabled = false;
    // The length of capturedFiles. Metadata fills both from the same list, so they agree.
    int totalStillsCaptured = 0;
    // The three combat figures come from the measured boss fight of the full pass. A single still
    // doesn't measure, so its record holds zeros here.
    double hudCombatDrawCalls = 0.0;
    double hudCombatSetPassCalls = 0.0;
    double hudCombatTriangles = 0.0;
    double uiUpdateGcBytesPerFrame = 0.0;
    // Counts enemy views, not single renderers: an enemy with five enabled renderers adds one. It
    // stays 0 in the record of a single still, which doesn't count.
    int forbiddenHiddenEnemyRenderersVisible = 0;
    std::vector<std::string> capturedFiles;

    // Hands the members to a visitor. A member added to the struct has to be added to this list as
    // well, or the visitor doesn't see it.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, stageTag, screenWidth, screenHeight, mobileLayout, vantrelBatcherEnabled,
                        totalStillsCaptured, hudCombatDrawCalls, hudCombatSetPassCalls, hudCombatTriangles,
                        uiUpdateGcBytesPerFrame, forbiddenHiddenEnemyRenderersVisible, capturedFiles);
    }
};

/// One enemy of a staged scene, in the order of its fields: kind, ground, facing, elite, shield, Gloom and the share of
/// health left.
using Unit = StagedEnemy;

/// What the frames before a still keep telling the HUD and the world.
struct Settle {
    // SettleFrames reads this count. The single still uses its own constant instead and takes only
    // the other members from its Settle.
    int Frames = 10;
    // Where the HUD takes the player to be, and the point around which enemy views are synced. The
    // stagings give it the ground point of the champion, so that the minimap and the picture
    // agree.
    Vec2 Viewer{};
    // The boss reaches the HUD only when this is set and BossId names an enemy that can still be
    // found. Otherwise the HUD is given null.
    bool WithBoss = false;
    bool InFountain = false;
};

/// The arena's parts that the pass works on, and the operations that stage a situation on them. Enemies are held by
/// id, so nothing here dangles when one dies between frames.
class InterfaceStage {
public:
    // Keeps references into the arena and the run and owns none of them, so both have to outlive
    // the stage.
    InterfaceStage(BenchmarkRun& run, const ArenaSet& arena)
        : Arena(arena), Stage(arena.Stage), Screens(arena.Director.Screens()), Progress(arena.Director.Progress()),
          _run(run) {}

    const ArenaSet& Arena;
    ArenaStage& Stage;
    ArenaScreens& Screens;
    RunProgress& Progress;
    /// The boss that the HUD's bar follows; 0 for none.
    int BossId = 0;

    bool MobileLayout() const { return _run.Config.Phase7cMobileLayout; }
    // Reseeds the random source of the whole run, so what a still draws from it doesn't depend on
    // how much earlier stills drew.
    void Seed(std::uint64_t seed) const { _run.Context.Random.Reseed(seed); }
    float Ground(Vec2 point) const { return Arena.SampleY(point); }

    void SetWeather(const VFX::AtmospherePreview& light, Vec2 lightFocus) const {
        Stage.Atmosphere.ForcePreview(light);
        Arena.FocusLocalLights(lightFocus);
    }
    void SetDaylight(Vec2 lightFocus) const { SetWeather(ClearDay, lightFocus); }

    /// Without forgetting what was explored, so that several points can be seen from at once.
    void AlsoSeeFrom(Vec2 viewer) const {
        Stage.FogOfWar.SetEnabled(true);
        Stage.FogOfWar.ForceUpdateNow(viewer);
    }

    void ResetInventory(int gold) const {
        Progress.Inventory.Reset();
        Progress.Inventory.AddGold(gold);
    }

    // Buys through the ordinary purchase with 6500 gold and skips an id that the catalogue doesn't
    // know. The 1250 is added to whatever the purchases left, so the gold on the HUD is that
    // remainder plus 1250.
    void EquipShowcaseItems() const {
        constexpr int BuyingGold = 6500;
        constexpr int SpareGold = 1250;
        ResetInventory(BuyingGold);
        for (const std::string_view id : ShowcaseItems) {
            if (const Core::ItemDefinition* item = Core::ItemCatalog::GetById(id)) {
                Progress.Inventory.TryBuy(*item);
            }
        }
        Progress.Inventory.AddGold(SpareGold);
    }

    // With nothing added the champion is left at the bare reset. The two stagings that do add
    // experience, 420 and 650, dismiss the overlays straight afterwards, so that nothing raised by
    // the gain covers the picture.
    void ResetExperience(float added = 0.0f) const {
        Progress.Xp.Reset();
        if (added > 0.0f) {
            Progress.Xp.AddXp(added);
        }
    }

    void PlaceZarn(const StagedChampion& pose) const { Arena.StageChampion(pose); }

    // Each kill is registered on its own, so five kills pass through the counter as five events. A
    // count of zero registers nothing.
    void RegisterBossKills(int kills) const {
        for (int kill = 0; kill < kills; ++kill) {
            Stage.Champion.Logic().Massacre().RegisterKill(false, true);
        }
    }

    // The pauses are cleared before the sync, so that the sync works from the cleared state.
    // Called the other way round, it would still find them.
    void ResumeTime() const {
        Stage.TimeController.ClearAllPauses();
        Stage.TimeController.Sync();
    }

    int SpawnUnit(const Unit& unit) const { return Arena.SpawnStaged(unit); }

    void SpawnUnits(std::span<const Unit> units) const {
        for (const Unit& unit : units) {
            SpawnUnit(unit);
        }
    }

    // Pushes the present state of the simulation to what is drawn, once per call. The settle loops
    // call it before each wait, so the coming frame shows the current state. Views and health bars
    // are synced before the HUD, and all of them read the same list of active agents.
    void SyncHudAndWorld(const Settle& settle) const {
        const Player::ZarnCombatController& champion = Stage.Champion;
        const Core::HordeSimulationCore& horde = Stage.Enemies.Sim();
        const Vec2 forward = ToGround(champion.GetTransform().Forward());
        // The champion's forward flattened to the ground. A squared length below 0.001, about 0.03
        // long, is too short to normalise reliably, and the HUD then gets (0, 1) as a direction it
        // can always use.
        const Vec2 facing = LengthSquared(forward) >= 0.001f ? Normalize(forward) : Vec2{0.0f, 1.0f};
        Arena.SyncAllActiveEnemyViews(settle.Viewer);
        Stage.Enemies.HealthBars().SyncAll(horde.ActiveAgents());
        Stage.StatusRig.Sync(champion.Logic());
        Screens.Hud.UpdateHud({.Logic = champion.Logic(),
                               .Xp = Progress.Xp,
                               .Inventory = Progress.Inventory,
                               .Waves = Stage.Enemies.Waves(),
                               .ActiveEnemies = horde.ActiveCount(),
                               .Boss = settle.WithBoss ? Arena.FindAgent(BossId) : nullptr,
                               .InFountain = settle.InFountain,
                               .Enemies = horde.ActiveAgents(),
                               .Fog = Stage.FogOfWar.Fog(),
                               .PlayerPosition = settle.Viewer,
                               .PlayerFacing = facing,
                               .Map = Stage.Map.get()});
        // The touch buttons are active only in the mobile layout, so their cooldowns are synced
        // only there.
        if (MobileLayout()) {
            Screens.Touch.SyncCooldowns(champion.Logic(), Progress.Inventory);
        }
    }

    // Clears whatever could cover a still: the boon screen, all pauses, the milestone banner and
    // its flash. The last two are looked up by name and skipped when absent. The flash stays
    // active and is only made transparent.
    void DismissOverlays() const {
        Screens.Boons.Hide();
        ResumeTime();
        if (Engine::UiNode* banner = Screens.Hud.Find("MilestoneBanner")) {
            banner->SetActive(false);
        }
        if (auto* flash = Screens.Hud.Find<Engine::UiImage>("MilestoneFlash")) {
            flash->SetColor(Colors::White.WithAlpha(0.0f));
        }
    }

    // Empties the field and starts the fog afresh from one viewpoint. Champion, experience,
    // inventory, light and camera are left alone, so a staging that doesn't set one of these
    // inherits it from the still before.
    void ResetStage(Vec2 viewer) {
        Stage.Vfx.ClearAll();
        Arena.ClearEnemies();
        DismissOverlays();
        Arena.RefreshFogAt(viewer);
        // The enemies are gone, so an id kept from the last scene must not be followed any longer.
        // A staging with a boss sets its id after this call.
        BossId = 0;
    }

    /// The busy fight in the middle of the map, with a boss and an elite mini-boss, the champion shielded, hurt and
    /// mid-combo.
    void SetupResponsiveMidLaneScene() {
        static constexpr Unit Fight[] = {
            {EnemyArchetypeId::SuperMinionMecha,
             {0.8f, 5.2f},
             {0.0f, -1.0f},
             EliteModifier::Shielded,
             360.0f,
             0.0f,
             0.76f},
            {EnemyArchetypeId::MeleeMinion, {-3.6f, 2.2f}, {1.0f, -0.5f}, EliteModifier::None, -1.0f, 0.0f, 0.65f},
            {EnemyArchetypeId::MeleeMinion, {3.8f, 1.4f}, {-1.0f, -0.3f}},
            {EnemyArchetypeId::CasterMinion, {-4.2f, -2.6f}, {0.8f, 0.6f}, EliteModifier::None, -1.0f, 0.0f, 0.8f},
            {EnemyArchetypeId::MiniBossDrevik, {5.0f, 4.5f}, {-0.8f, -0.6f}, EliteModifier::Hasted, -1.0f, 3.5f, 0.68f},
        };
        constexpr Unit Boss{EnemyArchetypeId::QuarnQuellionBoss,
                            {-5.4f, 6.2f},
                            {0.7f, -0.7f},
                            EliteModifier::None,
                            420.0f,
                            0.0f,
                            0.62f};
        ResetStage(Centre);
        SetDaylight(Centre);
        ResetExperience(420.0f);
        DismissOverlays();
        EquipShowcaseItems();
        PlaceZarn({.Ground = Centre, .YawDeg = 200.0f, .Doom = 1.0f, .WShield = true, .BossKills = 4});

        Core::ZarnCombatLogic& logic = Stage.Champion.Logic();
        // The hit and the two casts come while the field is still empty, as ResetStage has removed
        // the enemies. The enemies spawned below therefore keep the staged share of health, such
        // as 0.76 for the first, untouched by these casts.
        logic.TryTakeDamage(185.0f, false);
        logic.TryCastSpell(0, {0.0f, 1.0f});
        logic.TryCastSpell(2, {1.0f, 1.0f});
        // Removes the effects that the casts have just started, and the overlays again, before the
        // fight is put together.
        Stage.Vfx.ClearAll();
        DismissOverlays();

        SpawnUnits(Fight);
        BossId = SpawnUnit(Boss);
        StandardCamera(Centre);
    }

    /// The game's own angle, down at a point on the ground.
    void StandardCamera(Vec2 focus, float lift = 0.0f) const {
        // After the focus point come pitch, yaw, distance and field of view. The lift is added to
        // the height of the ground under the focus, so it means metres above the terrain there.
        Arena.ApplyFocusPointCamera({ToWorld(focus, Ground(focus) + lift), 56.0f, 15.0f, 22.0f, 38.0f});
    }

    /// Where the blue mid turret stands, on the ground.
    Vec3 TurretPoint() const {
        return LandmarkPosition(Arena, "Turret_Blue_T1_Mid", Arena.OnGround(TurretWithoutScene));
    }

    /// The middle of the home fountain, a step towards the field.
    Vec2 FountainPoint() const {
        constexpr Vec2 TowardsField{4.5f, 4.5f};
        return Stage.Map != nullptr ? Stage.Map->FountainCenter + TowardsField : FountainWithoutMap;
    }

private:
    BenchmarkRun& _run;
};

// Makes a direction one metre long on the ground. A view pitched down by 40 degrees has a forward
// whose flat part is only cos 40, about 0.77, long, so without normalising, a step of 2.5 m would
// come out as 1.9 m. A vertical direction has no flat part and gives zero instead of a division by
// it.
Vec2 FlatOnGround(Vec3 direction) {
    const Vec2 flat = ToGround(direction);
    return Length(flat) > 1e-5f ? Normalize(flat) : Vec2{};
}

/// Enemy views that are drawn at all. Before D5 each one is an enemy that fog or brush should have hidden.
int CountDrawnEnemyViews(const Engine::Scene& scene) {
    // A view counts once when it is active in the scene and has at least one enabled renderer on
    // an active object. Whether the camera has it in frame plays no part, so an enemy outside the
    // picture counts too.
    int drawn = 0;
    for (const Horde::EnemyVisualView* view : scene.FindComponents<Horde::EnemyVisualView>()) {
        bool shows = false;
        view->Object().ForEachComponentInChildren<Engine::Renderer>(
            [&shows](const Engine::Renderer& renderer) { shows = shows || renderer.IsEnabled(); },
            Engine::Search::ActiveOnly);
        drawn += view->Object().IsActiveInHierarchy() && shows ? 1 : 0;
    }
    return drawn;
}

/// What a row does beyond settling.
enum class Extra : std::uint8_t { None, MeasureCombat, HealInFountain, CountHiddenEnemies };

/// A still of the full pass: how it is staged after the one before, and how long it settles.
struct Shot {
    std::string_view File;
    // Zero means that the random source isn't reseeded and runs on from the still before, as the
    // later stills of the health bar do.
    std::uint64_t Seed;
    // Builds the scene at once, without waiting for a frame, and returns the Settle that the
    // frames afterwards follow.
    Settle (*StageIt)(InterfaceStage& stage);
    Extra Then = Extra::None;
    /// The same frame, saved under a second name.
    std::string_view AlsoAs = {};
};

// The milestone is raised after ResetStage, which would hide its banner again. Settling doesn't
// dismiss overlays, so the banner isn't taken away during the 10 frames before the still.
Settle StageHudMidLane(InterfaceStage& stage) {
    static constexpr Unit Lane[] = {
        {EnemyArchetypeId::SuperMinionMecha, {0.8f, 5.2f}, {0.0f, -1.0f}, EliteModifier::None, 340.0f},
        {EnemyArchetypeId::MeleeMinion, {-4.1f, 2.2f}, {1.0f, -0.5f}},
        {EnemyArchetypeId::MeleeMinion, {3.8f, 1.2f}, {-1.0f, -0.3f}},
        {EnemyArchetypeId::CasterMinion, {-4.5f, -3.5f}, {0.8f, 0.7f}},
        {EnemyArchetypeId::CasterMinion, {4.2f, 4.1f}, {-0.7f, -0.8f}},
    };
    stage.ResetStage(Centre);
    stage.SetDaylight(Centre);
    stage.ResetExperience();
    stage.ResetInventory(350);
    stage.PlaceZarn({.Ground = Centre, .YawDeg = 200.0f, .Doom = 0.35f});
    stage.SpawnUnits(Lane);
    stage.Screens.Hud.ShowMilestone("WAVE 1");
    stage.StandardCamera(Centre);
    return {.Viewer = Centre};
}

Settle StageHudCombatWithBoss(InterfaceStage& stage) {
    stage.SetupResponsiveMidLaneScene();
    return {.Frames = 16, .Viewer = Centre, .WithBoss = true};
}

Settle StageHudMovingInJungle(InterfaceStage& stage) {
    static constexpr Unit Jungle[] = {
        {EnemyArchetypeId::QuarnGolem, {-24.0f, 20.5f}, {0.8f, -0.6f}, EliteModifier::Shielded, 260.0f, 0.0f, 0.85f},
        {EnemyArchetypeId::SkelvarWolf, {-15.5f, 21.0f}, {0.0f, -1.0f}, EliteModifier::None, -1.0f, 0.0f, 0.72f},
    };
    // The fog is opened from three points on the way into the jungle, (-6, 6), (-13, 11) and the
    // jungle point. The champion's own position comes last, so that current sight is his while the
    // way there stays explored.
    stage.ResetStage({-6.0f, 6.0f});
    stage.AlsoSeeFrom({-13.0f, 11.0f});
    stage.AlsoSeeFrom(JunglePoint);
    stage.SetWeather(LateAfternoon, JunglePoint);
    stage.PlaceZarn({.Ground = JunglePoint, .YawDeg = 315.0f, .Doom = 0.65f});
    // Caught mid-stride.
    PlayClipDeterministic(stage.Stage.Champion.Object(), "Run_Base", 0.25f);
    stage.SpawnUnits(Jungle);
    stage.StandardCamera(JunglePoint);
    return {.Viewer = JunglePoint};
}

Settle StageHudInBrush(InterfaceStage& stage) {
    static constexpr Unit Hunters[] = {
        {EnemyArchetypeId::MeleeMinion, {-8.0f, 10.5f}, {-0.7f, 0.7f}, EliteModifier::None, -1.0f, 0.0f, 0.9f},
        {EnemyArchetypeId::CasterMinion, {-5.5f, 8.8f}, {-0.7f, 0.7f}},
    };
    stage.ResetStage(BrushPoint);
    stage.SetDaylight(BrushPoint);
    stage.PlaceZarn({.Ground = BrushPoint, .YawDeg = 155.0f, .Doom = 0.8f, .BrushLook = true});
    stage.SpawnUnits(Hunters);
    // The camera looks a little to the side of the champion, but at the height of the ground under
    // him, so uneven ground at the shifted point doesn't raise or lower the picture.
    const Vec2 focus = BrushPoint + Vec2{1.5f, -1.2f};
    stage.Arena.ApplyFocusPointCamera({ToWorld(focus, stage.Ground(BrushPoint)), 54.0f, 15.0f, 20.0f, 38.0f});
    return {.Viewer = BrushPoint};
}

// The first of four linked stills. The three after it set neither scene nor camera and go on with
// this champion, his items, the closer camera and the empty field, so this one has to run before
// them.
Settle StageHealthFull(InterfaceStage& stage) {
    stage.ResetStage(Centre);
    stage.SetDaylight(Centre);
    stage.ResetExperience(650.0f);
    stage.DismissOverlays();
    stage.EquipShowcaseItems();
    stage.PlaceZarn({.Ground = Centre, .YawDeg = 195.0f, .Doom = 0.45f});
    stage.Arena.ApplyFocusPointCamera({ToWorld(Centre, stage.Ground(Centre) + 0.4f), 50.0f, 15.0f, 14.5f, 38.0f});
    return {.Frames = 22, .Viewer = Centre};
}

// Takes 320 from the champion of the still before and settles for only 4 frames, which keeps the
// picture close to the moment of the hit.
Settle StageHealthLoss(InterfaceStage& stage) {
    stage.Stage.Champion.Logic().TryTakeDamage(320.0f, false);
    return {.Frames = 4, .Viewer = Centre};
}

// Stages nothing: the champion is still hurt from the last still. After 18 frames the row's extra
// step does the healing.
Settle StageHealthRecovery(InterfaceStage& /*stage*/) {
    return {.Frames = 18, .Viewer = Centre};
}

// Goes on with the same champion once more. The cast, the Doom and the five kills may raise
// effects and overlays, so both are cleared after them and not before.
Settle StageShieldAndDoomReady(InterfaceStage& stage) {
    Core::ZarnCombatLogic& logic = stage.Stage.Champion.Logic();
    logic.TryCastSpell(1, {0.0f, 1.0f});
    logic.Doom().AddDoom(1.0f);
    stage.RegisterBossKills(5);
    stage.ResumeTime();
    stage.Stage.Vfx.ClearAll();
    stage.DismissOverlays();
    return {.Viewer = Centre};
}

Settle StageMinimapMidLane(InterfaceStage& stage) {
    static constexpr Unit Lane[] = {
        {EnemyArchetypeId::SuperMinionMecha, {4.0f, 6.0f}, {0.0f, -1.0f}, EliteModifier::Shielded},
        {EnemyArchetypeId::MeleeMinion, {-4.0f, 5.0f}, {0.0f, -1.0f}},
        {EnemyArchetypeId::MeleeMinion, {6.0f, 2.0f}, {-1.0f, 0.0f}},
        {EnemyArchetypeId::MiniBossDrevik, {10.0f, 8.0f}, {0.0f, -1.0f}, EliteModifier::Hasted},
    };
    static constexpr Unit FarAway[] = {
        {EnemyArchetypeId::MeleeMinion, {65.0f, 65.0f}, {0.0f, -1.0f}},
        {EnemyArchetypeId::CasterMinion, {58.0f, -52.0f}, {0.0f, -1.0f}},
    };
    // Fog is opened along the diagonal from the home side to the middle. The two enemies far away
    // lie about 92 m and 78 m from the middle, well off that line, which gives the minimap enemies
    // both near and far from the champion.
    stage.ResetStage({-42.0f, -42.0f});
    stage.AlsoSeeFrom({-22.0f, -22.0f});
    stage.AlsoSeeFrom(Centre);
    stage.SetDaylight(Centre);
    stage.PlaceZarn({.Ground = Centre, .YawDeg = 45.0f, .Doom = 0.5f});
    stage.SpawnUnits(Lane);
    // The boss bar follows this one although he stands about 54 m from the champion, so the bar is
    // filled while he is outside the close fight.
    stage.BossId = stage.SpawnUnit({EnemyArchetypeId::BossBaronGrummoth, BaronPit, {0.0f, -1.0f}});
    stage.SpawnUnits(FarAway);
    stage.StandardCamera(Centre);
    return {.Viewer = Centre, .WithBoss = true};
}

Settle StageMinimapBaronAtNight(InterfaceStage& stage) {
    static constexpr Unit Guards[] = {
        {EnemyArchetypeId::MiniBossCorvessa,
         {-30.0f, 35.5f},
         {0.0f, -1.0f},
         EliteModifier::Volatile,
         -1.0f,
         0.0f,
         0.8f},
        {EnemyArchetypeId::VoidSkitterer, {-36.5f, 33.5f}, {0.0f, -1.0f}, EliteModifier::None, -1.0f, 0.0f, 0.7f},
    };
    stage.ResetStage({-20.0f, 20.0f});
    stage.AlsoSeeFrom(BaronViewer);
    stage.SetWeather(ClearNight, BaronPit);
    stage.PlaceZarn({.Ground = BaronViewer, .YawDeg = 330.0f, .Doom = 1.0f});
    // The facing is the way from the pit to the champion, (5.5, -8), which turns the boss towards
    // him. It is about 9.7 long; like other facings in these tables, it isn't of unit length.
    stage.BossId = stage.SpawnUnit({EnemyArchetypeId::BossBaronGrummoth, BaronPit, BaronViewer - BaronPit,
                                    EliteModifier::None, 1200.0f, 0.0f, 0.74f});
    stage.SpawnUnits(Guards);
    // The focus (-35.5, 34.5) lies almost midway between the boss at (-38.5, 38.5) and the
    // champion at (-33, 30.5), so both are near the centre of the picture.
    stage.Arena.ApplyFocusPointCamera({{-35.5f, stage.Ground(BaronPit) + 1.0f, 34.5f}, 52.0f, 15.0f, 22.5f, 38.0f});
    return {.Viewer = BaronViewer, .WithBoss = true};
}

// The point is worked out once and used for fog, light, champion and viewer alike. InFountain
// tells the HUD what it can't learn from the position passed to it here.
Settle StageMinimapFountain(InterfaceStage& stage) {
    const Vec2 fountain = stage.FountainPoint();
    stage.ResetStage(fountain);
    stage.SetDaylight(fountain);
    stage.PlaceZarn({.Ground = fountain, .YawDeg = 45.0f, .Doom = 0.25f});
    const Vec2 focus = fountain + Vec2{3.0f, 3.0f};
    stage.Arena.ApplyFocusPointCamera({ToWorld(focus, stage.Ground(fountain) + 0.5f), 54.0f, 15.0f, 22.0f, 38.0f});
    return {.Viewer = fountain, .InFountain = true};
}

/// Beside the blue mid turret, seen from behind it. `ahead` and `aside` are metres along the view and across it.
Settle StageBehindTurret(InterfaceStage& stage, float ahead, float aside, float lift) {
    constexpr float Pitch = 40.0f;
    constexpr float Yaw = 22.0f;
    const Vec3 turret = stage.TurretPoint();
    const Quat view = Euler(Pitch, Yaw, 0.0f);
    // Forward points away from the camera, so a positive `ahead` puts the turret between camera
    // and champion. With 2.25 ahead and 1.12 aside he is about 2.5 m from it and partly uncovered;
    // with 2.5 and 0 he is as far away but straight behind it.
    const Vec2 spot =
        ToGround(turret) + FlatOnGround(view * Axis::Forward) * ahead + FlatOnGround(view * Axis::Right) * aside;
    // Neither clears the field nor sets the light. A caller either does both first or relies on
    // the still before.
    stage.PlaceZarn({.Ground = spot, .YawDeg = 205.0f});
    stage.Arena.ApplyFocusPointCamera({turret + Axis::Up * lift, Pitch, Yaw, 13.5f, 36.0f});
    return {.Frames = 8, .Viewer = spot};
}

Settle StageXRayPartlyBehindTurret(InterfaceStage& stage) {
    const Vec2 turret = ToGround(stage.TurretPoint());
    stage.ResetStage(turret);
    stage.SetDaylight(turret);
    return StageBehindTurret(stage, 2.25f, 1.12f, 1.9f);
}

// Runs without a reset, on the fog, daylight and empty field left by the still partly behind the
// turret, so it has to follow that one in the table.
Settle StageXRayWhollyBehindTurret(InterfaceStage& stage) {
    return StageBehindTurret(stage, 2.5f, 0.0f, 2.0f);
}

/// The champion alone at a point, with the camera looking at `focus` that high above his ground.
Settle StageXRayAt(InterfaceStage& stage, Vec2 spot, float yaw, const FocusPointShot& camera) {
    stage.ResetStage(spot);
    stage.SetDaylight(spot);
    stage.PlaceZarn({.Ground = spot, .YawDeg = yaw});
    // The camera's height arrives as metres above the champion's ground and is turned into a world
    // height on a copy. A focus of 1.6 over ground at 0.5 becomes 2.1.
    FocusPointShot shot = camera;
    shot.FocusPoint.y += stage.Ground(spot);
    stage.Arena.ApplyFocusPointCamera(shot);
    return {.Frames = 8, .Viewer = spot};
}

Settle StageXRayBehindCliffTrees(InterfaceStage& stage) {
    return StageXRayAt(stage, CliffPoint, 195.0f, {ToWorld(CliffPoint + Vec2{-1.0f, -2.4f}, 1.6f), 36, 24, 14.5f, 36});
}

Settle StageXRayBehindCliff(InterfaceStage& stage) {
    return StageXRayAt(stage, CliffAndTreesPoint, 200.0f, {{-27.2f, 2.6f, 16.4f}, 36, 20, 14.8f, 36});
}

// Built by hand instead of through StageXRayAt, because the champion needs his brush look here.
Settle StageXRayInBrush(InterfaceStage& stage) {
    stage.ResetStage(BrushPoint);
    stage.SetDaylight(BrushPoint);
    stage.PlaceZarn({.Ground = BrushPoint, .YawDeg = 195.0f, .BrushLook = true});
    stage.Arena.ApplyFocusPointCamera({ToWorld(BrushPoint, stage.Ground(BrushPoint) + 1.0f), 38, 18, 10.5f, 36});
    return {.Frames = 8, .Viewer = BrushPoint};
}

// Two enemies stand in and beside the brush point and two farther off, while the fog is opened
// from the viewer alone. The count taken after settling is expected to be zero.
Settle StageHiddenEnemies(InterfaceStage& stage) {
    static constexpr Unit Hidden[] = {
        {EnemyArchetypeId::MiniBossCorvessa, {-14.0f, 14.5f}, {0.0f, -1.0f}, EliteModifier::Volatile},
        {EnemyArchetypeId::MiniBossHaldrune, {-12.8f, 15.2f}, {0.0f, -1.0f}},
        {EnemyArchetypeId::QuarnGolem, {-23.0f, 11.0f}, {1.0f, 0.0f}, EliteModifier::Shielded},
        {EnemyArchetypeId::SuperMinionMecha, {-21.5f, 13.0f}, {1.0f, 0.0f}},
    };
    const Vec2 viewer = HiddenEnemiesViewer;
    stage.ResetStage(viewer);
    stage.SetDaylight(viewer);
    stage.PlaceZarn({.Ground = viewer, .YawDeg = 315.0f});
    stage.SpawnUnits(Hidden);
    // Framed for a wide picture; a narrower one would cut the champion off at its edge.
    stage.Arena.ApplyFocusPointCamera(
        stage.Arena.KeepWideFieldAcross({{-11.5f, stage.Ground(viewer) + 0.5f, 10.5f}, 54, 15, 22, 38}));
    return {.Viewer = viewer};
}

constexpr Shot FullPass[] = {
    {"A1_Hud_MidLane_Normal.png", 7301, StageHudMidLane},
    {"A2_Hud_ActiveCombat_Boss.png", 7302, StageHudCombatWithBoss, Extra::MeasureCombat,
     "E1_Resp_2560x1600_Desktop.png"},
    {"A3_Hud_ZarnMoving_Jungle.png", 7303, StageHudMovingInJungle},
    {"A4_Hud_ZarnInBrush.png", 7304, StageHudInBrush},
    {"B1_Hp_NormalFull.png", 7310, StageHealthFull},
    {"B2_Hp_DamageLoss.png", 0, StageHealthLoss},
    {"B3_Hp_HealingRecovery.png", 0, StageHealthRecovery, Extra::HealInFountain},
    {"B4_Hp_ShieldAndDoomReady.png", 0, StageShieldAndDoomReady},
    {"C1_Minimap_MidLane_FowAndMobs.png", 7321, StageMinimapMidLane},
    {"C2_Minimap_BaronObjective_Night.png", 7322, StageMinimapBaronAtNight},
    {"C3_Minimap_BlueFountain_Sanctuary.png", 7323, StageMinimapFountain},
    {"D1_XRay_ZarnPartialOccluded.png", 7331, StageXRayPartlyBehindTurret},
    {"D2_XRay_ZarnFullOccluded_Turret.png", 7332, StageXRayWhollyBehindTurret},
    {"D3_XRay_ZarnFullOccluded_CliffTrees.png", 7333, StageXRayBehindCliffTrees},
    {"D3b_XRay_CliffAndTrees_Occluded.png", 7336, StageXRayBehindCliff},
    {"D4_XRay_ZarnInBrush.png", 7334, StageXRayInBrush},
    {"D5_XRay_ForbiddenEnemyHidden_FoWAndBrush.png", 7335, StageHiddenEnemies, Extra::CountHiddenEnemies},
};

/// The pass's own state, kept in the routine's frame for as long as it runs.
class Phase7cShowcase {
public:
    // The stage is built from the same run and arena, which have to outlive the pass. Nothing in
    // the scene changes until SetUp.
    Phase7cShowcase(BenchmarkRun& run, const ArenaSet& arena) : _run(run), _arena(arena), _stage(run, arena) {}

    void SetUp();
    Engine::Routine RunFullPass();
    Engine::Routine RunSingleShot(std::string name);
    void ClearLayoutOverride() const { _run.Services.UiProfile.SetOverride(std::nullopt); }

private:
    Engine::Routine SettleFrames(Settle settle) const;
    Engine::Routine MeasureCombat(Settle settle);
    Engine::Routine HealInFountain(Settle settle) const;
    // Reads the framebuffer as it is at the call, so callers first wait for the end of the frame.
    // Two calls without a wait between them save the same picture.
    void Capture(std::string_view file) { _run.Output.CaptureFramebufferPng(fmt::format("stills/{}", file)); }
    Phase7cShowcaseMetadata Metadata();

    BenchmarkRun& _run;
    const ArenaSet& _arena;
    InterfaceStage _stage;
    // Holds zeros until MeasureCombat has run.
    Engine::RenderStats _combat{};
    int _hiddenEnemiesDrawn = 0;
};

// Has to run once before either kind of pass. The layout override is chosen before the HUD is
// shown, and the touch controls follow the same choice, so layout and controls can't disagree.
void Phase7cShowcase::SetUp() {
    ArenaStage& stage = _arena.Stage;
    _run.Overrides.ApplyTexFilterOverrideIfRequested();
    _run.Overrides.ApplyAaModeOverrideIfRequested(_arena.Camera);
    const bool mobile = _stage.MobileLayout();
    _run.Services.UiProfile.SetOverride(mobile ? Core::UiLayoutMode::MobileTouch : Core::UiLayoutMode::Desktop);

    _arena.ShowHud(true);
    _stage.Screens.Touch.SetActive(mobile);
    _stage.Screens.Boons.Hide();

    _arena.HoldActors();
    stage.BlastCones.SetEnabled(false);
    _arena.ShowAllScenery();
    _run.Services.Normals.ApplyToAllSceneRenderers(_run.Scene, VFX::GlbNormalReconstructionMode::CreaseAngleWeighted,
                                                   {.CreaseAngleDeg = 60.0f, .RespectSubmeshBoundaries = true});
    constexpr int FullEffectBudget = 3;
    stage.Vfx.ApplyVfxQuality(FullEffectBudget);
}

// Syncs first and waits second, so the last frame before the still has been drawn from synced
// state. With zero frames it returns without doing either.
Engine::Routine Phase7cShowcase::SettleFrames(Settle settle) const {
    for (int frame = 0; frame < settle.Frames; ++frame) {
        _stage.SyncHudAndWorld(settle);
        co_await Engine::NextFrame();
    }
}

Engine::Routine Phase7cShowcase::MeasureCombat(Settle settle) {
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        _stage.SyncHudAndWorld(settle);
        co_await Engine::NextFrame();
    }
    // A frame's figures are those of the last frame drawn. There is no collector, so nothing to count per frame.
    _combat = _run.Context.Render.Stats;
}

// The Settle is a copy, so marking the fountain doesn't reach the caller. Six heals of 28, one per
// frame, give back 168 at most against the hit of 320, so the bar is caught on its way up.
Engine::Routine Phase7cShowcase::HealInFountain(Settle settle) const {
    constexpr int Heals = 6;
    constexpr float HealAmount = 28.0f;
    settle.InFountain = true;
    for (int heal = 0; heal < Heals; ++heal) {
        _stage.Stage.Champion.Logic().Heal(HealAmount);
        _stage.SyncHudAndWorld(settle);
        co_await Engine::NextFrame();
    }
}

// Takes a row through seed, staging, settling, extra step and capture, in that order. The seed
// comes before the staging so that everything the staging draws is covered by it.
Engine::Routine Phase7cShowcase::RunFullPass() {
    for (const Shot& shot : FullPass) {
        if (shot.Seed != 0) {
            _stage.Seed(shot.Seed);
        }
        const Settle settle = shot.StageIt(_stage);
        co_await SettleFrames(settle);
        switch (shot.Then) {
        case Extra::MeasureCombat: co_await MeasureCombat(settle); break;
        case Extra::HealInFountain: co_await HealInFountain(settle); break;
        case Extra::CountHiddenEnemies: _hiddenEnemiesDrawn = CountDrawnEnemyViews(_run.Scene); break;
        case Extra::None: break;
        }
        co_await Engine::EndOfFrame();
        Capture(shot.File);
        // No frame passes between the two captures, so the second file holds the same picture
        // under its other name.
        if (!shot.AlsoAs.empty()) {
            Capture(shot.AlsoAs);
        }
    }
    // The layout is released before the record is written. The guard in the caller does it again,
    // which only sets the same empty override.
    ClearLayoutOverride();

    // Built after the last capture, so that the list of stills is complete, and after the extra
    // steps have stored their figures. The closing log line appears only if the record could be
    // written.
    const Phase7cShowcaseMetadata record = Metadata();
    constexpr std::string_view RecordFile = "phase7c_showcase_meta.json";
    if (_run.Output.WriteReport(RecordFile, ToJson(record))) {
        Log::Info(
            "[Phase7C] Showcase COMPLETE '{}': {} stills | A2_Combat(Draws={}, SetPass={}, Tris={}) | UI_GC={:.1f} "
            "B/frame | D5_HiddenEnemiesVisible={} -> {}",
            record.stageTag, record.totalStillsCaptured, record.hudCombatDrawCalls, record.hudCombatSetPassCalls,
            record.hudCombatTriangles, record.uiUpdateGcBytesPerFrame, record.forbiddenHiddenEnemyRenderersVisible,
            _run.Output.PathOf(RecordFile));
    }
}

// The name is taken by value, so the routine keeps its own copy across its waits.
Engine::Routine Phase7cShowcase::RunSingleShot(std::string name) {
    _stage.Seed(SingleShotSeed);
    _stage.SetupResponsiveMidLaneScene();
    const Settle settle{.Viewer = Centre, .WithBoss = true};
    for (int frame = 0; frame < SingleShotFrames; ++frame) {
        _stage.SyncHudAndWorld(settle);
        // Dismissed anew in each of the 14 frames, so an overlay or a pause that comes up while
        // settling doesn't last into the still.
        _stage.DismissOverlays();
        co_await Engine::NextFrame();
    }
    co_await Engine::EndOfFrame();
    // The cleaned name serves both the picture and its record, so the two can be matched by name.
    const std::string file = SafeFileName(name);
    Capture(fmt::format("{}.png", file));
    _run.Output.WriteReport(fmt::format("phase7c_meta_{}.json", file), ToJson(Metadata()));
    ClearLayoutOverride();
}

// Gathers what is known at the moment of the call, so it belongs after the captures. Material
// binds are reported as the set-pass figure, and the collector figure is a fixed zero.
Phase7cShowcaseMetadata Phase7cShowcase::Metadata() {
    const std::vector<std::string>& stills = _run.Output.WrittenStills();
    return {.stageTag = _run.Config.StageTag,
            .screenWidth = _run.Context.Display.Width(),
            .screenHeight = _run.Context.Display.Height(),
            .mobileLayout = _stage.MobileLayout(),
            .vantrelBatcherEnabled = VantrelBatcherEnabled,
            .totalStillsCaptured = static_cast<int>(stills.size()),
            .hudCombatDrawCalls = static_cast<double>(_combat.DrawCalls),
            .hudCombatSetPassCalls = static_cast<double>(_combat.MaterialBinds),
            .hudCombatTriangles = static_cast<double>(_combat.Triangles),
            .uiUpdateGcBytesPerFrame = 0.0,
            .forbiddenHiddenEnemyRenderersVisible = _hiddenEnemiesDrawn,
            .capturedFiles = stills};
}

} // namespace

Engine::Routine RunPhase7cShowcaseCoroutine(BenchmarkRun& run, const ArenaSet& arena) {
    // Lives in the routine's frame across all waits. The guard below is declared after it and so
    // runs before it is destroyed, which keeps its reference valid.
    Phase7cShowcase pass(run, arena);
    // However the pass ends, the screens go back to the layout that the device and the settings ask for.
    const ScopeGuard layout([&pass] { pass.ClearLayoutOverride(); });
    pass.SetUp();
    // A configured name selects the single still, and without one the whole table runs. SetUp has
    // already been done for both.
    if (run.Config.Phase7cSingleShot) {
        co_await pass.RunSingleShot(*run.Config.Phase7cSingleShot);
    } else {
        co_await pass.RunFullPass();
    }
}

} // namespace Tarnwick::Game
