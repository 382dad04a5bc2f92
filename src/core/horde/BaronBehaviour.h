#pragma once

#include "core/horde/AttackAnnouncer.h"
#include "core/horde/HordeFrame.h"

namespace Tarnwick::Core {

class EnemyAttacks;
struct ArenaMapData;

/// What the Baron does in place of steering: attack from where it stands, and burrow after a champion who keeps away.
class BaronBehaviour {
public:
    BaronBehaviour(const ArenaMapData& map, HordeEvents& events, EnemyAttacks& attacks)
        : _map(map), _announce(events), _attacks(attacks) {}

    void Step(EnemySimAgent& baron, const HordeFrame& frame, const PlayerBearing& bearing);

private:
    void StartBaronReburrow(EnemySimAgent& baron, Vec2 playerPos) const;

    const ArenaMapData& _map;
    AttackAnnouncer _announce;
    EnemyAttacks& _attacks;
};

/// Where a body of that radius can surface within reach of the champion, and well clear of the fountain.
Vec2 PickSafeBaronEmergencePos(const ArenaMapData& map, Vec2 playerPos, float radius);

} // namespace Tarnwick::Core
