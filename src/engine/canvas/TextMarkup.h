#pragma once

#include "base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

struct StyledCharacter {
    char32_t CodePoint = 0;
    bool Bold = false;
    /// Set by a colour tag.
    std::optional<Color> Tint{};
};

/// Replaces `characters` with those of a UTF-8 text. With `markup`, `<b>` and `<color=#RRGGBB>` and their closers,
/// which nest, become styles; anything else in angle brackets is literal.
void ReadStyledText(std::string_view text, bool markup, std::vector<StyledCharacter>& characters);

} // namespace Tarnwick::Engine
