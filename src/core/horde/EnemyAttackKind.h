#pragma once

namespace Tarnwick::Core {

/// Every attack an enemy can wind up. What each one does is tabled in EnemyAttackProfile.cpp.
enum class EnemyAttackKind {
    MeleeStrike,
    CasterOrb,
    SkitterDash,
    CannonMortar,
    GolemSlam,
    BossCharge,
    BossOrbNova,
    BossSummon,
    WolfPounce,
    AcidSpit,
    MechaCleave,
    MagmaSlam,
    YshTarraBurrow,
    YshTarraPreySeeker,
    CorvessaCharge,
    CorvessaChomp,
    CorvessaScream,
    OthMarrekFission,
    OthMarrekQuarn,
    OthMarrekBeam,
    HaldruneLeap,
    HaldruneHowl,
    DrevikDoubleDash,
    DrevikTornado,
    DragonBreath,
    DragonMeteor,
    DragonWingGust,
    BaronAcidBarrage,
    BaronTentacleSlam,
    BaronVoidSwarm,
};

inline constexpr int EnemyAttackKindCount = static_cast<int>(EnemyAttackKind::BaronVoidSwarm) + 1;

} // namespace Tarnwick::Core
