#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Tarnwick::Core {

enum class ItemTier { Component, Boots, Legendary };

/// The inventory only knows which of these are owned; the run carries them out.
enum class ItemUniquePassive {
    None,
    GrimletSealGlory,
    QuorvelsEcho,
    TazzimorOpus,
    UmberlashCrit,
    MorrowgeistSpellblade,
    IlvantheChill,
    ZenthralDance,
    GalewrackSquall,
    KeenwailAnnul,
};

struct ItemDefinition {
    std::string_view Id;
    std::string_view DisplayName;
    std::string_view Summary; ///< Plain text: never to be read as markup.
    ItemTier Tier = ItemTier::Component;
    int BaseCost = 0; ///< The full price, components included.
    std::vector<std::string_view> RecipeComponentIds;
    float FlatAp = 0.0f;
    float PercentAp = 0.0f;
    float FlatMaxHp = 0.0f;
    float FlatMoveSpeed = 0.0f;
    float FlatAbilityHaste = 0.0f;
    float FlatMagicPen = 0.0f;
    ItemUniquePassive UniquePassive = ItemUniquePassive::None;
};

/// What the shop sells. Rows live as long as the program, so they are passed around by pointer.
namespace ItemCatalog {

std::span<const ItemDefinition> All();
/// Null when no id is exactly that.
const ItemDefinition* GetById(std::string_view id);

} // namespace ItemCatalog

} // namespace Tarnwick::Core
