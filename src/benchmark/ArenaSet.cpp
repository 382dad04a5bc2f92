/*
 * Stages the arena for benchmark scenes: it stops the moving parts, places the champion and the
 * enemies, aims the camera and sets fog and light. ArenaSet holds references into the director's
 * stage, which is why its const methods can change the game. The camera methods all end in Aim,
 * and enemies are looked up by id through FindAgent on each use. ResetStage clears the enemies, so
 * it belongs before any spawning. The two free functions at the end search rings of points around
 * a wished one, with a fallback when none fits.
 */
#include "benchmark/ArenaSet.h"

#include "base/Text.h"
#include "benchmark/BenchmarkError.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "core/CameraRigMath.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "vfx/environment/QuarnAmbientLifeSystem.h"

namespace Tarnwick::Game {
namespace {

Engine::Camera& RequireCamera(const Engine::Context& context) {
    Engine::Camera* camera = context.Render.MainCamera();
    if (camera == nullptr) {
        throw BenchmarkError("Main camera not found");
    }
    return *camera;
}

} // namespace

// Members are initialised in the order the class declares them. Map reads through Stage, so Stage
// must stay declared before it, and the stage's map must already exist.
ArenaSet::ArenaSet(ArenaGameDirector& director)
    : Director(director), Stage(director.Stage()), Map(*Stage.Map), Camera(RequireCamera(director.GetContext())) {}

// No method of this class switches these four on again, so they stay held until the caller does
// it.
void ArenaSet::HoldActors() const {
    Director.SetEnabled(false);
    Stage.Enemies.SetEnabled(false);
    Stage.Champion.SetEnabled(false);
    Stage.CameraRig->SetEnabled(false);
}

void ArenaSet::HoldBlastCones() const {
    constexpr std::string_view IdleClip = "Idle1";
    constexpr float IdleShare = 0.25f;
    Stage.BlastCones.SetEnabled(false);
    for (Engine::SceneObject* cone : FindBlastCones(Director.GetScene())) {
        cone->GetTransform().SetLocalScale(1.0f);
        SampleNamedClipNormalized(ClipsOf(*cone), IdleClip, IdleShare);
    }
}

void ArenaSet::ShowAllScenery() const {
    // The culler goes off first, so that it cannot hide again what is shown below.
    Stage.Culler.SetEnabled(false);
    if (const Engine::SceneObject* environment = Director.GetScene().Find("Environment_Quarn")) {
        environment->ForEachComponentInChildren<Engine::Renderer>([](Engine::Renderer& renderer) {
            // The backdrop is passed over, not hidden: its renderers keep whatever state they had.
            if (!Text::ContainsIgnoreCase(renderer.Object().Name(), "bk_distant_horizon")) {
                renderer.SetEnabled(true);
            }
        });
    }
}

void ArenaSet::ShowHud(bool shown) const {
    for (Engine::SceneObject* root : Director.GetScene().Roots()) {
        if (root->Name() == "GameHudCanvas") {
            root->SetActive(shown);
        }
    }
}

Vec2 ArenaSet::ResolveSpot(Vec2 anchor, const StagingSpot& spot) const {
    const Vec2 point = anchor + spot.Offset;
    // This returns before ClearOfBrush is looked at, so that flag has no effect without a radius.
    if (spot.Radius <= 0.0f) {
        return point;
    }
    const Vec2 ground = Map.ResolveNearestWalkable(point, spot.Radius);
    return spot.ClearOfBrush ? ResolveRoomClearOfBrush(Map, ground, spot.Radius) : ground;
}

void ArenaSet::ApplyBookmarkCamera(const CameraBookmark& bookmark) const {
    const Vec3 focus = OnGround(bookmark.FocusXZ);
    const Vec3 offset = Core::CameraRigMath::ComputeCameraOffset(bookmark.Distance, bookmark.PitchDeg, bookmark.YawDeg);
    Aim(focus + offset,
        {.FocusPoint = focus, .PitchDeg = bookmark.PitchDeg, .YawDeg = bookmark.YawDeg, .FovDeg = bookmark.FovDeg});
}

void ArenaSet::ApplyFocusPointCamera(const FocusPointShot& shot) const {
    // Steps back from the focus along the view direction, which keeps the focus in the middle of
    // the picture. With pitch and yaw 0 and a distance of 10, the camera stands 10 m south of it.
    Aim(shot.FocusPoint - Euler(shot.PitchDeg, shot.YawDeg, 0.0f) * Axis::Forward * shot.Distance, shot);
}

void ArenaSet::FrameBoundsCamera(const Bounds& bounds, const BoundsFraming& framing) const {
    constexpr float SmallestRadius = 0.45f;
    constexpr float Nearest = 1.8f;
    constexpr float Farthest = 24.0f;
    const float radius = std::max(Length(bounds.Extents()), SmallestRadius);
    // A sphere of this radius just touches the edges of the view at radius / sin(half the field):
    // radius 1 at 60 degrees gives 2 m. The floor of 0.1 limits a very narrow field to ten radii.
    const float fitting = radius / std::max(std::sin(Radians(framing.FovDeg * 0.5f)), 0.1f);
    FocusPointShot shot{.FocusPoint = bounds.Center(),
                        .PitchDeg = framing.PitchDeg,
                        .YawDeg = framing.YawDeg,
                        .Distance = fitting * framing.FillFactor,
                        .FovDeg = framing.FovDeg};
    // A fill below 1 brings a tall model so near that its top would leave the picture: never nearer than it all shows.
    constexpr float WholeBoxFill = 0.92f;
    shot.Distance = Clamp(FitToPicture(shot, bounds, WholeBoxFill).Distance, Nearest, Farthest);
    ApplyFocusPointCamera(shot);
}

// The shot's Distance is not read here, as `position` already accounts for it.
void ArenaSet::Aim(Vec3 position, const FocusPointShot& shot) const {
    Camera.GetTransform().SetPositionAndRotation(position, Euler(shot.PitchDeg, shot.YawDeg, 0.0f));
    Camera.FieldOfView = shot.FovDeg;
    Stage.FocusOverride = VFX::ViewFocus{.Ground = ToGround(shot.FocusPoint)};
}

void ArenaSet::PlaceChampion(Vec2 ground, float yawDeg) const {
    Stage.Champion.GetTransform().SetPositionAndRotation(OnGround(ground), Euler(0.0f, yawDeg, 0.0f));
    // Grounded by hand, since HoldActors may have stopped the champion's own step.
    Stage.Champion.UpdateContactShadowGrounding();
}

void ArenaSet::StageChampion(const StagedChampion& pose) const {
    constexpr float IdleShare = 0.35f;
    constexpr int WSlot = 1;
    Player::ZarnCombatController& champion = Stage.Champion;
    Core::ZarnCombatLogic& rules = champion.Logic();
    PlaceChampion(pose.Ground, pose.YawDeg);
    // The reset must come before the shield, doom and kills below, or it would wipe them.
    rules.ResetRun();
    if (pose.WShield) {
        rules.TryCastSpell(WSlot, {0.0f, 1.0f});
    }
    if (pose.Doom > 0.001f) {
        rules.Doom().AddDoom(pose.Doom);
    }
    for (int kill = 0; kill < pose.BossKills; ++kill) {
        rules.Massacre().RegisterKill(false, true);
    }
    // Comes after the cast and the kills, so that a pause started by either is dropped as well.
    Stage.TimeController.ClearAllPauses();
    Stage.TimeController.Sync();
    Director.GetContext().Time.SetTimeScale(1.0f);
    // The shield's blast can set off a blast cone nearby: its flash goes with the effects, and its callout too.
    Stage.Vfx.ClearAll();
    Stage.DamageNumbers.ClearAll();
    champion.UpdateContactShadowGrounding();
    champion.AnimDriver().SetUltVisualActive(false);
    champion.AnimDriver().SetBrushStealthVisual(pose.BrushLook);
    PlayClipDeterministic(champion.Object(), "Idle_Loop", IdleShare);
    // The visuals are synced last, from the rules as the steps above left them.
    Stage.StatusRig.ResetVisuals();
    Stage.StatusRig.Sync(rules);
}

void ArenaSet::ClearEnemies() const {
    Stage.Enemies.StartNewRun();
    Stage.Enemies.HealthBars().HideAll();
}

void ArenaSet::ResetStage(Vec2 viewer) const {
    Stage.Vfx.ClearAll();
    RestartAmbientParticles();
    ClearEnemies();
    RefreshFogAt(viewer);
}

void ArenaSet::SetWeather(const VFX::AtmospherePreview& light, Vec2 lightFocus) const {
    // FocusLocalLights evaluates the lights from the atmosphere's last sample, so the preview has
    // to be forced first.
    Stage.Atmosphere.ForcePreview(light);
    FocusLocalLights(lightFocus);
}

std::optional<Vec3> ArenaSet::EffectPositionOf(int id) const {
    const Core::EnemySimAgent* agent = FindAgent(id);
    return agent != nullptr ? std::optional(OnGround(agent->Position)) : std::nullopt;
}

int ArenaSet::Spawn(Core::EnemyArchetypeId preset, Vec2 ground, Core::SpawnCap cap) const {
    return Stage.Enemies.Sim().SpawnEnemy(Core::EnemyArchetypeDefinition::CreatePreset(preset), ground, {}, cap);
}

// Unlike SpawnStaged, this keeps to the enemy cap and drops the ids, so a caller cannot tell from
// here whether the whole cast stands.
void ArenaSet::SpawnDeterministicCast() const {
    for (const auto& [preset, position] : DeterministicCast) {
        Spawn(preset, position, Core::SpawnCap::Respect);
    }
}

int ArenaSet::SpawnStaged(const StagedEnemy& enemy) const {
    const int id = Stage.Enemies.Sim().SpawnEnemy(Core::EnemyArchetypeDefinition::CreatePreset(enemy.Preset),
                                                  enemy.Ground, {.Elite = enemy.Elite}, Core::SpawnCap::Bypass);
    Core::EnemySimAgent* agent = FindAgent(id);
    if (agent == nullptr) {
        return NoEnemy;
    }
    agent->Facing = LengthSquared(enemy.Facing) > 0.001f ? Normalize(enemy.Facing) : Vec2(0.0f, -1.0f);
    if (enemy.HealthShare < 0.999f) {
        // At least 1 health is left, so a tiny share does not stage a dead enemy: 0.01 of 50 would
        // be 0.5 and becomes 1. A share of 1 or more leaves the spawned health alone.
        agent->Hp = std::max(1.0f, agent->MaxHp * enemy.HealthShare);
    }
    // A shield of 0 is written too, and so strips any shield the enemy spawned with.
    if (enemy.Shield >= 0.0f) {
        agent->Shield = enemy.Shield;
    }
    agent->GloomRemaining = enemy.GloomSeconds;
    return id;
}

void ArenaSet::RefreshFogAt(Vec2 viewer) const {
    VFX::QuarnFogOfWarRenderer& fog = Stage.FogOfWar;
    fog.SetEnabled(true);
    if (Core::QuarnFogOfWar* grid = fog.Fog()) {
        // Forgetting comes before the forced update, so that only what this viewer sees counts as
        // explored.
        grid->ResetAll();
    }
    fog.ForceUpdateNow(viewer);
}

void ArenaSet::SetAgentPos(int id, Vec2 ground, Vec2 facing) const {
    if (Core::EnemySimAgent* agent = FindAgent(id)) {
        agent->Position = ground;
        if (LengthSquared(facing) > 0.001f) {
            agent->Facing = Normalize(facing);
        }
    }
}

void ArenaSet::ClearFowBrushFadeForQa() const {
    VFX::QuarnFogOfWarRenderer& fog = Stage.FogOfWar;
    if (fog.Fog() == nullptr) {
        return;
    }
    // The fog is on just for the forced update and is then put back as it was found, whereas
    // RefreshFogAt leaves it on.
    const bool wasEnabled = fog.IsEnabled();
    fog.SetEnabled(true);
    fog.Fog()->ResetAll();
    fog.ForceUpdateNow(Vec2{});
    fog.SetEnabled(wasEnabled);
}

int ArenaSet::FocusLocalLights(Vec2 focus) const {
    VFX::QuarnAmbientLifeSystem& life = Stage.Atmosphere.AmbientLife();
    // The override keeps later evaluations on this point; the call below applies it at once
    // instead of at the next step.
    life.SetLocalLightFocusOverride(focus);
    return life.EvaluateLocalLightsNow(Stage.Atmosphere.LastSample(), focus);
}

void ArenaSet::RestartAmbientParticles() const {
    VFX::QuarnAmbientLifeSystem& life = Stage.Atmosphere.AmbientLife();
    // The restart is a suspend and a resume. On particles that are already suspended it would end
    // the suspension, so they are left alone.
    if (!life.AmbientParticlesSuspended()) {
        life.SetAmbientParticlesSuspended(true);
        life.SetAmbientParticlesSuspended(false);
    }
}

Vec2 ResolveNonBrushFowViewerXZ(const Core::ArenaMapData& map, Vec2 preferredXZ) {
    constexpr int Rings = 11;
    constexpr float FirstRadius = 1.5f;
    constexpr int Directions = 8;
    const Core::QuarnNavGridData& grid = map.NavGrid;
    // A wished point outside any brush is returned without asking whether it is walkable; the
    // candidates below must pass both tests.
    if (grid.GetBrushId(preferredXZ) == 0) {
        return preferredXZ;
    }
    // Each ring is searched from the direction of the map's middle first. A point almost at the
    // middle has no such direction, so +x stands in.
    const Vec2 inwards = LengthSquared(preferredXZ) > 0.01f ? Normalize(-preferredXZ) : Vec2(1.0f, 0.0f);
    for (int ring = 0; ring < Rings; ++ring) {
        for (int direction = 0; direction < Directions; ++direction) {
            const Vec2 way = RotateDegrees(inwards, 360.0f * static_cast<float>(direction) / Directions);
            // The rings lie 1.5 to 11.5 m out, 1 m apart, with a candidate every 45 degrees. The
            // first that passes wins, so a nearer ring beats a farther one.
            const Vec2 candidate = preferredXZ + way * (FirstRadius + static_cast<float>(ring));
            if (grid.IsWalkableAt(candidate) && grid.GetBrushId(candidate) == 0) {
                return candidate;
            }
        }
    }
    return {};
}

Vec2 ResolveRoomClearOfBrush(const Core::ArenaMapData& map, Vec2 point, float radius) {
    // The blades splay out a little beyond the patch that hides the champion.
    constexpr float GrassReach = 0.5f;
    constexpr float RingStep = 0.5f;
    constexpr int Rings = 12;
    constexpr int Directions = 16;
    constexpr float Room = 0.01f;
    const auto isClear = [&](Vec2 candidate) {
        const bool inGrass = std::ranges::any_of(map.Brushes, [&](const Core::BrushZone& brush) {
            // A brush with a half width is a band along its segment, otherwise a shape of its
            // radius. A half width of 1 and a body of 0.4 need 1 + 0.5 + 0.4 = 1.9 m from the
            // segment.
            const float reach = (brush.HalfWidth > 0.0f ? brush.HalfWidth : brush.Radius) + GrassReach + radius;
            return DistanceSquared(candidate, ClosestPointOnSegment(candidate, brush.Start, brush.End)) < Square(reach);
        });
        // The map hands back the nearest place with room for the body. If that is 1 cm or more
        // away, the body does not fit at the candidate itself.
        return !inGrass && Distance(map.ResolveNearestWalkable(candidate, radius), candidate) < Room;
    };
    if (isClear(point)) {
        return point;
    }
    // Rings run from 0.5 to 6 m, with 16 candidates each, clockwise from north. Ring 0 is the
    // point itself, already tested above.
    for (int ring = 1; ring <= Rings; ++ring) {
        for (int direction = 0; direction < Directions; ++direction) {
            const Vec2 way = DirectionOfYaw(360.0f * static_cast<float>(direction) / Directions);
            if (const Vec2 candidate = point + way * (RingStep * static_cast<float>(ring)); isClear(candidate)) {
                return candidate;
            }
        }
    }
    return point;
}

} // namespace Tarnwick::Game
