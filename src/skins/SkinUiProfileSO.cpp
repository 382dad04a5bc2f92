/*
 * Looks up a skin's pictures, each with the baseline profile as the second choice. A result can
 * still be null when neither has the picture.
 */
#include "skins/SkinUiProfileSO.h"

namespace Tarnwick::Core::Skins {

SpriteRef SkinUiProfileSO::ResolvePortrait(const SkinUiProfileSO* vanillaFallback) const {
    return OwnOrBaseline(*this, vanillaFallback, &SkinUiProfileSO::PortraitSprite);
}

SpriteRef SkinUiProfileSO::ResolveThumbnail(const SkinUiProfileSO* vanillaFallback) const {
    if (SkinThumbnailSprite) {
        return SkinThumbnailSprite;
    }
    if (PortraitSprite) {
        return PortraitSprite;
    }
    // Passing null ends the search after the baseline, so its own portrait can still serve but no
    // third profile is asked.
    return vanillaFallback != nullptr ? vanillaFallback->ResolveThumbnail(nullptr) : nullptr;
}

SpriteRef SkinUiProfileSO::ResolveMinimapChevron(const SkinUiProfileSO* vanillaFallback) const {
    return OwnOrBaseline(*this, vanillaFallback, &SkinUiProfileSO::MinimapChevronSprite);
}

SpriteRef SkinUiProfileSO::ResolveSpellIcon(int slotIndex, const SkinUiProfileSO* vanillaFallback) const {
    // An index outside this list is no error: the baseline checks it against its own list, which
    // may be longer.
    if (slotIndex >= 0 && slotIndex < std::ssize(SpellIconOverrides)) {
        if (const SpriteRef& icon = SpellIconOverrides[static_cast<std::size_t>(slotIndex)]) {
            return icon;
        }
    }
    return vanillaFallback != nullptr ? vanillaFallback->ResolveSpellIcon(slotIndex, nullptr) : nullptr;
}

} // namespace Tarnwick::Core::Skins
