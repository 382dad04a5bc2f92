#pragma once

#include "core/horde/EnemySimAgent.h"
#include "game/arena/Spectacle.h"

namespace Tarnwick::Game {

/// The sound with which an enemy begins its wind-up.
std::string_view AttackCue(Core::EnemyArchetypeId archetype, Core::EnemyAttackKind kind);

/// Answers what the horde does with warnings, effects and sounds, passes its hits to the champion, and feeds his Doom
/// and combo with Gloom detonations and wall slams.
class EnemyFeedback {
public:
    EnemyFeedback(const ArenaStage& stage, Spectacle& spectacle);

private:
    void HandleImpact(Vec3 position, float radius, Core::EnemyVfxTheme theme);
    void HandleShieldBroken(const Core::EnemySimAgent& agent);
    void HandleActionStarted(const Core::EnemySimAgent& agent, Core::EnemyAttackKind kind);
    void HandleWallSlam(Vec3 position, Vec3 normal, float damage);
    void PlayAt(std::string_view cue, Vec2 source, float audibleDistance, float volume) const;

    const ArenaStage& _stage;
    Spectacle& _spectacle;
};

} // namespace Tarnwick::Game
