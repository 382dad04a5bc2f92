/*
 * Holds the shop's items as one fixed table, and finds a row by its id. The table is made on the
 * first call of All and is never changed or moved, so the pointers that GetById hands out and that
 * inventory slots keep stay good until the program ends. Rows refer to each other by id only: a
 * recipe lists the ids of other rows, and InventoryManager compares them with the items held. The
 * numeric fields are what reaches the champion's sheet; a summary is only text beside them.
 */
#include "core/rewards/ItemCatalog.h"

#include <algorithm>

namespace Tarnwick::Core::ItemCatalog {

// Returns the rows in the order written: components first, then boots, then legendaries. An id in
// a recipe must match a row's Id to the letter, or no item held ever counts towards it. An id
// listed twice needs two copies: Tazzimor's Deathcap at 3100 takes two tomes of 450, which leaves
// 2200 to pay. BaseCost has to stay above the sum of the components' costs, or the price bottoms
// out at 0 for a player who holds them all.
std::span<const ItemDefinition> All() {
    // Static, so that the span and the pointers into it outlive the call; a plain local array
    // would leave them dangling. It can't be constexpr, because the recipes are vectors that
    // allocate. Designated initialisers must keep the field order of ItemDefinition, and a field
    // left out takes its default: the tome names no recipe, haste or passive, so it has an empty
    // list, 0 and None. Amounts stand in both the fields and the summary, and must be changed
    // together; PercentAp is a fraction, 0.3 for the 30% shown.
    static const ItemDefinition items[] = {
        {
            .Id = "thessivant_tome",
            .DisplayName = "Thessivant Tome",
            .Summary = "+18 AP",
            .Tier = ItemTier::Component,
            .BaseCost = 450,
            .FlatAp = 18.0f,
        },
        {
            .Id = "boots",
            .DisplayName = "Boots of Speed",
            .Summary = "+0.8 Move Speed",
            .Tier = ItemTier::Component,
            .BaseCost = 350,
            .FlatMoveSpeed = 0.8f,
        },
        {
            .Id = "glowing_fennet",
            .DisplayName = "Glowing Fennet",
            .Summary = "+8 Ability Haste",
            .Tier = ItemTier::Component,
            .BaseCost = 350,
            .FlatAbilityHaste = 8.0f,
        },
        {
            .Id = "garnix_crystal",
            .DisplayName = "Garnix Crystal",
            .Summary = "+120 Max HP",
            .Tier = ItemTier::Component,
            .BaseCost = 450,
            .FlatMaxHp = 120.0f,
        },
        {
            .Id = "grimlet_seal",
            .DisplayName = "Grimlet Seal",
            .Summary = "+12 AP, +40 HP. Gains +2.5 AP per 5 kills (max 10 stacks).",
            .Tier = ItemTier::Component,
            .BaseCost = 450,
            .FlatAp = 12.0f,
            .FlatMaxHp = 40.0f,
            .UniquePassive = ItemUniquePassive::GrimletSealGlory,
        },
        {
            .Id = "wyrdsmith_shoes",
            .DisplayName = "Wyrdsmith's Shoes",
            .Summary = "+1.5 Move Speed, +12 Magic Pen",
            .Tier = ItemTier::Boots,
            .BaseCost = 1300,
            .RecipeComponentIds = {"boots"},
            .FlatMoveSpeed = 1.5f,
            .FlatMagicPen = 12.0f,
        },
        {
            .Id = "velathian_boots",
            .DisplayName = "Velathian Boots",
            .Summary = "+1.4 Move Speed, +16 Ability Haste",
            .Tier = ItemTier::Boots,
            .BaseCost = 1250,
            .RecipeComponentIds = {"boots", "glowing_fennet"},
            .FlatMoveSpeed = 1.4f,
            .FlatAbilityHaste = 16.0f,
        },
        {
            .Id = "quorvels_companion",
            .DisplayName = "Quorvel's Companion",
            .Summary = "+70 AP, +18 Haste. Spells launch arcane echo bolts (3.5s CD).",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2300,
            .RecipeComponentIds = {"thessivant_tome", "glowing_fennet"},
            .FlatAp = 70.0f,
            .FlatAbilityHaste = 18.0f,
            .UniquePassive = ItemUniquePassive::QuorvelsEcho,
        },
        {
            .Id = "tazzimor_deathcap",
            .DisplayName = "Tazzimor's Deathcap",
            .Summary = "+98 AP, +30% Total Ability Power.",
            .Tier = ItemTier::Legendary,
            .BaseCost = 3100,
            .RecipeComponentIds = {"thessivant_tome", "thessivant_tome"},
            .FlatAp = 98.0f,
            .PercentAp = 0.3f,
            .UniquePassive = ItemUniquePassive::TazzimorOpus,
        },
        {
            .Id = "umberlash",
            .DisplayName = "Umberlash",
            .Summary = "+80 AP, +13 Magic Pen. Spells crit (+22%) under 35% HP.",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2700,
            .RecipeComponentIds = {"thessivant_tome"},
            .FlatAp = 80.0f,
            .FlatMagicPen = 13.0f,
            .UniquePassive = ItemUniquePassive::UmberlashCrit,
        },
        {
            .Id = "morrowgeist",
            .DisplayName = "Morrowgeist",
            .Summary = "+72 AP, +15 Haste, +0.7 Speed. Spells empower next Basic (1.6s CD).",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2350,
            .RecipeComponentIds = {"thessivant_tome", "glowing_fennet"},
            .FlatAp = 72.0f,
            .FlatMoveSpeed = 0.7f,
            .FlatAbilityHaste = 15.0f,
            .UniquePassive = ItemUniquePassive::MorrowgeistSpellblade,
        },
        {
            .Id = "ilvanthes_scepter",
            .DisplayName = "Ilvanthe's Crystal Scepter",
            .Summary = "+60 AP, +250 HP. All spells chill & slow hordes by 28%.",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2150,
            .RecipeComponentIds = {"thessivant_tome", "garnix_crystal"},
            .FlatAp = 60.0f,
            .FlatMaxHp = 250.0f,
            .UniquePassive = ItemUniquePassive::IlvantheChill,
        },
        {
            .Id = "zenthral_drive",
            .DisplayName = "Zenthral Drive",
            .Summary = "+60 AP, +190 HP, +20 Haste, +0.9 Speed. Spell hits boost speed.",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2500,
            .RecipeComponentIds = {"garnix_crystal", "glowing_fennet"},
            .FlatAp = 60.0f,
            .FlatMaxHp = 190.0f,
            .FlatMoveSpeed = 0.9f,
            .FlatAbilityHaste = 20.0f,
            .UniquePassive = ItemUniquePassive::ZenthralDance,
        },
        {
            .Id = "galewrack",
            .DisplayName = "Galewrack",
            .Summary = "+76 AP, +11 Pen, +0.8 Speed. Heavy bursts trigger lightning AoE (5s CD).",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2600,
            .RecipeComponentIds = {"thessivant_tome", "boots"},
            .FlatAp = 76.0f,
            .FlatMoveSpeed = 0.8f,
            .FlatMagicPen = 11.0f,
            .UniquePassive = ItemUniquePassive::GalewrackSquall,
        },
        {
            .Id = "keenwails_veil",
            .DisplayName = "Keenwail's Veil",
            .Summary = "+66 AP, +190 HP. Spell Shield blocking 1 hit every 26s.",
            .Tier = ItemTier::Legendary,
            .BaseCost = 2500,
            .RecipeComponentIds = {"thessivant_tome", "garnix_crystal"},
            .FlatAp = 66.0f,
            .FlatMaxHp = 190.0f,
            .UniquePassive = ItemUniquePassive::KeenwailAnnul,
        },
    };
    return items;
}

const ItemDefinition* GetById(std::string_view id) {
    const auto items = All();
    // A linear search from the top that compares whole ids, case included: "boots" is found,
    // "Boots" isn't. Were two rows to share an id, the first would win.
    const auto found = std::ranges::find(items, id, &ItemDefinition::Id);
    // The span is a local copy, but its iterator points into the static table, so the address
    // stays valid after the return.
    return found != items.end() ? &*found : nullptr;
}

} // namespace Tarnwick::Core::ItemCatalog
