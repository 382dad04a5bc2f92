#pragma once

#include "base/Record.h"
#include "core/ArtBible.h"
#include "skins/SkinAssetTypes.h"

#include <vector>

namespace Tarnwick::Core::Skins {

/// A skin's pictures. `vanillaFallback` is the baseline's profile and may be null.
struct SkinUiProfileSO {
    SpriteRef PortraitSprite = {};
    SpriteRef SkinThumbnailSprite = {};
    SpriteRef MinimapChevronSprite = {};
    std::vector<SpriteRef> SpellIconOverrides = {}; ///< by spell slot
    Color UiAccentColor = ArtBible::ShadowPurple;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, PortraitSprite, SkinThumbnailSprite, MinimapChevronSprite, SpellIconOverrides,
                        UiAccentColor);
    }

    SpriteRef ResolvePortrait(const SkinUiProfileSO* vanillaFallback) const;
    /// A skin's own portrait comes before the baseline's thumbnail.
    SpriteRef ResolveThumbnail(const SkinUiProfileSO* vanillaFallback) const;
    SpriteRef ResolveMinimapChevron(const SkinUiProfileSO* vanillaFallback) const;
    SpriteRef ResolveSpellIcon(int slotIndex, const SkinUiProfileSO* vanillaFallback) const;
};

} // namespace Tarnwick::Core::Skins
