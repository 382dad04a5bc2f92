#pragma once

#include <array>
#include <string_view>

namespace Tarnwick::Core::Skins {

/// The moments at which gameplay asks for a voice line.
enum class ZarnVoiceEvent {
    Select,
    RunStart,
    BasicAttack,
    Dash,
    PerfectDash,
    SpellQ,
    SpellW,
    SpellE,
    SpellR1,
    SpellR2,
    DoomFear,
    MultiKill,
    WaveClear,
    LevelUp,
    BossEncounter,
    BossSlain,
    Overdrive,
    ShopBuy,
    IdleTaunt,
    Death,
    Respawn,
    Recall,
    Interaction,
};
inline constexpr int ZarnVoiceEventCount = static_cast<int>(ZarnVoiceEvent::Interaction) + 1;

/// What a skin files its lines under. `FirstMove`, `Move` and `Encounter` have no gameplay event.
enum class SkinVoiceEventKey {
    Select,
    RunStart,
    FirstMove,
    Move,
    BasicAttack,
    Dash,
    PerfectDash,
    SpellQ,
    SpellW,
    SpellE,
    SpellR1,
    SpellR2,
    DoomFear,
    MultiKill,
    WaveClear,
    LevelUp,
    BossEncounter,
    BossSlain,
    Overdrive,
    ShopBuy,
    Interaction,
    Encounter,
    Recall,
    IdleTaunt,
    Death,
    Respawn,
};

constexpr auto EnumNames(SkinVoiceEventKey) {
    return std::array{"Select",    "RunStart", "FirstMove",     "Move",      "BasicAttack", "Dash",     "PerfectDash",
                      "SpellQ",    "SpellW",   "SpellE",        "SpellR1",   "SpellR2",     "DoomFear", "MultiKill",
                      "WaveClear", "LevelUp",  "BossEncounter", "BossSlain", "Overdrive",   "ShopBuy",  "Interaction",
                      "Encounter", "Recall",   "IdleTaunt",     "Death",     "Respawn"};
}

/// Joins gameplay events, skin keys and the "vo_" categories that the stock lines are grouped in.
namespace SkinVoiceEventMapper {

/// The key of the same name; `IdleTaunt` for a value that is no event.
SkinVoiceEventKey FromZarnVoiceEvent(ZarnVoiceEvent event);

/// Several keys share a category; "vo_idle" for a value that is no key. The text is static.
std::string_view GetLegacyCategoryKey(SkinVoiceEventKey key);

} // namespace SkinVoiceEventMapper

} // namespace Tarnwick::Core::Skins
