/*
 * Reduces material names to a comparable form and tests them against simple wildcard patterns.
 */
#include "skins/MaterialNames.h"

#include "base/Text.h"

namespace Tarnwick::Core::Skins {

std::string_view CleanMaterialName(std::string_view rawMaterialName) {
    constexpr std::string_view InstanceSuffix = " (Instance)";
    std::string_view name = Text::Trim(rawMaterialName);
    if (Text::EndsWithIgnoreCase(name, InstanceSuffix)) {
        name.remove_suffix(InstanceSuffix.size());
    }
    // Trimmed again because blanks may precede the suffix: "Body  (Instance)" with two spaces
    // leaves "Body " first, then "Body".
    return Text::Trim(name);
}

bool MatchesMaterialPattern(std::string_view name, std::string_view pattern) {
    // This must come before the single-star cases, or "*armor*" would be taken as the prefix
    // "*armor". Here it becomes "armor", found anywhere in the name.
    if (pattern.size() >= 3 && pattern.starts_with('*') && pattern.ends_with('*')) {
        return Text::ContainsIgnoreCase(name, pattern.substr(1, pattern.size() - 2));
    }
    if (pattern.ends_with('*')) {
        return Text::StartsWithIgnoreCase(name, pattern.substr(0, pattern.size() - 1));
    }
    if (pattern.starts_with('*')) {
        return Text::EndsWithIgnoreCase(name, pattern.substr(1));
    }
    return pattern.find('*') == std::string_view::npos && Text::EqualsIgnoreCase(name, pattern);
}

} // namespace Tarnwick::Core::Skins
