#pragma once

#include "base/Record.h"
#include "base/Text.h"
#include "base/Vector.h"

#include <fmt/core.h>

// How values are spelled in the harness's log lines and reports, which scripts read.
namespace Tarnwick::Game {

/// The renderer always draws equal meshes and materials together; it has no switch for that.
inline constexpr bool VantrelBatcherEnabled = true;

constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

constexpr std::string_view NameOf(NamedEnum auto value) {
    return EnumNames(value)[static_cast<std::size_t>(value)];
}

/// "(1.00, 2.50, -3.00)"
inline std::string FormatVector(Vec3 vector, int decimals = 2) {
    return fmt::format("({}, {}, {})", Text::FormatFixed(vector.x, decimals), Text::FormatFixed(vector.y, decimals),
                       Text::FormatFixed(vector.z, decimals));
}

} // namespace Tarnwick::Game
