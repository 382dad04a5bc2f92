#pragma once

#include <string_view>

namespace Tarnwick::Core {

/// The kinds of enemy. Values run from 0 without gaps, so they can index a table.
enum class EnemyArchetypeId {
    MeleeMinion,
    CasterMinion,
    VoidSkitterer,
    SiegeCannon,
    QuarnGolem,
    QuarnQuellionBoss,
    SkelvarWolf,
    BrokkaSplitter,
    MiniBrokka,
    ToxicWobbrel,
    SuperMinionMecha,
    RedKelmorrow,
    MiniBossOrmivaneYshTarra,
    MiniBossCorvessa,
    MiniBossOthMarrek,
    MiniBossHaldrune,
    MiniBossDrevik,
    BossElementalDragon,
    BossBaronGrummoth,
};

inline constexpr int EnemyArchetypeCount = static_cast<int>(EnemyArchetypeId::BossBaronGrummoth) + 1;

/// The enumerator's own name ("MeleeMinion"), by which models and reports know the kind. Empty for an unknown value.
std::string_view ToString(EnemyArchetypeId id);

} // namespace Tarnwick::Core
