#pragma once

#include "base/Signal.h"
#include "ui/toolkit/UiFactory.h"

#include <array>
#include <vector>

namespace Tarnwick::Core {
class InventoryManager;
class ZarnCombatLogic;
} // namespace Tarnwick::Core
namespace Tarnwick::Engine {
struct Context;
}
namespace Tarnwick::Player {
class PlayerInputRouter;
}

namespace Tarnwick::UI {

class PotionOrb;
class TouchJoystick;
class TouchOrb;
class TouchSkillButton;
struct TouchGesture;

/// What the player's fingers ask of the champion.
struct TouchActions {
    /// In screen directions, no longer than 1.
    Callback<void(Vec2 move)> OnMove{};
    /// The aims are on the ground.
    Callback<void(bool held, Vec2 aimDirection)> OnBasicHeld{};
    Callback<void(int slot, Vec2 aimOffset)> OnSpell{};
    OnClick OnDash{};
    OnClick OnPotion{};

    /// Passes everything on to the router.
    static TouchActions For(Player::PlayerInputRouter& input);
};

struct TouchOptions {
    bool Visible = true;
    /// The stick comes to the thumb, instead of staying in its corner.
    bool FloatingJoystick = true;
    float Scale = 1.0f;    ///< 0.75 to 1.35
    float Opacity = 0.88f; ///< 0.5 to 1
    /// A tap without a drag aims by itself.
    bool AutoAimAssist = true;
};

/// The stick and the orbs of the touch layout, to be stretched over the safe area. Hiding it, or the window losing the
/// focus, lets go of whatever is held.
class TouchControlsUI : public UiNode {
public:
    /// Gives a direction on the ground.
    using AutoAim = Callback<Vec2()>;

    TouchControlsUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context, TouchActions actions,
                    AutoAim smartAutoAim);

    void ApplySettings(const TouchOptions& options);
    /// Once a frame. Does nothing while hidden.
    void SyncCooldowns(const Core::ZarnCombatLogic& logic, const Core::InventoryManager& inventory);
    /// The direction on the ground that a drag on the screen stands for. Without a drag it is the auto-aim's, or up.
    Vec2 ResolveTouchAim(Vec2 dragDirection, float cameraYaw) const;

    void OnDisable() override { ReleaseGestures(); }

private:
    void Listen(UiNode& orb, TouchGesture gesture);
    TouchGesture AttackGesture();
    TouchGesture SpellGesture(int slot);
    Vec2 AimOf(Vec2 dragDirection) const;
    void ReleaseGestures();

    const Engine::Context& _context;
    TouchActions _actions;
    AutoAim _smartAutoAim;
    TouchJoystick& _joystick;
    UiNode& _rightCluster;
    UiNode& _cancelPlaque;
    /// Q, W, E, R and the dash.
    std::array<TouchOrb*, 5> _orbs{};
    PotionOrb* _potion = nullptr;
    std::vector<TouchSkillButton*> _buttons;
    int _spellsBeingAimed = 0;
    bool _autoAimAssist = true;
    Connection _focusChanged;
};

} // namespace Tarnwick::UI
