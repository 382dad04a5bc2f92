#pragma once

#include "bake/sounds/studio/CueSheet.h"

// Zarn's own sounds, which the baseline and the skins each bake in their own way.
namespace Tarnwick::Bake::Sounds {

std::span<const Cue> AttackCues();
std::span<const Cue> SpellCues();
std::span<const Cue> FortuneCues();

/// Records every line, in the stock voice or with a skin's treatment on top.
void BakeVoice(Job& job, std::string_view folder, Treatment treatment = nullptr);

} // namespace Tarnwick::Bake::Sounds
