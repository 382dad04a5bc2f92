/*
 * Gives each effect template an id, and turns the id into a name and an asset path by using its
 * number as an index into a table.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tarnwick::VFX {

/// The authored effect templates, each named as its file. Those up to DashPuff are the champion's own.
enum class CuratedVfxId {
    // Values must start at 0 and run without gaps, because they index both the name table and the
    // shelves in CuratedEffects.
    Slash_Basic1,
    Slash_Basic2,
    Slash_Basic3,
    Slash_DashStrike,
    Slash_Empowered,
    Slash_HeavyAlt,
    SpellQ_Cast,
    SpellQ_ProjTrail,
    SpellW_Blast,
    SpellW_ShieldLoop,
    SpellE_VortexLoop,
    SpellE_Erupt,
    SpellR_Impact,
    FearNova,
    Aura_DoomReady,
    Aura_Overdrive,
    GloomPop,
    HitImpact,
    DashPuff,
    EnemyDeath,
    WallSlam,
    BlastCone_Boom,
    LevelUp,
    LightningStrike,
    MortarBoom,
};

// Keep the same order as the enum. The length is deduced, so a missing or swapped name still
// compiles.
inline constexpr std::array CuratedVfxNames{
    "Slash_Basic1",      "Slash_Basic2",   "Slash_Basic3",     "Slash_DashStrike", "Slash_Empowered",
    "Slash_HeavyAlt",    "SpellQ_Cast",    "SpellQ_ProjTrail", "SpellW_Blast",     "SpellW_ShieldLoop",
    "SpellE_VortexLoop", "SpellE_Erupt",   "SpellR_Impact",    "FearNova",         "Aura_DoomReady",
    "Aura_Overdrive",    "GloomPop",       "HitImpact",        "DashPuff",         "EnemyDeath",
    "WallSlam",          "BlastCone_Boom", "LevelUp",          "LightningStrike",  "MortarBoom",
};

// The index is not checked, so the id must be one of the enumerators.
constexpr std::string_view NameOf(CuratedVfxId id) {
    return CuratedVfxNames[static_cast<std::size_t>(id)];
}

// HitImpact gives "VFX/Curated/HitImpact", without a file extension.
inline std::string TemplatePathOf(CuratedVfxId id) {
    return std::string("VFX/Curated/").append(NameOf(id));
}

} // namespace Tarnwick::VFX
