/*
 * Reduces a raw clip name to its bare form, so that " Run_Haste.ANM " becomes "Run_Haste". The
 * result is a view into the caller's text, which must outlive it.
 */
#include "skins/SkinAnimationClipResolver.h"

#include "base/Text.h"

namespace Tarnwick::Core::Skins::SkinAnimationClipResolver {

bool HasAnmSuffix(std::string_view rawClipName) {
    const std::string_view name = Text::Trim(rawClipName);
    // The strict comparison makes ".anm" alone fail, so removing the suffix cannot leave an empty
    // name.
    return name.size() > AnmSuffix.size() && Text::EndsWithIgnoreCase(name, AnmSuffix);
}

std::string_view NormalizeClipName(std::string_view rawClipName) {
    std::string_view name = Text::Trim(rawClipName);
    if (HasAnmSuffix(name)) {
        name.remove_suffix(AnmSuffix.size());
    }
    return name;
}

} // namespace Tarnwick::Core::Skins::SkinAnimationClipResolver
