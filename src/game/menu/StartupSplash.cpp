/*
 * Plays a logo over a dark full-canvas backdrop as one coroutine that awaits its phases in turn: a
 * bare backdrop, fade in, hold, fade out, then the backdrop itself lifts. The phases share
 * _skipped: the fade-in and the hold set it, and the last two read it to run shorter. The backdrop
 * is modal until the logo has faded, so input reaches the menu from the moment the curtain starts
 * to lift. The finish callback comes last.
 */
#include "game/menu/StartupSplash.h"

#include "core/Ease.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Game {
namespace {

using Core::Ease::OutCubic;
using Engine::NextFrame;
using Engine::Routine;

constexpr int SortOrder = 200;
constexpr Color Night{0.032f, 0.024f, 0.062f, 1.0f};

constexpr float BlackSeconds = 0.14f;
constexpr float FadeInSeconds = 0.72f;
// Counted from the start of the fade-in, so with the black before it a press first counts after
// about 0.6 s.
constexpr float SkippableAfterSeconds = 0.45f;
constexpr float HoldSeconds = 1.2f;
constexpr float FadeOutSeconds = 0.55f;
constexpr float CurtainSeconds = 0.45f;
/// What each of the last two shrinks to after a skip.
constexpr float HurriedSeconds = 0.25f;
/// The first frames of a launch are long, and would eat the logo.
constexpr float LongestStep = 0.05f;

} // namespace

StartupSplash& StartupSplash::Show(Engine::Scene& scene, const Engine::Sprite& logo, Callback<void()> onFinished) {
    const Engine::Canvas& canvas = UI::UiFactory::CreateRootCanvas(scene, "PellimoreSplashCanvas", SortOrder);
    auto& splash = canvas.Object().AddComponent<StartupSplash>(canvas.Root(), logo, std::move(onFinished));
    // Started after AddComponent has returned, so the component is fully built before its first
    // phase runs.
    splash.StartRoutine(splash.Play());
    return splash;
}

// The logo is created as a child of the backdrop, so _backdrop must stay declared before _logo:
// members are initialised in declaration order. The logo starts with zero alpha, which leaves the
// first phase bare.
StartupSplash::StartupSplash(Engine::SceneObject& object, UI::UiNode& canvas, const Engine::Sprite& logo,
                             Callback<void()> onFinished)
    : Component(object), _backdrop(UI::CreatePanel(canvas, "SplashBackdrop", UI::Place::Fill(), Night)),
      _logo(UI::CreateImage(_backdrop, "SplashLogo", UI::Place::Zone({0.14f, 0.14f}, {0.86f, 0.86f}),
                            UI::Icon(logo, Colors::White.WithAlpha(0.0f)))),
      _onFinished(std::move(onFinished)) {
    // A modal with no controls: the keyboard and the gamepad can work nothing under it.
    _backdrop.SetModal(true);
}

Routine StartupSplash::Play() {
    for (float elapsed = 0.0f; elapsed < BlackSeconds;) {
        elapsed += Step();
        co_await NextFrame();
    }
    co_await FadeIn();
    co_await Hold();
    co_await FadeOut();
    // Input is let through before the curtain lifts. The skipping press is past by then: FadeOut
    // takes at least five frames, as 0.25 s is made of steps no longer than 0.05 s.
    _backdrop.SetHitTarget(false);
    _backdrop.SetModal(false);
    co_await LiftCurtain();
    Object().Destroy();
    _onFinished();
}

Routine StartupSplash::FadeIn() {
    for (float elapsed = 0.0f; elapsed < FadeInSeconds;) {
        elapsed += Step();
        const float shown = OutCubic(elapsed / FadeInSeconds);
        _logo.SetAlpha(shown);
        _logo.SetScale(Lerp(0.93f, 1.0f, shown));
        // An earlier press is dropped, not remembered, because the keys are not even read until
        // the time has passed.
        _skipped = elapsed > SkippableAfterSeconds && IsSkipPressed();
        if (_skipped) {
            break;
        }
        co_await NextFrame();
    }
}

// Does nothing if the fade-in was skipped. Its scale starts from 1.0, where a full fade-in ends,
// so the logo keeps growing without a jump.
Routine StartupSplash::Hold() {
    for (float elapsed = 0.0f; !_skipped && elapsed < HoldSeconds;) {
        elapsed += Step();
        _logo.SetScale(Lerp(1.0f, 1.035f, elapsed / HoldSeconds));
        _skipped = IsSkipPressed();
        if (_skipped) {
            break;
        }
        co_await NextFrame();
    }
}

Routine StartupSplash::FadeOut() {
    // Starts from what the logo shows now, since a skip may come in mid-fade. A skip at 0.48 s
    // leaves alpha near 0.96 and scale near 0.997, and both go on from there.
    const float alpha = _logo.GetColor().A;
    const float scale = _logo.Scale().x;
    const float seconds = _skipped ? HurriedSeconds : FadeOutSeconds;
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += Step();
        const float gone = Smooth01(elapsed / seconds);
        _logo.SetAlpha(Lerp(alpha, 0.0f, gone));
        _logo.SetScale(scale + 0.025f * gone);
        co_await NextFrame();
    }
}

Routine StartupSplash::LiftCurtain() {
    const float seconds = _skipped ? HurriedSeconds : CurtainSeconds;
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += Step();
        _backdrop.SetAlpha(1.0f - OutCubic(elapsed / seconds));
        co_await NextFrame();
    }
}

float StartupSplash::Step() const {
    // Unscaled, so a slowed or stopped game clock does not hold the splash. A frame of 0.4 s
    // counts as 0.05 s: it stretches the phase instead of jumping through it.
    return std::min(GetTime().UnscaledDeltaTime(), LongestStep);
}

bool StartupSplash::IsSkipPressed() const {
    using Engine::GamepadButton;
    using Engine::Key;
    const Engine::Input& input = GetInput();
    // A touch counts in the frame it begins, so a finger already resting on the screen does not
    // skip.
    return input.WasPressed(Key::Escape) || input.WasPressed(Key::Space) || input.WasPressed(Key::Enter) ||
           input.WasPressed(Engine::MouseButton::Left) || input.WasPressed(GamepadButton::South) ||
           input.WasPressed(GamepadButton::Start) || (!input.Touches().empty() && input.Touches().front().Began);
}

} // namespace Tarnwick::Game
