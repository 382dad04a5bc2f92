#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "player/ChampionServices.h"
#include "player/recall/RecallEffects.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

#include <optional>

namespace Tarnwick::Core {
class RunTimeController;
class ZarnCombatLogic;
} // namespace Tarnwick::Core

namespace Tarnwick::VFX {
class VfxPoolManager;
}

namespace Tarnwick::Player {

class PlayerInputRouter;
class ZarnAnimationDriver;
class ZarnSkinBinding;

enum class RecallState : std::uint8_t { Idle, Channeling, Winddown };

/// What may start, break or hold up the recall of a champion who fights.
struct RecallHost {
    const Core::ZarnCombatLogic& Rules;
    const PlayerInputRouter& Input;
    const Core::RunTimeController& Clock;
};

/// The channel that takes the champion home: he stands still for a few seconds, and anything he does or suffers breaks
/// it. It only tells of its completion; the run moves him.
///
/// With a host it steps itself. Without one, as in a preview, its owner calls `TickRecall` on a clock of its choosing.
class ZarnRecallController final : public Engine::Component {
public:
    using Config = Core::Skins::SkinRecallVfxConfig;

    ZarnRecallController(Engine::SceneObject& object, const ChampionServices& services, ZarnAnimationDriver& animation,
                         const ZarnSkinBinding& skinBinding, std::optional<RecallHost> host = std::nullopt);

    /// For the burst at completion; may be null.
    void SetVfxPool(VFX::VfxPoolManager* pool);
    /// Another skin's theme cancels the recall.
    void ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme);

    RecallState State() const { return _state; }
    bool IsRecalling() const { return _state == RecallState::Channeling; }
    bool IsActive() const { return _state != RecallState::Idle; }
    float ChannelElapsed() const { return _channelElapsed; }
    float ChannelDuration() const { return _channelDuration; }
    /// 0 for a channel too short to measure.
    float ChannelNormalized() const;
    bool IsRecallPropCurrentlyShown() const;
    /// Null before the first recall.
    Engine::SceneObject* RecallVfxRoot() const { return _effects ? &_effects->Root() : nullptr; }
    const Config& ActiveRecallConfig() const { return _theme.Recall; }

    bool CanStartRecall() const;
    /// An override of 0.05 s or less leaves the duration to the skin.
    bool TryStartRecall(float overrideDurationSeconds = -1.0f);
    void TickRecall(float dt);
    /// False unless it was channelling.
    bool CompleteRecallNow();
    void CancelRecall(std::string_view reason = "cancelled");

    /// Freezes the pose and the effects at that progress, in silence, for a still picture.
    void SetPreviewStateForShowcase(float normalizedProgress = 0.48f);
    void StopPreviewAndCleanup() { CancelRecall("showcase_end"); }

    Signal<const Config&> OnRecallStarted;
    Signal<const Config&> OnRecallCompleted;
    /// With the reason, and only when a recall was active.
    Signal<std::string_view> OnRecallCancelled;

private:
    static constexpr float DefaultChannelSeconds = 4.0f;

    void Update() override;
    void OnDisable() override;

    void ListenTo(const RecallHost& host);
    void OnSkinBound();
    void OnRecallKey();
    /// Why the champion cannot recall just now, if he cannot.
    std::optional<std::string_view> FindObstacle() const;
    void CancelIfActive(std::string_view reason);
    void ResolveTheme();
    void BeginChannel(float duration, float progress);
    void HideEffects();

    ChampionServices _services;
    ZarnAnimationDriver& _animation;
    const ZarnSkinBinding& _skinBinding;
    std::optional<RecallHost> _host;
    Engine::Handle<VFX::VfxPoolManager> _vfxPool;
    VFX::SkinVfxThemeSnapshot _theme;
    std::optional<RecallEffects> _effects;
    RecallState _state = RecallState::Idle;
    float _channelElapsed = 0.0f;
    float _channelDuration = DefaultChannelSeconds;
    float _winddownRemaining = 0.0f;
    Connections _connections;
};

} // namespace Tarnwick::Player
