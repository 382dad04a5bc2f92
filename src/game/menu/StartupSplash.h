#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::Game {

/// The maker's logo, on a canvas of its own over the menu. No press reaches the menu until the logo has gone, not even
/// the one that skips it. It destroys its object when it is over, and may be ended early by destroying that object.
class StartupSplash final : public Engine::Component {
public:
    static constexpr std::string_view LogoPath = "UI/Pellimore_SplashLogo";

    static StartupSplash& Show(Engine::Scene& scene, const Engine::Sprite& logo, Callback<void()> onFinished);

    StartupSplash(Engine::SceneObject& object, UI::UiNode& canvas, const Engine::Sprite& logo,
                  Callback<void()> onFinished);

private:
    Engine::Routine Play();
    Engine::Routine FadeIn();
    Engine::Routine Hold();
    Engine::Routine FadeOut();
    Engine::Routine LiftCurtain();
    /// This frame's share of a phase.
    float Step() const;
    bool IsSkipPressed() const;

    UI::UiImage& _backdrop;
    UI::UiImage& _logo;
    Callback<void()> _onFinished;
    bool _skipped = false;
};

} // namespace Tarnwick::Game
