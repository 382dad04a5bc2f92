#pragma once

#include "base/Rotation.h"
#include "core/horde/EnemyHitResult.h"
#include "player/combat/ChampionCallbacks.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/VfxPoolManager.h"

namespace Tarnwick::Game {

/// The colours of the champion's actions under the skin in force.
struct ActionColors {
    explicit ActionColors(const VFX::SkinVfxThemeSnapshot& theme);

    Color Fear;
    Color EmpoweredSlash;
    Color GloomSlash;
    Color BasicSlash;
    Color EZone;
    Color Q;
    Color WRim;
    Color WBlast;
    Color EEruption;
    Color RComet;
    Color RImpact;
    Color EvenChainHop;
    Color OddChainHop;
};

/// The ring and the crater that a spell leaves.
struct GroundMark {
    float ShockwaveRadius = 0.0f;
    float CraterRadius = 0.0f;
    float CraterSeconds = 0.0f;
};

struct CuratedSize {
    float Scale = 1.0f;
    float Lifetime = 1.0f;
};

/// For a bolt, and for the heavy shots of Q and R.
struct ShotScales {
    float Light = 1.0f;
    float Heavy = 1.0f;
};

/// How large each effect plays. The defaults are the arena's.
struct CombatEffectSizes {
    float DashPuff = 1.1f;
    float PerfectDashNova = 1.25f;
    float CleaveBurst = 1.35f;
    float Muzzle = 1.0f;
    float QMuzzle = 1.3f;
    float RMuzzle = 1.7f;
    ShotScales ShotImpact{0.95f, 1.4f};
    ShotScales ShotExpiry{0.5f, 0.9f};

    float FearNova = 2.3f;
    float WFlashWithFear = 1.3f;
    float WBurst = 2.4f;
    GroundMark WMark{4.4f, 3.0f, 1.4f};
    CuratedSize EEruption{1.15f, 1.5f};
    float EInk = 2.2f;
    GroundMark EMark{5.2f, 4.0f, 2.2f};
    CuratedSize RImpact{1.35f, 1.8f};
    float RFlash = 1.45f;
    GroundMark RMark{6.2f, 4.8f, 2.8f};
    CuratedSize RLaunch{1.3f, 1.1f};
    /// The Gloom pop on E, the nova and ink on R's landing, and the puff at its take-off.
    bool Flourishes = true;

    float HitSpark = 0.75f;
    float GloomPop = 1.25f;
    float EnemyImpactPerMetre = 0.48f;
    float WallSlam = 1.55f;
};

/// What a fight looks like, in the arena and behind the menu alike. It makes no sound and changes no rule.
class CombatEffects {
public:
    CombatEffects(VFX::VfxPoolManager& vfx, VFX::GroundTelegraphPool& telegraphs, const CombatEffectSizes& sizes = {})
        : _vfx(vfx), _telegraphs(telegraphs), _sizes(sizes) {}

    ActionColors Colors() const { return ActionColors(_vfx.ActiveTheme()); }

    void PlayDash(Vec3 position) const { _vfx.PlayVfx(VFX::VfxKind::DashPuff, position, _sizes.DashPuff); }
    void PlayPerfectDash(Vec3 position) const {
        _vfx.PlayVfx(VFX::VfxKind::FearNova, position, _sizes.PerfectDashNova);
    }
    void PlayBasic(Player::BasicVisual visual, Vec3 position) const;
    void PlaySlash(Vec3 position, Vec3 direction, float scale, VFX::SlashStyle style) const;
    void PlayProjectile(Player::ProjectileFxEvent event, Player::PlayerProjectileKind kind, Vec3 position,
                        Vec3 direction, Color color) const;
    void PlayDelayedEZone(Vec3 center, float radius) const;
    /// `facing` is the champion's.
    void PlaySpell(Player::SpellVisual visual, Vec3 position, Quat facing, bool feared) const;

    void PlayEnemyHit(const Core::EnemyHitResult& hit, Vec3 ground) const;
    void PlayEnemyImpact(Vec3 position, float radius, Core::EnemyVfxTheme theme) const;
    void PlayChainArc(Vec3 from, Vec3 to, int hop) const;
    void PlayWallSlam(Vec3 position) const { _vfx.PlayVfx(VFX::VfxKind::WallSlam, position, _sizes.WallSlam); }

private:
    void PlayWBlast(Vec3 position, bool feared) const;
    void PlayEEruption(Vec3 position) const;
    void PlayRLanding(Vec3 position, bool feared) const;
    void PlayCurated(VFX::CuratedVfxId id, Vec3 position, CuratedSize size, Quat rotation = NoRotation) const;

    VFX::VfxPoolManager& _vfx;
    VFX::GroundTelegraphPool& _telegraphs;
    CombatEffectSizes _sizes;
};

/// The wave of Q and the comet of R.
constexpr bool IsSpellShot(Player::PlayerProjectileKind kind) {
    return kind == Player::PlayerProjectileKind::SorrowindWaveQ || kind == Player::PlayerProjectileKind::VorrakDiveR;
}

constexpr Vec3 Above(Vec3 position, float metres) {
    return {position.x, position.y + metres, position.z};
}

} // namespace Tarnwick::Game
