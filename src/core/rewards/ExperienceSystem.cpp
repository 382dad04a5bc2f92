/*
 * Turns experience into levels, each of which adds one to a count of pending level-ups that
 * ConsumeOnePendingLevelUp pays out.
 */
#include "core/rewards/ExperienceSystem.h"

#include "base/Math.h"

namespace Tarnwick::Core {

float ExperienceSystem::ComputeXpRequired(int level) {
    const auto gained = static_cast<float>(std::max(1, level) - 1);
    return Round(130.0f + 95.0f * gained + 32.0f * std::pow(gained, 1.72f));
}

float ExperienceSystem::ProgressNormalized() const {
    return Clamp01(_currentXp / XpToNextLevel());
}

void ExperienceSystem::AddXp(float amount) {
    if (amount <= 0.0f) {
        return;
    }
    _currentXp += amount;
    _totalXpEarned += amount;
    // A loop, as one gain can pass several levels: 400 at a fresh level 1 pays 130, then 257,
    // leaving 13 at level 3 with two level-ups pending.
    while (_currentXp >= XpToNextLevel()) {
        _currentXp -= XpToNextLevel();
        ++_level;
        ++_pendingLevelUps;
        OnLevelUpReady.Raise(_level);
    }
}

bool ExperienceSystem::ConsumeOnePendingLevelUp() {
    if (_pendingLevelUps == 0) {
        return false;
    }
    --_pendingLevelUps;
    return true;
}

void ExperienceSystem::Reset() {
    _level = 1;
    _currentXp = 0.0f;
    _totalXpEarned = 0.0f;
    _pendingLevelUps = 0;
}

} // namespace Tarnwick::Core
