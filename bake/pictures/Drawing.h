#pragma once

#include <string_view>

namespace Tarnwick::Bake {

class Job;

/// Turns each SVG in content/pictures/`folder` into the sprite of the same name in the assets' `folder`.
/// docs/interface-art.md says what a drawing may rely on.
void BakeDrawings(Job& job, std::string_view folder);

} // namespace Tarnwick::Bake
