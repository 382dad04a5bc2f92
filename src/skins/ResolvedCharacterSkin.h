#pragma once

#include "skins/CharacterSkinDefinitionSO.h"
#include "skins/SkinAudioProfileSO.h"
#include "skins/SkinVfxProfileSO.h"

#include <optional>
#include <string_view>

namespace Tarnwick::Core::Skins {

class SkinAssetLoader;

/// The skin to show, paired with the baseline that supplies whatever it leaves out. A value: copy it freely.
/// `CharacterSkinCatalog` makes them.
class ResolvedCharacterSkin {
public:
    /// Invalid: a reason to keep the current look.
    ResolvedCharacterSkin() = default;
    /// Either definition stands in for the other when that is null. Lazily loaded profiles are found only with a
    /// loader, which must outlive every reading of a profile.
    ResolvedCharacterSkin(SkinDefinitionRef active, SkinDefinitionRef vanillaBaseline,
                          const SkinAssetLoader* loader = nullptr);

    const SkinDefinitionRef& Active() const { return _active; }
    const SkinDefinitionRef& VanillaBaseline() const { return _baseline; }
    /// What to fall back to when this skin cannot be shown.
    ResolvedCharacterSkin BaselineOnly() const { return {_baseline, _baseline, _loader}; }

    bool IsValid() const { return _active != nullptr; }
    bool IsVanilla() const { return _active == _baseline || _active->IsVanillaBaseline; }

    /// Empty when invalid.
    std::string_view SkinId() const;
    std::string_view ChampionId() const;
    std::string_view DisplayName() const;

    /// The skin's own profile, else the one that someone holds a lease on, else the baseline's. Never loads anything.
    VisualProfileRef Visual() const;
    VfxProfileRef Vfx() const;
    AudioProfileRef Audio() const;
    UiProfileRef Ui() const;

    /// The profiles that the baseline references directly.
    VisualProfileRef VanillaVisual() const { return _baseline ? _baseline->VisualProfile : nullptr; }
    VfxProfileRef VanillaVfx() const { return _baseline ? _baseline->VfxProfile : nullptr; }
    AudioProfileRef VanillaAudio() const { return _baseline ? _baseline->AudioProfile : nullptr; }
    UiProfileRef VanillaUi() const { return _baseline ? _baseline->UiProfile : nullptr; }

    // The profiles' own lookups, with the baseline's profile as their fallback.
    std::optional<ResolvedVoiceClips> TryResolveVoiceClips(SkinVoiceEventKey eventKey) const;
    std::optional<ResolvedSfxClips> TryResolveSfxClips(std::string_view sfxCueId) const;
    SpriteRef ResolvePortrait() const;
    SpriteRef ResolveSpellIcon(int slotIndex) const;
    SkinVfxPalette ResolveVfxPalette() const;
    SkinRecallVfxConfig ResolveRecallVfx() const;
    ResolvedVfxOverride<MaterialRef> ResolveVfxMaterial(std::string_view targetKey) const;
    ResolvedVfxOverride<TemplateRef> ResolveVfxTemplate(std::string_view curatedVfxId) const;

private:
    template <class Reference, class FindLeased>
    Reference ResolveProfile(Reference CharacterSkinDefinitionSO::*field, FindLeased findLeased) const;

    SkinDefinitionRef _active;
    SkinDefinitionRef _baseline;
    const SkinAssetLoader* _loader = nullptr;
};

} // namespace Tarnwick::Core::Skins
