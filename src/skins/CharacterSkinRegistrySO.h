#pragma once

#include "base/Record.h"
#include "skins/CharacterSkinDefinitionSO.h"
#include "skins/ISkinUnlockProvider.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

/// All the skins of one champion.
struct CharacterSkinRegistrySO {
    std::string ChampionId{DefaultChampionId};
    SkinDefinitionRef DefaultSkin = {};
    std::vector<SkinDefinitionRef> Skins = {}; ///< never null: definitions that fail to load are left out

    void Fields(auto& field) { TARNWICK_FIELDS(field, ChampionId, DefaultSkin, Skins); }

    SkinDefinitionRef FindById(std::string_view skinId) const;
    bool ContainsSkin(std::string_view skinId) const { return FindById(skinId) != nullptr; }

    /// `DefaultSkin`, else the first skin marked as the baseline, else the first skin.
    SkinDefinitionRef ResolveBaseline() const;

    /// The skin of that id, or the baseline when it is unknown, unreleased or locked. Null only in an empty registry.
    SkinDefinitionRef
    ResolveSkinOrDefault(std::string_view skinId,
                         const ISkinUnlockProvider& unlockProvider = DefaultSkinUnlockProvider::Instance()) const;
};

} // namespace Tarnwick::Core::Skins
