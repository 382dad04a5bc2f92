#pragma once

#include "skins/SkinVisualProfileSO.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

enum class SkinSourceAlphaMode { Opaque, Mask, Blend };

/// One material slot of a model, as it was authored.
struct SkinSourcePrimitiveInfo {
    int SlotIndex = 0;
    std::string SourceMaterialName = {};
    SkinSourceAlphaMode AlphaMode = SkinSourceAlphaMode::Opaque;
    bool DoubleSided = false;
    std::string RendererName = {};
};

struct ResolvedSubmeshSlot {
    int SlotIndex = 0; ///< among the materials of the renderer it came from
    std::string RendererName = {};
    std::string SourceMaterialName = {}; ///< cleaned
    SkinSourceAlphaMode SourceAlphaMode = SkinSourceAlphaMode::Opaque;
    bool IsKnown = false;
    SkinSubmeshRole Role = SkinSubmeshRole::Body;
    MaterialRef OverrideMaterial = {};
    bool IncludeInOccludedSilhouette = false;
    bool IncludeInToonInking = false;
    bool HiddenByDefault = false;
    bool PreserveTransparency = false;
    std::string MatchedPattern = {}; ///< of the binding or the built-in rule
};

struct SkinUnknownSubmeshReport {
    std::string RendererName;
    int SlotIndex = 0;
    std::string SourceMaterialName;
    std::string Reason;

    std::string ToString() const;
};

/// What each material slot of a model shows.
struct SkinSubmeshBindingPlan {
    std::vector<ResolvedSubmeshSlot> Slots = {};
    std::vector<SkinUnknownSubmeshReport> UnknownEntries = {};
    std::vector<std::string> UnknownRendererNames = {};

    /// An unknown slot is reported as well.
    void AddSlot(ResolvedSubmeshSlot slot);
    void MergePlan(const SkinSubmeshBindingPlan& source);

    bool HasUnknowns() const { return !UnknownEntries.empty() || !UnknownRendererNames.empty(); }
    /// Of the known slots, in order.
    std::vector<int> GetSlotIndicesForRole(SkinSubmeshRole role) const;
    std::string FormatDiagnosticSummary(std::string_view contextLabel = "SkinSubmeshBinder") const;
};

} // namespace Tarnwick::Core::Skins
