#pragma once

#include "core/champion/ZarnCombatLogic.h"
#include "engine/scene/Component.h"
#include "player/combat/AttackResolver.h"
#include "player/combat/ChampionCallbacks.h"
#include "player/combat/ChampionGrounding.h"
#include "player/combat/ChampionMotor.h"
#include "player/combat/DelayedBlasts.h"
#include "player/combat/DiveTrail.h"
#include "player/combat/ImpactFeedback.h"
#include "player/projectiles/ShadowInkMaterials.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::Player {

class PlayerInputRouter;
class ZarnAnimationDriver;
class ZarnRecallController;
class ZarnSkinBinding;
struct ChampionServices;

/// Makes its object a playable champion: it steps the combat rules, moves the body, lands the attacks and cues the
/// animation. Whoever stages the fight fills in the callbacks. See docs/champion.md.
class ZarnCombatController final : public Engine::Component, public ChampionCallbacks {
public:
    static constexpr float AgentRadius = ChampionMotor::AgentRadius;

    /// Adds the recall channel, and the input router, animation driver and skin binding unless the object has them. The
    /// map and the clock must last as long as the champion is stepped. It is this component that counts hitstops down.
    ZarnCombatController(Engine::SceneObject& object, const ChampionServices& services, const Core::ArenaMapData& map,
                         Core::RunTimeController& time, CameraRigController* cameraRig);
    ~ZarnCombatController() override;

    Core::ChampionStats& Stats() { return _stats; }
    const Core::ChampionStats& Stats() const { return _stats; }
    Core::ZarnCombatLogic& Logic() { return _logic; }
    const Core::ZarnCombatLogic& Logic() const { return _logic; }
    Core::RunTimeController& TimeController() const { return _time; }
    PlayerInputRouter& InputRouter() const { return _input; }
    ZarnAnimationDriver& AnimDriver() const { return _animation; }
    ZarnSkinBinding& SkinBinding() const { return _skin; }
    ZarnRecallController& RecallController() const { return *_recall; }
    ProjectilePool& Projectiles() const { return *_projectiles; }
    /// Metres per second over the last frame.
    Vec2 Velocity2D() const { return _motor.GroundVelocity(); }

    /// True when the hit landed.
    bool ApplyEnemyHit(const Core::PlayerHitEffect& hit);
    /// Clears the world of the champion's doings and plays its entrance. The rules are the caller's to reset.
    void ResetForNewRun();
    /// To the ground there, ending any flight. Without a facing it keeps its own.
    void TeleportToWorldPosition(Vec3 position, Vec2 facing = {});

    /// Throws the champion away from a blast cone, unless dead.
    void TriggerBlastLeap(Vec3 coneCenter);
    /// Does nothing while dead.
    void FireOverdriveShockwave();
    void FireQuorvelEcho(Vec3 origin, Vec3 target, float damage) { _attacks.FireQuorvelEcho(origin, target, damage); }

    /// Runs after every frame. Call it after moving a champion whose controller is switched off.
    void UpdateContactShadowGrounding();
    /// Follows the skin binding by itself.
    void ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme);

private:
    void Subscribe();
    void Update() override;
    void LateUpdate() override { UpdateContactShadowGrounding(); }

    void NoteAttackPressesForScreens();
    void StepDiveTrail(float dt);
    void StepLeap(float dt);
    void StepDive(float dt);
    void StepOnGround(float dt);
    void TryStartBasicAttack();
    void StopMoving();
    void EndAirborneLooks();

    void HandleDashPressed();
    void HandleDashStarted(Vec2 direction);
    void PresentDash();
    void HandleSpellPressed(int slot, Vec2 aimOffset);
    void PresentSpell(const Core::SpellCastRequest& spell);
    void HandleSpellImpact(const Core::SpellCastRequest& spell);
    void HandleDeath();

    const Core::ArenaMapData& _map;
    Core::RunTimeController& _time;
    ZarnAnimationDriver& _animation;
    PlayerInputRouter& _input;
    ZarnSkinBinding& _skin;
    ZarnRecallController* _recall = nullptr; ///< Added once the skin is bound.

    Core::ChampionStats _stats;
    Core::ZarnCombatLogic _logic{_stats};
    VFX::SkinVfxThemeSnapshot _theme;
    ShadowInkMaterials _materials;
    Engine::Handle<ProjectilePool> _projectiles; ///< A root of its own, so that shots do not move with the champion.
    ImpactFeedback _feedback;
    ChampionMotor _motor;
    DelayedBlasts _blasts;
    AttackResolver _attacks;
    DiveTrail _diveTrail;
    ChampionGrounding _grounding;
    Core::SpellCastRequest _pendingDive;
    /// An attack button pressed while the run was paused, or in the frame that resumed it, was pressed for a screen:
    /// it attacks once it has been let go and pressed again. One held from before the pause goes on attacking.
    bool _attackWaitsForRelease = false;
    bool _wasPaused = false;
    Connections _connections;
};

} // namespace Tarnwick::Player
