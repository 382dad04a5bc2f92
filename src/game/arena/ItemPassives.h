#pragma once

#include "core/champion/TimedStatBuff.h"
#include "core/horde/HordeSimulationCore.h"
#include "core/rewards/InventoryManager.h"
#include "game/arena/Spectacle.h"
#include "player/combat/ZarnCombatController.h"

namespace Tarnwick::Game {

/// The items that act by themselves, and their cooldowns.
class ItemPassives {
public:
    ItemPassives(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                 const Core::InventoryManager& inventory, Spectacle& spectacle);

    void Reset();
    void Tick(float dt);

    /// Primes Morrowgeist, and fires Quorvel's echo from there.
    void OnSpellTriggeredPassives(Vec3 impact);
    /// A spell has hit somebody.
    void TriggerZenthralDriveBuff();
    void TryGalewrackSquall(const Core::EnemyHitResult& hit);

    /// What Morrowgeist would add to a basic attack now; nothing unless it is primed and ready.
    std::optional<float> MorrowgeistBonus() const;
    void SpendMorrowgeist(Vec3 position, float lightningScale);

private:
    void HandleSpellShieldConsumed();
    bool Owns(Core::ItemUniquePassive passive) const { return _inventory.HasUniquePassive(passive); }
    float WithAbilityPower(float base, float ratio) const { return base + ratio * _champion.Stats().AbilityPower(); }

    Player::ZarnCombatController& _champion;
    Core::HordeSimulationCore& _horde;
    const Core::InventoryManager& _inventory;
    Spectacle& _spectacle;

    Core::Countdown _quorvelCooldown;
    Core::Countdown _galewrackCooldown;
    Core::Countdown _keenwailCooldown;
    Core::Countdown _morrowgeistCooldown;
    bool _morrowgeistPrimed = false;
    Core::TimedStatBuff _zenthralDrive;
    Connection _shieldConsumed;
};

} // namespace Tarnwick::Game
