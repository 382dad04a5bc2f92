/*
 * Tells how a skin definition supplies its profiles and lists the authoring mistakes in it. A
 * profile counts as lazy when it is not referenced directly but has a resource path.
 * `ValidateIntegrity` runs the checks in turn, and each appends to one shared list instead of
 * stopping, so a single run reports several mistakes together. It loads nothing, and so it passes
 * over the model of a lazy visual profile.
 */
#include "skins/CharacterSkinDefinitionSO.h"

#include "base/Text.h"
#include "skins/SkinVisualProfileSO.h"

#include <fmt/format.h>

namespace Tarnwick::Core::Skins {
namespace {

using Definition = CharacterSkinDefinitionSO;
using Errors = std::vector<std::string>;

void Require(bool holds, std::string_view subject, std::string_view complaint, Errors& errors) {
    if (!holds) {
        errors.push_back(fmt::format("{}: {}", subject, complaint));
    }
}

void CheckModel(const Definition& skin, const Definition* baseline, Errors& errors) {
    const VisualProfileRef visual = OwnOrBaseline(skin, baseline, &Definition::VisualProfile);
    Require(visual != nullptr, skin.SkinId, "No VisualProfile available (neither local nor Vanilla fallback).", errors);
    // A missing profile is reported once; without this test it would be dereferenced to look for
    // its model.
    if (visual) {
        const TemplateRef model =
            visual->ResolveVisualModel(baseline != nullptr ? baseline->VisualProfile.get() : nullptr);
        Require(model != nullptr, skin.SkinId,
                "VisualProfile has no VisualModelAsset (neither local nor Vanilla fallback).", errors);
    }
}

// Other skins borrow from the baseline's direct references, so all four must be set here. A
// resource path does not count: a baseline that names its visual profile only by path skips the
// model check but is still reported here.
void CheckBaseline(const Definition& skin, Errors& errors) {
    Require(skin.VisualProfile != nullptr, skin.SkinId, "Vanilla baseline must define VisualProfile.", errors);
    Require(skin.VfxProfile != nullptr, skin.SkinId, "Vanilla baseline must define VfxProfile.", errors);
    Require(skin.AudioProfile != nullptr, skin.SkinId, "Vanilla baseline must define AudioProfile.", errors);
    Require(skin.UiProfile != nullptr, skin.SkinId, "Vanilla baseline must define UiProfile.", errors);
    Require(skin.Unlock.Mode == SkinUnlockMode::DefaultUnlocked, skin.SkinId,
            "Vanilla baseline must have Unlock.Mode = DefaultUnlocked.", errors);
}

// The skin must have its own `VisualProfile`, which is dereferenced unchecked. Indices in the
// messages start at 0: a third binding with neither pattern nor material gives two messages, both
// naming `SubmeshBinding[2]`.
void CheckBindings(const Definition& skin, Errors& errors) {
    const std::vector<SkinSubmeshBinding>& bindings = skin.VisualProfile->SubmeshBindings;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        const std::string& pattern = bindings[index].SourceMaterialPattern;
        Require(!Text::IsBlank(pattern), skin.SkinId,
                fmt::format("SubmeshBinding[{}] has empty SourceMaterialPattern.", index), errors);
        Require(bindings[index].OverrideMaterial != nullptr, skin.SkinId,
                fmt::format("SubmeshBinding[{}] ('{}') has null OverrideMaterial.", index, pattern), errors);
    }
}

} // namespace

// The baseline counts as released whatever its `ReleaseAvailability` says, so even one marked
// `Hidden` passes the release check in `ResolveSkinOrDefault`.
bool CharacterSkinDefinitionSO::IsAvailableInCurrentRelease() const {
    return IsVanillaBaseline || ReleaseAvailability == SkinReleaseAvailability::AvailableInCurrentVersion;
}

// A direct reference wins: when both it and the path are set, the skin is not lazy.
bool CharacterSkinDefinitionSO::UsesLazyVisualLoading() const {
    return !VisualProfile && !Text::IsBlank(VisualProfileResourcePath);
}

bool CharacterSkinDefinitionSO::UsesLazyVfxLoading() const {
    return !VfxProfile && !Text::IsBlank(VfxProfileResourcePath);
}

bool CharacterSkinDefinitionSO::UsesLazyAudioLoading() const {
    return !AudioProfile && !Text::IsBlank(AudioProfileResourcePath);
}

std::vector<std::string>
CharacterSkinDefinitionSO::ValidateIntegrity(std::string_view assetName,
                                             const CharacterSkinDefinitionSO* vanillaFallback) const {
    Errors errors;
    Require(!Text::IsBlank(SkinId), assetName, "SkinId is empty.", errors);
    Require(!Text::IsBlank(ChampionId), assetName, "ChampionId is empty.", errors);
    Require(!Text::IsBlank(DisplayName), assetName, "DisplayName is empty.", errors);
    // A lazy skin has no profile in memory, so `CheckModel` would turn to the baseline's and judge
    // the wrong model.
    if (!UsesLazyVisualLoading()) {
        CheckModel(*this, vanillaFallback, errors);
    }
    if (IsVanillaBaseline) {
        CheckBaseline(*this, errors);
    }
    // Only the skin's own bindings are checked; those of a borrowed profile belong to the
    // validation of the baseline.
    if (VisualProfile) {
        CheckBindings(*this, errors);
    }
    return errors;
}

} // namespace Tarnwick::Core::Skins
