/*
 * Keeps reward codes in a map under their normalised form, filled from a data file or through
 * Register. Lookups normalise the typed text in the same way, so " ABC " finds a code stored as
 * "abc".
 */
#include "skins/redemption/LocalRewardCodeBackend.h"

#include "engine/assets/RecordLoader.h"

namespace Tarnwick::Core::Redemption {
namespace {

struct RewardCodeFile {
    std::vector<RewardCodeDefinition> Codes;

    void Fields(auto& field) { TARNWICK_FIELDS(field, Codes); }
};

} // namespace

LocalRewardCodeBackend::LocalRewardCodeBackend(Engine::AssetStore& assets) {
    // The loader is added before the file is requested, so that the store can read this record
    // type.
    Engine::AddRecordLoader<RewardCodeFile>(assets);
    if (const auto file = assets.Load<RewardCodeFile>(CodesResourcePath)) {
        for (const RewardCodeDefinition& definition : file->Codes) {
            Register(definition);
        }
    }
}

void LocalRewardCodeBackend::Register(const RewardCodeDefinition& definition) {
    if (!Text::IsBlank(definition.DisplayCode)) {
        // When the file lists a code twice, the later entry wins.
        _definitions.insert_or_assign(definition.NormalizedCodeId(), definition);
    }
}

std::optional<RewardCodeDefinition> LocalRewardCodeBackend::TryFindCode(std::string_view rawInput) const {
    const auto found = _definitions.find(RewardCodeDefinition::NormalizeCode(rawInput));
    return found != _definitions.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace Tarnwick::Core::Redemption
