#pragma once

#include "core/rewards/AugmentCatalog.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Core {

/// What a hand is the reward for: a level, or a kill that earns better rarities.
enum class BoonRollKind { Standard, MiniBoss, EpicBoss };

using AugmentHand = std::vector<const AugmentDefinition*>;

/// Keeps a run's augments, and deals the hands they are chosen from.
class AugmentManager {
public:
    /// After this many standard hands without an epic, the next one has one.
    static constexpr int EpicPityThreshold = 6;

    explicit AugmentManager(ZarnCombatLogic& logic) : _logic(logic) {}

    static bool HasRarity(std::span<const AugmentDefinition* const> pool, AugmentRarity rarity);

    /// Every augment taken, in order.
    std::span<const AugmentDefinition* const> History() const { return _history; }
    int GetStacks(std::string_view id) const;

    /// Forgets the picks. Their effects are undone by the combat rules' own reset.
    void Reset();
    /// Up to `count` different augments that can still be taken; none once all are maxed. Rarities improve with the
    /// higher of wave and level.
    AugmentHand RollChoices(int count, Random& random, BoonRollKind kind = BoonRollKind::Standard, int currentWave = 1,
                            int currentLevel = 1);
    /// A hand at wave and level 1: a boss's when `forceEpic`, else a level-up's.
    AugmentHand RollChoices(int count, Random& random, bool forceEpic) {
        return RollChoices(count, random, forceEpic ? BoonRollKind::EpicBoss : BoonRollKind::Standard);
    }
    /// `augment` is a row of the catalogue.
    void ApplyAugment(const AugmentDefinition& augment);

private:
    float OfferWeight(const AugmentDefinition& augment, const AugmentHand& hand) const;
    const AugmentDefinition* PickWeightedFromPool(const AugmentHand& eligible, const AugmentHand& hand,
                                                  AugmentRarity rarity, Random& random) const;

    ZarnCombatLogic& _logic;
    std::vector<const AugmentDefinition*> _history;
    AugmentHand _lastHand;
    int _rollsSinceLastEpic = 0;
};

} // namespace Tarnwick::Core
