/*
 * Holds the table of upgrades a run can offer, and looks rows up by id. Each row joins what a card
 * shows and how often it may be taken with a function that writes the effect into the champion's
 * combat logic. Those functions either raise a counter or set a flag in the champion's augment
 * state, or also add stat modifiers, and they keep no state of their own. AugmentManager walks the
 * table to deal a hand, keeps pointers to its rows, and calls a row's function once for each stack
 * taken.
 */
#include "core/rewards/AugmentCatalog.h"

#include "core/champion/ZarnCombatLogic.h"

#include <fmt/core.h>

#include <algorithm>

namespace Tarnwick::Core {

namespace {

// The functions below pass this one source with each modifier they add. Entries from Shadow Flow,
// Iron Resolve and Forbidden Pact therefore can't be told apart by source, and anything that
// selects modifiers by it selects them all together.
constexpr std::string_view Permanent = ZarnAugmentFlags::StatSource;

// Works through stat modifiers alone and raises no counter, so the number of stacks taken can't be
// read back from the augment state. Each stack adds another pair of entries: at the row's limit of
// three stacks, the champion has been given three haste entries of 10 and three attack speed
// entries of 0.09.
void TakeShadowFlow(ZarnCombatLogic& zarn) {
    zarn.Stats().AddModifier({Permanent, StatType::AbilityHaste, 10.0f});
    // Attack speed is given as a fraction, 0.09 for the 9% on the card, while the haste above is
    // given in points. A value of 9.0f here would be a hundred times too much.
    zarn.Stats().AddModifier({Permanent, StatType::AttackSpeed, 0.09f});
}

// The effect has two halves. The armor and health arrive as modifiers, and the counter records how
// many stacks there are for the part that a fixed modifier can't express, the damage reduction
// that depends on current health. Both halves must advance together, once per stack: after three
// calls the counter has risen by 3 and the modifiers add up to 30 armor and 150 health. Raising
// the counter elsewhere would leave the stats behind.
void TakeIronResolve(ZarnCombatLogic& zarn) {
    ++zarn.Augments().IronResolveStacks;
    zarn.Stats().AddModifier({Permanent, StatType::Armor, 10.0f});
    zarn.Stats().AddModifier({Permanent, StatType::MaxHp, 50.0f});
}

// Sets a flag rather than counting, which fits a row limited to one stack. The flag would look the
// same after a second call, but the damage bonus and both modifiers would be added again, so the
// limit in the row matters to more than the card's text.
void TakeForbiddenPact(ZarnCombatLogic& zarn) {
    zarn.Augments().ForbiddenPact = true;
    // Adds to the same total that Dark Resonance raises by 0.09 a stack, so the bonuses sum
    // instead of compounding. The pact with three stacks of Dark Resonance adds 0.14 + 0.27 =
    // 0.41, whatever order they are taken in.
    zarn.Augments().BonusDamageMult += 0.14f;
    // The trailing true marks this and the next entry as a different kind from the modifiers
    // above, which leave it out. Here the amounts are fractions, 0.22 for the 22% on the card.
    zarn.Stats().AddModifier({Permanent, StatType::AbilityPower, 0.22f, true});
    // Iron Resolve also changes MaxHp, but with 50.0f and no trailing flag. Without the flag here,
    // -0.14f would become the same kind of entry as that 50, and the 14% cost on the card would be
    // lost. The sign carries the penalty, so the amount must stay negative.
    zarn.Stats().AddModifier({Permanent, StatType::MaxHp, -0.14f, true});
}

int Percent(float fraction) {
    return RoundToInt(fraction * 100.0f);
}

} // namespace

// The switch has no default on purpose of coverage: a compiler that checks enum switches can then
// point out an archetype added without a label. Each result views a string literal, so it stays
// valid after the definition it was asked of is gone.
std::string_view AugmentDefinition::ArchetypeLabel() const {
    switch (Archetype) {
    case AugmentArchetype::Spellcraft: return "SPELLCRAFT";
    // The label is separate wording and need not match the enumerator: BasicAttack shows as
    // SPELLBLADE and Pact as DARK PACT. Code that needs the family should compare Archetype, as
    // the weighting in AugmentManager does, and leave this text for display.
    case AugmentArchetype::BasicAttack: return "SPELLBLADE";
    case AugmentArchetype::DoomFear: return "DOOM & FEAR";
    case AugmentArchetype::Mobility: return "MOBILITY";
    case AugmentArchetype::Bastion: return "BASTION";
    case AugmentArchetype::Pact: return "DARK PACT";
    case AugmentArchetype::Fortune: return "FORTUNE";
    }
    // Reached only when Archetype holds a value outside the cases above, such as one cast from an
    // integer. Without this return such a value would run off the end of the function, which is
    // undefined behaviour.
    return "SHADOW";
}

// The rows are built on the first call, since some descriptions are formatted from combat
// constants, and later calls return the same ones. Ids must stay unique: stacks are counted by id,
// so two rows sharing one would use up each other's limit, and a lookup would find only the first.
// Each row needs an ApplyEffect, because it is called without a null test, and a lambda used there
// can't capture anything, as the field is a plain function pointer. Numbers typed straight into a
// description must be edited together with the effect they describe.
std::span<const AugmentDefinition> AugmentCatalog::All() {
    // A hand is drawn by walking these in order, so moving a row changes what a seed deals.
    static const AugmentDefinition augments[] = {
        {
            .Id = "rank_q",
            .Title = "Sorrowind Mastery",
            .Description = "+1 Rank to Q (Sorrowind Bolt): +18 base damage & -7% cooldown.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 5,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SpellRanks[SpellSlots::Q]; },
        },
        {
            .Id = "rank_w",
            .Title = "Personal Barrier",
            .Description = fmt::format("+1 Rank to W (Hollowmere Ward): +{:.0f} shield, +{:.0f} blast & -7% cooldown.",
                                       ZarnCombatLogic::SpellWShieldPerRank, ZarnCombatLogic::SpellWDamagePerRank),
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Bastion,
            .MaxStacks = 5,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SpellRanks[SpellSlots::W]; },
        },
        {
            .Id = "rank_e",
            .Title = "Abyssal Loom",
            .Description = "+1 Rank to E (Brevane Pall): +16 eruption damage & -7% cooldown.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 5,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SpellRanks[SpellSlots::E]; },
        },
        {
            .Id = "rank_r",
            .Title = "Shadow Crescendo",
            .Description = fmt::format("+1 Rank to R (Vorrak Dive): +{:.0f} dive damage & -7% cooldown.",
                                       ZarnCombatLogic::SpellRDiveDamagePerRank),
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SpellRanks[SpellSlots::R]; },
        },
        {
            .Id = "rank_dash",
            .Title = "Phantom Stride",
            .Description = "+1 Rank to Shadow Dash: -0.11s base CD, faster dash & +12% Dash-Strike dmg.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Mobility,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().DashRank; },
        },
        {
            .Id = "boon_ap",
            .Title = "Dark Resonance",
            .Description = "+9% all spell and basic attack damage for the rest of the run.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().BonusDamageMult += 0.09f; },
        },
        {
            .Id = "boon_area",
            .Title = "Expanding Gloom",
            .Description = "+9% AoE radius on all spells, Shadow Cleave and Dash-Strike.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().BonusAreaMult += 0.09f; },
        },
        {
            .Id = "boon_haste",
            .Title = "Shadow Flow",
            .Description = "+10 Ability Haste and +9% Attack Speed.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::BasicAttack,
            .MaxStacks = 3,
            .ApplyEffect = TakeShadowFlow,
        },
        {
            .Id = "triple_sorrowind",
            .Title = "Triple Sorrowind",
            .Description = fmt::format("Q splits into a 3-wave fan; flanking waves deal {}% damage to clear hordes.",
                                       Percent(ZarnCombatLogic::TripleSorrowindSideDamageMult)),
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().TripleSorrowind = true; },
        },
        {
            .Id = "phantom_wake",
            .Title = "Phantom Wake",
            .Description = "Shadow Dash leaves an exploding shadow decoy that damages & marks Gloom.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Mobility,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().PhantomWakeStacks; },
        },
        {
            .Id = "chain_dread",
            .Title = "Chain Dread",
            .Description = "Feared enemies erupt on death (24% Max HP, capped by AP) spreading Gloom.",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::DoomFear,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().ChainDread = true; },
        },
        {
            .Id = "gravity_well",
            .Title = "Gravity Well",
            .Description = "E pulls enemies harder and erupts a second time for 55% damage.",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().GravityWell = true; },
        },
        {
            .Id = "relentless_surge",
            .Title = "Relentless Surge",
            .Description = "R allows up to 5 kill-resets and grows +12% larger per chained dive.",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().RelentlessSurge = true; },
        },
        {
            .Id = "overcharged_cleave",
            .Title = "Overcharged Cleave",
            .Description = "Every 3rd Basic unleashes an empowered Shadow Cleave (+24% dmg, +20% area).",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::BasicAttack,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().OverchargedCleave = true; },
        },
        {
            .Id = "soul_siphon",
            .Title = "Soul Siphon",
            .Description = "Detonating Gloom heals 1.0% Max HP per stack (0.25% on chains, cap 4.5% HP/s).",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Bastion,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SoulSiphonStacks; },
        },
        {
            .Id = "doom_engine",
            .Title = "Doom Engine",
            .Description = "Perfect Dash restores 70% Doom and refunds 60% Dash cooldown (8s CD).",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::DoomFear,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().DoomEngine = true; },
        },
        {
            .Id = "echoing_hex",
            .Title = "Echoing Hex",
            .Description = "Alternating distinct spells boosts damage (+12%/+22%) & shaves 0.35s/0.60s off other CDs.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().EchoingHexStacks; },
        },
        {
            .Id = "abyssal_execution",
            .Title = "Abyssal Execution",
            .Description = "Spells deal +14%/+24% bonus damage to enemies below 40% HP or holding Energy Shields.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Spellcraft,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().AbyssalExecutionStacks; },
        },
        {
            .Id = "tempo_cadence",
            .Title = "Tempo Cadence",
            .Description =
                "Consecutive basics build up to 6 Tempo stacks (+3.5..8.5% AS & +3..7% Basic dmg per stack).",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::BasicAttack,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().TempoCadenceStacks; },
        },
        {
            .Id = "gloom_harvester",
            .Title = "Gloom Harvester",
            .Description = "Basic attacks popping Gloom splash 55%/85% damage in 3.0m and charge +6%/+10% Doom.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::BasicAttack,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().GloomHarvesterStacks; },
        },
        {
            .Id = "shadow_volley",
            .Title = "Shadow Volley",
            .Description = fmt::format("Every 3rd Basic Attack fires 2 angled piercing shadow bolts ({}% damage each).",
                                       Percent(ZarnCombatLogic::ShadowVolleyBoltDamageMult)),
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::BasicAttack,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().ShadowVolley = true; },
        },
        {
            .Id = "creeping_dread",
            .Title = "Creeping Dread",
            .Description =
                "+16%/+30%/+44% passive Doom charge; hitting 3+ foes with one spell grants +4%/+7%/+10% Doom.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::DoomFear,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().CreepingDreadStacks; },
        },
        {
            .Id = "terror_resonance",
            .Title = "Terror Resonance",
            .Description =
                "Feared enemies take +15%/+26% bonus damage and remain slowed for 1.5s/2.2s after Fear ends.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::DoomFear,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().TerrorResonanceStacks; },
        },
        {
            .Id = "panic_harvest",
            .Title = "Panic Harvest",
            .Description = "Slaying Feared or Gloomed foes grants 3s of +6..14% Move Speed and +8..20 Ability Haste.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::DoomFear,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().PanicHarvestStacks; },
        },
        {
            .Id = "slipstream_blink",
            .Title = "Slipstream Blink",
            .Description = "Dashing grants +12%/+20%/+28% Move Speed (1.8s) and +18%/+32%/+45% Dash-Strike damage.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Mobility,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().SlipstreamBlinkStacks; },
        },
        {
            .Id = "shadow_step",
            .Title = "Shadow Step",
            .Description = "Dashing near enemies marks them with Gloom and shaves 0.40s/0.70s off W cooldown.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Mobility,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().ShadowStepStacks; },
        },
        {
            .Id = "iron_resolve",
            .Title = "Iron Resolve",
            .Description = "+10 Armor & +50 Max HP per stack; below 45% HP take 10%/16%/22% reduced damage.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Bastion,
            .MaxStacks = 3,
            .ApplyEffect = TakeIronResolve,
        },
        {
            .Id = "umbral_aegis",
            .Title = "Umbral Aegis",
            .Description = "W shield is +28% stronger; absorbing hits triggers a 4.8m shadow counter-blast (4.5s CD).",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::Bastion,
            .MaxStacks = 1,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { zarn.Augments().UmbralAegis = true; },
        },
        {
            .Id = "forbidden_pact",
            .Title = "Forbidden Pact",
            .Description = "HIGH RISK: +22% Ability Power & +14% all damage, but -14% Maximum HP.",
            .Rarity = AugmentRarity::Epic,
            .Archetype = AugmentArchetype::Pact,
            .MaxStacks = 1,
            .ApplyEffect = TakeForbiddenPact,
        },
        {
            .Id = "reckless_frenzy",
            .Title = "Reckless Frenzy",
            .Description = "Deal up to +18%/+30% damage as HP drops (85%->25%); heavy hits grant +15%/+24% Doom.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Pact,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().RecklessFrenzyStacks; },
        },
        {
            .Id = "gilded_harvest",
            .Title = "Gilded Harvest",
            .Description = "+18%/+32%/+45% Gold from Elites, Bosses & Wave Clears, plus 5%/9%/12% Shop Discount.",
            .Rarity = AugmentRarity::Common,
            .Archetype = AugmentArchetype::Fortune,
            .MaxStacks = 3,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().GildedHarvestStacks; },
        },
        {
            .Id = "shattering_impact",
            .Title = "Shattering Impact",
            .Description = "Wall-Slams deal +35%/+65% True Damage (+0.35s/+0.60s stun); breaking shields blasts 3.5m.",
            .Rarity = AugmentRarity::Rare,
            .Archetype = AugmentArchetype::Fortune,
            .MaxStacks = 2,
            .ApplyEffect = [](ZarnCombatLogic& zarn) { ++zarn.Augments().ShatteringImpactStacks; },
        },
    };
    // The span takes its length from the array, so a new row needs no count changed. It views
    // static storage and copies nothing, which is what keeps pointers to its elements usable after
    // the call.
    return augments;
}

// Compares ids one by one from the top, which is cheap for a table this short. The match is exact
// and case-sensitive: "rank_q" finds a row, while "Rank_Q", "rank" and an empty id give null, so
// callers must test the result before using it.
const AugmentDefinition* AugmentCatalog::GetById(std::string_view id) {
    const auto augments = All();
    // The projection makes the search compare only the Id of each row, so no definition has to be
    // built just to look one up.
    const auto found = std::ranges::find(augments, id, &AugmentDefinition::Id);
    // The end test must come first, since the end iterator may not be dereferenced. Otherwise this
    // yields the address of the table's own row, not of a copy. That identity matters to
    // AugmentManager, which compares rows by address when it checks whether a hand already holds
    // one.
    return found != augments.end() ? &*found : nullptr;
}

} // namespace Tarnwick::Core
