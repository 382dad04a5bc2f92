#pragma once

namespace Tarnwick::Core::Skins {

struct CharacterSkinDefinitionSO;

/// Knows which skins the player owns.
class ISkinUnlockProvider {
public:
    virtual ~ISkinUnlockProvider() = default;

    virtual bool IsSkinUnlocked(const CharacterSkinDefinitionSO& skin) const = 0;
};

/// What a player without any progress owns: the baseline and the released free skins.
class DefaultSkinUnlockProvider final : public ISkinUnlockProvider {
public:
    static const DefaultSkinUnlockProvider& Instance();

    bool IsSkinUnlocked(const CharacterSkinDefinitionSO& skin) const override;
};

} // namespace Tarnwick::Core::Skins
