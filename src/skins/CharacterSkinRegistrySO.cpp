/*
 * Looks skins up in one champion's registry and settles which one is the baseline.
 * `ResolveSkinOrDefault` chains the lookup, the release check and the unlock provider, and a
 * failure at any step ends in `ResolveBaseline`.
 */
#include "skins/CharacterSkinRegistrySO.h"

#include "base/Text.h"

#include <algorithm>

namespace Tarnwick::Core::Skins {

SkinDefinitionRef CharacterSkinRegistrySO::FindById(std::string_view skinId) const {
    if (Text::IsBlank(skinId)) {
        return nullptr;
    }
    const auto hasId = [&](const SkinDefinitionRef& skin) { return Text::EqualsIgnoreCase(skin->SkinId, skinId); };
    // `DefaultSkin` need not be listed in `Skins`, so it is tested separately. It also wins over a
    // listed skin with the same id.
    if (DefaultSkin && hasId(DefaultSkin)) {
        return DefaultSkin;
    }
    const auto found = std::ranges::find_if(Skins, hasId);
    return found != Skins.end() ? *found : nullptr;
}

SkinDefinitionRef CharacterSkinRegistrySO::ResolveBaseline() const {
    // Returning here when `Skins` is empty, even with a null `DefaultSkin`, keeps `front()` below
    // from being called on an empty vector.
    if (DefaultSkin || Skins.empty()) {
        return DefaultSkin;
    }
    const auto marked = std::ranges::find_if(Skins, &CharacterSkinDefinitionSO::IsVanillaBaseline);
    return marked != Skins.end() ? *marked : Skins.front();
}

SkinDefinitionRef CharacterSkinRegistrySO::ResolveSkinOrDefault(std::string_view skinId,
                                                                const ISkinUnlockProvider& unlockProvider) const {
    SkinDefinitionRef skin = FindById(skinId);
    if (skin && skin->IsAvailableInCurrentRelease() && unlockProvider.IsSkinUnlocked(*skin)) {
        return skin;
    }
    return ResolveBaseline();
}

} // namespace Tarnwick::Core::Skins
