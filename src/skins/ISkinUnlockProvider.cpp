/*
 * Supplies the unlock rule that applies when no other provider is set, as one shared instance
 * without state.
 */
#include "skins/ISkinUnlockProvider.h"

#include "skins/CharacterSkinDefinitionSO.h"

namespace Tarnwick::Core::Skins {

const DefaultSkinUnlockProvider& DefaultSkinUnlockProvider::Instance() {
    static const DefaultSkinUnlockProvider instance;
    return instance;
}

bool DefaultSkinUnlockProvider::IsSkinUnlocked(const CharacterSkinDefinitionSO& skin) const {
    // The baseline passes before its `Unlock.Mode` is read, so a wrong mode cannot lock it.
    return skin.IsVanillaBaseline ||
           (skin.IsAvailableInCurrentRelease() && skin.Unlock.Mode == SkinUnlockMode::DefaultUnlocked);
}

} // namespace Tarnwick::Core::Skins
