/*
 * Turns touches on the stick and the orbs into champion actions, and shows cooldowns and potion
 * charges on the orbs. The constructor builds the widgets and gives each orb a gesture whose
 * callbacks end in TouchActions; attack and spell aims pass through AimOf, which turns a screen
 * drag into a ground direction by the camera's yaw. State flows back through SyncCooldowns. Losing
 * the focus or being disabled leads to ReleaseGestures, so that no hold outlasts the finger's
 * control.
 */
#include "ui/screens/TouchControlsUI.h"

#include "base/Rotation.h"
#include "core/CameraRigMath.h"
#include "core/rewards/InventoryManager.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Context.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "player/input/PlayerInputRouter.h"
#include "ui/screens/TouchJoystick.h"
#include "ui/screens/TouchOrbs.h"
#include "ui/screens/TouchSkillButton.h"

namespace Tarnwick::UI {

namespace {

/// A drag gives only a direction; the spell is aimed this many metres along it.
constexpr float SpellReach = 10.0f;
// Radians per second, so one full pulse takes 2π / 6, about 1.05 seconds.
constexpr double GlowPulseRate = 6.0;

// Starts hidden; the spell gestures show it while a spell is held. As a child of the cluster it
// scales with the orbs.
UiNode& AddCancelPlaque(UiFactory& ui, UiNode& cluster) {
    UiNode& plaque = CreateOrnatePanel(cluster, "CancelZone", Place::Pin({1, 0}, {-252, 344}, {168, 68}),
                                       ui[Art::FrameButtonPrimary], {1.0f, 0.34f, 0.38f, 0.96f});
    ui.CreateText(plaque, "Txt", Place::Fill(), "✕ CANCEL", 21, UiTheme::ParchmentIvory, TextAlign::Center,
                  TextStyle::Bold);
    plaque.SetActive(false);
    return plaque;
}

} // namespace

// The callbacks hold the router by reference, so it must outlive them.
TouchActions TouchActions::For(Player::PlayerInputRouter& input) {
    return {
        .OnMove = [&input](Vec2 move) { input.SetTouchMove(move); },
        .OnBasicHeld = [&input](bool held, Vec2 aim) { input.SetTouchBasicHeld(held, aim); },
        .OnSpell = [&input](int slot, Vec2 aimOffset) { input.TriggerTouchSpell(slot, aimOffset); },
        .OnDash = [&input] { input.TriggerTouchDash(); },
        .OnPotion = [&input] { input.TriggerPotion(); },
    };
}

// Members are initialised in the order of their declaration, and this relies on it: the stick
// takes its callback from _actions, and the plaque needs the cluster to exist.
TouchControlsUI::TouchControlsUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context,
                                 TouchActions actions, AutoAim smartAutoAim)
    : UiNode(seat), _context(context), _actions(std::move(actions)), _smartAutoAim(std::move(smartAutoAim)),
      _joystick(Add<TouchJoystick>("TouchJoyZone", Place::Zone({0, 0}, {0.45f, 0.72f}), ui, _actions.OnMove)),
      _rightCluster(Add("TouchRightCluster", Place::Pin({1, 0}, {-24, 22}, {450, 420}))),
      _cancelPlaque(AddCancelPlaque(ui, _rightCluster)) {
    Listen(CreateAttackOrb(ui, _rightCluster), AttackGesture());
    // Runs up to and including the dash, so _orbs needs DashSlot + 1 places. The dash acts on the
    // press and takes no aim.
    for (int slot = 0; slot <= DashSlot; ++slot) {
        _orbs[slot] = &TouchOrb::Create(ui, _rightCluster, slot);
        Listen(*_orbs[slot], slot == DashSlot ? TouchGesture{.OnPress = _actions.OnDash} : SpellGesture(slot));
    }
    _potion = &_rightCluster.Add<PotionOrb>("TouchPotion", {}, ui);
    _potion->SetOnClick(_actions.OnPotion);

    SetGroupAlpha(TouchOptions{}.Opacity);
    _focusChanged = context.Display.OnFocusChanged.Connect([this](bool hasFocus) {
        if (!hasFocus) {
            ReleaseGestures();
        }
    });
}

// Remembers the button so that ReleaseGestures can reach it. An orb wired up any other way would
// stay held when the focus is lost.
void TouchControlsUI::Listen(UiNode& orb, TouchGesture gesture) {
    _buttons.push_back(&orb.Attach<TouchSkillButton>(std::move(gesture)));
}

// The press comes before any drag, so its aim is the auto-aim's or straight up; steering then
// replaces it.
TouchGesture TouchControlsUI::AttackGesture() {
    return {
        .OnPress = [this] { _actions.OnBasicHeld(true, AimOf(Vec2(0.0f))); },
        .OnSteer = [this](Vec2 direction) { _actions.OnBasicHeld(true, AimOf(direction)); },
        .OnRelease = [this] { _actions.OnBasicHeld(false, Vec2(0.0f)); },
    };
}

// A count and not a flag, since two fingers can hold two spells: the first release takes it from 2
// to 1 and the plaque stays, the second hides it. Each press must therefore be matched by one
// release.
TouchGesture TouchControlsUI::SpellGesture(int slot) {
    return {
        .OnPress = [this] { _cancelPlaque.SetActive(++_spellsBeingAimed > 0); },
        .OnRelease = [this] { _cancelPlaque.SetActive(--_spellsBeingAimed > 0); },
        .OnCast = [this, slot](Vec2 direction) { _actions.OnSpell(slot, AimOf(direction) * SpellReach); },
        .CancelZone = &_cancelPlaque,
    };
}

// Out-of-range settings are clamped, so a scale of 2 becomes 1.35. The stick lies outside the
// right cluster and needs the scale separately.
void TouchControlsUI::ApplySettings(const TouchOptions& options) {
    const float scale = Clamp(options.Scale, 0.75f, 1.35f);
    _autoAimAssist = options.AutoAimAssist;
    _joystick.Configure(options.FloatingJoystick, scale);
    _rightCluster.SetScale(scale);
    SetGroupAlpha(Clamp(options.Opacity, 0.5f, 1.0f));
    SetActive(options.Visible);
}

void TouchControlsUI::SyncCooldowns(const Core::ZarnCombatLogic& logic, const Core::InventoryManager& inventory) {
    if (!IsShown()) {
        return;
    }
    // Unscaled time keeps the glow pulsing when the game's time is slowed or stopped. One value
    // serves all the orbs, so they pulse in step.
    const auto pulse = static_cast<float>(std::sin(GlowPulseRate * _context.Time.UnscaledNow()));
    for (int slot = 0; slot <= DashSlot; ++slot) {
        _orbs[slot]->Refresh(SlotCooldown::Of(logic, slot), pulse);
    }
    _potion->Refresh(inventory.PotionCharges());
}

Vec2 TouchControlsUI::ResolveTouchAim(Vec2 dragDirection, float cameraYaw) const {
    // The length is squared, so the threshold is 0.1: a drag of 0.05 counts as a tap, one of 0.2
    // as an aim.
    const bool dragged = LengthSquared(dragDirection) > 0.01f;
    if (!dragged && _autoAimAssist && _smartAutoAim) {
        return _smartAutoAim();
    }
    // A tap without auto-aim counts as a drag straight up the screen, turned by the yaw like any
    // other.
    return Core::CameraRigMath::ScreenToWorldXZ(dragged ? dragDirection : Vec2(0.0f, 1.0f), cameraYaw);
}

// Without a main camera the yaw is taken as zero.
Vec2 TouchControlsUI::AimOf(Vec2 dragDirection) const {
    const Engine::Camera* camera = _context.Render.MainCamera();
    return ResolveTouchAim(dragDirection, camera != nullptr ? EulerAngles(camera->GetTransform().Rotation()).y : 0.0f);
}

void TouchControlsUI::ReleaseGestures() {
    _joystick.Release();
    for (TouchSkillButton* button : _buttons) {
        button->Release();
    }
}

} // namespace Tarnwick::UI
