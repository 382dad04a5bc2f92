/*
 * Joins the combat rules in `_logic` to the body, the attacks, the animation and the camera. Dash,
 * spell and attack input goes to the rules first; what they allow comes back as a return value or
 * as an event connected in Subscribe, and is then shown, moved or landed here. Update runs the
 * clock, then the rules, then one kind of movement: leap, dive or walking. A spell is shown when
 * it is cast and takes effect when its impact event fires, except that a recast dive waits in
 * `_pendingDive` until the flight ends.
 */
#include "player/combat/ZarnCombatController.h"

#include "core/FrameOrder.h"
#include "core/RunTimeController.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "persistence/SettingsRuntime.h"
#include "player/ChampionServices.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/camera/CameraRigController.h"
#include "player/input/PlayerInputRouter.h"
#include "player/projectiles/ProjectilePool.h"
#include "player/recall/ZarnRecallController.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/skin/ZarnSkinBinding.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Player {

namespace {

namespace SpellSlots = Core::SpellSlots;

constexpr Impact PerfectDashImpact{.Trauma = 0.36f, .FovPunch = -3.0f, .HitstopSeconds = 0.055f};
// It has no hitstop, so Play leaves the clock alone at death.
constexpr Impact DeathImpact{.Trauma = 0.65f};

/// The dive's invulnerability outlasts its flight by this many seconds.
constexpr float DiveLandingGrace = 0.14f;
constexpr float HastedMoveSpeed = 10.0f;
// Squared lengths of the move input.
constexpr float SteersDash = 0.05f;
constexpr float CastsOnTheMove = 0.1f;

// The arguments serve only to build a missing component; one that is already there keeps the setup
// it has.
template <class T, class... Args>
T& GetOrAdd(Engine::SceneObject& object, Args&&... args) {
    T* existing = object.GetComponent<T>();
    return existing != nullptr ? *existing : object.AddComponent<T>(std::forward<Args>(args)...);
}

} // namespace

// Members are built in the order the header declares them, not the order of this list. `_attacks`
// dereferences the projectile pool and takes the feedback and the blasts, so those must stay
// declared above it.
ZarnCombatController::ZarnCombatController(Engine::SceneObject& object, const ChampionServices& services,
                                           const Core::ArenaMapData& map, Core::RunTimeController& time,
                                           CameraRigController* cameraRig)
    : Component(object, Core::FrameOrder::Champion), _map(map), _time(time),
      _animation(GetOrAdd<ZarnAnimationDriver>(object, services)),
      _input(GetOrAdd<PlayerInputRouter>(object, services.Settings.Settings(), services.Settings.LinuxOsLayoutHint())),
      _skin(GetOrAdd<ZarnSkinBinding>(object, services)), _materials(GetAssets()),
      _projectiles(GetScene()
                       .CreateObject("ZarnProjectilePool")
                       .AddComponent<ProjectilePool>(_materials, map, *this, services.Themes)),
      _feedback(time, cameraRig), _motor(GetTransform(), map, _logic), _blasts(_logic, *this, _feedback),
      _attacks({GetTransform(), map, _logic, _theme, *this, _feedback, *_projectiles, _blasts}),
      _diveTrail(object, _materials), _grounding(object, map) {
    // A binding found on the object may already carry a skin, which is kept.
    if (!_skin.IsBound()) {
        _skin.BindDefaultOrActive();
    }
    services.Inking.ApplyToCharacterHierarchy(object);
    services.Inking.Normals().ApplyToHierarchyIfEnabled(object);
    // OnSkinBound is not connected until Subscribe below, so the theme of the skin bound so far
    // has to be applied by hand.
    ApplySkinVfxTheme(_skin.ActiveVfxTheme());

    // The recall listens first: it must have let go of the animation before the action that breaks it takes over.
    _recall = &object.AddComponent<ZarnRecallController>(services, _animation, _skin, RecallHost{_logic, _input, time});
    Subscribe();
    if (cameraRig != nullptr) {
        cameraRig->SetTarget(object, &_input);
    }
    UpdateContactShadowGrounding();
}

ZarnCombatController::~ZarnCombatController() {
    // The pool is a root object of its own and would not go down with the champion, so it is
    // destroyed here.
    if (_projectiles) {
        // Its shots call into this component, so it must not take another step.
        _projectiles->SetEnabled(false);
        _projectiles->Object().Destroy();
    }
}

void ZarnCombatController::Subscribe() {
    using Core::SpellCastRequest;
    _connections += _input.OnDashPressed.Connect([this] { HandleDashPressed(); });
    _connections += _input.OnSpellPressed.Connect([this](int slot, Vec2 aim) { HandleSpellPressed(slot, aim); });
    _connections += _skin.OnSkinBound.Connect([this](const auto&) { ApplySkinVfxTheme(_skin.ActiveVfxTheme()); });

    _connections += _logic.OnAttackImpactReady.Connect(
        [this](const Core::BasicAttackRequest& attack) { _attacks.LandBasicAttack(attack); });
    _connections +=
        _logic.OnSpellImpactReady.Connect([this](const SpellCastRequest& spell) { HandleSpellImpact(spell); });
    _connections += _logic.OnDashStarted.Connect([this](Vec2 direction) { HandleDashStarted(direction); });
    // A buffered dash starts inside the rules, after HandleDashPressed has returned false, so its
    // turn and its animation have to be cued from this event.
    _connections += _logic.OnBufferedDashStarted.Connect([this](Vec2 direction) {
        _motor.Face(direction);
        PresentDash();
    });
    _connections +=
        _logic.OnBufferedSpellStarted.Connect([this](const SpellCastRequest& spell) { PresentSpell(spell); });
    _connections += _logic.OnPerfectDashTriggered.Connect([this] {
        _feedback.Play(PerfectDashImpact);
        OnPerfectDashVisual();
    });
    _connections += _logic.OnPlayerDied.Connect([this] { HandleDeath(); });
}

bool ZarnCombatController::ApplyEnemyHit(const Core::PlayerHitEffect& hit) {
    return _logic.TryApplyEnemyHit(hit, ToGround(_motor.Position()));
}

// The entrance plays last, so that ending the flight looks and the recall cannot disturb it.
// `_pendingDive` needs no reset, because HandleSpellImpact overwrites it before each dive begins.
void ZarnCombatController::ResetForNewRun() {
    StopMoving();
    _blasts.Clear();
    _projectiles->DespawnAll();
    _recall->CancelRecall("run_reset");
    _animation.PlaySpawn();
}

// Movement and streak end before the body is placed, so the streak is not drawn across the gap.
// Unlike ResetForNewRun, this leaves shots and delayed blasts in the world.
void ZarnCombatController::TeleportToWorldPosition(Vec3 position, Vec2 facing) {
    StopMoving();
    _motor.Place(ToGround(position));
    _motor.Face(facing);
}

// Rules and animation get the same LeapSeconds, so both run for the same time. If nobody has set
// OnBlastLeapVisual, the dash visual stands in for it.
void ZarnCombatController::TriggerBlastLeap(Vec3 coneCenter) {
    if (_logic.IsDead()) {
        return;
    }
    _animation.SetUltVisualActive(false);
    _logic.BeginBlastLeap(_motor.BeginLeap(coneCenter), ChampionMotor::LeapSeconds);
    _animation.PlayBlastLeap(ChampionMotor::LeapSeconds);
    (OnBlastLeapVisual ? OnBlastLeapVisual : OnDashVisual)(_motor.Position());
}

void ZarnCombatController::FireOverdriveShockwave() {
    if (!_logic.IsDead()) {
        _attacks.FireOverdriveShockwave();
    }
}

// The grounding is updated even when there is no presence rig to receive the result. Height alone
// also counts as airborne, so a body above GroundedMaxAltitude is reported so without a leap, dive
// or knock-up.
void ZarnCombatController::UpdateContactShadowGrounding() {
    const float altitude = _grounding.Update();
    if (ZarnShadowPresenceRig* shadow = _animation.PresenceRig()) {
        const bool isKnockedUp = _logic.KnockUpRemaining() > 0.0f;
        const bool isInFlight = _motor.IsLeaping() || _motor.IsDiving() || isKnockedUp;
        shadow->SetRigContext({
            .Map = &_map,
            .Altitude = altitude,
            .Velocity = _motor.Velocity(),
            .IsAirborne = isInFlight || altitude > ShadowRigContext::GroundedMaxAltitude,
            .IsRDiving = _motor.IsDiving(),
            .IsKnockedUp = isKnockedUp,
        });
    }
}

void ZarnCombatController::ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    _theme = theme;
    _diveTrail.ApplyTheme(_theme);
}

void ZarnCombatController::Update() {
    // Takes unscaled time and comes before the pause check, so the clock's own countdown depends
    // neither on the time scale nor on the pause.
    _time.TickUnscaled(GetTime().UnscaledDeltaTime());
    // Must also come before the pause check, or presses made while paused would go unnoticed and
    // attack on resuming.
    NoteAttackPressesForScreens();
    if (_time.IsPaused()) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    // Read before the rules tick, whose events can already start or cancel a flight; whatever they
    // move then counts towards the measured velocity.
    const Vec3 positionBefore = _motor.Position();
    _logic.Tick(dt);
    // Checked after the tick, since that tick may be what killed the champion. Clearing the
    // velocity keeps Velocity2D from reporting the last stride.
    if (_logic.IsDead()) {
        _motor.ClearGroundVelocity();
        return;
    }

    StepDiveTrail(dt);
    if (_motor.IsLeaping()) {
        StepLeap(dt);
    } else if (_motor.IsDiving()) {
        StepDive(dt);
    } else {
        StepOnGround(dt);
    }
    _motor.MeasureVelocity(positionBefore, dt);
    _blasts.Tick(dt);
}

// Say a press closes a screen: the pause is already lifted, but `wasPaused` still holds last
// frame's true, so the wait begins. It lasts while the button is held and ends in the first frame
// with neither a press nor a hold. The exchange must run once per frame, or `wasPaused` would no
// longer mean the previous frame.
void ZarnCombatController::NoteAttackPressesForScreens() {
    const bool wasPaused = std::exchange(_wasPaused, _time.IsPaused());
    const bool pressed = _input.BasicPressedThisFrame();
    // A screen that a press closes lifts the pause before this step, in the same frame.
    const bool forAScreen = pressed && (_time.IsPaused() || wasPaused);
    _attackWaitsForRelease = forAScreen || (_attackWaitsForRelease && (pressed || _input.BasicHeld()));
}

// Runs before the flight advances and so sees the state from the start of the step. That is why
// StepLeap and StepDive stop the trail themselves on landing, instead of leaving it on for another
// frame.
void ZarnCombatController::StepDiveTrail(float dt) {
    if (_motor.IsDiving() || _motor.IsLeaping()) {
        _diveTrail.Start(_motor.IsDiving() ? DiveTrail::Flight::Dive : DiveTrail::Flight::Leap, _theme);
    } else {
        _diveTrail.Stop();
    }
    _diveTrail.Tick(dt);
}

void ZarnCombatController::StepLeap(float dt) {
    if (_motor.AdvanceLeap(dt)) {
        _animation.EndBlastLeap();
        _diveTrail.Stop();
        OnDashVisual(_motor.Position());
    }
}

// On the landing step the rules leave the dive and the looks are switched over before the blow
// lands, so callbacks set off by its hits find the dive already over.
void ZarnCombatController::StepDive(float dt) {
    if (_motor.AdvanceDive(dt)) {
        _logic.EndRDive();
        _diveTrail.Stop();
        _animation.SetUltVisualActive(false);
        _animation.PlaySpellRImpact();
        // A copy: the landing's kills can offer the next dive, and a callback could take it.
        _attacks.LandSpell(Core::SpellCastRequest(_pendingDive));
    }
}

// Testing the press as well as the hold catches a click that goes down and up within one frame.
// The attack is tried before Walk, so a lunge it begins is in place for this frame's movement.
void ZarnCombatController::StepOnGround(float dt) {
    if (!_attackWaitsForRelease && !_logic.IsHardCrowdControlled() &&
        (_input.BasicHeld() || _input.BasicPressedThisFrame())) {
        TryStartBasicAttack();
    }
    const float pace = _motor.Walk(_input.MoveInput(), dt);

    const bool isKnockedUp = _logic.KnockUpRemaining() > 0.0f;
    _animation.UpdateKnockUp(isKnockedUp);
    // A knock-up or a recall owns the animation meanwhile, so locomotion must not overwrite it.
    if (!isKnockedUp && !_recall->IsActive()) {
        _animation.UpdateLocomotion(pace, _stats.MoveSpeed() >= HastedMoveSpeed);
    }
}

// Starts the swing only; the damage comes when OnAttackImpactReady fires. An overdrive crescent is
// flagged to the cast callback like a melee blow, yet keeps the ranged animation.
void ZarnCombatController::TryStartBasicAttack() {
    const auto attack = _logic.TryStartBasicAttack(_input.AimDirection2D(), _input.BasicPressedThisFrame());
    if (!attack) {
        return;
    }
    const bool isMelee = attack->IsEmpoweredPassiveCleave || attack->IsDashStrike;
    _motor.BeginLunge(*attack);
    _animation.PlayBasicCombo(attack->ComboIndex, isMelee);
    OnBasicCastStart(attack->ComboIndex, isMelee || attack->IsOverdriveCrescent, _motor.Position());
}

void ZarnCombatController::StopMoving() {
    _motor.Halt();
    _diveTrail.Clear();
    EndAirborneLooks();
}

void ZarnCombatController::EndAirborneLooks() {
    _animation.EndBlastLeap();
    _animation.UpdateKnockUp(false);
    _animation.SetUltVisualActive(false);
}

// An input of (0.2, 0) has a squared length of 0.04, too little to steer, so the dash follows the
// aim; (0.3, 0) gives 0.09 and steers. The pause is tested first, so a press made while paused is
// not even buffered.
void ZarnCombatController::HandleDashPressed() {
    const Vec2 move = _input.MoveInput();
    if (!_time.IsPaused() &&
        _logic.BufferOrTryDash(LengthSquared(move) > SteersDash ? move : _input.AimDirection2D())) {
        PresentDash();
    }
}

void ZarnCombatController::HandleDashStarted(Vec2 direction) {
    OnDashVisual(_motor.Position());
    _blasts.LeaveDecoy(_motor.Position());
    if (_logic.Augments().ShadowStepStacks > 0) {
        OnShadowStepDash(_motor.Position(), ToWorld(direction));
    }
}

// Shared by immediate and buffered dashes. A dive under way is cancelled and its look removed
// before the dash animation starts.
void ZarnCombatController::PresentDash() {
    _motor.CancelDive();
    _animation.SetUltVisualActive(false);
    _animation.PlayDash();
}

// A result means that the spell started at once; a buffered one reaches PresentSpell later through
// OnBufferedSpellStarted.
void ZarnCombatController::HandleSpellPressed(int slot, Vec2 aimOffset) {
    if (_time.IsPaused()) {
        return;
    }
    if (const auto spell = _logic.BufferOrTryCastSpell(slot, aimOffset)) {
        PresentSpell(*spell);
    }
}

// Shows the cast without applying its effect. W is the one slot that does not turn the champion,
// and only Q and W have a moving variant.
void ZarnCombatController::PresentSpell(const Core::SpellCastRequest& spell) {
    if (spell.SpellSlot != SpellSlots::W) {
        _motor.Face(spell.Direction);
    }
    const bool isMoving = LengthSquared(_input.MoveInput()) > CastsOnTheMove;
    if (spell.SpellSlot == SpellSlots::Q) {
        _animation.PlaySpellQ(isMoving);
    } else if (spell.SpellSlot == SpellSlots::W) {
        _animation.PlaySpellW(isMoving);
    } else if (spell.SpellSlot == SpellSlots::E) {
        _animation.PlaySpellE();
    } else if (spell.IsRecastDive) {
        _animation.SetUltVisualActive(true);
        _animation.PlaySpellRDashLoop();
        OnSpellVisual(SpellVisual::RDiveCast, _motor.Position(), spell.TriggersFear);
    } else {
        _animation.PlaySpellRCast();
    }
    OnSpellCastStart(spell.SpellSlot, _motor.Position(), spell.TriggersFear, spell.IsRecastDive);
}

void ZarnCombatController::HandleSpellImpact(const Core::SpellCastRequest& spell) {
    if (spell.SpellSlot != SpellSlots::R || !spell.IsRecastDive) {
        _attacks.LandSpell(spell);
        return;
    }
    _pendingDive = spell;
    // The flight time is known only once the dive has begun. A flight of 0.4 s, for example, gives
    // 0.54 s of invulnerability.
    _logic.SyncRDiveInvulnDuration(_motor.BeginDive(spell.TargetPoint) + DiveLandingGrace);
    _animation.SetUltVisualActive(true);
    OnSpellVisual(SpellVisual::RDiveTakeOff, _motor.Position(), spell.TriggersFear);
}

// Stops the trail rather than clearing it as StopMoving does, since the body stays where it died.
// The death animation comes after the airborne looks have ended, so they cannot replace it.
void ZarnCombatController::HandleDeath() {
    _motor.Fall();
    _diveTrail.Stop();
    EndAirborneLooks();
    _animation.PlayDeath();
    _feedback.Play(DeathImpact);
}

} // namespace Tarnwick::Player
