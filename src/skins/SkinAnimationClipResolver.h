#pragma once

#include <array>
#include <string_view>

/// The canonical names of the champion's clips, and the spellings that art tools leave on them.
namespace Tarnwick::Core::Skins::SkinAnimationClipResolver {

inline constexpr std::string_view AnmSuffix = ".anm";

/// Every skin's model must have these.
inline constexpr auto ZarnGameplayRequiredClips = std::to_array<std::string_view>({
    "Idle_Loop",     "Idle_Hold",      "Run_Base",    "Run_Haste",     "Run_Haste_Start",
    "Run_Slow",      "Paxwarden",      "Spawn",       "Attack1_Start", "Attack2_Start",
    "Crit_Start",    "Attack_Passive", "Spell1_Base", "Spell1_Run",    "Spell2_BASE",
    "Spell2_Moving", "Spell3_0",       "Spell4_Cast", "Spell4_Dash",   "Spell4_Attack",
    "KnockUp_Start", "KnockUp_Loop",   "Stunned",     "Death",         "Dance_Base",
});

/// The required clips that source models tend to deliver with the suffix.
inline constexpr auto ZarnAnmAffectedCriticalClips = std::to_array<std::string_view>({
    "Attack_Passive",
    "Paxwarden",
    "KnockUp_Start",
    "Run_Haste",
    "Run_Haste_Start",
    "Spell2_Moving",
    "Spell4_Attack",
    "Spell4_Cast",
    "Spell4_Dash",
});

/// Ignores case and surrounding blanks. The suffix alone is a name, not a suffix.
bool HasAnmSuffix(std::string_view rawClipName);

/// The part of the name that is left without surrounding blanks and the suffix.
std::string_view NormalizeClipName(std::string_view rawClipName);

} // namespace Tarnwick::Core::Skins::SkinAnimationClipResolver
