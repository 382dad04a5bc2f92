/*
 * Reads the profiles and assets of the chosen skin, falling back to the baseline at two levels.
 * First a whole profile is picked; then that profile's own lookup may fill single gaps from the
 * one the baseline references directly. The constructor leaves both definitions set or both null,
 * so later code tests only `_active` before using either. Picked profiles are not remembered, so a
 * lease that is taken or dropped shows in the next call.
 */
#include "skins/ResolvedCharacterSkin.h"

#include "skins/SkinAssetLoader.h"
#include "skins/SkinUiProfileSO.h"

#include <functional>

namespace Tarnwick::Core::Skins {

ResolvedCharacterSkin::ResolvedCharacterSkin(SkinDefinitionRef active, SkinDefinitionRef vanillaBaseline,
                                             const SkinAssetLoader* loader)
    : _active(std::move(active)), _baseline(std::move(vanillaBaseline)), _loader(loader) {
    // A skin without a baseline becomes its own, and `IsVanilla` is then true for it because both
    // sides are equal.
    if (!_baseline) {
        _baseline = _active;
    } else if (!_active) {
        _active = _baseline;
    }
}

// The view points into the definition's string, so it must not outlive the last owner of that
// definition.
std::string_view ResolvedCharacterSkin::SkinId() const {
    return _active ? _active->SkinId : std::string_view();
}

std::string_view ResolvedCharacterSkin::ChampionId() const {
    return _active ? _active->ChampionId : std::string_view();
}

std::string_view ResolvedCharacterSkin::DisplayName() const {
    return _active ? _active->DisplayName : std::string_view();
}

// `field` names the direct reference and `findLeased` the matching loader lookup, which keeps the
// order of fallbacks the same for the three kinds that can be lazy. The template can be defined
// here because it is private and used only in this file.
template <class Reference, class FindLeased>
Reference ResolvedCharacterSkin::ResolveProfile(Reference CharacterSkinDefinitionSO::*field,
                                                FindLeased findLeased) const {
    if (!_active) {
        return nullptr;
    }
    Reference profile = (*_active).*field;
    if (!profile && _loader != nullptr) {
        // Only the active skin is looked up. When the baseline is a different skin, its profile
        // must be referenced directly to be found below.
        profile = std::invoke(findLeased, *_loader, *_active);
    }
    return profile ? profile : (*_baseline).*field;
}

VisualProfileRef ResolvedCharacterSkin::Visual() const {
    return ResolveProfile(&CharacterSkinDefinitionSO::VisualProfile, &SkinAssetLoader::GetCachedVisualProfile);
}

VfxProfileRef ResolvedCharacterSkin::Vfx() const {
    return ResolveProfile(&CharacterSkinDefinitionSO::VfxProfile, &SkinAssetLoader::GetCachedVfxProfile);
}

AudioProfileRef ResolvedCharacterSkin::Audio() const {
    return ResolveProfile(&CharacterSkinDefinitionSO::AudioProfile, &SkinAssetLoader::GetCachedAudioProfile);
}

UiProfileRef ResolvedCharacterSkin::Ui() const {
    // There is no leased step, because UI profiles are not loaded lazily.
    return _active ? OwnOrBaseline(*_active, _baseline.get(), &CharacterSkinDefinitionSO::UiProfile) : nullptr;
}

std::optional<ResolvedVoiceClips> ResolvedCharacterSkin::TryResolveVoiceClips(SkinVoiceEventKey eventKey) const {
    const AudioProfileRef audio = Audio();
    // The fallback is passed even when `audio` already is the baseline's profile; both arguments
    // then refer to the same one.
    return audio ? audio->TryResolveVoiceClips(eventKey, VanillaAudio().get()) : std::nullopt;
}

std::optional<ResolvedSfxClips> ResolvedCharacterSkin::TryResolveSfxClips(std::string_view sfxCueId) const {
    const AudioProfileRef audio = Audio();
    return audio ? audio->TryResolveSfxClips(sfxCueId, VanillaAudio().get()) : std::nullopt;
}

SpriteRef ResolvedCharacterSkin::ResolvePortrait() const {
    const UiProfileRef ui = Ui();
    return ui ? ui->ResolvePortrait(VanillaUi().get()) : nullptr;
}

SpriteRef ResolvedCharacterSkin::ResolveSpellIcon(int slotIndex) const {
    const UiProfileRef ui = Ui();
    return ui ? ui->ResolveSpellIcon(slotIndex, VanillaUi().get()) : nullptr;
}

SkinVfxPalette ResolvedCharacterSkin::ResolveVfxPalette() const {
    const VfxProfileRef vfx = Vfx();
    // With no profile at all, even for an invalid skin, the caller gets Zarn's built-in palette,
    // whereas clips and sprites come back empty.
    return vfx ? vfx->ResolvePalette(VanillaVfx().get()) : SkinVfxPalette::CreateVanillaZarnDefault();
}

SkinRecallVfxConfig ResolvedCharacterSkin::ResolveRecallVfx() const {
    const VfxProfileRef vfx = Vfx();
    return vfx ? vfx->ResolveRecallVfx(VanillaVfx().get()) : SkinRecallVfxConfig::CreateVanillaZarnDefault();
}

ResolvedVfxOverride<MaterialRef> ResolvedCharacterSkin::ResolveVfxMaterial(std::string_view targetKey) const {
    const VfxProfileRef vfx = Vfx();
    return vfx ? vfx->ResolveMaterial(targetKey, VanillaVfx().get()) : ResolvedVfxOverride<MaterialRef>();
}

ResolvedVfxOverride<TemplateRef> ResolvedCharacterSkin::ResolveVfxTemplate(std::string_view curatedVfxId) const {
    const VfxProfileRef vfx = Vfx();
    return vfx ? vfx->ResolveEffectTemplate(curatedVfxId, VanillaVfx().get()) : ResolvedVfxOverride<TemplateRef>();
}

} // namespace Tarnwick::Core::Skins
