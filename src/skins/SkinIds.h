#pragma once

#include <string_view>

namespace Tarnwick::Core::Skins {

// Champion and skin ids are compared ignoring case everywhere.
inline constexpr std::string_view DefaultChampionId = "zarn";
inline constexpr std::string_view BaselineSkinId = "zarn_classic";

} // namespace Tarnwick::Core::Skins
