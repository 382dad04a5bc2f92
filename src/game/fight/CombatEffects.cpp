/*
 * Turns combat events into pooled visual effects and ground telegraphs, taking sizes from one
 * table and colours from the active skin theme. The public methods choose an effect by event, and
 * the larger spells go on to private helpers that layer several effects at one spot. Colours are
 * read anew for each call, so a change of skin shows from the next effect on. No method keeps any
 * state between calls.
 */
#include "game/fight/CombatEffects.h"

#include "base/Random.h"
#include "core/ArtBible.h"

namespace Tarnwick::Game {
namespace {

using Core::ArtBible::DoomCyan;
using Core::ArtBible::GloomMagenta;
using Core::ArtBible::ShadowPurple;
using Palette = Core::Skins::SkinVfxPalette;
using VFX::CuratedVfxId;
using VFX::VfxKind;

// Shared by the warning circle and the zone effect of E, so that both end together. The eruption
// is played by a separate call, which has to be timed to match.
constexpr float EFuseSeconds = 0.48f;

} // namespace

// Each entry pairs a stock colour with the palette field that stands for it in a skin. A new
// action needs both, and a member in the header.
ActionColors::ActionColors(const VFX::SkinVfxThemeSnapshot& theme)
    : Fear(theme.Pick(DoomCyan, &Palette::FearColor)), EmpoweredSlash(theme.Pick(DoomCyan, &Palette::EmpoweredColor)),
      GloomSlash(theme.Pick(GloomMagenta, &Palette::GloomAccent)),
      BasicSlash(theme.Pick(ShadowPurple, &Palette::BasicBoltColor)),
      EZone(theme.Pick(ShadowPurple, &Palette::SpellEZoneColor)), Q(theme.Pick(ShadowPurple, &Palette::SpellQPrimary)),
      WRim(theme.Pick(ShadowPurple, &Palette::SpellWShieldRim)),
      WBlast(theme.Pick(DoomCyan, &Palette::SpellWBlastColor)),
      EEruption(theme.Pick(GloomMagenta, &Palette::SpellEEruptColor)),
      RComet(theme.Pick(ShadowPurple, &Palette::SpellRCometColor)),
      RImpact(theme.Pick(GloomMagenta, &Palette::SpellRImpactColor)),
      EvenChainHop(theme.Pick(DoomCyan, &Palette::DoomHighlight)),
      OddChainHop(theme.Pick(GloomMagenta, &Palette::GloomSigilColor)) {}

void CombatEffects::PlayBasic(Player::BasicVisual visual, Vec3 position) const {
    if (visual == Player::BasicVisual::Cleave) {
        _vfx.PlayVfx(VfxKind::ShadowBurst, position, _sizes.CleaveBurst);
    }
}

void CombatEffects::PlaySlash(Vec3 position, Vec3 direction, float scale, VFX::SlashStyle style) const {
    using enum VFX::SlashStyle;
    const ActionColors colors = Colors();
    // This is the colour for styles that are not empowered; Heavy and Empowered override it in the
    // call below.
    const Color plain = style == DashStrike ? colors.GloomSlash : colors.BasicSlash;
    // The second slash and the dash strike sweep the other way, so a First and Second pair reads
    // as a swing and its return.
    const bool sweepsBack = style == Second || style == DashStrike;
    _vfx.PlaySlashArc(position, direction, scale, style == Heavy || style == Empowered ? colors.EmpoweredSlash : plain,
                      sweepsBack, style);
}

void CombatEffects::PlayProjectile(Player::ProjectileFxEvent event, Player::PlayerProjectileKind kind, Vec3 position,
                                   Vec3 direction, Color color) const {
    // Q and R shots take the heavy scale and every other kind the light one. An impact is thus 1.4
    // for Q and 0.95 for a plain bolt with the default sizes.
    const auto pick = [kind](ShotScales scales) { return IsSpellShot(kind) ? scales.Heavy : scales.Light; };
    // Meaningful for spell shots only: a plain bolt also gets the Q value here, but pick then
    // takes the light scale instead.
    const float spellMuzzle = kind == Player::PlayerProjectileKind::VorrakDiveR ? _sizes.RMuzzle : _sizes.QMuzzle;

    using enum Player::ProjectileFxEvent;
    switch (event) {
    case Muzzle: _vfx.PlayCastMuzzle(position, direction, color, pick({_sizes.Muzzle, spellMuzzle})); break;
    case Ignite: _vfx.PlayIgnitionFlash(position, direction); break;
    case Impact: _vfx.PlayInkImpact(position, direction, color, pick(_sizes.ShotImpact)); break;
    case Expire: _vfx.PlayInkImpact(position, direction, color, pick(_sizes.ShotExpiry)); break;
    }
}

void CombatEffects::PlayDelayedEZone(Vec3 center, float radius) const {
    const Color color = Colors().EZone;
    _telegraphs.ShowCircle(center, radius, EFuseSeconds, color);
    // The curated loop may fail to spawn, and the plain pool then marks the zone for the same
    // time. The circle above is shown either way.
    if (!_vfx.SpawnLoopingZoneVfx(CuratedVfxId::SpellE_VortexLoop, center, radius * 0.36f, EFuseSeconds)) {
        _vfx.SpawnVoidPool(center, radius, color, EFuseSeconds);
    }
}

void CombatEffects::PlaySpell(Player::SpellVisual visual, Vec3 position, Quat facing, bool feared) const {
    // Fear adds its nova to whichever visual is played, before the switch, so the cases below need
    // not play it again.
    if (feared) {
        _vfx.PlayVfx(VfxKind::FearNova, position, _sizes.FearNova);
    }
    using enum Player::SpellVisual;
    switch (visual) {
    case QCast: PlayCurated(CuratedVfxId::SpellQ_Cast, Above(position, 0.85f), {}, facing); break;
    case WBlast: PlayWBlast(position, feared); break;
    case EEruption: PlayEEruption(position); break;
    case RDiveLanding: PlayRLanding(position, feared); break;
    case RCometLaunch: PlayCurated(CuratedVfxId::SpellQ_Cast, Above(position, 0.9f), _sizes.RLaunch, facing); break;
    // Listed though it plays nothing, which keeps the switch complete over the visuals named here.
    case RDiveCast: break;
    case RDiveTakeOff:
        if (_sizes.Flourishes) {
            _vfx.PlayVfx(VfxKind::DashPuff, position, 1.25f);
        }
        break;
    }
}

void CombatEffects::PlayEnemyHit(const Core::EnemyHitResult& hit, Vec3 ground) const {
    // A detonation replaces the hit spark, so one hit never plays both.
    if (hit.DetonatedGloom) {
        _vfx.PlayVfx(VfxKind::GloomPop, ground, _sizes.GloomPop);
    } else {
        _vfx.PlayVfx(VfxKind::HitSpark, ground, _sizes.HitSpark);
    }
}

void CombatEffects::PlayEnemyImpact(Vec3 position, float radius, Core::EnemyVfxTheme theme) const {
    // Scales with the blow's reach: a radius of 2 plays at 0.96 with the default 0.48 per metre.
    _vfx.PlayThemedImpact(position, radius * _sizes.EnemyImpactPerMetre, theme);
}

void CombatEffects::PlayChainArc(Vec3 from, Vec3 to, int hop) const {
    // Hops 0, 2 and 4 take one colour and hops 1 and 3 the other, so neighbouring links of a chain
    // can be told apart.
    _vfx.PlayChainArc(from, to, hop % 2 == 0 ? Colors().EvenChainHop : Colors().OddChainHop);
}

void CombatEffects::PlayWBlast(Vec3 position, bool feared) const {
    const ActionColors colors = Colors();
    _vfx.PlayVoidFlash(position, feared ? _sizes.WFlashWithFear : 1.0f);
    _vfx.PlayVfx(VfxKind::ShadowBurst, position, _sizes.WBurst);
    // The ring is lifted 0.12 above the position, while the crater below lies at the position
    // itself.
    _vfx.SpawnDualShockwave(Above(position, 0.12f), _sizes.WMark.ShockwaveRadius, colors.WBlast);
    _vfx.SpawnVoidCrater(position, _sizes.WMark.CraterRadius, colors.WRim, _sizes.WMark.CraterSeconds);
}

void CombatEffects::PlayEEruption(Vec3 position) const {
    const Color color = Colors().EEruption;
    PlayCurated(CuratedVfxId::SpellE_Erupt, Above(position, 0.85f), _sizes.EEruption);
    if (_sizes.Flourishes) {
        // A random turn about the vertical keeps repeated eruptions from looking alike.
        const Quat anyTurn = AngleAxis(_vfx.GetContext().Random.Range(0.0f, 360.0f), Axis::Up);
        PlayCurated(CuratedVfxId::GloomPop, Above(position, 0.6f), {1.7f, 1.1f}, anyTurn);
    }
    // The burst has no heading of its own, so the direction is left at zero.
    _vfx.PlayInkImpact(Above(position, 0.5f), {}, color, _sizes.EInk);
    _vfx.SpawnDualShockwave(Above(position, 0.12f), _sizes.EMark.ShockwaveRadius, color);
    _vfx.SpawnVoidCrater(position, _sizes.EMark.CraterRadius, color, _sizes.EMark.CraterSeconds);
}

void CombatEffects::PlayRLanding(Vec3 position, bool feared) const {
    const Color color = Colors().RImpact;
    PlayCurated(CuratedVfxId::SpellR_Impact, Above(position, 0.55f), _sizes.RImpact);
    // A feared landing already has the larger nova from PlaySpell, so this one is left out to
    // avoid two at the same spot. The ink further down does not depend on fear.
    if (_sizes.Flourishes && !feared) {
        PlayCurated(CuratedVfxId::FearNova, Above(position, 0.2f), {1.1f, 1.4f});
    }
    _vfx.PlayVoidFlash(position, _sizes.RFlash);
    if (_sizes.Flourishes) {
        _vfx.PlayInkImpact(Above(position, 0.6f), {}, color, 2.6f);
    }
    _vfx.SpawnDualShockwave(Above(position, 0.14f), _sizes.RMark.ShockwaveRadius, color);
    _vfx.SpawnVoidCrater(position, _sizes.RMark.CraterRadius, color, _sizes.RMark.CraterSeconds);
}

void CombatEffects::PlayCurated(CuratedVfxId id, Vec3 position, CuratedSize size, Quat rotation) const {
    _vfx.PlayCurated(id, position, rotation, size.Scale, size.Lifetime);
}

} // namespace Tarnwick::Game
