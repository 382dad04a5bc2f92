#pragma once

#include "base/Signal.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"
#include "persistence/SettingsData.h"
#include "player/input/CompiledBinding.h"
#include "player/input/KeyLabels.h"

#include <array>
#include <optional>

namespace Tarnwick::Engine {
class Camera;
}

namespace Tarnwick::Player {

/// Turns keyboard, mouse, gamepad and touch into what the player wants of the champion it sits on. It pays no heed to
/// pauses: its listeners do. Actions that share a key all fire.
class PlayerInputRouter final : public Engine::Component {
public:
    /// The HUD slot after the four spells.
    static constexpr int DashSlot = 4;

    /// The hint is `SettingsRuntime::LinuxOsLayoutHint`.
    PlayerInputRouter(Engine::SceneObject& object, const Persistence::SettingsData& settings,
                      std::string_view osLayoutHint = {});

    /// Compiles the key bindings. Call it whenever the settings change.
    void ApplySettings(const Persistence::SettingsData& settings);

    /// On the ground, at most 1 long.
    Vec2 MoveInput() const { return _moveInput; }
    Vec3 AimWorldPoint() const { return _aimWorldPoint; }
    /// A unit vector, which keeps its last value while nothing aims.
    Vec2 AimDirection2D() const { return _aimDirection; }
    /// The pointer or the right stick, −1..1 from the middle of the screen.
    Vec2 PointerViewportOffset() const { return _pointerViewportOffset; }
    /// Wheel notches in this frame.
    float ZoomScrollDelta() const { return _zoomScrollDelta; }
    bool BasicHeld() const { return _basicHeld; }
    bool BasicPressedThisFrame() const { return _basicPressed; }
    /// Set by the touch controls, and cleared by moving with keys or a stick.
    bool IsUsingTouch() const { return _isUsingTouch; }

    /// In screen directions, like a stick.
    void SetTouchMove(Vec2 move);
    /// `aimDirection` is on the ground. While it is not zero, it wins over every other aim.
    void SetTouchBasicHeld(bool held, Vec2 aimDirection);
    void TriggerTouchDash();
    void TriggerTouchSpell(int slot, Vec2 aimOffset);
    void TriggerPotion() { OnPotionPressed.Raise(); }
    void TriggerShopToggle() { OnShopTogglePressed.Raise(); }
    void TriggerRecall() { OnRecallPressed.Raise(); }
    void TriggerPause() { OnPausePressed.Raise(); }

    /// While enabled, `move` is the move input as it stands, and the devices reach only pause, shop and potion.
    void SetScriptOverride(bool enabled, Vec2 move);

    /// In the compact form, for a spell's slot or `DashSlot`; empty for any other.
    std::string GetSlotKeyDisplayLabel(int slot) const;
    std::string GetActionDisplayLabel(Persistence::GameActionId action, bool compactHud = false) const;

    Signal<> OnDashPressed;
    /// With the slot, and the aimed point as an offset from the champion.
    Signal<int, Vec2> OnSpellPressed;
    Signal<> OnShopTogglePressed;
    Signal<> OnPotionPressed;
    Signal<> OnRecallPressed;
    Signal<> OnPausePressed;

private:
    /// What the touch controls last said.
    struct TouchState {
        Vec2 Move{};
        Vec2 Aim{};
        bool BasicHeld = false;
        bool BasicPressed = false;
    };

    void Update() override;
    void RaiseMenuPresses(const InputSnapshot& input);
    void FollowScript(Vec2 move);
    void ReadMove(const InputSnapshot& input, float cameraYaw);
    void ReadAim(const InputSnapshot& input, const Engine::Camera* camera, float cameraYaw);
    void AimAlong(Vec2 direction, float reach);
    void AimAtPointer(const InputSnapshot& input, const Engine::Camera& camera);
    void ReadBasicAttack(const InputSnapshot& input);
    void RaiseCombatPresses(const InputSnapshot& input);

    const ActionBindingPair& Binding(Persistence::GameActionId action) const {
        return _bindings[static_cast<std::size_t>(action)];
    }

    std::array<ActionBindingPair, Persistence::KeybindProfile::OrderedActions.size()> _bindings;
    Persistence::SettingsData _appliedSettings;
    KeyLabels _labels;
    TouchState _touch;
    std::optional<Vec2> _scriptedMove;

    Vec2 _moveInput{};
    Vec3 _aimWorldPoint{};
    Vec2 _aimDirection{0.0f, 1.0f};
    Vec2 _pointerViewportOffset{};
    float _zoomScrollDelta = 0.0f;
    bool _basicHeld = false;
    bool _basicPressed = false;
    bool _isUsingTouch = false;
};

} // namespace Tarnwick::Player
