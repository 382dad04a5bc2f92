/*
 * Turns a champion id and a skin id into a skin paired with its champion's baseline. Resolving
 * first gets the champion's registry, then lets that registry pick the definitions. The loader
 * goes into the result, so that leased profiles can be found later. Registries and active ids sit
 * in two separate maps whose keys ignore case, so a skin can be chosen before its registry is
 * there.
 */
#include "skins/CharacterSkinCatalog.h"

#include "skins/SkinAssetLoader.h"

namespace Tarnwick::Core::Skins {
namespace {

std::string_view OrDefaultChampion(std::string_view championId) {
    return Text::IsBlank(championId) ? DefaultChampionId : championId;
}

} // namespace

const ISkinUnlockProvider& CharacterSkinCatalog::UnlockProvider() const {
    return _unlockProvider != nullptr ? *_unlockProvider : DefaultSkinUnlockProvider::Instance();
}

void CharacterSkinCatalog::RegisterRegistry(std::shared_ptr<const CharacterSkinRegistrySO> registry) {
    if (registry && !Text::IsBlank(registry->ChampionId)) {
        const std::string championId = registry->ChampionId;
        // An earlier registry of the same champion is replaced, but whoever still holds a shared
        // pointer to it keeps the old one alive.
        _registries[championId] = std::move(registry);
    }
}

std::shared_ptr<const CharacterSkinRegistrySO> CharacterSkinCatalog::GetRegistry(std::string_view championId) {
    championId = OrDefaultChampion(championId);
    if (const auto cached = _registries.find(championId); cached != _registries.end()) {
        return cached->second;
    }
    // The only path known here is Zarn's; loading it for another champion would cache the wrong
    // registry under that id.
    if (!Text::EqualsIgnoreCase(championId, DefaultChampionId)) {
        return nullptr;
    }
    auto registry = _loader.LoadRegistry(ZarnRegistryResourcePath);
    // A failed load is not cached, so the next call tries again.
    if (registry) {
        _registries.emplace(championId, registry);
    }
    return registry;
}

void CharacterSkinCatalog::SetActiveSkinId(std::string_view skinId, std::string_view championId) {
    _activeSkinIds[std::string(OrDefaultChampion(championId))] = Text::IsBlank(skinId) ? "" : skinId;
}

std::string CharacterSkinCatalog::GetActiveSkinId(std::string_view championId) const {
    const auto active = _activeSkinIds.find(OrDefaultChampion(championId));
    return active != _activeSkinIds.end() ? active->second : "";
}

ResolvedCharacterSkin CharacterSkinCatalog::ResolveActiveSkin(std::string_view championId) {
    return ResolveSkin(GetActiveSkinId(championId), championId);
}

ResolvedCharacterSkin CharacterSkinCatalog::ResolveSkin(std::string_view skinId, std::string_view championId) {
    const auto registry = GetRegistry(championId);
    if (!registry) {
        return {};
    }
    // The provider is asked at every resolution. A chosen skin that is locked falls back to the
    // baseline while its stored id stays as it was.
    return {registry->ResolveSkinOrDefault(skinId, UnlockProvider()), registry->ResolveBaseline(), &_loader};
}

ResolvedCharacterSkin CharacterSkinCatalog::ResolveSkinIgnoringLocks(std::string_view skinId,
                                                                     std::string_view championId) {
    const auto registry = GetRegistry(championId);
    if (!registry) {
        return {};
    }
    // `FindById` may give null here; the constructor of the result then puts the baseline in its
    // place.
    return {registry->FindById(skinId), registry->ResolveBaseline(), &_loader};
}

ResolvedCharacterSkin CharacterSkinCatalog::ResolveDefinition(const SkinDefinitionRef& skin) {
    // A null skin leaves both sides null, which makes the result invalid.
    const auto registry = skin ? GetRegistry(skin->ChampionId) : nullptr;
    return {skin, registry ? registry->ResolveBaseline() : nullptr, &_loader};
}

void CharacterSkinCatalog::ClearCache() {
    // Zarn's registry is loaded again on next use, while those of other champions have to be
    // registered again.
    _registries.clear();
    _activeSkinIds.clear();
    _unlockProvider = nullptr;
}

} // namespace Tarnwick::Core::Skins
