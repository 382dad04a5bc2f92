#pragma once

#include "base/Record.h"
#include "skins/SkinIds.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

/// The player's skin progress, as it is saved. Ids are compared ignoring case.
struct SkinProgressionData {
    static constexpr int CurrentSchemaVersion = 1;

    int SchemaVersion = CurrentSchemaVersion;
    std::string SelectedZarnSkinId{BaselineSkinId}; ///< may name a skin that is unknown or locked
    std::vector<std::string> UnlockedSkinIds{std::string(BaselineSkinId)};
    std::vector<std::string> RedeemedCodeIds = {}; ///< normalised, oldest first
    int BestSingleRunWavesCleared = 0;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, SchemaVersion, SelectedZarnSkinId, UnlockedSkinIds, RedeemedCodeIds,
                        BestSingleRunWavesCleared);
    }

    /// Sanitised. Any text that is no JSON object gives a new record.
    static SkinProgressionData FromJsonOrDefault(std::string_view json);
    /// Sanitises first.
    std::string ToJson();

    /// Repairs a hand-edited record: ids are trimmed, blank ones go, of equal ones the last stays, and the baseline is
    /// unlocked.
    void Sanitize();

    bool HasUnlockedSkin(std::string_view skinId) const;
    bool HasRedeemedCode(std::string_view normalizedCodeId) const;
    /// True when the id was new.
    bool AddUnlockedSkin(std::string_view skinId);
    bool AddRedeemedCode(std::string_view normalizedCodeId);
};

} // namespace Tarnwick::Core::Skins
