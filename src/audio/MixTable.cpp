/*
 * Holds the mix rules of the known cues in one constant table and looks them up by id.
 * MixProfileFor builds a case-insensitive map from the rows on its first call and answers from it
 * afterwards; MixTable hands out the rows themselves. Each row fills CueMixProfile by position:
 * base gain, smallest gap, plays per window, window length, pitch spread, priority, ducking and,
 * where given, climbing pitch. The order of the fields in the header is therefore part of the
 * table: swapping two of the same type there would change what the rows mean without a compile
 * error.
 */
#include "audio/MixTable.h"

#include "base/Text.h"

namespace Tarnwick::Audio {
namespace {

using enum CuePriority;

// Under the champion's voice a cue either ducks or holds its level.
constexpr bool Ducks = true;
// Fills DuckUnderVoice. In the rows below, Crowd and Combat cues duck and Milestone cues hold,
// while Important cues go either way: sfx_spell_w_blast holds but sfx_spell_w_hit ducks. A new
// Important row therefore needs the choice made for it. A cue without a row ducks.
constexpr bool Holds = false;
// Fills ComboPitch, the last field, which is false when a row leaves it out. Only sfx_pickup_gold
// and sfx_pickup_xp set it. Their pitch spread is 0.03, where the other Crowd rows have 0.06 to
// 0.09, so chance blurs the climb less.
constexpr bool Climbs = true;

// clang-format off
constexpr MixTableRow Rows[]{
    //                               gain   gap   plays/window  pitch
    {"sfx_enemy_hit",               {0.58f, 0.055f, 2, 0.14f, 0.09f, Crowd,     Ducks}},
    {"sfx_enemy_death",             {0.62f, 0.065f, 2, 0.16f, 0.08f, Crowd,     Ducks}},
    {"sfx_pickup_gold",             {0.55f, 0.055f, 2, 0.15f, 0.03f, Crowd,     Ducks, Climbs}},
    {"sfx_pickup_xp",               {0.48f, 0.050f, 2, 0.14f, 0.03f, Crowd,     Ducks, Climbs}},
    {"sfx_wall_hit",                {0.52f, 0.070f, 2, 0.18f, 0.08f, Crowd,     Ducks}},
    {"sfx_water_step",              {0.56f, 0.220f, 2, 0.45f, 0.09f, Crowd,     Ducks}},
    {"sfx_water_splash",            {0.72f, 0.280f, 1, 0.50f, 0.07f, Combat,    Ducks}},
    {"sfx_basic_cast",              {0.56f, 0.060f, 2, 0.16f, 0.05f, Combat,    Ducks}},
    {"sfx_basic_bolt",              {0.72f, 0.055f, 2, 0.16f, 0.05f, Combat,    Ducks}},
    {"sfx_basic_hit",               {0.66f, 0.055f, 2, 0.15f, 0.06f, Combat,    Ducks}},
    {"sfx_basic_crit",              {0.76f, 0.060f, 2, 0.16f, 0.05f, Combat,    Ducks}},
    {"sfx_gloom_apply",             {0.60f, 0.095f, 2, 0.24f, 0.06f, Crowd,     Ducks}},
    {"sfx_gloom_proc",              {0.74f, 0.060f, 2, 0.18f, 0.06f, Combat,    Ducks}},
    {"sfx_gloom_attack_cast",       {0.68f, 0.075f, 2, 0.20f, 0.04f, Combat,    Ducks}},
    {"sfx_gloom_attack_launch",     {0.78f, 0.075f, 2, 0.20f, 0.04f, Combat,    Ducks}},
    {"sfx_gloom_attack_hit",        {0.80f, 0.075f, 2, 0.20f, 0.05f, Combat,    Ducks}},
    {"sfx_doom_ready",              {0.82f, 0.500f, 1, 1.00f, 0.02f, Important, Holds}},
    {"sfx_passive_cleave",          {0.84f, 0.080f, 2, 0.22f, 0.04f, Combat,    Ducks}},
    {"sfx_dash",                    {0.72f, 0.080f, 2, 0.20f, 0.05f, Combat,    Ducks}},
    {"sfx_perfect_dash",            {0.86f, 0.120f, 1, 0.25f, 0.03f, Important, Holds}},
    {"sfx_paxwarden_cast",          {0.72f, 0.250f, 1, 0.60f, 0.04f, Combat,    Ducks}},
    {"sfx_paxwarden_buff",          {0.76f, 0.450f, 1, 1.00f, 0.03f, Combat,    Ducks}},
    {"sfx_spell_q_cast",            {0.82f, 0.080f, 2, 0.20f, 0.04f, Combat,    Ducks}},
    {"sfx_spell_q_launch",          {0.78f, 0.080f, 2, 0.20f, 0.04f, Combat,    Ducks}},
    {"sfx_spell_q_hit",             {0.74f, 0.060f, 2, 0.16f, 0.05f, Combat,    Ducks}},
    {"sfx_spell_q_doom_cast",       {0.86f, 0.090f, 1, 0.22f, 0.03f, Important, Holds}},
    {"sfx_spell_q_doom_launch",     {0.84f, 0.090f, 1, 0.22f, 0.03f, Important, Holds}},
    {"sfx_spell_q_doom_hit",        {0.82f, 0.070f, 2, 0.18f, 0.04f, Important, Holds}},
    {"sfx_spell_w_blast",           {0.86f, 0.100f, 1, 0.25f, 0.04f, Important, Holds}},
    {"sfx_spell_w_doom",            {0.90f, 0.100f, 1, 0.25f, 0.03f, Important, Holds}},
    {"sfx_spell_w_hit",             {0.80f, 0.110f, 1, 0.25f, 0.04f, Important, Ducks}},
    {"sfx_spell_w_shield_end",      {0.68f, 0.200f, 1, 0.45f, 0.04f, Combat,    Ducks}},
    {"sfx_spell_e_cast",            {0.76f, 0.080f, 2, 0.20f, 0.04f, Combat,    Ducks}},
    {"sfx_spell_e_launch",          {0.80f, 0.090f, 1, 0.24f, 0.04f, Combat,    Ducks}},
    {"sfx_spell_e_erupt",           {0.88f, 0.100f, 1, 0.25f, 0.04f, Important, Holds}},
    {"sfx_spell_e_doom",            {0.92f, 0.110f, 1, 0.28f, 0.03f, Important, Holds}},
    {"sfx_spell_r_cast",            {0.88f, 0.120f, 1, 0.30f, 0.03f, Important, Holds}},
    {"sfx_spell_r_launch",          {0.86f, 0.120f, 1, 0.30f, 0.03f, Important, Holds}},
    {"sfx_spell_r_hit",             {0.88f, 0.100f, 1, 0.25f, 0.03f, Important, Holds}},
    {"sfx_spell_r2_cast",           {0.86f, 0.120f, 1, 0.30f, 0.03f, Important, Holds}},
    {"sfx_spell_r_dash",            {0.88f, 0.120f, 1, 0.30f, 0.03f, Important, Holds}},
    {"sfx_spell_r_impact",          {0.94f, 0.140f, 1, 0.35f, 0.02f, Important, Holds}},
    {"sfx_fear_scream",             {0.84f, 0.180f, 1, 0.45f, 0.04f, Important, Ducks}},
    {"sfx_zarn_death",              {0.88f, 0.500f, 1, 1.00f, 0.01f, Milestone, Holds}},
    {"sfx_zarn_respawn",            {0.84f, 0.500f, 1, 1.00f, 0.02f, Important, Holds}},
    {"sfx_recall_start",            {0.84f, 0.250f, 1, 0.50f, 0.01f, Important, Ducks}},
    {"sfx_recall_complete",         {0.86f, 0.250f, 1, 0.50f, 0.01f, Important, Ducks}},
    {"sfx_zarn_select",             {0.82f, 0.400f, 1, 0.80f, 0.01f, Milestone, Holds}},
    {"sfx_player_hurt",             {0.80f, 0.140f, 1, 0.30f, 0.06f, Important, Holds}},
    {"sfx_shield_block",            {0.86f, 0.150f, 1, 0.35f, 0.03f, Important, Holds}},
    {"sfx_potion_heal",             {0.82f, 0.150f, 1, 0.35f, 0.03f, Important, Holds}},
    {"sfx_wall_slam",               {0.92f, 0.090f, 2, 0.22f, 0.05f, Important, Holds}},
    {"sfx_blast_cone",              {0.92f, 0.120f, 1, 0.30f, 0.04f, Important, Holds}},
    {"sfx_mortar_boom",             {0.76f, 0.090f, 2, 0.22f, 0.06f, Combat,    Ducks}},
    {"sfx_boss_roar",               {0.92f, 0.400f, 1, 0.80f, 0.03f, Milestone, Holds}},
    {"sfx_boss_yshtarra_burrow",    {0.84f, 0.350f, 1, 0.70f, 0.04f, Important, Ducks}},
    {"sfx_boss_yshtarra_unburrow",  {0.90f, 0.350f, 1, 0.75f, 0.03f, Important, Holds}},
    {"sfx_boss_othmarrek_beam",     {0.86f, 0.450f, 1, 0.90f, 0.02f, Important, Ducks}},
    {"sfx_boss_othmarrek_cast",     {0.76f, 0.250f, 2, 0.55f, 0.05f, Important, Ducks}},
    {"sfx_boss_corvessa_charge",    {0.86f, 0.300f, 1, 0.65f, 0.04f, Important, Ducks}},
    {"sfx_boss_corvessa_chomp",     {0.80f, 0.220f, 2, 0.50f, 0.05f, Important, Ducks}},
    {"sfx_boss_corvessa_scream",    {0.88f, 0.350f, 1, 0.70f, 0.03f, Important, Holds}},
    {"sfx_boss_haldrune_leap",      {0.88f, 0.300f, 1, 0.65f, 0.04f, Important, Ducks}},
    {"sfx_boss_haldrune_howl",      {0.90f, 0.400f, 1, 0.80f, 0.03f, Important, Holds}},
    {"sfx_boss_drevik_tornado",     {0.86f, 0.300f, 1, 0.65f, 0.04f, Important, Ducks}},
    {"sfx_boss_drevik_dash",        {0.76f, 0.180f, 2, 0.45f, 0.05f, Important, Ducks}},
    {"sfx_boss_dragon_breath",      {0.92f, 0.500f, 1, 1.00f, 0.02f, Important, Holds}},
    {"sfx_boss_dragon_wing",        {0.86f, 0.350f, 1, 0.70f, 0.04f, Important, Ducks}},
    {"sfx_boss_dragon_meteor",      {0.84f, 0.300f, 1, 0.65f, 0.04f, Important, Ducks}},
    {"sfx_boss_baron_slam",         {0.90f, 0.350f, 1, 0.75f, 0.03f, Important, Holds}},
    {"sfx_boss_baron_swarm",        {0.84f, 0.350f, 1, 0.75f, 0.04f, Important, Ducks}},
    {"sfx_enemy_melee_swing",       {0.48f, 0.160f, 2, 0.38f, 0.09f, Crowd,     Ducks}},
    {"sfx_enemy_caster_cast",       {0.52f, 0.180f, 2, 0.42f, 0.08f, Crowd,     Ducks}},
    {"sfx_enemy_wolf_pounce",       {0.62f, 0.180f, 2, 0.44f, 0.08f, Crowd,     Ducks}},
    {"sfx_enemy_void_skitter",      {0.54f, 0.160f, 2, 0.40f, 0.09f, Crowd,     Ducks}},
    {"sfx_enemy_brokka_punch",      {0.72f, 0.180f, 2, 0.44f, 0.08f, Crowd,     Ducks}},
    {"sfx_enemy_cannon_fire",       {0.74f, 0.240f, 2, 0.52f, 0.06f, Combat,    Ducks}},
    {"sfx_enemy_acid_spit",         {0.68f, 0.220f, 2, 0.48f, 0.07f, Combat,    Ducks}},
    {"sfx_enemy_golem_slam",        {0.78f, 0.280f, 1, 0.55f, 0.05f, Combat,    Ducks}},
    {"sfx_enemy_magma_slam",        {0.80f, 0.280f, 1, 0.55f, 0.05f, Combat,    Ducks}},
    {"sfx_enemy_shield_break",      {0.84f, 0.140f, 2, 0.35f, 0.05f, Important, Ducks}},
    {"sfx_enemy_acid_splash",       {0.74f, 0.160f, 2, 0.35f, 0.07f, Combat,    Ducks}},
    {"sfx_enemy_brokka_split",      {0.76f, 0.120f, 2, 0.30f, 0.07f, Combat,    Ducks}},
    {"sfx_enemy_mecha_cleave",      {0.82f, 0.150f, 2, 0.35f, 0.05f, Combat,    Ducks}},
    {"sfx_wave_start",              {0.78f, 0.350f, 1, 0.70f, 0.02f, Important, Ducks}},
    {"sfx_wave_clear",              {0.86f, 0.350f, 1, 0.70f, 0.02f, Milestone, Holds}},
    {"sfx_level_up",                {0.88f, 0.300f, 1, 0.60f, 0.02f, Milestone, Holds}},
    {"sfx_shop_buy",                {0.78f, 0.070f, 2, 0.18f, 0.04f, Milestone, Holds}},
    {"sfx_ui_click",                {0.58f, 0.045f, 2, 0.12f, 0.04f, Milestone, Holds}},
    {"sfx_victory",                 {0.92f, 0.500f, 1, 1.00f, 0.01f, Milestone, Holds}},
    {"sfx_defeat",                  {0.92f, 0.500f, 1, 1.00f, 0.01f, Milestone, Holds}},
    {"sfx_weather_thunder",         {0.76f, 6.000f, 1, 8.00f, 0.05f, Combat,    Ducks}},
};
// clang-format on

constexpr CueMixProfile DefaultProfile;

} // namespace

// The rows in the order written, with their ids as spelled there. The view points at constant data
// that lasts as long as the program, so a caller may keep it. In rows that allow one play, the
// window outlasts the gap and sets the real limit: with the gap of 6 and window of 8 of
// sfx_weather_thunder, SfxVoiceThrottle::TryAcquire refuses a play 7 seconds after the last one
// and accepts one after 8.1.
std::span<const MixTableRow> MixTable() {
    return Rows;
}

// Has an answer for every id: one without a row, an empty one included, gets the defaults, such as
// a gain of 0.75 and two plays per 0.15 seconds at Combat priority. Case is ignored here but not
// in SfxVoiceThrottle, so "SFX_DASH" and "sfx_dash" share a profile and would still be counted
// apart there. A caller may hold on to the reference until the program shuts down, since neither
// the map nor the defaults change.
const CueMixProfile& MixProfileFor(std::string_view cueId) {
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. That call pays for copying the rows; later ones only search, and as the map is
    // const they need no lock for it.
    static const auto ByCue = [] {
        Text::MapIgnoreCase<CueMixProfile> profiles;
        for (const MixTableRow& row : Rows) {
            // Inserting with emplace leaves an existing key alone, so of two rows whose ids differ
            // only in case, the first would win and the second would be dropped silently.
            profiles.emplace(row.CueId, row.Profile);
        }
        return profiles;
    }();
    const auto row = ByCue.find(cueId);
    // Both branches are const objects of one type, so the result refers to the object itself. A
    // default built on the spot here would be a temporary, and the returned reference would
    // dangle.
    return row != ByCue.end() ? row->second : DefaultProfile;
}

} // namespace Tarnwick::Audio
