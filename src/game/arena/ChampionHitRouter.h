#pragma once

#include "game/arena/ItemPassives.h"
#include "game/arena/RunProgress.h"

namespace Tarnwick::Horde {
class BlastConeManager;
}

namespace Tarnwick::Game {

/// Carries every blow of the champion's into the horde, with what items and augments add to it, and shows each hit.
/// Hits nest: one may set off another before it has returned.
class ChampionHitRouter {
public:
    ChampionHitRouter(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                      Horde::BlastConeManager& blastCones, const RunProgress& progress, Spectacle& spectacle);

    ItemPassives& Items() { return _items; }

private:
    struct Outcome {
        int EnemiesHit = 0;
        int Kills = 0;
    };

    void HandlePlayerAreaHit(Player::PlayerSpellHitArgs hit);
    void HandlePlayerProjectileQuery(const Player::ProjectileShot& shot, Vec3 position, Core::EnemyIdSet& hitIds);
    void HandleBlastConeHitQuery(Vec3 position, float hitRadius);
    void HandleEnemyDamaged(const Core::EnemyHitResult& hit);

    void ShadowStep(Vec3 start, Vec3 direction);
    void UmbralAegisBlast(float damage);
    void ShatteringImpact(const Core::EnemySimAgent& broken);
    void GloomHarvest(const Core::EnemyHitResult& hit);

    /// A payload with all that the champion's own attacks and spells have in common.
    Core::DamagePayload Empowered(float damage, bool isSpell) const;
    Outcome Strike(Vec3 center, float radius, const Core::DamagePayload& payload, bool hasOwnSound,
                   Core::EnemyIdSet* hitIds = nullptr);
    void CelebrateMassKill(const Outcome& outcome);
    float ChainDreadCap() const { return 180.0f + 1.1f * _logic.Stats().AbilityPower(); }
    Vec3 ChampionPosition() const;

    Player::ZarnCombatController& _champion;
    Core::ZarnCombatLogic& _logic;
    Core::HordeSimulationCore& _horde;
    Horde::BlastConeManager& _blastCones;
    const RunProgress& _progress;
    Spectacle& _spectacle;
    ItemPassives _items;
    bool _suppressGenericHitSfx = false;
    Connections _connections;
};

} // namespace Tarnwick::Game
