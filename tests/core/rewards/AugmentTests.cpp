/*
 * Checks that augment cards apply and undo their effects, and that hands are dealt with the right
 * rarities and weights. The tests script the random draws, so a chosen number decides a rarity or
 * a pick, and the count of draws taken is itself checked. One manager lives through a test and
 * remembers what it applied and offered, so the order of the deals matters.
 */
#include "core/rewards/AugmentManager.h"

#include "core/champion/ChampionFixture.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum AugmentRarity;

struct AugmentHands : ChampionFixture {
    AugmentManager Manager{Zarn};
    ScriptedRandom Dice;

    void Take(std::string_view id) { Manager.ApplyAugment(*AugmentCatalog::GetById(id)); }

    void MaxOut(const std::function<bool(const AugmentDefinition&)>& wanted) {
        for (const AugmentDefinition& augment : AugmentCatalog::All()) {
            while (wanted(augment) && Manager.GetStacks(augment.Id) < augment.MaxStacks) {
                Manager.ApplyAugment(augment);
            }
        }
    }

    /// Draws alternate between a card's rarity and the pick within that rarity.
    std::vector<AugmentRarity> Deal(int count, BoonRollKind kind, std::initializer_list<double> draws, int wave = 1) {
        // The draws are new for each deal but Manager is not, so its count of hands without an
        // epic and its memory of offered cards carry over.
        ScriptedRandom random(draws);
        std::vector<AugmentRarity> rarities;
        for (const AugmentDefinition* augment : Manager.RollChoices(count, random, kind, wave)) {
            rarities.push_back(augment->Rarity);
        }
        // Catches a draw too many or too few, which is how a guaranteed rarity is seen to skip its
        // own draw.
        EXPECT_EQ(random.DrawCount(), std::ssize(draws));
        return rarities;
    }
};

TEST(AugmentCatalog, CardsQuoteTheRulesOwnNumbers) {
    EXPECT_EQ(AugmentCatalog::All().size(), 32U);
    EXPECT_EQ(AugmentCatalog::GetById("rank_w")->Description,
              "+1 Rank to W (Hollowmere Ward): +22 shield, +18 blast & -7% cooldown.");
    EXPECT_THAT(AugmentCatalog::GetById("triple_sorrowind")->Description, testing::HasSubstr("deal 58% damage"));
    EXPECT_EQ(AugmentCatalog::GetById("Rank_W"), nullptr);
    EXPECT_EQ(AugmentCatalog::GetById("forbidden_pact")->ArchetypeLabel(), "DARK PACT");
    EXPECT_EQ(AugmentDefinition{.Archetype = static_cast<AugmentArchetype>(7)}.ArchetypeLabel(), "SHADOW");
}

// Switching on means at least one stack: 2 stays 2, while 0 becomes 1.
TEST(AugmentFlags, SwitchingOnACountedAugmentKeepsItsStacks) {
    ZarnAugmentFlags flags;
    flags.SoulSiphonStacks = 2;
    flags.SetSoulSiphon(true);
    flags.SetPhantomWake(true);
    EXPECT_EQ(flags.SoulSiphonStacks, 2);
    EXPECT_EQ(flags.PhantomWakeStacks, 1);
    flags.SetSoulSiphon(false);
    EXPECT_FALSE(flags.SoulSiphon());
}

TEST_F(AugmentHands, EffectsStackAndANewRunUndoesThem) {
    MaxOut([](const AugmentDefinition&) { return true; });
    EXPECT_THAT(Augments.SpellRanks, testing::ElementsAre(6, 6, 6, 4));
    EXPECT_FLOAT_EQ(Augments.BonusDamageMult, 1.41f);
    EXPECT_EQ(Augments.GoldBonusMult(), 0.45f);
    EXPECT_FLOAT_EQ(Stats.MaxHp(), 989.0f);
    EXPECT_FLOAT_EQ(Stats.AbilityPower(), 122.0f);
    EXPECT_FLOAT_EQ(Stats.AttackSpeed(), 1.27f);
    EXPECT_TRUE(Manager.RollChoices(3, Dice).empty());

    Zarn.ResetRun();
    Manager.Reset();
    EXPECT_EQ(Stats.MaxHp(), 1000.0f);
    EXPECT_EQ(Augments.WallSlamDamageMult(), 1.0f);
    EXPECT_EQ(Manager.RollChoices(3, Dice).size(), 3U);
}

TEST_F(AugmentHands, RaritiesFollowTheKindOfHandAndTheRunsProgress) {
    using enum BoonRollKind;
    using testing::ElementsAre;
    EXPECT_THAT(Deal(3, Standard, {0.33, 0, 0.05, 0, 0.05, 0}), ElementsAre(Common, Epic, Rare)) << "one epic at most";
    // The epic share grows with the wave: a draw of 0.14 gives a rare at wave 6 and an epic at
    // wave 16.
    EXPECT_THAT(Deal(2, Standard, {0.14, 0, 0.09, 0}, 6), ElementsAre(Rare, Epic));
    EXPECT_THAT(Deal(2, Standard, {0.51, 0, 0.14, 0}, 16), ElementsAre(Rare, Epic));
    EXPECT_THAT(Deal(2, MiniBoss, {0.24, 0, 0.59, 0}), ElementsAre(Epic, Rare));
    EXPECT_THAT(Deal(2, MiniBoss, {0.99, 0, 0.61, 0}), ElementsAre(Rare, Common));
    // Five draws serve three cards because the first epic is guaranteed and takes no rarity draw.
    // After two epics, even 0.0 yields a rare.
    EXPECT_THAT(Deal(3, EpicBoss, {0, 0.29, 0, 0.0, 0}), ElementsAre(Epic, Epic, Rare));
    EXPECT_THAT(Deal(3, EpicBoss, {0, 0.99, 0, 0.0, 0}), ElementsAre(Epic, Rare, Epic));

    ScriptedRandom onlyThePick({0.0});
    EXPECT_EQ(Manager.RollChoices(1, onlyThePick, true).front()->Rarity, Epic);
    EXPECT_EQ(onlyThePick.DrawCount(), 1);

    // With no epic left open, the guarantee gives way to an ordinary rarity draw, hence two draws
    // again.
    MaxOut([](const AugmentDefinition& augment) { return augment.Rarity == Epic; });
    EXPECT_THAT(Deal(1, EpicBoss, {0.0, 0}), ElementsAre(Rare));
}

TEST_F(AugmentHands, TheSeventhDryLevelUpBringsAnEpic) {
    // The mini-boss hands in between must neither add to the dry count nor reset it. If they added
    // to it, the epic would come before the seventh standard hand.
    for (int hand = 0; hand < 6; ++hand) {
        Deal(1, BoonRollKind::MiniBoss, {0.9, 0});
        EXPECT_THAT(Deal(1, BoonRollKind::Standard, {0.9, 0}), testing::ElementsAre(Common));
    }
    EXPECT_THAT(Deal(1, BoonRollKind::Standard, {0.9}), testing::ElementsAre(Epic));
    EXPECT_THAT(Deal(1, BoonRollKind::Standard, {0.9, 0}), testing::ElementsAre(Common));
}

TEST_F(AugmentHands, ThePickIsRoundedOnceAfterScalingTheDraw) {
    for (const std::string_view id : {"triple_sorrowind", "chain_dread", "gravity_well", "relentless_surge"}) {
        Take(id);
    }
    // Five open epics of weight 1. The draw lands a hair above a fifth: 1 once rounded, so still the first of them.
    ScriptedRandom random({0.2000000105});
    // The epic is guaranteed, so the pick is the sole draw. Five times it is 1.0000000525, which
    // rounds to 1 as a float. Rounding the draw first would give about 0.200000018, and five times
    // that rounds to 1.00000012, past the first card.
    EXPECT_EQ(Manager.RollChoices(1, random, BoonRollKind::EpicBoss).front()->Id, "overcharged_cleave");
}

TEST_F(AugmentHands, RepeatsStacksAndFamiliesAlreadyShownWeighLess) {
    MaxOut([](const AugmentDefinition& augment) {
        return augment.Id != "rank_q" && augment.Id != "rank_w" && augment.Id != "rank_e";
    });
    // Each card takes a rarity draw and a pick, so half the draws is the hand size. Each roll
    // changes what counts as just offered, so these calls cannot be reordered.
    const auto lastCard = [&](std::initializer_list<double> draws) {
        Dice.Script(draws);
        return Manager.RollChoices(static_cast<int>(draws.size()) / 2, Dice).back()->Id;
    };
    // After Q, the ward's new family weighs 1.5 against 1 for E.
    EXPECT_EQ(lastCard({0.9, 0.0, 0.9, 0.59}), "rank_w");
    // Q and W were just offered: 0.2, 0.2 and 1.
    EXPECT_EQ(lastCard({0.9, 0.29}), "rank_e");
    // Three stacks: 0.58, 1 and 0.2.
    for (int stack = 0; stack < 3; ++stack) {
        Take("rank_q");
    }
    // The weights add up to 1.78, and 0.33 of that is 0.587, just past Q's 0.58.
    EXPECT_EQ(lastCard({0.9, 0.33}), "rank_w");
    EXPECT_THAT(Manager.RollChoices(9, Dice), testing::SizeIs(3));
}

} // namespace
} // namespace Tarnwick::Core
