#pragma once

#include "engine/platform/Display.h"

#include <span>
#include <string>

namespace Tarnwick::UI::SettingsLabels {

/// "(16:9)". A size near a well-known shape goes by that name.
std::string FormatAspectTag(Engine::Resolution size);
std::string ResolutionLabel(Engine::Resolution size);
/// The earlier of two that are equally close.
int FindClosestResolutionIndex(std::span<const Engine::Resolution> offered, Engine::Resolution wanted);

std::string FpsName(int framesPerSecond);
std::string_view PresetImpactDescription(int qualityPreset);

} // namespace Tarnwick::UI::SettingsLabels
