/*
 * Keeps a skin progress record valid from load to save, and answers which skins and codes the
 * player has. Loading parses the JSON and then sanitises it, and saving sanitises the live record
 * again before writing it. Both id lists share the same helpers, which trim an id before storing
 * it and compare without case.
 */
#include "skins/SkinProgressionData.h"

#include <algorithm>
#include <set>

namespace Tarnwick::Core::Skins {
namespace {

using IdList = std::vector<std::string>;

bool ContainsIgnoreCase(const IdList& ids, std::string_view wanted) {
    return !Text::IsBlank(wanted) &&
           std::ranges::any_of(ids, [&](const std::string& id) { return Text::EqualsIgnoreCase(id, wanted); });
}

bool AddOnce(IdList& ids, std::string_view id) {
    id = Text::Trim(id);
    if (id.empty() || ContainsIgnoreCase(ids, id)) {
        return false;
    }
    ids.emplace_back(id);
    return true;
}

// Walks backwards so that the last of equal ids is the one kept, then reverses to restore the
// order: {"a", "B", "A"} becomes {"B", "A"}. The views in `seen` point into `ids`, so `ids` may be
// replaced only after the loop.
void DeduplicateInPlace(IdList& ids) {
    IdList kept;
    std::set<std::string_view, Text::LessIgnoreCase> seen;
    for (auto entry = ids.rbegin(); entry != ids.rend(); ++entry) {
        if (const std::string_view id = Text::Trim(*entry); !id.empty() && seen.insert(id).second) {
            kept.emplace_back(id);
        }
    }
    std::ranges::reverse(kept);
    ids = std::move(kept);
}

} // namespace

SkinProgressionData SkinProgressionData::FromJsonOrDefault(std::string_view json) {
    Result<SkinProgressionData> parsed = ParseRecord<SkinProgressionData>(json);
    if (!parsed) {
        return {};
    }
    parsed->Sanitize();
    return std::move(*parsed);
}

std::string SkinProgressionData::ToJson() {
    Sanitize();
    return Tarnwick::ToJson(*this).ToText();
}

void SkinProgressionData::Sanitize() {
    SchemaVersion = std::max(SchemaVersion, 1);
    DeduplicateInPlace(UnlockedSkinIds);
    DeduplicateInPlace(RedeemedCodeIds);
    // The baseline goes to the front when it is missing, and the other ids keep their order.
    if (!ContainsIgnoreCase(UnlockedSkinIds, BaselineSkinId)) {
        UnlockedSkinIds.emplace(UnlockedSkinIds.begin(), BaselineSkinId);
    }
    if (Text::IsBlank(SelectedZarnSkinId)) {
        SelectedZarnSkinId = BaselineSkinId;
    }
    BestSingleRunWavesCleared = std::max(BestSingleRunWavesCleared, 0);
}

bool SkinProgressionData::HasUnlockedSkin(std::string_view skinId) const {
    // The baseline counts as unlocked even in a record whose list lacks it, as one may before
    // `Sanitize`.
    return Text::EqualsIgnoreCase(skinId, BaselineSkinId) || ContainsIgnoreCase(UnlockedSkinIds, skinId);
}

bool SkinProgressionData::HasRedeemedCode(std::string_view normalizedCodeId) const {
    return ContainsIgnoreCase(RedeemedCodeIds, Text::Trim(normalizedCodeId));
}

bool SkinProgressionData::AddUnlockedSkin(std::string_view skinId) {
    return AddOnce(UnlockedSkinIds, skinId);
}

bool SkinProgressionData::AddRedeemedCode(std::string_view normalizedCodeId) {
    return AddOnce(RedeemedCodeIds, normalizedCodeId);
}

} // namespace Tarnwick::Core::Skins
