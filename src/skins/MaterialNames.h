#pragma once

#include <string_view>

namespace Tarnwick::Core::Skins {

/// The part of the name that is left without surrounding blanks and a trailing " (Instance)".
std::string_view CleanMaterialName(std::string_view rawMaterialName);

/// Ignores case. A `*` at either end of the pattern stands for any text; one inside it matches nothing.
bool MatchesMaterialPattern(std::string_view name, std::string_view pattern);

} // namespace Tarnwick::Core::Skins
