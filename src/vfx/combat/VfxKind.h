#pragma once

namespace Tarnwick::VFX {

/// The bursts that the game plays by name.
enum class VfxKind {
    HitSpark,
    ShadowBurst,
    FearNova,
    GloomPop,
    DashPuff,
    EnemyDeath,
    LevelUpConfetti,
    LightningStrike,
    MortarExplosion,
    WallSlam,
    BlastConeExplosion,
};

} // namespace Tarnwick::VFX
