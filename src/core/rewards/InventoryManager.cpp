/*
 * Trades gold for catalogue items, and turns the items held into modifiers on the champion's
 * sheet. Slots hold pointers to item definitions, so what is passed to TryBuy must outlive its
 * slot. Pricing, the room check and the purchase all rest on FindOwnedComponents, which matches a
 * recipe to the slots held. Buying and selling both end in FinishTrade; a change to the slots or
 * the seal stacks must be followed by RebuildStats, or the sheet falls behind.
 */
#include "core/rewards/InventoryManager.h"

#include "base/Math.h"
#include "core/champion/ChampionStats.h"

#include <functional>
#include <utility>

namespace Tarnwick::Core {

namespace {

constexpr std::string_view StatSource = "InventoryItems";
constexpr float MaxDiscount = 0.25f;
constexpr float SellShare = 0.7f;

constexpr int KillsPerSealStack = 5;
constexpr int MaxSealStacks = 10;
constexpr int SealStacksLostToHeavyHit = 2;
constexpr float AbilityPowerPerSealStack = 2.5f;

// Ties each flat field to its statistic. A new flat field in ItemDefinition has no effect on the
// sheet until it has a row here.
constexpr std::pair<float ItemDefinition::*, StatType> FlatStats[] = {
    {&ItemDefinition::FlatAp, StatType::AbilityPower},     {&ItemDefinition::FlatMaxHp, StatType::MaxHp},
    {&ItemDefinition::FlatMoveSpeed, StatType::MoveSpeed}, {&ItemDefinition::FlatAbilityHaste, StatType::AbilityHaste},
    {&ItemDefinition::FlatMagicPen, StatType::MagicPen},
};

} // namespace

bool InventoryManager::HasUniquePassive(ItemUniquePassive passive) const {
    return passive != ItemUniquePassive::None &&
           std::ranges::count(_slots, passive, &ItemDefinition::UniquePassive) > 0;
}

void InventoryManager::Reset() {
    _slots.clear();
    _gold = 0;
    _potionCharges = MaxPotionCharges;
    _potionCooldown.Stop();
    _grimletSealStacks = 0;
    ShopDiscountPercent = 0.0f;
    RebuildStats();
}

void InventoryManager::AddGold(int amount) {
    if (amount > 0) {
        _gold = SaturatingAdd(_gold, amount);
        OnGoldChanged.Raise(_gold);
    }
}

// Takes the lowest free slot for each recipe entry and skips slots already taken, so Tazzimor's
// Deathcap, which wants two tomes, needs two held: with one tome, Count is 1 and Worth 450. The
// slots found are distinct, so MaxSlots places are enough.
InventoryManager::OwnedComponents InventoryManager::FindOwnedComponents(const ItemDefinition& item) const {
    OwnedComponents owned;
    for (const std::string_view id : item.RecipeComponentIds) {
        for (int slot = 0; slot < std::ssize(_slots); ++slot) {
            if (_slots[slot]->Id == id && std::ranges::count(owned.Indices(), slot) == 0) {
                owned.SlotIndices[owned.Count++] = slot;
                owned.Worth += _slots[slot]->BaseCost;
                break;
            }
        }
    }
    return owned;
}

std::vector<int> InventoryManager::FindOwnedRecipeComponentIndices(const ItemDefinition& item) const {
    const OwnedComponents owned = FindOwnedComponents(item);
    return {owned.Indices().begin(), owned.Indices().end()};
}

int InventoryManager::GetEffectiveCost(const ItemDefinition& item) const {
    const int owed = std::max(0, item.BaseCost - FindOwnedComponents(item).Worth);
    // Two tomes bring the Deathcap's 3100 down to 2200, and the highest discount brings that to
    // 1650.
    return RoundToInt((1.0f - Clamp(ShopDiscountPercent, 0.0f, MaxDiscount)) * static_cast<float>(owed));
}

bool InventoryManager::CanBuy(const ItemDefinition& item) const {
    // Components free their slots, so a full inventory can still buy an item that uses up at least
    // one.
    return _gold >= GetEffectiveCost(item) && std::ssize(_slots) - FindOwnedComponents(item).Count < MaxSlots;
}

bool InventoryManager::TryBuy(const ItemDefinition& item) {
    if (!CanBuy(item)) {
        return false;
    }
    // Priced before the erasing, since components that are gone no longer lower the price.
    const int price = GetEffectiveCost(item);
    std::vector<int> components = FindOwnedRecipeComponentIndices(item);
    // Highest slot first: erasing slot 1 before slot 4 would shift the latter to 3.
    std::ranges::sort(components, std::greater{});
    for (const int slot : components) {
        _slots.erase(_slots.begin() + slot);
    }
    _slots.push_back(&item);
    FinishTrade(-price);
    return true;
}

int InventoryManager::SellPrice(const ItemDefinition& item) {
    return RoundToInt(SellShare * static_cast<float>(item.BaseCost));
}

bool InventoryManager::TrySell(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= std::ssize(_slots)) {
        return false;
    }
    const int refund = SellPrice(*_slots[slotIndex]);
    _slots.erase(_slots.begin() + slotIndex);
    FinishTrade(refund);
    return true;
}

void InventoryManager::FinishTrade(int goldChange) {
    _gold = SaturatingAdd(_gold, goldChange);
    // Done before the signals, so that listeners find gold, slots and sheet in step.
    RebuildStats();
    OnGoldChanged.Raise(_gold);
    OnInventoryChanged.Raise();
}

bool InventoryManager::TryUsePotion() {
    if (_potionCharges == 0 || _potionCooldown.IsRunning()) {
        return false;
    }
    --_potionCharges;
    _potionCooldown.Start(PotionUseCooldown);
    OnInventoryChanged.Raise();
    return true;
}

void InventoryManager::RefreshPotionForNewWave() {
    _potionCharges = MaxPotionCharges;
    _potionCooldown.Stop();
    OnInventoryChanged.Raise();
}

void InventoryManager::AddGrimletSealKillCredit(int totalKills) {
    // 23 kills earn 4 stacks, and 50 reach the cap. Stacks are never lowered here, and a credit
    // makes up at once for those lost to a heavy hit.
    const int earned = std::min(MaxSealStacks, totalKills / KillsPerSealStack);
    if (_grimletSealStacks < earned && HasUniquePassive(ItemUniquePassive::GrimletSealGlory)) {
        _grimletSealStacks = earned;
        RebuildStats();
    }
}

void InventoryManager::OnHeavyHitGrimletSealPenalty() {
    if (_grimletSealStacks > 0) {
        _grimletSealStacks = std::max(0, _grimletSealStacks - SealStacksLostToHeavyHit);
        RebuildStats();
    }
}

void InventoryManager::RebuildStats() {
    // The modifiers are built afresh from the slots; without this, each rebuild would add to the
    // last.
    _stats.RemoveSource(StatSource);
    bool hasPercentAp = false;
    for (const ItemDefinition* item : _slots) {
        for (const auto& [amount, stat] : FlatStats) {
            if (item->*amount != 0.0f) {
                _stats.AddModifier({StatSource, stat, item->*amount});
            }
        }
        // A second Deathcap adds its flat power, but not a second percentage.
        if (item->PercentAp > 0.0f && !std::exchange(hasPercentAp, true)) {
            _stats.AddModifier({StatSource, StatType::AbilityPower, item->PercentAp, true});
        }
    }
    if (_grimletSealStacks > 0 && HasUniquePassive(ItemUniquePassive::GrimletSealGlory)) {
        _stats.AddModifier(
            {StatSource, StatType::AbilityPower, AbilityPowerPerSealStack * static_cast<float>(_grimletSealStacks)});
    }
}

} // namespace Tarnwick::Core
