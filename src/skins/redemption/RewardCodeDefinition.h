#pragma once

#include "base/Record.h"
#include "skins/CharacterSkinDefinitionSO.h"

#include <string>
#include <string_view>

namespace Tarnwick::Core::Redemption {

/// Only skins take effect in the game.
enum class RewardCodeKind { CharacterSkin, PlayerTitle, Currency, Emote, CosmeticBundle };

constexpr auto EnumNames(RewardCodeKind) {
    return std::array{"CharacterSkin", "PlayerTitle", "Currency", "Emote", "CosmeticBundle"};
}

struct RewardCodeDefinition {
    std::string DisplayCode = {}; ///< as it is handed out
    RewardCodeKind RewardKind = RewardCodeKind::CharacterSkin;
    std::string RewardTargetId = {}; ///< for a skin, its id
    std::string RewardDisplayName = {};
    Skins::SkinReleaseAvailability ReleaseAvailability = Skins::SkinReleaseAvailability::AvailableInCurrentVersion;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, DisplayCode, RewardKind, RewardTargetId, RewardDisplayName, ReleaseAvailability);
    }

    /// Trimmed and in lower case. Spaces and dashes inside the code count.
    static std::string NormalizeCode(std::string_view rawInput) { return Text::ToLower(Text::Trim(rawInput)); }
    /// What stores look it up by, and what the player's progress keeps.
    std::string NormalizedCodeId() const { return NormalizeCode(DisplayCode); }
};

} // namespace Tarnwick::Core::Redemption
