/*
 * Turns the champion's callbacks and the signals of his combat rules into effects, lights, sounds,
 * voice lines and callouts. The constructor wires everything once, and from then on the code runs
 * when the champion or his logic calls. The champion's callbacks are plain slots filled by
 * assignment, and they hold a pointer to this object, which must therefore stay in place while
 * they can be called. Signals are joined with Connect and kept in _connections. Spell visuals
 * share one path: CueOf looks up sound, light and voice line, and HandleSpellVisual plays them.
 */
#include "game/arena/ChampionFeedback.h"

#include "audio/AudioManager.h"
#include "core/horde/HordeSimulationCore.h"
#include "core/rewards/InventoryManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "ui/hud/GameplayHUD.h"

namespace Tarnwick::Game {
namespace {

using Player::BasicVisual;
using Player::PlayerProjectileKind;
using Player::SpellVisual;
using VFX::DamageNumberStyle;
using VFX::VfxKind;
using Voice = Audio::ZarnVoiceEvent;

constexpr float HastedMoveSpeed = 10.0f;
constexpr float HeavyHitShare = 0.14f;
constexpr double SecondsBetweenSlowCallouts = 2.2;

struct SpellCue {
    std::string_view Sound;
    float Volume;
    std::optional<Voice> Line;
    std::optional<SpellLight> Light;
};

// Being feared changes the sound of Q, W and E, but the light's colour changes for Q and W alone.
// EEruption has no voice line because OnDelayedEZone has already asked for it. The switch has no
// default, so a compiler can warn when a new visual is left out.
SpellCue CueOf(SpellVisual visual, bool feared, const ActionColors& colors) {
    switch (visual) {
    case SpellVisual::QCast:
        return {feared ? "sfx_spell_q_doom_cast" : "sfx_spell_q_cast", 0.9f, Voice::SpellQ,
                SpellLight{feared ? colors.Fear : colors.Q, 1.15f, 10.5f, 0.35f}};
    case SpellVisual::WBlast:
        return {feared ? "sfx_spell_w_doom" : "sfx_spell_w_blast", 0.92f, Voice::SpellW,
                SpellLight{feared ? colors.Fear : colors.WRim, feared ? 2.15f : 1.75f, 16.0f, 0.58f}};
    case SpellVisual::EEruption:
        return {feared ? "sfx_spell_e_doom" : "sfx_spell_e_erupt",
                0.92f,
                {},
                SpellLight{colors.EEruption, 2.05f, 16.0f, 0.65f}};
    case SpellVisual::RDiveLanding:
        return {"sfx_spell_r_impact", 1.0f, {}, SpellLight{colors.RImpact, 2.45f, 20.0f, 0.8f}};
    case SpellVisual::RCometLaunch:
        return {"sfx_spell_r_launch", 0.94f, Voice::SpellR1, SpellLight{colors.RComet, 1.5f, 13.0f, 0.45f}};
    case SpellVisual::RDiveCast: return {"sfx_spell_r2_cast", 0.92f, Voice::SpellR2};
    case SpellVisual::RDiveTakeOff: break;
    }
    // RDiveTakeOff ends up here, with a sound but neither light nor line.
    return {"sfx_spell_r_dash", 0.95f};
}

std::string_view SoundOf(BasicVisual visual) {
    switch (visual) {
    case BasicVisual::ThirdBolt: return "sfx_basic_crit";
    case BasicVisual::Cleave: return "sfx_passive_cleave";
    case BasicVisual::Crescent: return "sfx_gloom_attack_launch";
    default: return "sfx_basic_bolt";
    }
}

} // namespace

ChampionFeedback::ChampionFeedback(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                                   Core::InventoryManager& inventory, UI::GameplayHUD& hud, Spectacle& spectacle)
    : _champion(champion), _horde(horde), _inventory(inventory), _hud(hud), _spectacle(spectacle),
      _audio(spectacle.Audio) {
    WireMovement();
    WireAttacks();
    WireSpells();
    WireRules();
}

void ChampionFeedback::WireMovement() {
    _champion.OnDashVisual = [this](Vec3 position) {
        _spectacle.Effects.PlayDash(position);
        _audio.PlaySfx("sfx_dash", 0.85f);
        // Speed adds a second sound on top of the dash's own; exactly 10 already counts.
        if (_champion.Stats().MoveSpeed() >= HastedMoveSpeed) {
            _audio.PlaySfx("sfx_paxwarden_cast", 0.78f);
        }
        _audio.TryPlayZarnVoice(Voice::Dash);
    };
    _champion.OnBlastLeapVisual = [this](Vec3 position) {
        _spectacle.Vfx.PlayVfx(VfxKind::DashPuff, position, 1.25f);
        _audio.PlaySfx("sfx_paxwarden_buff", 0.88f);
        _audio.TryPlayZarnVoice(Voice::Dash);
    };
    _champion.OnPerfectDashVisual = [this] {
        _spectacle.Effects.PlayPerfectDash(Position());
        _spectacle.Light(Position(), {_spectacle.Effects.Colors().Fear, 1.25f, 11.0f, 0.42f});
        _audio.PlaySfx("sfx_perfect_dash");
        _audio.TryPlayZarnVoice(Voice::PerfectDash);
        _spectacle.Callout(Above(Position(), 0.5f), "PERFECT DASH!", DamageNumberStyle::Crit);
    };
}

void ChampionFeedback::WireAttacks() {
    _champion.OnBasicCastStart = [this](int, bool heavy, Vec3) {
        _audio.PlaySfx(heavy ? "sfx_gloom_attack_cast" : "sfx_basic_cast", heavy ? 0.82f : 0.72f);
    };
    _champion.OnBasicVisual = [this](BasicVisual visual, Vec3 position) {
        // Told here and not in OnBasicCastStart, so winding up a basic attack does not give him
        // away through this class, but letting it go does.
        _horde.NotifyPlayerCombatAction();
        _audio.PlaySfx(SoundOf(visual), 0.85f);
        _audio.TryPlayZarnVoice(Voice::BasicAttack);
        _spectacle.Effects.PlayBasic(visual, position);
    };
    // Binds the address of the effects and passes the arguments straight through, so the spectacle
    // must outlive this slot.
    _champion.OnSlashArcVisual = std::bind_front(&CombatEffects::PlaySlash, &_spectacle.Effects);
    _champion.OnProjectileFx = [this](auto event, PlayerProjectileKind kind, Vec3 position, Vec3 direction,
                                      Color color) {
        _spectacle.Effects.PlayProjectile(event, kind, position, direction, color);
        // Launches and other events go without a light, and so do the impacts of shots that are
        // not spells.
        if (event == Player::ProjectileFxEvent::Impact && IsSpellShot(kind)) {
            _spectacle.Light(position, {color, 1.25f, 10.0f, 0.34f});
        }
    };
    _champion.OnProjectileIgniteAudio = [this](PlayerProjectileKind kind, bool feared, Vec3) {
        if (kind == PlayerProjectileKind::SorrowindWaveQ) {
            _audio.PlaySfx(feared ? "sfx_spell_q_doom_launch" : "sfx_spell_q_launch", 0.86f);
        } else {
            // Every kind but the Q wave shares this sound, played softer than the 0.85 it has as a
            // third bolt.
            _audio.PlaySfx("sfx_basic_crit", 0.5f);
        }
    };
    _champion.OnProjectileWallHit = [this](Vec3 point) {
        _spectacle.Vfx.PlayVfx(VfxKind::HitSpark, point, 0.72f);
        _audio.PlaySfx("sfx_wall_hit", 0.75f);
    };
}

void ChampionFeedback::WireSpells() {
    // Q and W are silent here because their cast sounds come with their visuals in CueOf. The same
    // goes for the second cast of R, which would otherwise sound twice.
    _champion.OnSpellCastStart = [this](int slot, Vec3, bool, bool isRecastDive) {
        if (slot == Core::SpellSlots::E) {
            _audio.PlaySfx("sfx_spell_e_cast", 0.85f);
        } else if (slot == Core::SpellSlots::R && !isRecastDive) {
            _audio.PlaySfx("sfx_spell_r_cast", 0.9f);
        }
    };
    // The launch of E has its own slot, apart from OnSpellVisual, so it must report the combat
    // action itself. The eruption reports again through HandleSpellVisual.
    _champion.OnDelayedEZone = [this](Vec3 center, float radius) {
        _horde.NotifyPlayerCombatAction();
        _spectacle.Effects.PlayDelayedEZone(center, radius);
        _spectacle.Light(center, {_spectacle.Effects.Colors().EZone, 1.1f, 12.0f, 0.52f});
        _audio.PlaySfx("sfx_spell_e_launch", 0.86f);
        _audio.TryPlayZarnVoice(Voice::SpellE);
    };
    _champion.OnSpellVisual = std::bind_front(&ChampionFeedback::HandleSpellVisual, this);
}

void ChampionFeedback::WireRules() {
    Core::ZarnCombatLogic& logic = _champion.Logic();
    _connections += logic.Doom().OnDoomBecameReady.Connect([this] { _audio.PlaySfx("sfx_doom_ready", 0.88f); });
    _connections += logic.OnShieldDeactivated.Connect([this] { _audio.PlaySfx("sfx_spell_w_shield_end", 0.82f); });
    _connections += logic.Massacre().OnOverdriveShockwaveTriggered.Connect([this] { HandleOverdrive(); });
    _connections += logic.OnPlayerDamaged.Connect([this](float damage) { HandleDamage(damage); });
    _connections += logic.OnPlayerCrowdControlled.Connect([this](auto kind, float) { HandleCrowdControl(kind); });
}

void ChampionFeedback::HandleSpellVisual(SpellVisual visual, Vec3 position, bool feared) {
    _horde.NotifyPlayerCombatAction();
    _spectacle.Effects.PlaySpell(visual, position, _champion.GetTransform().Rotation(), feared);
    // The scream and the DoomFear line come on top of the spell's own cue and are asked for ahead
    // of it. A feared Q thus requests DoomFear first and SpellQ second.
    if (feared) {
        _audio.PlaySfx("sfx_fear_scream", 0.9f);
        _audio.TryPlayZarnVoice(Voice::DoomFear);
    }

    const SpellCue cue = CueOf(visual, feared, _spectacle.Effects.Colors());
    if (cue.Light) {
        _spectacle.Light(position, *cue.Light);
    }
    _audio.PlaySfx(cue.Sound, cue.Volume);
    if (cue.Line) {
        _audio.TryPlayZarnVoice(*cue.Line);
    }
}

void ChampionFeedback::HandleOverdrive() {
    // This call is a rule and not feedback: the signal leads to the shockwave through it, so
    // removing it would change combat.
    _champion.FireOverdriveShockwave();
    _spectacle.Shake({.Hitstop = 0.045f});
    _hud.ShowMilestone("DOOM OVERDRIVE!");
    _audio.PlaySfx("sfx_fear_scream", 0.95f);
    _audio.TryPlayZarnVoice(Voice::Overdrive);
}

void ChampionFeedback::HandleDamage(float damage) {
    _audio.PlaySfx("sfx_player_hurt", 0.85f);
    _spectacle.Shake({.Trauma = 0.32f});
    // Measured against maximum health, not what is left. With 1000 maximum health, a hit of 140 or
    // more brings the penalty and one of 139 does not.
    if (damage >= HeavyHitShare * _champion.Stats().MaxHp()) {
        _inventory.OnHeavyHitGrimletSealPenalty();
    }
}

void ChampionFeedback::HandleCrowdControl(Core::PlayerCcKind kind) {
    const double now = _champion.GetTime().Now();
    // Slows can come in quick succession, so their callout is limited. After one shown at 5.0 s, a
    // slow at 6.0 s is passed over and one at 7.5 s is shown. A slow passed over leaves the stored
    // time alone, so steady slowing cannot silence the callout for good. The stored time starts at
    // -10, which lets a slow at time zero through.
    if (kind == Core::PlayerCcKind::Slow && now - _lastSlowCalloutTime > SecondsBetweenSlowCallouts) {
        _lastSlowCalloutTime = now;
        // Slow alone has no camera shake, unlike the two kinds below.
        _spectacle.Callout(Above(Position(), 0.7f), "SLOWED", DamageNumberStyle::Normal);
    } else if (kind == Core::PlayerCcKind::KnockUp) {
        _spectacle.Callout(Above(Position(), 0.9f), "KNOCKED UP!", DamageNumberStyle::Crit);
        _spectacle.Shake({.Trauma = 0.32f});
    } else if (kind == Core::PlayerCcKind::Fear) {
        _spectacle.Callout(Above(Position(), 0.9f), "FEARED!", DamageNumberStyle::Gloom);
        _spectacle.Shake({.Trauma = 0.28f});
    }
}

Vec3 ChampionFeedback::Position() const {
    return _champion.GetTransform().Position();
}

} // namespace Tarnwick::Game
