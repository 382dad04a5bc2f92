#pragma once

#include "base/Record.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {
struct EnemySimAgent;
}

namespace Tarnwick::Engine {
class AnimationPlayer;
class ComponentRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Horde {

/// A model's clips by role, as its template names them. An empty name means that it has no such clip.
struct EnemyClips {
    std::string ClipIdle;
    std::string ClipRun;
    std::string ClipAttack;
    std::string ClipSpell;
    std::string ClipBurrow;
    std::string ClipStun;
    std::string ClipDeath;
    float RefRunSpeed = 4.6f; ///< the ground speed at which the run clip plays at speed 1

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, ClipIdle, ClipRun, ClipAttack, ClipSpell, ClipBurrow, ClipStun, ClipDeath, RefRunSpeed);
    }
};

enum class AnimationLod { Full, EveryThirdFrame, Off };

/// Plays an enemy model's clips from the state of its agent.
class EnemyAnimationDriver final : public Engine::Component {
public:
    /// Drives the first clip player at or below the object; without one it does nothing.
    EnemyAnimationDriver(Engine::SceneObject& object, EnemyClips clips);

    /// Lets templates name "EnemyAnimationDriver".
    static void Register(Engine::ComponentRegistry& registry);

    const EnemyClips& Clips() const { return _clips; }

    void ResetForPool();
    /// Every frame, before SyncState. The id spreads far enemies over three frames.
    void SetLodTier(AnimationLod tier, int agentId);
    void SyncState(const Core::EnemySimAgent& agent);
    void PlaySpellTrigger(float lockDuration = 0.45f);
    /// Nothing else plays until the next reset.
    void PlayDeath();

private:
    bool Has(std::string_view clip) const;
    std::string_view FirstOf(std::string_view preferred, std::string_view standIn) const;
    bool PlayHeldState(const Core::EnemySimAgent& agent);
    void PlayLoop(std::string_view clip, float fadeSeconds, float speed);
    void PlayOneShot(std::string_view clip, float lockSeconds);
    void SampleLoopByHand();

    EnemyClips _clips;
    Engine::AnimationPlayer* _player;
    /// One of the names in `_clips`; empty during a one-shot.
    std::string_view _currentLoop;
    double _actionLockUntil = 0.0;
    AnimationLod _lodTier = AnimationLod::Full;
    bool _lodTickThisFrame = true;
    float _lodAccumDt = 0.0f;
    bool _isDead = false;
};

} // namespace Tarnwick::Horde
