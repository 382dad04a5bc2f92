/*
 * Checks the item catalog and the bag that buys, upgrades and sells from it. The bag writes item
 * bonuses into the champion's stats, so the tests read ability power and magic penetration to see
 * what is owned. Buying an upgrade uses up owned components, which lowers its price and frees
 * their slots.
 */
#include "core/rewards/InventoryManager.h"

#include "core/champion/ChampionStats.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

const ItemDefinition& Item(std::string_view id) {
    return *ItemCatalog::GetById(id);
}

// Stats must be declared before Bag, which is built on it.
struct Inventory : testing::Test {
    ChampionStats Stats;
    InventoryManager Bag{Stats};

    void Own(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) {
            // The price is asked for just before each purchase, so it already credits components
            // bought earlier in the list. The gold added is then exactly what the purchase spends.
            Bag.AddGold(Bag.GetEffectiveCost(Item(id)));
            ASSERT_TRUE(Bag.TryBuy(Item(id))) << id;
        }
    }
};

TEST(ItemCatalog, EveryRecipeIsMadeOfComponents) {
    EXPECT_EQ(ItemCatalog::All().size(), 15U);
    for (const ItemDefinition& item : ItemCatalog::All()) {
        EXPECT_EQ(item.RecipeComponentIds.empty(), item.Tier == ItemTier::Component) << item.Id;
        // Recipes are one level deep: an upgrade is made of components and not of other upgrades.
        for (const std::string_view id : item.RecipeComponentIds) {
            ASSERT_NE(ItemCatalog::GetById(id), nullptr) << id;
            EXPECT_EQ(Item(id).Tier, ItemTier::Component);
        }
    }
    EXPECT_EQ(ItemCatalog::GetById("Boots"), nullptr);
}

TEST_F(Inventory, PricesCreditComponentsAndRoundDiscountsHalfToEven) {
    Own({"thessivant_tome", "glowing_fennet"});
    const struct {
        std::string_view Id;
        float Discount;
        int Price;
    } cases[] = {
        {"quorvels_companion", 0.0f, 1500}, {"quorvels_companion", 0.09f, 1365},
        {"tazzimor_deathcap", 0.0f, 2650},  {"boots", 0.4f, 262},
        {"garnix_crystal", 0.05f, 428},
    };
    // The discount applies after the component credit: 1500 is already credited, and 9% off that
    // is 1365.
    for (const auto& [id, discount, price] : cases) {
        Bag.ShopDiscountPercent = discount;
        EXPECT_EQ(Bag.GetEffectiveCost(Item(id)), price) << id;
    }
}

TEST_F(Inventory, AFullBagStillTakesAnUpgradeThatUsesUpComponents) {
    Own({"glowing_fennet", "boots", "thessivant_tome", "garnix_crystal", "thessivant_tome", "boots"});
    Bag.AddGold(1499);
    EXPECT_FALSE(Bag.TryBuy(Item("boots")));
    EXPECT_FALSE(Bag.TryBuy(Item("quorvels_companion")));
    Bag.AddGold(1);
    EXPECT_TRUE(Bag.TryBuy(Item("quorvels_companion")));
    EXPECT_EQ(Bag.Gold(), 0);
    // The first tome and the fennet are used up, the rest close ranks in their old order, and the
    // upgrade goes last.
    EXPECT_THAT(Bag.Slots(), testing::ElementsAre(&Item("boots"), &Item("garnix_crystal"), &Item("thessivant_tome"),
                                                  &Item("boots"), &Item("quorvels_companion")));
    EXPECT_EQ(Stats.AbilityPower(), 113.0f);
    EXPECT_TRUE(Bag.HasUniquePassive(ItemUniquePassive::QuorvelsEcho));
    EXPECT_FALSE(Bag.HasUniquePassive(ItemUniquePassive::None));
}

TEST_F(Inventory, ASecondDeathcapAddsNoSecondPercentage) {
    Own({"thessivant_tome", "thessivant_tome", "tazzimor_deathcap", "tazzimor_deathcap"});
    EXPECT_FLOAT_EQ(Stats.AbilityPower(), 287.3f);
    Bag.Reset();
    EXPECT_EQ(Stats.AbilityPower(), 25.0f);
}

TEST_F(Inventory, SellingPaysSeventyPercentOfTheFullPriceAndTellsOfGoldFirst) {
    Own({"thessivant_tome", "umberlash"});
    std::string events;
    Connections connections;
    connections += Bag.OnInventoryChanged.Connect([&] { events += " and slots"; });
    connections += Bag.OnGoldChanged.Connect([&](int gold) { events += std::to_string(gold); });
    Bag.AddGold(0);
    // Slot 1 is empty although two items were bought, because the tome went into the umberlash at
    // slot 0.
    EXPECT_FALSE(Bag.TrySell(1) || Bag.TrySell(-1));
    EXPECT_TRUE(Bag.TrySell(0));
    // 1890 is 70% of 2700. Adding 0 gold raised no event, or the text would start with another
    // number.
    EXPECT_EQ(events, "1890 and slots");
    EXPECT_EQ(Stats.MagicPen(), 0.0f);

    Bag.AddGold(std::numeric_limits<int>::max());
    EXPECT_EQ(Bag.Gold(), std::numeric_limits<int>::max());
}

TEST_F(Inventory, TheSealGrowsWithKillsAndAHeavyHitSetsItBackUntilTheNext) {
    Bag.AddGrimletSealKillCredit(30);
    EXPECT_EQ(Bag.GrimletSealStacks(), 0);
    Own({"grimlet_seal"});
    Bag.AddGrimletSealKillCredit(30);
    Bag.OnHeavyHitGrimletSealPenalty();
    EXPECT_EQ(Stats.AbilityPower(), 47.0f);
    Bag.AddGrimletSealKillCredit(99);
    // The stacks outlive the sale: power drops to the base 25, yet a new seal gives 62 at once.
    Bag.TrySell(0);
    EXPECT_EQ(Stats.AbilityPower(), 25.0f);
    Own({"grimlet_seal"});
    EXPECT_EQ(Stats.AbilityPower(), 62.0f);
}

TEST_F(Inventory, TwoPotionsLastAWaveSixSecondsApart) {
    // A refused drink does not restart the wait: 5 s is too soon, and 1 s more completes the six.
    // After 99 s the refusal is for want of potions.
    for (const auto& [wait, drinks] : {std::pair{0.0f, true}, {5.0f, false}, {1.0f, true}, {99.0f, false}}) {
        Bag.Tick(wait);
        EXPECT_EQ(Bag.TryUsePotion(), drinks);
    }
    Bag.RefreshPotionForNewWave();
    EXPECT_TRUE(Bag.TryUsePotion());
}

} // namespace
} // namespace Tarnwick::Core
