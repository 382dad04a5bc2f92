/*
 * Translates gameplay voice events into skin keys, and skin keys into stock line categories, by
 * searching one constant table. A caller with an event goes through both functions in turn:
 * PerfectDash gives the key PerfectDash, which gives "vo_dash", the category that Dash has as
 * well. Both searches fall back to idle lines when no row matches.
 */
#include "skins/SkinVoiceEventMapper.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Tarnwick::Core::Skins::SkinVoiceEventMapper {
namespace {

// One row serves both directions: Event is searched to find Key, and Key is searched to find
// Category.
struct VoiceRow {
    SkinVoiceEventKey Key;
    // Empty for a key that no gameplay event leads to. Such a key can still be turned into a
    // category.
    std::optional<ZarnVoiceEvent> Event;
    std::string_view Category;
};

// Each key and each event has one row here. The searches take the first match, so a second row for
// the same key or event would have no effect. A new enumerator without a row still compiles, but
// quietly ends up as IdleTaunt or "vo_idle".
constexpr std::array VoiceRows{
    VoiceRow{SkinVoiceEventKey::Select, ZarnVoiceEvent::Select, "vo_select"},
    VoiceRow{SkinVoiceEventKey::RunStart, ZarnVoiceEvent::RunStart, "vo_start"},
    VoiceRow{SkinVoiceEventKey::FirstMove, std::nullopt, "vo_start"},
    VoiceRow{SkinVoiceEventKey::Move, std::nullopt, "vo_idle"},
    VoiceRow{SkinVoiceEventKey::BasicAttack, ZarnVoiceEvent::BasicAttack, "vo_attack"},
    VoiceRow{SkinVoiceEventKey::Dash, ZarnVoiceEvent::Dash, "vo_dash"},
    VoiceRow{SkinVoiceEventKey::PerfectDash, ZarnVoiceEvent::PerfectDash, "vo_dash"},
    VoiceRow{SkinVoiceEventKey::SpellQ, ZarnVoiceEvent::SpellQ, "vo_spell_q"},
    VoiceRow{SkinVoiceEventKey::SpellW, ZarnVoiceEvent::SpellW, "vo_spell_w"},
    VoiceRow{SkinVoiceEventKey::SpellE, ZarnVoiceEvent::SpellE, "vo_spell_e"},
    VoiceRow{SkinVoiceEventKey::SpellR1, ZarnVoiceEvent::SpellR1, "vo_spell_r"},
    VoiceRow{SkinVoiceEventKey::SpellR2, ZarnVoiceEvent::SpellR2, "vo_spell_r2"},
    VoiceRow{SkinVoiceEventKey::DoomFear, ZarnVoiceEvent::DoomFear, "vo_doom"},
    VoiceRow{SkinVoiceEventKey::MultiKill, ZarnVoiceEvent::MultiKill, "vo_kill"},
    VoiceRow{SkinVoiceEventKey::WaveClear, ZarnVoiceEvent::WaveClear, "vo_waveclear"},
    VoiceRow{SkinVoiceEventKey::LevelUp, ZarnVoiceEvent::LevelUp, "vo_levelup"},
    VoiceRow{SkinVoiceEventKey::BossEncounter, ZarnVoiceEvent::BossEncounter, "vo_levelup"},
    VoiceRow{SkinVoiceEventKey::BossSlain, ZarnVoiceEvent::BossSlain, "vo_penta"},
    VoiceRow{SkinVoiceEventKey::Overdrive, ZarnVoiceEvent::Overdrive, "vo_penta"},
    VoiceRow{SkinVoiceEventKey::ShopBuy, ZarnVoiceEvent::ShopBuy, "vo_waveclear"},
    VoiceRow{SkinVoiceEventKey::Interaction, ZarnVoiceEvent::Interaction, "vo_interaction"},
    VoiceRow{SkinVoiceEventKey::Encounter, std::nullopt, "vo_levelup"},
    VoiceRow{SkinVoiceEventKey::Recall, ZarnVoiceEvent::Recall, "vo_recall"},
    VoiceRow{SkinVoiceEventKey::IdleTaunt, ZarnVoiceEvent::IdleTaunt, "vo_idle"},
    VoiceRow{SkinVoiceEventKey::Death, ZarnVoiceEvent::Death, "vo_death"},
    VoiceRow{SkinVoiceEventKey::Respawn, ZarnVoiceEvent::Respawn, "vo_respawn"},
};

} // namespace

SkinVoiceEventKey FromZarnVoiceEvent(ZarnVoiceEvent event) {
    // The event is wrapped so that it compares with the optional column. A filled optional never
    // equals an empty one, so rows without an event cannot match.
    const auto row = std::ranges::find(VoiceRows, std::optional(event), &VoiceRow::Event);
    return row != VoiceRows.end() ? row->Key : SkinVoiceEventKey::IdleTaunt;
}

std::string_view GetLegacyCategoryKey(SkinVoiceEventKey key) {
    const auto row = std::ranges::find(VoiceRows, key, &VoiceRow::Key);
    return row != VoiceRows.end() ? row->Category : "vo_idle";
}

} // namespace Tarnwick::Core::Skins::SkinVoiceEventMapper
