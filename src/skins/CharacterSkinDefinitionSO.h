#pragma once

#include "base/Record.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinIds.h"

#include <string>
#include <vector>

namespace Tarnwick::Core::Skins {

enum class SkinReleaseAvailability {
    AvailableInCurrentVersion,
    FutureMultiplayerUpdate, ///< shown in the gallery, never equipped
    Hidden,
};

constexpr auto EnumNames(SkinReleaseAvailability) {
    return std::array{"AvailableInCurrentVersion", "FutureMultiplayerUpdate", "Hidden"};
}

enum class SkinUnlockMode { DefaultUnlocked, GameplayMilestone, RedeemCode, SpecialEvent };

constexpr auto EnumNames(SkinUnlockMode) {
    return std::array{"DefaultUnlocked", "GameplayMilestone", "RedeemCode", "SpecialEvent"};
}

/// What the player may do with a skin.
enum class SkinAccessStatus {
    Equipped,
    Unlocked,
    LockedMilestone,
    LockedRedeemCode,
    UnavailableFutureMultiplayer,
    UnavailableHidden,
};

/// Starts as a free skin's.
struct SkinUnlockDescriptor {
    SkinUnlockMode Mode = SkinUnlockMode::DefaultUnlocked;
    std::string ConditionKey = {}; ///< which counter a milestone reads
    int RequiredThreshold = 0;     ///< 0 or less is the counter's default
    std::string DisplayHint = {};  ///< replaces the gallery's requirement text

    void Fields(auto& field) { TARNWICK_FIELDS(field, Mode, ConditionKey, RequiredThreshold, DisplayHint); }
};

/// One skin. A profile that is referenced directly lives as long as the definition; one that is named by resource
/// path stays out of memory until `SkinAssetLoader` is asked for it. Read profiles through `ResolvedCharacterSkin`.
struct CharacterSkinDefinitionSO {
    std::string SkinId{BaselineSkinId};
    std::string ChampionId{DefaultChampionId};
    std::string DisplayName = "Classic Zarn";
    int OstrevoSkinNumber = 0;
    int SortOrder = 0; ///< in the gallery, ascending
    bool IsVanillaBaseline = false;
    SkinReleaseAvailability ReleaseAvailability = SkinReleaseAvailability::AvailableInCurrentVersion;
    SkinUnlockDescriptor Unlock = {};
    VisualProfileRef VisualProfile = {};
    VfxProfileRef VfxProfile = {};
    AudioProfileRef AudioProfile = {};
    UiProfileRef UiProfile = {};
    std::string VisualProfileResourcePath = {};
    std::string VfxProfileResourcePath = {};
    std::string AudioProfileResourcePath = {};
    std::string UiProfileResourcePath = {}; ///< a note for the author: pictures are never loaded lazily

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, SkinId, ChampionId, DisplayName, OstrevoSkinNumber, SortOrder, IsVanillaBaseline,
                        ReleaseAvailability, Unlock, VisualProfile, VfxProfile, AudioProfile, UiProfile,
                        VisualProfileResourcePath, VfxProfileResourcePath, AudioProfileResourcePath,
                        UiProfileResourcePath);
    }

    bool IsAvailableInCurrentRelease() const;
    bool UsesLazyVisualLoading() const;
    bool UsesLazyVfxLoading() const;
    bool UsesLazyAudioLoading() const;

    /// One message for each authoring mistake. `assetName` stands in for an id that may itself be the mistake.
    std::vector<std::string> ValidateIntegrity(std::string_view assetName,
                                               const CharacterSkinDefinitionSO* vanillaFallback) const;
};

} // namespace Tarnwick::Core::Skins
