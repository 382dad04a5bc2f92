#pragma once

#include "base/Signal.h"

namespace Tarnwick::Core {

/// The champion's level within a run. Each level gained waits in a queue until it is turned into a hand of augments.
class ExperienceSystem {
public:
    /// The experience it takes to leave a level.
    static float ComputeXpRequired(int level);

    int Level() const { return _level; }
    /// Within the current level.
    float CurrentXp() const { return _currentXp; }
    float TotalXpEarned() const { return _totalXpEarned; }
    int PendingLevelUps() const { return _pendingLevelUps; }
    float XpToNextLevel() const { return ComputeXpRequired(_level); }
    float ProgressNormalized() const;

    /// Ignores an amount that is not positive.
    void AddXp(float amount);
    /// False when none is waiting.
    bool ConsumeOnePendingLevelUp();
    void Reset();

    /// Once for each level gained, with that level.
    Signal<int> OnLevelUpReady;

private:
    int _level = 1;
    float _currentXp = 0.0f;
    float _totalXpEarned = 0.0f;
    int _pendingLevelUps = 0;
};

} // namespace Tarnwick::Core
