/*
 * Plays the champion by script. A tick runs down the gap between spells, surveys the champion's
 * cooldowns and the living enemies into an input for the brain, and carries out the decision that
 * comes back. Movement, dash and spells go through the input router, as the player's would, while
 * the basic attack is started directly on the combat logic.
 */
#include "game/menu/ShowcasePilot.h"

#include "core/horde/HordeSimulationCore.h"
#include "engine/scene/Transform.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/combat/ZarnCombatController.h"
#include "player/input/PlayerInputRouter.h"

namespace Tarnwick::Game {
namespace {

constexpr float ArenaLeashRadius = 17.5f;
constexpr float SecondsBetweenSpells = 0.72f;
constexpr float SecondsAfterComet = 0.35f;
/// A cooldown this short counts as over.
constexpr float ReadySeconds = 0.01f;

} // namespace

ShowcasePilot::ShowcasePilot(Player::ZarnCombatController& champion, const Core::HordeSimulationCore& horde)
    : _champion(champion), _horde(horde) {
    // From the first frame on, so that a key pressed for the menu never reaches him.
    champion.InputRouter().SetScriptOverride(true, {});
}

void ShowcasePilot::Tick(float dt) {
    _elapsed += dt;
    // Runs down only while positive, so it ends at or just below zero and canCast tests for that.
    if (_untilNextSpell > 0.0f) {
        _untilNextSpell -= dt;
    }
    Act(MenuShowcaseAiBrain::Evaluate(Survey()));
}

MenuShowcaseAiInput ShowcasePilot::Survey() const {
    const Core::ZarnCombatLogic& logic = _champion.Logic();
    // A slot is ready when both its own cooldown and the shared gap are over. The recast of R
    // below does not wait for the gap.
    const auto canCast = [&](int slot) {
        return _untilNextSpell <= 0.0f && logic.GetSpellCooldownRemaining(slot) <= ReadySeconds;
    };
    // ArenaCenter keeps its default, so the leash is centred on the origin.
    MenuShowcaseAiInput input{
        .ZarnPos = ToGround(_champion.GetTransform().Position()),
        .ArenaRadius = ArenaLeashRadius,
        .CanCastQ = canCast(Core::SpellSlots::Q),
        .CanCastW = canCast(Core::SpellSlots::W),
        .CanCastE = canCast(Core::SpellSlots::E),
        .CanCastR = canCast(Core::SpellSlots::R),
        .CanRecastR = logic.CanRecastR(),
        .CanDash = logic.GetDashCooldownRemaining() <= ReadySeconds,
        .ElapsedTime = _elapsed,
    };
    SurveyEnemies(input);
    return input;
}

void ShowcasePilot::SurveyEnemies(MenuShowcaseAiInput& input) const {
    // Starts at infinity, so the first living enemy becomes the nearest whatever its distance.
    float nearestSquared = Infinity;
    Vec2 crowdSum{0.0f};
    for (const Core::EnemySimAgent* enemy : _horde.ActiveAgents()) {
        if (!enemy->Alive) {
            continue;
        }
        const float distanceSquared = LengthSquared(enemy->Position - input.ZarnPos);
        if (distanceSquared < nearestSquared) {
            nearestSquared = distanceSquared;
            input.NearestEnemyPos = enemy->Position;
        }
        // Squared distances spare a root for each enemy. The two counts overlap: one at 4 m is in
        // both.
        if (distanceSquared <= Square(5.0f)) {
            ++input.EnemiesWithin5m;
        }
        if (distanceSquared <= Square(14.0f)) {
            ++input.EnemiesWithin14m;
            crowdSum += enemy->Position;
        }
    }
    // The average position of the enemies within 14 m. With no enemy at all it is zero, which the
    // brain does not read, since it wanders then.
    input.DenseClusterCenter = input.EnemiesWithin14m > 0 ? crowdSum / static_cast<float>(input.EnemiesWithin14m)
                                                          : input.NearestEnemyPos.value_or(Vec2(0.0f));
}

void ShowcasePilot::Act(const MenuShowcaseAiDecision& decision) {
    // Set before the early return, so the script's hold on the input and its direction stay
    // current even while he cannot act.
    _champion.InputRouter().SetScriptOverride(true, decision.MoveDir);
    if (_champion.Logic().IsHardCrowdControlled() || _champion.Logic().IsRDiving()) {
        return;
    }
    // One action per tick, a dash before a spell and a spell before a basic attack, since the
    // brain may wish for several at once.
    if (decision.WantDash) {
        _champion.InputRouter().TriggerTouchDash();
    } else if (decision.WantSpellSlot) {
        CastSpell(*decision.WantSpellSlot, decision.SpellAimOffset);
    } else if (decision.WantBasic) {
        Attack(decision.AimDir);
    }
}

void ShowcasePilot::CastSpell(int slot, Vec2 aimOffset) {
    _champion.InputRouter().TriggerTouchSpell(slot, aimOffset);
    // An R that leaves its recast open shortens the gap to 0.35 s; other casts space the next
    // spell by 0.72 s.
    const bool diveFollows = slot == Core::SpellSlots::R && _champion.Logic().CanRecastR();
    _untilNextSpell = diveFollows ? SecondsAfterComet : SecondsBetweenSpells;
}

void ShowcasePilot::Attack(Vec2 aim) {
    // Going past the router means that the turn and the animation have to be started here, and
    // only if the logic accepted the attack.
    const auto attack = _champion.Logic().TryStartBasicAttack(aim, /*isFreshPress=*/false);
    if (!attack) {
        return;
    }
    _champion.GetTransform().SetRotation(LookRotation(ToWorld(attack->Direction)));
    _champion.AnimDriver().PlayBasicCombo(attack->ComboIndex, attack->IsEmpoweredPassiveCleave || attack->IsDashStrike);
}

} // namespace Tarnwick::Game
