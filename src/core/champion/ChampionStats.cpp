/*
 * Computes stats on demand from base values and whatever modifiers are held at that moment;
 * nothing is cached, so a change shows in the next read.
 */
#include "core/champion/ChampionStats.h"

#include <algorithm>

namespace Tarnwick::Core {

// The order must match StatType, whose values index this array.
ChampionStats::ChampionStats(const ChampionBaseStats& base)
    : _baseValues{base.MaxHp,    base.AbilityPower, base.MoveSpeed,  base.AbilityHaste,
                  base.MagicPen, base.Armor,        base.AttackSpeed} {}

float ChampionStats::GetStat(StatType stat) const {
    float flat = 0.0f;
    float percent = 0.0f;
    for (const StatModifier& modifier : _modifiers) {
        if (modifier.Stat == stat) {
            (modifier.IsPercent ? percent : flat) += modifier.Value;
        }
    }
    return (_baseValues[static_cast<std::size_t>(stat)] + flat) * (1.0f + percent);
}

float ChampionStats::ApplyCooldownHaste(float baseCooldown) const {
    // At 50 haste a 6 second cooldown becomes 4.
    return baseCooldown * 100.0f / (100.0f + std::max(0.0f, AbilityHaste()));
}

void ChampionStats::RemoveSource(std::string_view source) {
    std::erase_if(_modifiers, [&](const StatModifier& modifier) { return modifier.Source == source; });
}

} // namespace Tarnwick::Core
