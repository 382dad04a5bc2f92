#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tarnwick::Core {

class ZarnCombatLogic;

enum class AugmentRarity { Common, Rare, Epic };

enum class AugmentArchetype { Spellcraft, BasicAttack, DoomFear, Mobility, Bastion, Pact, Fortune };

/// An upgrade that lasts for the rest of a run.
struct AugmentDefinition {
    std::string_view Id;
    std::string_view Title;
    std::string Description; ///< Plain text: never to be read as markup.
    AugmentRarity Rarity = AugmentRarity::Common;
    AugmentArchetype Archetype = AugmentArchetype::Spellcraft;
    int MaxStacks = 1;
    void (*ApplyEffect)(ZarnCombatLogic& zarn) = nullptr; ///< Run once for each stack taken.

    /// The family's name as the cards show it.
    std::string_view ArchetypeLabel() const;
};

/// Rows live as long as the program, so they are passed around by pointer.
namespace AugmentCatalog {

std::span<const AugmentDefinition> All();
/// Null when no id is exactly that.
const AugmentDefinition* GetById(std::string_view id);

} // namespace AugmentCatalog

} // namespace Tarnwick::Core
