#pragma once

#include "base/Text.h"
#include "skins/CharacterSkinRegistrySO.h"
#include "skins/ResolvedCharacterSkin.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Core::Skins {

class SkinAssetLoader;

/// Finds each champion's registry, remembers which skin is active and resolves ids into skins. A blank champion id
/// means Zarn. Without a registry every skin is invalid.
class CharacterSkinCatalog {
public:
    static constexpr std::string_view ZarnRegistryResourcePath = "Skins/ZarnSkinRegistry";

    explicit CharacterSkinCatalog(SkinAssetLoader& loader) : _loader(loader) {}

    const ISkinUnlockProvider& UnlockProvider() const;
    /// Null restores the default. A provider must withdraw before it dies.
    void SetUnlockProvider(const ISkinUnlockProvider* provider) { _unlockProvider = provider; }

    /// Replaces the registry of its champion. One that names no champion is ignored.
    void RegisterRegistry(std::shared_ptr<const CharacterSkinRegistrySO> registry);
    /// Zarn's is loaded on first use; any other must have been registered. May be null.
    std::shared_ptr<const CharacterSkinRegistrySO> GetRegistry(std::string_view championId = DefaultChampionId);

    /// A blank id clears the choice.
    void SetActiveSkinId(std::string_view skinId, std::string_view championId = DefaultChampionId);
    /// Empty when none is chosen.
    std::string GetActiveSkinId(std::string_view championId = DefaultChampionId) const;

    ResolvedCharacterSkin ResolveActiveSkin(std::string_view championId = DefaultChampionId);
    /// An unknown, unreleased or locked id gives the baseline.
    ResolvedCharacterSkin ResolveSkin(std::string_view skinId, std::string_view championId = DefaultChampionId);
    /// For previews: only an unknown id gives the baseline.
    ResolvedCharacterSkin ResolveSkinIgnoringLocks(std::string_view skinId,
                                                   std::string_view championId = DefaultChampionId);
    /// Pairs any definition with its champion's baseline, or with itself when there is none.
    ResolvedCharacterSkin ResolveDefinition(const SkinDefinitionRef& skin);

    /// Forgets the registries, the active skins and the unlock provider.
    void ClearCache();

private:
    SkinAssetLoader& _loader;
    Text::MapIgnoreCase<std::shared_ptr<const CharacterSkinRegistrySO>> _registries;
    Text::MapIgnoreCase<std::string> _activeSkinIds;
    const ISkinUnlockProvider* _unlockProvider = nullptr;
};

} // namespace Tarnwick::Core::Skins
