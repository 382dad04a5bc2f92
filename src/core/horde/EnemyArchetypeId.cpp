/*
 * Maps an enemy kind to its name through a fixed table indexed by the enum's value.
 */
#include "core/horde/EnemyArchetypeId.h"

#include <array>

namespace Tarnwick::Core {

std::string_view ToString(EnemyArchetypeId id) {
    // Must follow the enum's order. A surplus name fails to compile, but a missing one just leaves
    // the last entry empty.
    static constexpr std::array<std::string_view, EnemyArchetypeCount> Names{
        "MeleeMinion",
        "CasterMinion",
        "VoidSkitterer",
        "SiegeCannon",
        "QuarnGolem",
        "QuarnQuellionBoss",
        "SkelvarWolf",
        "BrokkaSplitter",
        "MiniBrokka",
        "ToxicWobbrel",
        "SuperMinionMecha",
        "RedKelmorrow",
        "MiniBossOrmivaneYshTarra",
        "MiniBossCorvessa",
        "MiniBossOthMarrek",
        "MiniBossHaldrune",
        "MiniBossDrevik",
        "BossElementalDragon",
        "BossBaronGrummoth",
    };
    // A negative value becomes a huge unsigned one, so the single bound below catches it too.
    const auto index = static_cast<std::size_t>(id);
    return index < Names.size() ? Names[index] : std::string_view{};
}

} // namespace Tarnwick::Core
