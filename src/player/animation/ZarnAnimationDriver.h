#pragma once

#include "engine/scene/Component.h"
#include "player/animation/ChampionLooks.h"
#include "player/animation/ClipDeck.h"

#include <optional>

namespace Tarnwick::Player {

class ZarnShadowPresenceRig;
struct ChampionServices;

/// How the recall's clip is fitted to its channel.
struct RecallPlayback {
    float NormalizedStartTime = 0.0f;
    bool HoldForever = false;
    float ChannelDuration = -1.0f; ///< seconds that the clip is stretched to; 0.1 or less plays it as it is
};

/// Animates whichever model the champion wears, and shows his state on its materials. It has no step of its own.
///
/// One loop plays at a time, and an action keeps locomotion out for a moment. Clips go by their canonical names, and
/// one that the model lacks is skipped. The dead play nothing until `PlaySpawn` or `StartMenuIdle`.
class ZarnAnimationDriver final : public Engine::Component {
public:
    /// Takes the model that the object has now, inks it and plays its spawn.
    ZarnAnimationDriver(Engine::SceneObject& object, const ChampionServices& services);

    /// For the skin binding, after it has changed the model.
    void RebindVisual(const ChampionModel& model);
    /// Null on a champion whose template has none.
    ZarnShadowPresenceRig* PresenceRig() const { return _presenceRig.Get(); }

    // Every frame.
    void UpdateLocomotion(float normalizedSpeed, bool hasted);
    void UpdateKnockUp(bool knockedUp);

    // Actions.
    void PlaySpawn();
    void PlayBasicCombo(int comboIndex, bool empoweredPassive);
    /// Breaks off a knock-up or a leap.
    void PlayDash();
    void PlaySpellQ(bool moving);
    void PlaySpellW(bool moving);
    void PlaySpellE();
    void PlaySpellRCast();
    void PlaySpellRDashLoop();
    void PlaySpellRImpact();
    void PlayBlastLeap(float leapDuration);
    void EndBlastLeap();
    void PlayDeath();
    void StartMenuIdle();
    bool TryPlayOneShot(std::string_view clipName, float fade, float speed, float lockDuration);

    // The recall. A clip that the model lacks gives way to the stock one.
    /// Returns the clip's length, or 0 when nothing plays.
    float PlayRecall(std::string_view clipName = {}, RecallPlayback playback = {});
    /// The same, but standing still at that point of the clip.
    float FreezeRecall(std::string_view clipName, float normalizedTime);
    /// Returns the seconds it takes, or 0 when nothing plays.
    float PlayRecallWinddown(std::string_view clipName = {});
    void StopRecallAnimation() { ReleaseLock(); }

    // The model's clips.
    /// What the model calls the clip; valid until the model changes.
    std::optional<std::string_view> ResolveClipName(std::string_view canonicalClipName) const;
    bool HasClip(std::string_view clipName) const { return _clips.Find(clipName) != nullptr; }
    const Core::Skins::SkinAnimationClipMap& ClipMap() const { return _clips.Map(); }
    Core::Skins::SkinAnimationValidationReport ValidateGameplayClips(bool logWarnings = true) const;

    // Looks.
    void ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme);
    void SetUltVisualActive(bool active) { _looks.SetUltActive(active); }
    void SetDoomReadyVisual(bool doomReady);
    void SetBrushStealthVisual(bool inBrush);
    /// Returns whether the prop now shows, which takes a material and a model with a slot for it.
    bool SetRecallPropActive(bool active, const Core::Skins::MaterialRef& activeMaterial = nullptr);
    bool IsRecallPropActive() const { return _looks.IsRecallPropActive(); }

private:
    bool Play(const ClipCue& cue, float startTime = 0.0f);
    std::string_view ClipOr(std::string_view clipName, std::string_view stockName) const;
    bool IsLocked() const;
    void ReleaseLock();
    void Revive();
    std::string DiagnosticLabel() const;

    ClipDeck _clips;
    ChampionLooks _looks;
    Engine::Handle<ZarnShadowPresenceRig> _presenceRig;
    double _actionLockUntil = 0.0; ///< on the game clock
    bool _isDead = false;
    bool _isKnockedUp = false;
    bool _isBlastLeaping = false;
};

} // namespace Tarnwick::Player
