#pragma once

#include "base/Vector.h"

namespace Tarnwick::Core {
class ZarnCombatLogic;
struct ArenaMapData;
struct BasicAttackRequest;
struct SpellCastRequest;
} // namespace Tarnwick::Core

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

class DelayedBlasts;
class ImpactFeedback;
class ProjectilePool;
struct ChampionCallbacks;
struct ProjectileShot;

/// Turns what the combat rules let land into area hits, projectiles and zones around the champion. It keeps no state,
/// so any of its callbacks may call it again.
class AttackResolver {
public:
    struct Links {
        const Engine::Transform& Body;
        const Core::ArenaMapData& Map;
        const Core::ZarnCombatLogic& Logic;
        const VFX::SkinVfxThemeSnapshot& Theme;
        const ChampionCallbacks& Callbacks;
        const ImpactFeedback& Feedback;
        ProjectilePool& Projectiles;
        DelayedBlasts& Blasts;
    };

    explicit AttackResolver(const Links& links);

    void LandBasicAttack(const Core::BasicAttackRequest& attack) const;
    /// For the dive, call it on touching down. A slot that is none of the four lands nothing.
    void LandSpell(const Core::SpellCastRequest& spell) const;
    void FireOverdriveShockwave() const;
    void FireQuorvelEcho(Vec3 origin, Vec3 target, float damage) const;

private:
    void Cleave(const Core::BasicAttackRequest& attack) const;
    void DashStrike(const Core::BasicAttackRequest& attack) const;
    void FireCrescent(const Core::BasicAttackRequest& attack) const;
    void FireBolt(const Core::BasicAttackRequest& attack) const;
    void FireShadowVolley(const Core::BasicAttackRequest& attack) const;

    void FireSorrowind(const Core::SpellCastRequest& spell) const;
    void BlastWard(const Core::SpellCastRequest& spell) const;
    void PlacePall(const Core::SpellCastRequest& spell) const;
    void FireComet(const Core::SpellCastRequest& spell) const;
    void LandDive(const Core::SpellCastRequest& spell) const;

    /// From `muzzleDistance` metres ahead. A wall nearer than that takes the shot at once.
    void Fire(const ProjectileShot& shot, float muzzleDistance) const;
    Vec3 Ahead(Vec3 direction, float metres) const;
    /// The ground at that offset from the champion, or before the first wall on the way.
    Vec3 ReachableGround(Vec2 offset, float wallClearance) const;
    float ArcScale() const;

    const Engine::Transform& _body;
    const Core::ArenaMapData& _map;
    const Core::ZarnCombatLogic& _logic;
    const VFX::SkinVfxThemeSnapshot& _theme;
    const ChampionCallbacks& _callbacks;
    const ImpactFeedback& _feedback;
    ProjectilePool& _projectiles;
    DelayedBlasts& _blasts;
};

} // namespace Tarnwick::Player
