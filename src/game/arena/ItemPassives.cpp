/*
 * Runs the item effects that need no key press: an echo after spells, a haste buff, a lightning
 * squall on heavy hits, a primed basic attack and a spell shield. Ownership is looked up in the
 * inventory when an effect is triggered, so a change of items needs no notice here. Tick must run
 * throughout the run, since it counts the cooldowns down and tells the champion whether the shield
 * is up. The primed attack takes three steps: a spell primes it, MorrowgeistBonus reads it and
 * SpendMorrowgeist uses it up.
 */
#include "game/arena/ItemPassives.h"

#include "audio/AudioManager.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Game {
namespace {

using enum Core::ItemUniquePassive;

constexpr float MorrowgeistCooldown = 1.6f;
constexpr float QuorvelCooldown = 3.5f;
constexpr float QuorvelRange = 16.0f;
constexpr float ZenthralDriveSeconds = 3.5f;
constexpr float GalewrackCooldown = 5.0f;
// Compared with the final damage of a single hit; exactly 140 is enough.
constexpr float GalewrackThreshold = 140.0f;
constexpr float GalewrackRadius = 4.0f;
constexpr float KeenwailCooldown = 26.0f;

} // namespace

// The shield connection is the last member and thus the first to be destroyed, so its handler
// cannot run on cooldowns that are already gone.
ItemPassives::ItemPassives(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                           const Core::InventoryManager& inventory, Spectacle& spectacle)
    : _champion(champion), _horde(horde), _inventory(inventory), _spectacle(spectacle),
      _zenthralDrive(champion.Stats(), "ZenthralDriveBuff"),
      _shieldConsumed(champion.Logic().OnSpellShieldConsumed.Connect([this] { HandleSpellShieldConsumed(); })) {}

void ItemPassives::Reset() {
    _quorvelCooldown = _galewrackCooldown = _keenwailCooldown = _morrowgeistCooldown = {};
    _morrowgeistPrimed = false;
    _zenthralDrive.Clear();
}

void ItemPassives::Tick(float dt) {
    for (Core::Countdown* cooldown :
         {&_quorvelCooldown, &_galewrackCooldown, &_keenwailCooldown, &_morrowgeistCooldown}) {
        cooldown->Tick(dt);
    }
    // Worked out after the cooldowns have ticked, so the shield is back in the very tick in which
    // its 26 seconds run out. Gaining or losing the item shows at the next tick.
    _champion.Logic().HasSpellShieldAvailable = Owns(KeenwailAnnul) && !_keenwailCooldown.IsRunning();
    _zenthralDrive.Tick(dt);
}

void ItemPassives::OnSpellTriggeredPassives(Vec3 impact) {
    // Priming does not stack, and it also happens while Morrowgeist cools down; the bonus then
    // waits for the cooldown. It stands before the return because it does not depend on Quorvel.
    _morrowgeistPrimed |= Owns(MorrowgeistSpellblade);
    if (!Owns(QuorvelsEcho) || _quorvelCooldown.IsRunning()) {
        return;
    }
    // Started before the search, so a spell with no enemy in sight within range uses up the echo
    // as well.
    _quorvelCooldown.Start(QuorvelCooldown);
    if (const auto target = _horde.FindNearestEnemyId(ToGround(impact), QuorvelRange, {.RequireLineOfSight = true})) {
        // With 100 ability power the echo deals 40 + 0.25 * 100 = 65.
        _champion.FireQuorvelEcho(impact, _spectacle.OnGround(target->Position), WithAbilityPower(40.0f, 0.25f));
    }
}

void ItemPassives::TriggerZenthralDriveBuff() {
    if (!Owns(ZenthralDance)) {
        return;
    }
    // The sound marks the start of the buff; hits that land while it is active grant it again in
    // silence.
    if (!_zenthralDrive.IsActive()) {
        _spectacle.Audio.PlaySfx("sfx_paxwarden_buff", 0.8f);
    }
    _zenthralDrive.Grant(ZenthralDriveSeconds,
                         {{Core::StatType::MoveSpeed, 1.1f}, {Core::StatType::AbilityHaste, 10.0f}});
}

void ItemPassives::TryGalewrackSquall(const Core::EnemyHitResult& hit) {
    if (hit.FinalDamage < GalewrackThreshold || _galewrackCooldown.IsRunning() || !Owns(GalewrackSquall)) {
        return;
    }
    // Started before the damage is dealt, so that a squall hit reported back to this method would
    // find the cooldown running and could not set off another.
    _galewrackCooldown.Start(GalewrackCooldown);
    _spectacle.Vfx.PlayVfx(VFX::VfxKind::LightningStrike, _spectacle.OnGround(hit.Position), 1.8f);
    _horde.DamageInRadius(
        hit.Position, GalewrackRadius,
        {.Damage = WithAbilityPower(55.0f, 0.3f), .MagicPen = _champion.Stats().MagicPen(), .IsSpell = true});
}

// Changes nothing, so it may be asked at any time. At 100 ability power it gives 48 + 0.4 * 100 =
// 88.
std::optional<float> ItemPassives::MorrowgeistBonus() const {
    const bool ready = _morrowgeistPrimed && !_morrowgeistCooldown.IsRunning();
    return ready ? std::optional(WithAbilityPower(48.0f, 0.4f)) : std::nullopt;
}

// To be called once the bonus has been dealt, or the next attack would get it again. It does not
// check for readiness itself.
void ItemPassives::SpendMorrowgeist(Vec3 position, float lightningScale) {
    _morrowgeistPrimed = false;
    _morrowgeistCooldown.Start(MorrowgeistCooldown);
    _spectacle.Vfx.PlayVfx(VFX::VfxKind::LightningStrike, position, lightningScale);
}

void ItemPassives::HandleSpellShieldConsumed() {
    const Vec3 position = _champion.GetTransform().Position();
    // The running cooldown makes the next Tick withdraw the shield from the champion.
    _keenwailCooldown.Start(KeenwailCooldown);
    _spectacle.Vfx.PlayVfx(VFX::VfxKind::FearNova, position, 1.3f);
    _spectacle.Audio.PlaySfx("sfx_shield_block", 0.95f);
    _spectacle.Callout(position, "KEENWAIL BLOCK!", VFX::DamageNumberStyle::Crit);
}

} // namespace Tarnwick::Game
