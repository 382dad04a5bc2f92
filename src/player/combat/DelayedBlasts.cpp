/*
 * Counts down the fuses of zones and decoys and turns each one that runs out into a hit and a
 * visual. A zone also pulls enemies on every tick and may go off twice, while a decoy bursts once.
 * Damage and the number of pulses are fixed when the entry is laid, but the pull speed follows the
 * augments of the moment. Tick changes the lists before any callback runs and passes on copies, so
 * a callback may change them too.
 */
#include "player/combat/DelayedBlasts.h"

#include "core/champion/ZarnCombatLogic.h"
#include "player/combat/ChampionCallbacks.h"
#include "player/combat/ImpactFeedback.h"

namespace Tarnwick::Player {

namespace {

// Room reserved up front, not a limit; the lists grow beyond it.
constexpr std::size_t UsualMostAtOnce = 8;

constexpr float ZoneFuseSeconds = 0.48f;
constexpr float ZonePullReach = 1.15f;
constexpr float ZonePullSpeed = 4.8f;
constexpr float GravityWellPullSpeed = 7.2f;
constexpr float NextPulseDamageShare = 0.55f;
constexpr Impact EruptionImpact{.Trauma = 0.32f, .FovPunch = -2.2f};

constexpr float DecoyFuseSeconds = 0.45f;
constexpr float DecoyRadius = 3.8f;

} // namespace

DelayedBlasts::DelayedBlasts(const Core::ZarnCombatLogic& logic, const ChampionCallbacks& callbacks,
                             const ImpactFeedback& feedback)
    : _logic(logic), _callbacks(callbacks), _feedback(feedback) {
    _zones.reserve(UsualMostAtOnce);
    _decoys.reserve(UsualMostAtOnce);
}

void DelayedBlasts::PlaceZone(Vec3 center, const Core::SpellCastRequest& spell) {
    _zones.push_back({
        .Center = center,
        .Radius = spell.Radius,
        .Remaining = ZoneFuseSeconds,
        .Damage = spell.Damage,
        .TriggersFear = spell.TriggersFear,
        .PulsesLeft = _logic.Augments().GravityWell ? 2 : 1,
    });
    _callbacks.OnDelayedEZone(center, spell.Radius);
}

void DelayedBlasts::LeaveDecoy(Vec3 position) {
    if (!_logic.Augments().PhantomWake()) {
        return;
    }
    const auto extraStacks = static_cast<float>(_logic.Augments().PhantomWakeStacks - 1);
    // With two stacks and 100 ability power this is 34 + 18 + 0.4 * 100 = 92, before the global
    // multiplier.
    const float damage = 34.0f + 18.0f * extraStacks + (0.28f + 0.12f * extraStacks) * _logic.Stats().AbilityPower();
    _decoys.push_back({position, DecoyFuseSeconds, damage * _logic.EffectiveGlobalDamageMult()});
}

void DelayedBlasts::Tick(float dt) {
    // A callback may grow or empty a list, so each entry is settled before it calls out, and the size is read anew.
    for (std::size_t count = _zones.size(); count > 0; count = std::min(count - 1, _zones.size())) {
        // Going backwards, an erased entry shifts none that are still to come. With three zones,
        // index 2 goes first and the count becomes the smaller of 2 and the new size: zones
        // appended meanwhile wait for the next tick, and an emptied list ends the loop.
        TickZone(count - 1, dt);
    }
    for (std::size_t count = _decoys.size(); count > 0; count = std::min(count - 1, _decoys.size())) {
        TickDecoy(count - 1, dt);
    }
}

void DelayedBlasts::Clear() {
    _zones.clear();
    _decoys.clear();
}

void DelayedBlasts::TickZone(std::size_t index, float dt) {
    DelayedZone& stored = _zones[index];
    stored.Remaining -= dt;
    // Taken before the entry is re-armed, so this pulse keeps its own damage and fear. The
    // reference must not be used once the entry is erased or a callback has run, as the vector may
    // have moved or dropped it.
    const DelayedZone zone = stored;
    const bool erupts = zone.Remaining <= 0.0f;
    if (erupts && zone.PulsesLeft > 1) {
        // Re-arms for a weaker pulse without fear: 100 damage is followed by 55. The fuse restarts
        // in full, and any time by which it overran is dropped.
        stored.Remaining = ZoneFuseSeconds;
        stored.Damage *= NextPulseDamageShare;
        stored.TriggersFear = false;
        --stored.PulsesLeft;
    } else if (erupts) {
        _zones.erase(_zones.begin() + static_cast<std::ptrdiff_t>(index));
    }

    const float pullSpeed = _logic.Augments().GravityWell ? GravityWellPullSpeed : ZonePullSpeed;
    // The pull reaches 15 percent beyond the blast and comes before it, on the erupting tick as
    // well, so enemies near the edge may be drawn in just ahead of the hit.
    _callbacks.OnPullEnemies(zone.Center, zone.Radius * ZonePullReach, pullSpeed * dt);
    if (erupts) {
        Erupt(zone);
    }
}

void DelayedBlasts::TickDecoy(std::size_t index, float dt) {
    _decoys[index].Remaining -= dt;
    if (const Decoy decoy = _decoys[index]; decoy.Remaining <= 0.0f) {
        // Removed before the burst, so a callback that ticks or clears the list cannot set the
        // same decoy off again.
        _decoys.erase(_decoys.begin() + static_cast<std::ptrdiff_t>(index));
        Burst(decoy);
    }
}

void DelayedBlasts::Erupt(const DelayedZone& zone) const {
    _feedback.Play(EruptionImpact);
    _callbacks.HitConesAndEnemies({
        .Position = zone.Center,
        .Radius = zone.Radius,
        .Damage = zone.Damage,
        .AppliesGloom = true,
        .TriggersFear = zone.TriggersFear,
        .IsSpell = true,
        .SpellSlot = Core::SpellSlots::E,
    });
    _callbacks.OnSpellVisual(SpellVisual::EEruption, zone.Center, zone.TriggersFear);
}

void DelayedBlasts::Burst(const Decoy& decoy) const {
    _callbacks.HitConesAndEnemies({
        .Position = decoy.Position,
        .Radius = DecoyRadius,
        .Damage = decoy.Damage,
        .AppliesGloom = true,
        .IsSpell = true,
        .Knockback = true,
        .KnockbackForce = 6.5f,
        .SpellSlot = Core::SpellSlots::W,
    });
    _callbacks.OnSpellVisual(SpellVisual::WBlast, decoy.Position, false);
}

} // namespace Tarnwick::Player
