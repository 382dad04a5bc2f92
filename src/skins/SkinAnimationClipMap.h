#pragma once

#include "base/Text.h"
#include "skins/SkinAssetTypes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class AnimationPlayer;
}

namespace Tarnwick::Core::Skins {

/// Two clips of one model that answer to the same canonical name.
struct SkinClipAmbiguity {
    std::string NormalizedKey;
    std::string ChosenRawName;
    std::string ConflictingRawName;

    std::string ToString() const;
};

struct SkinAnimationValidationReport {
    int TotalSourceClips = 0;
    int UniqueNormalizedClips = 0;
    std::vector<std::string> MissingCriticalClips = {};
    std::vector<std::string> ResolvedViaNormalization = {};
    std::vector<SkinClipAmbiguity> AmbiguousClips = {};

    bool IsValid() const { return MissingCriticalClips.empty() && AmbiguousClips.empty(); }
    std::string FormatDiagnosticSummary(std::string_view contextLabel = "SkinAnimation") const;
};

struct ResolvedClipName {
    std::string_view RawName; ///< lives as long as the map
    bool ResolvedViaNormalization = false;
};

/// Tells which of one model's clips to play for a canonical name. Looking a name up does not allocate.
class SkinAnimationClipMap {
public:
    /// The profile supplies aliases, and may be null.
    static SkinAnimationClipMap FromAnimation(const Engine::AnimationPlayer& animation,
                                              VisualProfileRef visualProfile = nullptr);
    static SkinAnimationClipMap FromClipNames(std::span<const std::string_view> rawClipNames,
                                              VisualProfileRef visualProfile = nullptr);

    void SetVisualProfile(VisualProfileRef visualProfile) { _visualProfile = std::move(visualProfile); }

    int SourceClipCount() const { return static_cast<int>(_rawNames.size()); }
    int UniqueNormalizedCount() const { return static_cast<int>(_normalizedToRaw.size()); }
    const std::vector<std::string>& RawClipNames() const { return _rawNames; }
    const std::vector<SkinClipAmbiguity>& Ambiguities() const { return _ambiguities; }

    /// Tries the profile's alias, then the canonical name itself.
    std::optional<ResolvedClipName> TryResolve(std::string_view canonicalClipName) const;
    /// The clip of exactly that name, else one that differs only in case or suffix.
    std::optional<ResolvedClipName> TryResolveDirect(std::string_view requestedName) const;

    SkinAnimationValidationReport ValidateRequiredClips(std::span<const std::string_view> requiredClips) const;

private:
    void Register(std::string_view rawName);

    std::vector<std::string> _rawNames;
    Text::MapIgnoreCase<std::string> _normalizedToRaw;
    std::vector<SkinClipAmbiguity> _ambiguities;
    VisualProfileRef _visualProfile;
};

} // namespace Tarnwick::Core::Skins
