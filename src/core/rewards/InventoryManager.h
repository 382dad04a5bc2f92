#pragma once

#include "base/Signal.h"
#include "core/Countdown.h"
#include "core/rewards/ItemCatalog.h"

#include <array>
#include <span>
#include <vector>

namespace Tarnwick::Core {

class ChampionStats;

/// A run's gold, items and potions. Keeps the statistics of the items owned on the champion's sheet.
class InventoryManager {
public:
    static constexpr int MaxSlots = 6;
    static constexpr int MaxPotionCharges = 2;
    static constexpr float PotionUseCooldown = 6.0f;

    explicit InventoryManager(ChampionStats& stats) : _stats(stats) {}

    int Gold() const { return _gold; }
    /// The items owned, without gaps.
    std::span<const ItemDefinition* const> Slots() const { return _slots; }
    int PotionCharges() const { return _potionCharges; }
    float PotionCooldownRemaining() const { return _potionCooldown.Remaining(); }
    /// They outlast the seal, and count again when one is bought back.
    int GrimletSealStacks() const { return _grimletSealStacks; }
    bool HasUniquePassive(ItemUniquePassive passive) const;
    /// Passives are unique: 0 or 1.
    int CountUniquePassiveInstances(ItemUniquePassive passive) const { return HasUniquePassive(passive) ? 1 : 0; }

    /// Raises nothing.
    void Reset();
    void Tick(float dt) { _potionCooldown.Tick(dt); }
    /// Ignores an amount that is not positive.
    void AddGold(int amount);

    /// The slots that buying the item would use up, in recipe order.
    std::vector<int> FindOwnedRecipeComponentIndices(const ItemDefinition& item) const;
    /// The price less the components owned, and then less the discount.
    int GetEffectiveCost(const ItemDefinition& item) const;
    bool CanBuy(const ItemDefinition& item) const;
    /// `item` is a row of the catalogue.
    bool TryBuy(const ItemDefinition& item);
    /// A share of the full price, whatever was paid.
    static int SellPrice(const ItemDefinition& item);
    bool TrySell(int slotIndex);

    /// Only spends the charge: the healing is the caller's.
    bool TryUsePotion();
    void RefreshPotionForNewWave();

    /// With the kills of the whole run.
    void AddGrimletSealKillCredit(int totalKills);
    /// Lasts until the next kill credit.
    void OnHeavyHitGrimletSealPenalty();

    /// A fraction, of which no more than a quarter is honoured.
    float ShopDiscountPercent = 0.0f;

    /// Slots or potions changed.
    Signal<> OnInventoryChanged;
    /// With the new total.
    Signal<int> OnGoldChanged;

private:
    /// The shop prices every item every frame, so this does not allocate.
    struct OwnedComponents {
        std::array<int, MaxSlots> SlotIndices{};
        int Count = 0;
        int Worth = 0;

        std::span<const int> Indices() const { return std::span(SlotIndices).first(static_cast<std::size_t>(Count)); }
    };

    OwnedComponents FindOwnedComponents(const ItemDefinition& item) const;
    void FinishTrade(int goldChange);
    void RebuildStats();

    ChampionStats& _stats;
    std::vector<const ItemDefinition*> _slots;
    int _gold = 0;
    int _potionCharges = MaxPotionCharges;
    Countdown _potionCooldown;
    int _grimletSealStacks = 0;
};

} // namespace Tarnwick::Core
