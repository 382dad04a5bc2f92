/*
 * Once a frame this turns keyboard, mouse, gamepad and touch into state that others poll and
 * signals that fire on a press. `Update` handles the menu keys first, then either follows a
 * scripted move or reads move, zoom, aim, basic attack and combat presses. That order matters: aim
 * may fall back on the move just read, and spells are sent with the aim just read. The touch
 * setters store their values between updates for the next one to merge, while touch dash and touch
 * spells raise their signals directly. Key bindings are compiled beforehand by `ApplySettings`.
 */
#include "player/input/PlayerInputRouter.h"

#include "core/CameraRigMath.h"
#include "core/FrameOrder.h"
#include "core/champion/CombatRequests.h"
#include "engine/canvas/UiSystem.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace Tarnwick::Player {

namespace {

using Engine::GamepadButton;
using Persistence::GameActionId;

// Dead zones, as squared lengths.
constexpr float MoveStickDeadZone = 0.04f;
// As this is a square, the stick has to tilt past about 0.245 before it aims.
constexpr float AimStickDeadZone = 0.06f;
constexpr float TouchDeadZone = 0.01f;
constexpr float PointerDeadZone = 0.01f;
constexpr float AimByWalkingDeadZone = 0.05f;
// An aimed point closer than about 0.32 m to the champion is too near to give a spell a direction.
constexpr float SpellAimDeadZone = 0.1f;

/// How far ahead an aim lands, in metres, when it is only a direction.
constexpr float StickAimReach = 9.0f;
constexpr float FallbackAimReach = 8.0f;

// The keyboard side goes through the player's bindings, while the gamepad button is fixed.
struct SpellControls {
    GameActionId Action;
    GamepadButton Button;
};

// Indexed by spell slot, so the order of the rows decides which slot each press and label belongs
// to.
constexpr std::array<SpellControls, Core::SpellSlots::Count> SpellControlsBySlot{{
    {GameActionId::SpellQ, GamepadButton::West},
    {GameActionId::SpellW, GamepadButton::North},
    {GameActionId::SpellE, GamepadButton::RightShoulder},
    {GameActionId::SpellR, GamepadButton::LeftTrigger},
}};

float ZoomStep(const InputSnapshot& input) {
    const float scroll = input.Devices.Scroll().y;
    if (input.PointerOverUi || std::abs(scroll) <= 0.01f) {
        return 0.0f;
    }
    // Works on the size alone and puts the sign back last. A fifth of a notch counts as 0.5, five
    // notches count as 3, and scrolling the other way gives -0.5 and -3.
    return std::copysign(Clamp(std::abs(scroll) / Engine::ScrollPerNotch, 0.5f, 3.0f), scroll);
}

} // namespace

PlayerInputRouter::PlayerInputRouter(Engine::SceneObject& object, const Persistence::SettingsData& settings,
                                     std::string_view osLayoutHint)
    : Component(object, Core::FrameOrder::InputRouter), _labels(GetInput(), osLayoutHint) {
    // Fills `_bindings` before the first `Update` or label request can look an action up.
    ApplySettings(settings);
}

void PlayerInputRouter::ApplySettings(const Persistence::SettingsData& settings) {
    namespace Keybinds = Persistence::KeybindProfile;
    // Kept because the labels are worded from these settings long after this call.
    _appliedSettings = settings;
    const Persistence::KeybindList complete = Keybinds::EnsureComplete(settings.Keybinds);
    for (const GameActionId action : Keybinds::OrderedActions) {
        const Persistence::KeybindEntry entry = Keybinds::GetEntry(complete, action);
        // The action's enum value is the index, here and in `Binding`, so the values must stay
        // below the number of ordered actions.
        _bindings[static_cast<std::size_t>(action)] = {CompiledBinding::Compile(entry.Primary),
                                                       CompiledBinding::Compile(entry.Secondary)};
    }
}

void PlayerInputRouter::SetTouchMove(Vec2 move) {
    _touch.Move = move;
    _isUsingTouch = true;
}

void PlayerInputRouter::SetTouchBasicHeld(bool held, Vec2 aimDirection) {
    // Latches the change from released to held, so a tap that starts and ends between two updates
    // still counts as a press. `ReadBasicAttack` clears the latch.
    _touch.BasicPressed = _touch.BasicPressed || (held && !_touch.BasicHeld);
    _touch.BasicHeld = held;
    _touch.Aim = aimDirection;
    _isUsingTouch = true;
}

void PlayerInputRouter::TriggerTouchDash() {
    _isUsingTouch = true;
    OnDashPressed.Raise();
}

// Passes the offset on as given and does not wait for `Update`, so a scripted move does not hold
// it back.
void PlayerInputRouter::TriggerTouchSpell(int slot, Vec2 aimOffset) {
    _isUsingTouch = true;
    OnSpellPressed.Raise(slot, aimOffset);
}

void PlayerInputRouter::SetScriptOverride(bool enabled, Vec2 move) {
    _scriptedMove = enabled ? std::optional(move) : std::nullopt;
}

std::string PlayerInputRouter::GetSlotKeyDisplayLabel(int slot) const {
    if (Core::SpellSlots::IsValid(slot)) {
        return GetActionDisplayLabel(SpellControlsBySlot[static_cast<std::size_t>(slot)].Action, true);
    }
    return slot == DashSlot ? GetActionDisplayLabel(GameActionId::Dash, true) : "";
}

std::string PlayerInputRouter::GetActionDisplayLabel(GameActionId action, bool compactHud) const {
    const auto& [primary, secondary] = Binding(action);
    // The primary binding names the action if it is bound, otherwise the secondary does.
    return _labels.FormatBindingToken((primary.IsBound() ? primary : secondary).RawToken(), _appliedSettings,
                                      compactHud);
}

void PlayerInputRouter::Update() {
    // Whether the pointer is over the UI is asked once, so zoom and aim agree on it within the
    // frame.
    const InputSnapshot input{GetInput(), GetContext().Ui.IsMouseOverUi()};
    // Comes before the script check, so that pause, shop and potion still work under a script.
    RaiseMenuPresses(input);
    if (_scriptedMove) {
        FollowScript(*_scriptedMove);
        return;
    }

    const Engine::Camera* camera = GetContext().Render.MainCamera();
    const float cameraYaw = camera != nullptr ? EulerAngles(camera->GetTransform().Rotation()).y : 0.0f;
    ReadMove(input, cameraYaw);
    _zoomScrollDelta = ZoomStep(input);
    ReadAim(input, camera, cameraYaw);
    ReadBasicAttack(input);
    RaiseCombatPresses(input);
}

void PlayerInputRouter::RaiseMenuPresses(const InputSnapshot& input) {
    if (input.Devices.WasPressed(KeyPause)) {
        OnPausePressed.Raise();
    }
    if (Binding(GameActionId::Shop).WasPressedThisFrame(input)) {
        OnShopTogglePressed.Raise();
    }
    if (Binding(GameActionId::Potion).WasPressedThisFrame(input)) {
        OnPotionPressed.Raise();
    }
}

void PlayerInputRouter::FollowScript(Vec2 move) {
    _moveInput = move;
    // These values describe a single frame. Left alone, a notch scrolled just before the script
    // began would zoom again on every scripted frame.
    _zoomScrollDelta = 0.0f;
    _basicPressed = false;
    _pointerViewportOffset = {};
}

void PlayerInputRouter::ReadMove(const InputSnapshot& input, float cameraYaw) {
    const auto held = [&](GameActionId action) { return Binding(action).IsPressed(input) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: left and right together give 1 - 1 = 0.
    Vec2 onScreen{held(GameActionId::MoveRight) - held(GameActionId::MoveLeft),
                  held(GameActionId::MoveUp) - held(GameActionId::MoveDown)};
    // A stick outside its dead zone replaces the keys instead of adding to them.
    if (const Vec2 stick = input.Devices.LeftStick(); LengthSquared(stick) > MoveStickDeadZone) {
        onScreen = stick;
    }

    // Touch wins over keys and stick. With no input from either side the flag stays as it was, so
    // letting go does not change the reported device.
    if (LengthSquared(_touch.Move) > TouchDeadZone) {
        onScreen = _touch.Move;
        _isUsingTouch = true;
    } else if (LengthSquared(onScreen) > TouchDeadZone) {
        _isUsingTouch = false;
    }
    // Clamping keeps diagonals from being faster: up and right give (1, 1), which becomes about
    // (0.71, 0.71). A gentler stick tilt keeps its length.
    _moveInput = Core::CameraRigMath::ScreenToWorldXZ(ClampLength(onScreen, 1.0f), cameraYaw);
}

// The first source that applies wins: touch, right stick, mouse, then walking. With a mouse and a
// camera present, walking does not steer the aim. If none applies, the last aim point and
// direction stay.
void PlayerInputRouter::ReadAim(const InputSnapshot& input, const Engine::Camera* camera, float cameraYaw) {
    _pointerViewportOffset = {};
    const Vec2 stick = input.Devices.RightStick();
    if (LengthSquared(_touch.Aim) > TouchDeadZone) {
        AimAlong(_touch.Aim, StickAimReach);
    } else if (LengthSquared(stick) > AimStickDeadZone) {
        // The stick is in screen directions and must be turned by the camera's yaw, whereas the
        // touch aim is already on the ground.
        AimAlong(Core::CameraRigMath::ScreenToWorldXZ(stick, cameraYaw), StickAimReach);
        _pointerViewportOffset = ClampLength(stick, 1.0f);
    } else if (input.Devices.HasMouse() && camera != nullptr) {
        AimAtPointer(input, *camera);
    } else if (LengthSquared(_moveInput) > AimByWalkingDeadZone) {
        AimAlong(_moveInput, FallbackAimReach);
    }
}

// Only the direction counts, so a half-tilted stick aims as far as a full one. `direction` must
// not be zero, which the callers' dead zones ensure.
void PlayerInputRouter::AimAlong(Vec2 direction, float reach) {
    _aimDirection = Normalize(direction);
    _aimWorldPoint = GetTransform().Position() + ToWorld(_aimDirection * reach);
}

void PlayerInputRouter::AimAtPointer(const InputSnapshot& input, const Engine::Camera& camera) {
    const Vec2 pointer = input.Devices.MousePosition();
    const Engine::Resolution screen = GetContext().Display.Size();
    if (!input.PointerOverUi && screen.Width > 0 && screen.Height > 0) {
        // Maps pixels to -1..1: x = 480 on a screen 1920 wide gives 480 / 1920 * 2 - 1 = -0.5. The
        // size check above prevents a division by zero.
        _pointerViewportOffset = glm::clamp(pointer / Vec2(screen.Width, screen.Height) * 2.0f - 1.0f, -1.0f, 1.0f);
    }

    const Vec3 champion = GetTransform().Position();
    // The aim is where the pointer's ray meets the level plane at the champion's height. A ray
    // without a hit leaves the aim unchanged.
    if (const auto ground = camera.ScreenPointToRay(pointer).HitLevelPlane(champion.y)) {
        _aimWorldPoint = *ground;
        // Within 0.1 m of the champion the point still follows the pointer, but the direction is
        // kept, since so short an offset would make it jump about.
        if (const Vec2 offset = ToGround(*ground - champion); LengthSquared(offset) > PointerDeadZone) {
            _aimDirection = Normalize(offset);
        }
    }
}

void PlayerInputRouter::ReadBasicAttack(const InputSnapshot& input) {
    const ActionBindingPair& binding = Binding(GameActionId::BasicAttack);
    const Engine::Input& devices = input.Devices;
    _basicHeld = _touch.BasicHeld || binding.IsPressed(input) || devices.IsHeld(GamepadButton::RightTrigger) ||
                 devices.IsHeld(GamepadButton::South);
    // The exchange has to stand first. Behind another operand, `||` could skip it, and the latched
    // tap would fire again in a later frame.
    _basicPressed = std::exchange(_touch.BasicPressed, false) || binding.WasPressedThisFrame(input) ||
                    devices.WasPressed(GamepadButton::RightTrigger) || devices.WasPressed(GamepadButton::South);
}

void PlayerInputRouter::RaiseCombatPresses(const InputSnapshot& input) {
    if (Binding(GameActionId::Dash).WasPressedThisFrame(input) || input.Devices.WasPressed(GamepadButton::East) ||
        input.Devices.WasPressed(GamepadButton::LeftShoulder)) {
        OnDashPressed.Raise();
    }

    // Taken after the dash signal, so it counts from wherever the champion stands once the dash
    // listeners have run.
    Vec2 aimOffset = ToGround(_aimWorldPoint - GetTransform().Position());
    if (LengthSquared(aimOffset) < SpellAimDeadZone) {
        // A point 0.2 m away has a squared length of 0.04, below 0.1, so the spell goes 8 m along
        // the aim direction instead.
        aimOffset = _aimDirection * FallbackAimReach;
    }
    for (int slot = 0; slot < Core::SpellSlots::Count; ++slot) {
        const auto [action, button] = SpellControlsBySlot[static_cast<std::size_t>(slot)];
        if (Binding(action).WasPressedThisFrame(input) || input.Devices.WasPressed(button)) {
            OnSpellPressed.Raise(slot, aimOffset);
        }
    }

    if (Binding(GameActionId::Recall).WasPressedThisFrame(input)) {
        OnRecallPressed.Raise();
    }
}

} // namespace Tarnwick::Player
