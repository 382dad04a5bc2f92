/*
 * Collects what was decided for each material slot, and turns it into a one-line report. Slots
 * enter through `AddSlot`, which also records the unmatched ones, and merging passes through it
 * too, so the slot list and the unknown entries stay in step. The queries read these lists and
 * change nothing.
 */
#include "skins/SkinSubmeshBindingPlan.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Tarnwick::Core::Skins {

std::string SkinUnknownSubmeshReport::ToString() const {
    return fmt::format("{}[{}] ('{}'): {}", RendererName, SlotIndex, SourceMaterialName, Reason);
}

void SkinSubmeshBindingPlan::AddSlot(ResolvedSubmeshSlot slot) {
    // The report copies its fields here because the slot is moved away below.
    if (!slot.IsKnown) {
        UnknownEntries.push_back({
            .RendererName = slot.RendererName,
            .SlotIndex = slot.SlotIndex,
            .SourceMaterialName = slot.SourceMaterialName,
            .Reason = "No semantic rule or profile binding matched this material name; original material preserved.",
        });
    }
    Slots.push_back(std::move(slot));
}

void SkinSubmeshBindingPlan::MergePlan(const SkinSubmeshBindingPlan& source) {
    // `source.UnknownEntries` is not copied, as `AddSlot` reports those slots anew and they would
    // be listed twice. `source` must be a different plan, since the loop would otherwise grow the
    // list it walks.
    for (const ResolvedSubmeshSlot& slot : source.Slots) {
        AddSlot(slot);
    }
    UnknownRendererNames.insert(UnknownRendererNames.end(), source.UnknownRendererNames.begin(),
                                source.UnknownRendererNames.end());
}

std::vector<int> SkinSubmeshBindingPlan::GetSlotIndicesForRole(SkinSubmeshRole role) const {
    std::vector<int> indices;
    for (const ResolvedSubmeshSlot& slot : Slots) {
        // An unknown slot has the default role `Body`, so the role alone would count it as body.
        // In a merged plan an index may occur twice, once for each of two renderers.
        if (slot.IsKnown && slot.Role == role) {
            indices.push_back(slot.SlotIndex);
        }
    }
    return indices;
}

std::string SkinSubmeshBindingPlan::FormatDiagnosticSummary(std::string_view contextLabel) const {
    using enum SkinSubmeshRole;
    const auto count = [this](SkinSubmeshRole role) { return GetSlotIndicesForRole(role).size(); };
    std::string summary =
        fmt::format("[{}] slots={} (Body={}, Acc={}, Shadow={}, EyeActive={}, EyeHidden={}, Ult={}, FxOverlay={}, "
                    "RecallProp={}, UnknownSlots={}, UnknownRenderers={})",
                    contextLabel, Slots.size(), count(Body), count(BodyAccessory), count(Shadow), count(EyeActive),
                    count(EyeHidden), count(UltForm), count(SkinFxOverlay), count(RecallProp), UnknownEntries.size(),
                    UnknownRendererNames.size());
    for (const SkinUnknownSubmeshReport& unknown : UnknownEntries) {
        summary += &unknown == UnknownEntries.data() ? " | UnknownSlots: " : "; ";
        summary += unknown.ToString();
    }
    if (!UnknownRendererNames.empty()) {
        summary += fmt::format(" | UnknownRenderers: {}", fmt::join(UnknownRendererNames, ", "));
    }
    return summary;
}

} // namespace Tarnwick::Core::Skins
