/*
 * Turns a skin and its access status into all the words and colours that the gallery shows for it.
 * `SkinCaptions::Of` lets `ForStatus` choose one builder by status, then adds the title and the
 * flavour, which do not depend on the status. The builders name only the fields that differ from
 * the defaults, so a skin counts as neither owned nor equippable unless its builder says so.
 * Nothing is kept between calls: after a change of status the captions have to be made again.
 */
#include "ui/gallery/SkinCaptions.h"

#include "persistence/SkinProgressionRuntime.h"
#include "ui/toolkit/UiTheme.h"

#include <fmt/core.h>

namespace Tarnwick::UI {
namespace {

using Skin = Core::Skins::CharacterSkinDefinitionSO;

// The result is a string of its own, so `usual` may be a view of a temporary, as it is in
// `ForMilestone`.
std::string HintOr(const Skin& skin, std::string_view usual) {
    return Text::IsBlank(skin.Unlock.DisplayHint) ? std::string(usual) : skin.Unlock.DisplayHint;
}

// Owned, but `CanEquip` stays false: the skin is already worn, so the equip button only states the
// fact.
SkinCaptions ForEquipped(const Skin& skin) {
    const SkinBadge badge{"EQUIPPED", UiTheme::ObsidianInlay, UiTheme::BronzeBright};
    return {.IsOwned = true,
            .CardBadge = badge,
            .StatusBadge = badge,
            .Requirement =
                skin.IsVanillaBaseline ? "Unlocked by default  •  Always available" : "Currently equipped for Zarn",
            .RequirementColor = UiTheme::BronzeBright,
            .EquipLabel = "EQUIPPED"};
}

SkinCaptions ForUnlocked() {
    const SkinBadge badge{"UNLOCKED", UiTheme::BronzeBright, {0.18f, 0.14f, 0.08f, 0.92f}};
    return {.IsOwned = true,
            .CanEquip = true,
            .CardBadge = badge,
            .StatusBadge = badge,
            .Requirement = "Unlocked  •  Ready to equip for Quarnmoor",
            .RequirementColor = UiTheme::LiquidEmerald,
            .EquipLabel = "EQUIP"};
}

SkinCaptions ForMilestone(const Skin& skin, std::string_view progress) {
    // One count feeds both texts: 20 gives "20 WAVES" on the card and "Clear 20 waves in a single
    // run" below. A display hint replaces only the second, so a hint that names a number has to
    // agree with this one.
    const int waves = Persistence::SkinProgressionRuntime::MilestoneWaves(skin);
    return {.CardBadge = {fmt::format("{} WAVES", waves), UiTheme::ChampagneGold, {0.2f, 0.09f, 0.28f, 0.92f}},
            .StatusBadge = {"LOCKED  •  CHALLENGE", UiTheme::ChampagneGold, {0.22f, 0.1f, 0.3f, 0.92f}},
            .Requirement = HintOr(skin, fmt::format("Clear {} waves in a single run", waves)),
            .RequirementColor = UiTheme::ChampagneGold,
            .Progress = std::string(progress),
            .EquipLabel = "LOCKED"};
}

SkinCaptions ForCode(const Skin& skin) {
    return {.CardBadge = {"SPECIAL CODE", UiTheme::ChampagneGold, {0.24f, 0.12f, 0.14f, 0.92f}},
            .StatusBadge = {"LOCKED  •  CODE", UiTheme::ChampagneGold, {0.28f, 0.12f, 0.16f, 0.92f}},
            .Requirement = HintOr(skin, "Redeem a special code in Options to unlock"),
            .RequirementColor = UiTheme::ChampagneGold,
            .Progress = "Open SETTINGS  →  REDEEM",
            .EquipLabel = "LOCKED"};
}

SkinCaptions ForUnreleased(const Skin& skin) {
    return {.CardBadge = {"MULTIPLAYER", UiTheme::ParchmentMuted, {0.11f, 0.1f, 0.16f, 0.92f}},
            .StatusBadge = {"FUTURE MULTIPLAYER", UiTheme::ParchmentMuted, {0.11f, 0.1f, 0.16f, 0.94f}},
            .Requirement = HintOr(skin, "Available in a future multiplayer update"),
            .RequirementColor = UiTheme::ParchmentMuted,
            .Progress = "Not playable in version 1.0",
            .EquipLabel = "UNAVAILABLE"};
}

SkinCaptions ForStatus(const Skin& skin, Core::Skins::SkinAccessStatus status, std::string_view milestoneProgress) {
    using enum Core::Skins::SkinAccessStatus;
    // Both unavailable states leave the switch for the shared return below it, which also gives a
    // value outside the enumerators a result.
    switch (status) {
    case Equipped: return ForEquipped(skin);
    case Unlocked: return ForUnlocked();
    case LockedMilestone: return ForMilestone(skin, milestoneProgress);
    case LockedRedeemCode: return ForCode(skin);
    case UnavailableFutureMultiplayer:
    case UnavailableHidden: break;
    }
    return ForUnreleased(skin);
}

// The first match wins, so the order matters: the baseline comes before any unlock mode, and a
// milestone or code skin keeps its own text even when its release is still to come. Each result
// views a string literal, so it stays valid in the captions for good.
std::string_view FlavorOf(const Skin& skin) {
    if (skin.IsVanillaBaseline) {
        return "Zarn's signature Vellmark Isles silhouette — brooding indigo mist, Gloom sigils, and classic Shadow "
               "companion.";
    }
    if (skin.Unlock.Mode == Core::Skins::SkinUnlockMode::GameplayMilestone) {
        return "Fractured dimensional flame, prismatic neon-void ability VFX, custom Shadow choreography, and full "
               "Halcyra processed voice & SFX.";
    }
    if (skin.Unlock.Mode == Core::Skins::SkinUnlockMode::RedeemCode) {
        return "Reluctant anniversary party attire with festive confetti spell accents and authentic Recall Needle "
               "choreography.";
    }
    if (skin.ReleaseAvailability == Core::Skins::SkinReleaseAvailability::FutureMultiplayerUpdate) {
        return "Alternate Shadow-Gildforge wardrobe crafted for Tarnwick's upcoming multiplayer milestone.";
    }
    return "Alternate Zarn wardrobe appearance.";
}

} // namespace

SkinCaptions SkinCaptions::Of(const Skin& skin, Core::Skins::SkinAccessStatus status,
                              std::string_view milestoneProgress) {
    SkinCaptions captions = ForStatus(skin, status, milestoneProgress);
    captions.Title = Text::ToUpper(skin.DisplayName);
    captions.Flavor = FlavorOf(skin);
    return captions;
}

} // namespace Tarnwick::UI
