/*
 * Maps canonical clip names onto the names that a model's clips really have. Building registers
 * the names in order, keeping each one verbatim and indexing it by its normalized key; clashes are
 * recorded, not rejected. A lookup tries the profile's alias and then the canonical name, each
 * first exactly and then by key. Validation runs that same lookup over a list of names, so its
 * report agrees with what `TryResolve` returns.
 */
#include "skins/SkinAnimationClipMap.h"

#include "engine/animation/AnimationPlayer.h"
#include "skins/SkinAnimationClipResolver.h"
#include "skins/SkinVisualProfileSO.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace Tarnwick::Core::Skins {

using SkinAnimationClipResolver::HasAnmSuffix;
using SkinAnimationClipResolver::NormalizeClipName;

std::string SkinClipAmbiguity::ToString() const {
    return fmt::format("'{}' matched both '{}' (selected) and '{}'", NormalizedKey, ChosenRawName, ConflictingRawName);
}

std::string SkinAnimationValidationReport::FormatDiagnosticSummary(std::string_view contextLabel) const {
    std::string summary =
        fmt::format("[{}] clips={} (uniqueNormalized={}), normalizedCritical={}, missingCritical={}, ambiguous={}",
                    contextLabel, TotalSourceClips, UniqueNormalizedClips, ResolvedViaNormalization.size(),
                    MissingCriticalClips.size(), AmbiguousClips.size());
    if (!MissingCriticalClips.empty()) {
        summary += fmt::format(" | Missing: {}", fmt::join(MissingCriticalClips, ", "));
    }
    for (const SkinClipAmbiguity& ambiguity : AmbiguousClips) {
        // Comparing addresses finds the first element, so the label is written once: two entries
        // give " | Ambiguous: first; second".
        summary += &ambiguity == AmbiguousClips.data() ? " | Ambiguous: " : "; ";
        summary += ambiguity.ToString();
    }
    return summary;
}

SkinAnimationClipMap SkinAnimationClipMap::FromAnimation(const Engine::AnimationPlayer& animation,
                                                         VisualProfileRef visualProfile) {
    std::vector<std::string_view> names;
    for (const Engine::ClipState& state : animation.States()) {
        names.emplace_back(state.Name());
    }
    return FromClipNames(names, std::move(visualProfile));
}

// The names are copied into the map, so the views need to last only for this call. Their order
// matters, since it can decide which of two clashing clips is chosen.
SkinAnimationClipMap SkinAnimationClipMap::FromClipNames(std::span<const std::string_view> rawClipNames,
                                                         VisualProfileRef visualProfile) {
    SkinAnimationClipMap map;
    map.SetVisualProfile(std::move(visualProfile));
    for (const std::string_view name : rawClipNames) {
        map.Register(name);
    }
    return map;
}

void SkinAnimationClipMap::Register(std::string_view rawName) {
    const std::string key(NormalizeClipName(rawName));
    // A clip whose name normalizes to nothing is dropped and does not show in `SourceClipCount`.
    if (key.empty()) {
        return;
    }
    std::string name(rawName);
    // This comparison is exact, case included. A name given twice is stored once but recorded as
    // clashing with itself, which is enough to make the validation report invalid.
    if (std::ranges::find(_rawNames, name) != _rawNames.end()) {
        _ambiguities.push_back({key, name, name});
        return;
    }
    _rawNames.push_back(name);

    const auto [entry, isNewKey] = _normalizedToRaw.emplace(key, name);
    if (isNewKey) {
        return;
    }
    // A name without the suffix wins over one with it; otherwise the first wins.
    std::string& chosen = entry->second;
    // After the swap `name` holds the loser, so the record below is right either way. If a
    // suffixed "Idle" came first and the plain one second, the plain one is stored as chosen and
    // the suffixed one recorded as conflicting.
    if (HasAnmSuffix(chosen) && !HasAnmSuffix(name)) {
        chosen.swap(name);
    }
    _ambiguities.push_back({key, chosen, name});
}

std::optional<ResolvedClipName> SkinAnimationClipMap::TryResolve(std::string_view canonicalClipName) const {
    if (_visualProfile && !Text::IsBlank(canonicalClipName)) {
        // An alias that names a clip this model lacks is not final; the canonical name is tried
        // next.
        if (const auto aliased = TryResolveDirect(_visualProfile->ResolveClipAlias(canonicalClipName))) {
            return aliased;
        }
    }
    return TryResolveDirect(canonicalClipName);
}

std::optional<ResolvedClipName> SkinAnimationClipMap::TryResolveDirect(std::string_view requestedName) const {
    // Exact names come first so that a clip that lost its key to another can still be reached by
    // its own raw name.
    if (const auto exact = std::ranges::find(_rawNames, requestedName); exact != _rawNames.end()) {
        return ResolvedClipName{.RawName = *exact};
    }
    if (const auto loose = _normalizedToRaw.find(NormalizeClipName(requestedName)); loose != _normalizedToRaw.end()) {
        return ResolvedClipName{.RawName = loose->second, .ResolvedViaNormalization = true};
    }
    return std::nullopt;
}

SkinAnimationValidationReport
SkinAnimationClipMap::ValidateRequiredClips(std::span<const std::string_view> requiredClips) const {
    // The ambiguities are those of the whole map, so a clash between clips that nobody requires
    // still makes `IsValid` false.
    SkinAnimationValidationReport report{
        .TotalSourceClips = SourceClipCount(),
        .UniqueNormalizedClips = UniqueNormalizedCount(),
        .AmbiguousClips = _ambiguities,
    };
    // Names that differ only in case count as one, so a missing "Run" is not reported again as
    // "run".
    std::set<std::string_view, Text::LessIgnoreCase> seen;
    for (const std::string_view name : requiredClips) {
        if (Text::IsBlank(name) || !seen.insert(name).second) {
            continue;
        }
        const auto resolved = TryResolve(name);
        if (!resolved) {
            // Only a missing clip counts against `IsValid`; a loose match is listed for
            // information.
            report.MissingCriticalClips.emplace_back(name);
        } else if (resolved->ResolvedViaNormalization) {
            report.ResolvedViaNormalization.emplace_back(name);
        }
    }
    return report;
}

} // namespace Tarnwick::Core::Skins
