#pragma once

#include "benchmark/CameraShots.h"
#include "engine/render/Camera.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/arena/ArenaStage.h"

namespace Tarnwick::Game {

struct CastMember {
    Core::EnemyArchetypeId Preset;
    Vec2 Position;
};

/// The enemies that stand around the middle of the map in the standard views.
inline constexpr CastMember DeterministicCast[] = {
    {Core::EnemyArchetypeId::MeleeMinion, {-3.6f, 2.2f}},   {Core::EnemyArchetypeId::MeleeMinion, {3.4f, -1.8f}},
    {Core::EnemyArchetypeId::MeleeMinion, {-1.8f, -3.5f}},  {Core::EnemyArchetypeId::CasterMinion, {5.2f, 3.0f}},
    {Core::EnemyArchetypeId::CasterMinion, {-5.0f, -1.6f}}, {Core::EnemyArchetypeId::SuperMinionMecha, {2.6f, 4.6f}},
};

/// The light of the standard views.
inline constexpr VFX::AtmospherePreview ClearDay{.TimeOfDay01 = 0.42f, .Wetness = 0.0f};

/// An enemy as a scene stands it. A facing of zero faces south; a negative shield keeps the preset's.
struct StagedEnemy {
    Core::EnemyArchetypeId Preset;
    Vec2 Ground;
    Vec2 Facing{};
    Core::EliteModifier Elite = Core::EliteModifier::None;
    float Shield = -1.0f;
    float GloomSeconds = 0.0f;
    float HealthShare = 1.0f;
};

/// A point of a scene: an offset from the scene's anchor, moved to the nearest walkable ground where a body of that
/// radius has room. A radius of 0 takes the point as it is.
struct StagingSpot {
    Vec2 Offset;
    float Radius = 0.0f;
    /// Brush grass stands taller than a small enemy, which would vanish in it: such a one stands at the nearest room
    /// clear of the brush instead (`ResolveRoomClearOfBrush`).
    bool ClearOfBrush = false;
};

/// How the champion stands at the start of a scene, his combat state fresh, in his idle pose.
struct StagedChampion {
    Vec2 Ground{};
    float YawDeg = 195.0f;
    float Doom = 0.0f;
    bool WShield = false;
    /// Boss kills, which feed his massacre combo: six of them send him into overdrive.
    int BossKills = 0;
    bool BrushLook = false;
};

/// The arena as a film set: what a pass places, points the camera at and holds still. Nothing here waits for a frame.
/// It is good until the next scene is loaded.
class ArenaSet {
public:
    /// The director must be built. Throws `BenchmarkError` when the scene has no camera.
    explicit ArenaSet(ArenaGameDirector& director);

    ArenaGameDirector& Director;
    /// The champion, the horde, the atmosphere, the culler, the fog, the effect pools and so on.
    ArenaStage& Stage;
    const Core::ArenaMapData& Map;
    Engine::Camera& Camera;

    /// Stops the steps of the director, the horde, the champion and the camera rig.
    void HoldActors() const;
    /// Stops the blast cones' step, and stands every cone at rest in one pose of its idle. Stopped as they are, they
    /// would keep the size and the sway they had when the step stopped, which hang on how long the arena ran before.
    void HoldBlastCones() const;
    /// Stops the culler, and shows all the scenery but the far backdrop.
    void ShowAllScenery() const;
    void ShowHud(bool shown) const;

    float SampleY(Vec2 ground) const { return Map.SampleHeight(ground); }
    /// Without a nav grid the map hands the point back as it is.
    Vec2 ResolveSpot(Vec2 anchor, const StagingSpot& spot) const;
    /// The point `height` above the ground there.
    Vec3 OnGround(Vec2 ground, float height = 0.0f) const { return ToWorld(ground, SampleY(ground) + height); }

    /// Whichever way the camera is placed, the culler and the ambient life then follow what it looks at.
    /// The HUD is left as it is.
    void ApplyBookmarkCamera(const CameraBookmark& bookmark) const;
    void ApplyFocusPointCamera(const FocusPointShot& shot) const;
    /// From between 1.8 and 24 m, and never so near that part of the box leaves the picture.
    void FrameBoundsCamera(const Bounds& bounds, const BoundsFraming& framing) const;
    /// The shot drawn back until the whole box shows in this camera's picture (see `FitShotToBounds`).
    FocusPointShot FitToPicture(const FocusPointShot& shot, const Bounds& bounds, float fill = 0.9f) const {
        return FitShotToBounds(shot, bounds, Camera.Aspect(), fill);
    }
    /// The shot seeing across this camera's picture as much as it would in a wide one (see `KeepFieldAcross`).
    FocusPointShot KeepWideFieldAcross(const FocusPointShot& shot) const {
        return KeepFieldAcross(shot, WideAspect, Camera.Aspect());
    }

    /// On the ground, with his contact shadow under him.
    void PlaceChampion(Vec2 ground, float yawDeg) const;
    /// Placed, with a new run's rules and the staged state, time running at its own pace, and no effects about.
    void StageChampion(const StagedChampion& pose) const;

    /// Begins a new run of the horde, and hides its health bars.
    void ClearEnemies() const;
    /// A bare stage for a new scene: no effects, no enemies, the ambient particles started afresh and a fresh fog of
    /// war that looks around from that point.
    void ResetStage(Vec2 viewer) const;
    /// The light and the weather held still, with the local lights picked for that point.
    void SetWeather(const VFX::AtmospherePreview& light, Vec2 lightFocus) const;
    /// The champion's shield and auras brought up to date with his rules.
    void SyncStatusRig() const { Stage.StatusRig.Sync(Stage.Champion.Logic()); }
    /// A plain enemy, whose view shows at once. Returns its id.
    int Spawn(Core::EnemyArchetypeId preset, Vec2 ground, Core::SpawnCap cap = Core::SpawnCap::Bypass) const;
    void SpawnDeterministicCast() const;
    /// Past the cap. Returns its id, or `NoEnemy` when it is not among the living.
    int SpawnStaged(const StagedEnemy& enemy) const;
    static constexpr int NoEnemy = Core::HordeSimulationCore::NoEnemy;
    /// Where an effect on the enemy goes: the ground under it. Nothing once it has died.
    std::optional<Vec3> EffectPositionOf(int id) const;
    /// Null once it has died. Keep the id between frames, not the pointer.
    Core::EnemySimAgent* FindAgent(int id) const { return Stage.Enemies.Sim().GetEnemy(id); }
    /// A zero facing keeps the old one. The view follows at the next sync.
    void SetAgentPos(int id, Vec2 ground, Vec2 facing) const;
    void SyncAllActiveEnemyViews(Vec2 playerXZ) const { Stage.Enemies.SyncViewsImmediateForQa(playerXZ); }

    /// Switches the fog of war on, forgets what was explored and looks around afresh from that point.
    void RefreshFogAt(Vec2 viewer) const;
    /// Forgets what was explored and which brush is dimmed, and looks around from the middle of the map.
    void ClearFowBrushFadeForQa() const;
    /// Picks the local lights for that point and keeps to it. Returns how many there are.
    int FocusLocalLights(Vec2 focus) const;
    /// Clears the ambient particles and starts them afresh, unless they are suspended. They draw on the scene's one
    /// random generator, so a scene staged after a reseed repeats only when what they owe does not come from before.
    void RestartAmbientParticles() const;

private:
    void Aim(Vec3 position, const FocusPointShot& shot) const;
};

/// The nearest point from which the fog can look around without dimming a brush; failing that, the middle of the map.
Vec2 ResolveNonBrushFowViewerXZ(const Core::ArenaMapData& map, Vec2 preferredXZ);

/// The point itself when a body of that radius stands there clear of every brush's grass, which hides a small enemy
/// whole; else the nearest such point, ring by ring, where the body has room; failing that, the point.
Vec2 ResolveRoomClearOfBrush(const Core::ArenaMapData& map, Vec2 point, float radius);

} // namespace Tarnwick::Game
