#pragma once

#include "base/Vector.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tarnwick::Game {

struct GameServices;
class ShowcaseStage;

/// The fight that plays itself behind the main menu. While it is enabled, only the interface makes sounds.
class MenuCombatShowcase final : public Engine::Component {
public:
    MenuCombatShowcase(Engine::SceneObject& object, GameServices& services);
    ~MenuCombatShowcase() override;

    /// Exists once the showcase has started.
    ShowcaseStage& Stage() const;

    /// While suspended nothing of it is stepped or drawn, and its camera is off.
    void SetShowcaseSuspended(bool suspended);
    bool IsSuspended() const { return _suspended; }
    /// Where the champion stands in the picture: metres from him to its middle, in screen directions.
    void SetFramingOffset(Vec2 screenBias);
    /// Dresses the champion in the selected skin, unless he wears it already.
    void RefreshActiveSkin();

private:
    struct Fight;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void ApplySuspension();

    GameServices& _services;
    std::unique_ptr<Fight> _fight;
    /// Left of him, so that he stands in the window of the menu's arch.
    Vec2 _screenFocusBias{-4.2f, 0.0f};
    bool _suspended = false;
};

} // namespace Tarnwick::Game
