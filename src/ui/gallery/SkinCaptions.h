#pragma once

#include "base/Color.h"
#include "skins/CharacterSkinDefinitionSO.h"

#include <string>
#include <string_view>

namespace Tarnwick::UI {

struct SkinBadge {
    std::string Text;
    Color TextColor;
    Color Background;
};

/// All that the gallery says of a skin.
struct SkinCaptions {
    /// `milestoneProgress` is shown only while a milestone locks the skin.
    static SkinCaptions Of(const Core::Skins::CharacterSkinDefinitionSO& skin, Core::Skins::SkinAccessStatus status,
                           std::string_view milestoneProgress);

    bool IsOwned = false;
    bool CanEquip = false;
    SkinBadge CardBadge;
    SkinBadge StatusBadge;
    std::string Requirement;
    Color RequirementColor;
    std::string Progress{}; ///< empty for no line
    std::string_view EquipLabel;
    std::string Title{};
    std::string_view Flavor{};
};

} // namespace Tarnwick::UI
