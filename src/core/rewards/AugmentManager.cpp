/*
 * Deals hands of upgrades and records those taken. A roll gathers the rows still below their stack
 * limit, chooses a rarity for each card, then makes a weighted pick within it. The history of
 * taken rows, the last hand and the count of rolls without an Epic carry over between calls and
 * shape later rolls until Reset.
 */
#include "core/rewards/AugmentManager.h"

#include "base/Random.h"

#include <algorithm>

namespace Tarnwick::Core {

namespace {

using enum AugmentRarity;

constexpr float RepeatOfferWeight = 0.2f;
constexpr float NewArchetypeWeight = 1.5f;
constexpr float WeightLostPerStack = 0.14f;
constexpr float MinStackWeight = 0.45f;

constexpr double MiniBossFirstEpicChance = 0.25;
constexpr double MiniBossSecondRareChance = 0.6;
constexpr double BossSecondEpicChance = 0.3;

struct RarityOdds {
    float Common;
    float Rare;
    float Epic;
};

// Progress is the higher of level and wave, so level 3 on wave 7 uses the middle odds.
RarityOdds OddsAt(int progress) {
    if (progress < 6) {
        return {0.68f, 0.26f, 0.06f};
    }
    return progress < 16 ? RarityOdds{0.58f, 0.32f, 0.10f} : RarityOdds{0.48f, 0.37f, 0.15f};
}

/// What decides the rarities of one hand.
struct RarityRules {
    BoonRollKind Kind;
    RarityOdds Odds;
    bool Pity;
    bool EpicIsOpen;
    bool RareIsOpen;

    // Depends on the cards already dealt, so cards must be chosen in order. A guaranteed Epic
    // returns before the draw and uses no random number; other cards use one.
    AugmentRarity ForNextCard(const AugmentHand& hand, Random& random) const {
        const bool forBoss = Kind == BoonRollKind::EpicBoss;
        const bool forMiniBoss = Kind == BoonRollKind::MiniBoss;
        const AugmentRarity rareIfOpen = RareIsOpen ? Rare : Common;
        if (hand.empty() && EpicIsOpen && (Pity || forBoss)) {
            return Epic;
        }

        const double draw = random.NextDouble();
        if (hand.empty() && forMiniBoss) {
            return draw < MiniBossFirstEpicChance && EpicIsOpen ? Epic : rareIfOpen;
        }
        if (hand.size() == 1 && forMiniBoss) {
            return draw < MiniBossSecondRareChance ? rareIfOpen : Common;
        }
        if (hand.size() == 1 && forBoss) {
            return draw < BossSecondEpicChance && EpicIsOpen ? Epic : rareIfOpen;
        }

        const bool hasRoomForEpic = std::ranges::count(hand, Epic, &AugmentDefinition::Rarity) < (forBoss ? 2 : 1);
        const float epicOdds = hasRoomForEpic ? Odds.Epic : 0.0f;
        // Scaling by the remaining odds shares out a closed Epic's part. Early on, that leaves a
        // total of 0.94, and a draw of 0.5 gives 0.47, which is above 0.26 and so Common.
        const double roll = draw * (Odds.Common + Odds.Rare + epicOdds);
        if (roll < epicOdds) {
            return Epic;
        }
        return roll < Odds.Rare + epicOdds ? Rare : Common;
    }
};

bool Holds(const AugmentHand& hand, const AugmentDefinition* augment) {
    return std::ranges::find(hand, augment) != hand.end();
}

} // namespace

bool AugmentManager::HasRarity(std::span<const AugmentDefinition* const> pool, AugmentRarity rarity) {
    return std::ranges::find(pool, rarity, &AugmentDefinition::Rarity) != pool.end();
}

// Counts history entries, so a row taken twice has two stacks.
int AugmentManager::GetStacks(std::string_view id) const {
    return static_cast<int>(std::ranges::count(_history, id, &AugmentDefinition::Id));
}

void AugmentManager::Reset() {
    _history.clear();
    _lastHand.clear();
    _rollsSinceLastEpic = 0;
}

// Stores the address, so pass a catalog row and not a temporary copy.
void AugmentManager::ApplyAugment(const AugmentDefinition& augment) {
    _history.push_back(&augment);
    augment.ApplyEffect(_logic);
}

AugmentHand AugmentManager::RollChoices(int count, Random& random, BoonRollKind kind, int currentWave,
                                        int currentLevel) {
    AugmentHand eligible;
    for (const AugmentDefinition& augment : AugmentCatalog::All()) {
        if (GetStacks(augment.Id) < augment.MaxStacks) {
            eligible.push_back(&augment);
        }
    }
    count = std::min(count, static_cast<int>(eligible.size()));
    // Leaves the last hand and the Epic count untouched when nothing can be dealt.
    if (count <= 0) {
        return {};
    }

    const RarityRules rules{
        .Kind = kind,
        .Odds = OddsAt(std::max(currentLevel, currentWave)),
        .Pity = kind == BoonRollKind::Standard && _rollsSinceLastEpic >= EpicPityThreshold,
        .EpicIsOpen = HasRarity(eligible, Epic),
        .RareIsOpen = HasRarity(eligible, Rare),
    };
    AugmentHand hand;
    for (int card = 0; card < count; ++card) {
        // The fallbacks cover every rarity, and the hand is no larger than the pool: one of them has a card.
        for (const AugmentRarity rarity : {rules.ForNextCard(hand, random), Rare, Common, Epic}) {
            if (const AugmentDefinition* augment = PickWeightedFromPool(eligible, hand, rarity, random)) {
                hand.push_back(augment);
                break;
            }
        }
    }

    _lastHand = hand;
    // An Epic in a hand of any kind resets the count, but only Standard rolls raise it.
    if (HasRarity(hand, Epic)) {
        _rollsSinceLastEpic = 0;
    } else if (kind == BoonRollKind::Standard) {
        ++_rollsSinceLastEpic;
    }
    return hand;
}

// A row from the last hand, of a new archetype and with two stacks, weighs 0.2 * 1.5 * 0.72 =
// 0.216. The stack factor stops at 0.45 from the fourth stack on.
float AugmentManager::OfferWeight(const AugmentDefinition& augment, const AugmentHand& hand) const {
    float weight = Holds(_lastHand, &augment) ? RepeatOfferWeight : 1.0f;
    if (!hand.empty() && std::ranges::count(hand, augment.Archetype, &AugmentDefinition::Archetype) == 0) {
        weight *= NewArchetypeWeight;
    }
    return weight * std::max(MinStackWeight, 1.0f - WeightLostPerStack * static_cast<float>(GetStacks(augment.Id)));
}

// Walks the running sum of weights up to a random target, so a row's chance is its share of the
// total. Null means no unheld row has this rarity, and the caller tries the next one.
const AugmentDefinition* AugmentManager::PickWeightedFromPool(const AugmentHand& eligible, const AugmentHand& hand,
                                                              AugmentRarity rarity, Random& random) const {
    AugmentHand candidates;
    float totalWeight = 0.0f;
    for (const AugmentDefinition* augment : eligible) {
        if (augment->Rarity == rarity && !Holds(hand, augment)) {
            candidates.push_back(augment);
            totalWeight += OfferWeight(*augment, hand);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }

    // Rounded to a float once, after the product, so that a seed deals the same hand on every build.
    const auto target = static_cast<float>(random.NextDouble() * totalWeight);
    float sum = 0.0f;
    for (const AugmentDefinition* augment : candidates) {
        sum += OfferWeight(*augment, hand);
        if (sum >= target) {
            return augment;
        }
    }
    // Covers a target the sum never reaches, so a non-empty pool always yields a card.
    return candidates.back();
}

} // namespace Tarnwick::Core
