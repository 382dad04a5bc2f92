// Zarn's attacks and footwork. His magic is ink and moth wings: wet, dark and fluttering, never metallic.
// Gloom whispers; Doom tolls and wails.

#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake::Sounds {
namespace {

// Builds the sounds of attacks, marks and dashes from short synthesized layers. A recipe lists its
// layers as a wave, then a gain and a start in seconds where needed; Mix adds them up, and
// whatever is chained after Mix, such as Drive or Room, works on the sum. The Take supplies what
// differs between recordings, through Near and ByVariant. The functions run only when called
// through the Cues table, which AttackCues hands out.
Wave BasicCast(Take& take) {
    return Mix({
        {Whoosh(take, Curve{420, 900, 2000} * take.Near(1, 0.12), 0.17, 0.7).Flutter(take.Near(42), 0.45)},
        {Sine({170, take.Near(340)}, 0.16).Swell(0.7), 0.3},
    });
}

Wave BasicBolt(Take& take) {
    // One Near draw scales the whole curve and both layers use the result, so tone and noise stay
    // locked together however the draw falls. The noise runs three times higher: before scaling,
    // 3450 Hz over 1150 at the start and 510 over 170 at the end.
    const Curve fall = Curve{1150, 430, 240, 170} * take.Near(1, 0.1);
    return Mix({
                   {Fm(fall, 0.5, {2.6, 1.0, 0.4}, 0.19).LowPass(3200).Decay(0.004)},
                   {Whoosh(take, fall * 3, 0.21, 0.1, 2.5), 0.8},
               })
        .Room(0.3, 0.14);
}

Wave BasicHit(Take& take) {
    return Mix({
                   {Snap(take, 3000, 0.012), 0.6},
                   {Ink(take, take.Near(820, 0.15), 0.18)},
                   {Thump(take.Near(240), 88, 0.12), 0.75},
               })
        .Drive(1.5);
}

Wave BasicCrit(Take& take) {
    return Mix({
                   {Snap(take, {5200, 2200}, 0.04, 0.8), 0.9},
                   {Fm(Curve{2100, 620, 300, 190} * take.Near(1), 1.5, {3.5, 1}, 0.26).Decay(), 0.75},
                   {Thump(300, 66, 0.24)},
                   {Whoosh(take, {4200, 900}, 0.3, 0.08, 2.2), 0.55},
               })
        .Drive(2)
        .Room(0.45, 0.2);
}

Wave PassiveCleave(Take& take) {
    // The whoosh peaks 28% of the way through its 0.4 s, at about 0.11 s. Ink and thump start at
    // 0.1 s so that the blow lands on that crest; move them together if the length or the peak
    // changes.
    return Mix({
                   {Whoosh(take, {500, 3600, 1400, 500}, 0.4, 0.28, 1.6).Comb({500, 1500, 400}, 0.55)},
                   {Ink(take, 1000, 0.26), 0.65, 0.1},
                   {Thump(220, 70, 0.2), 0.6, 0.1},
               })
        .Room(0.5, 0.2);
}

Wave GloomApply(Take& take) {
    // Three syllables for the three takes that this cue's row in Cues asks for. Change the list
    // and the count together.
    return Mix({
                   {Whisper(take, take.ByVariant<std::string_view>({"Sahu", "sehu", "Siho"}), 0.19)},
                   {Sine({KeyToHertz(A4), KeyToHertz(F4)}, 0.22).Flutter(28, 0.5).Swell(0.3), 0.35},
               })
        .Room(0.35, 0.25);
}

Wave GloomProc(Take& take) {
    // One chord note per take, four for the four takes in Cues. All three layers are tuned from
    // it, so the proc keeps a clear pitch: for D4, about 294 Hz, the thump falls from 881 to 147
    // Hz, the comb rings at 294 and the bell at 587.
    const double hertz = KeyToHertz(take.ByVariant({D4, F4, A3, C4}));
    return Mix({
                   {Thump(hertz * 3, hertz * 0.5, 0.11)},
                   {Snap(take, {2400, 600}, 0.22).Comb(hertz, -0.82), 0.85},
                   {Strike(take, Material::Bell, hertz * 2, 0.3), 0.35, 0.01},
               })
        .Room(0.3, 0.18);
}

Wave GloomAttackCast(Take& take) {
    return Mix({
                   {Drone(take, {98, 147}, 0.32).LowPass({250, 2400}, 3).Swell(0.8)},
                   {Whisper(take, "huaS", 0.27).Swell(0.75), 0.6},
               })
        .Room(0.4, 0.2);
}

Wave GloomAttackLaunch(Take& take) {
    // Shared by both layers for the same reason as in BasicBolt. The noise sits 4.5 times above
    // the tone, so it starts near 2790 Hz while the tone starts near 620.
    const Curve fall = Curve{620, 210, 120, 85} * take.Near(1);
    return Mix({
                   {Fm(fall, 0.5, {4.5, 2.5, 1}, 0.36).Decay(0.004).Drive(2)},
                   {Whoosh(take, fall * 4.5, 0.4, 0.08).Flutter({48, 24}, 0.6), 0.9},
               })
        .Room(0.5, 0.2);
}

Wave GloomAttackHit(Take& take) {
    return Mix({
                   {Thump(take.Near(210), 54, 0.3)},
                   {Crackle(take, {0.17, 380}, 1100), 0.9},
                   {Ink(take, take.Near(480), 0.3), 0.85},
               })
        .Drive(2.6)
        .Room(0.5, 0.18);
}

Wave DoomReady(Take& take) {
    // The dread is in the notes: the Eb4 in the choir grinds a semitone above the tolled D4, and
    // the G#5 of the second bell forms a tritone with every D. Transposing one layer alone would
    // lose that.
    return Mix({
                   {take.Play(TubularBells, {D4}, 1.2, 115)},
                   {Strike(take, Material::Bell, KeyToHertz(Gs5), 1.4), 0.4, 0.14},
                   {take.Play(Choir, {D3, A3, Eb4}, 0.7), 0.5},
                   {Thump(140, 73, 0.5), 0.5},
               })
        .Room(1.5, 0.4);
}

Wave FearScream(Take& take) {
    return Mix({
                   {Wail(take, take.Near(560), {-6, 3, 4, 1, -7}, 0.8).Flutter(52, 0.35)},
                   {Whisper(take, "hAAaah", 0.8).Swell(0.25), 0.5},
               })
        .Room(1.2, 0.5);
}

Wave Dash(Take& take) {
    return Mix({
                   {Whoosh(take, Curve{480, 1700, 700, 320} * take.Near(1, 0.12), 0.33, 0.22, 1.3)
                        .Flutter({36, 22}, 0.45)},
                   {Sine({150, 70}, 0.2).Swell(0.2), 0.4},
               })
        .Room(0.35, 0.15);
}

Wave PerfectDash(Take& take) {
    // Rendered once and used twice below, so that the reversed lead-in and the ring that it leads
    // into are the same chord.
    const Wave ring = Mix({
        {Strike(take, Material::Glass, KeyToHertz(A5), 1.1)},
        {Strike(take, Material::Glass, KeyToHertz(E6), 1.1), 0.7},
    });
    // The lead-in takes 0.3 s of the ring, turns it round and plays it three times as fast, which
    // leaves 0.1 s. The ring proper and the low sine start at 0.1 s, just where it ends. Changing
    // the cut or the speed means moving those starts.
    return Mix({
                   {ring.Cut(0.3).Reversed().Speed(3), 0.5},
                   {ring.Speed({1, 0.985, 0.9}).Echo(0.11, 0.45, 3), 1.0, 0.1},
                   {Whoosh(take, {7000, 1800, 500}, 0.6, 0.15, 2.5), 0.5},
                   {Sine({210, 60}, 0.5).Decay(0.02), 0.45, 0.1},
               })
        .Room(1.1, 0.4);
}

Wave PaxwardenCast(Take& take) {
    return Mix({
                   {Whoosh(take, {600, 2600, 3400, 1500}, 0.6, 0.3, 1.0)},
                   {Whoosh(take, {900, 1800, 1500}, 0.6, 0.45, 14), 0.45},
               })
        .Room(0.5, 0.2);
}

Wave PaxwardenBuff(Take& take) {
    return Mix({
                   {Sparkle(take, {0.5, 42, {0.7, 1, 0.7}}, {800, 3800})},
                   {Drone(take, {294, 440, 587}, 0.6).BandPass({700, 3600}, 2).Flutter({12, 28}, 0.6).Swell(0.6), 0.55},
                   {Whoosh(take, {900, 6000}, 0.6, 0.6), 0.4},
               })
        .Room(0.7, 0.3);
}

// A row holds the cue's name, its recipe, a time in seconds and the number of takes; a row that
// stops after the time leaves the takes to Cue's default. GloomApply and GloomProc pick from lists
// by variant, so their counts must go with those lists.
constexpr Cue Cues[]{
    {"sfx_basic_cast", BasicCast, 0.2, 3},
    {"sfx_basic_bolt", BasicBolt, 0.26, 4},
    {"sfx_basic_hit", BasicHit, 0.22, 4},
    {"sfx_basic_crit", BasicCrit, 0.42, 3},
    {"sfx_passive_cleave", PassiveCleave, 0.55, 2},
    {"sfx_gloom_apply", GloomApply, 0.28, 3},
    {"sfx_gloom_proc", GloomProc, 0.28, 4},
    {"sfx_gloom_attack_cast", GloomAttackCast, 0.42},
    {"sfx_gloom_attack_launch", GloomAttackLaunch, 0.5, 2},
    {"sfx_gloom_attack_hit", GloomAttackHit, 0.45, 2},
    {"sfx_doom_ready", DoomReady, 1.6},
    {"sfx_fear_scream", FearScream, 1.25, 2},
    {"sfx_dash", Dash, 0.4, 3},
    {"sfx_perfect_dash", PerfectDash, 1.0},
    {"sfx_paxwarden_cast", PaxwardenCast, 0.7},
    {"sfx_paxwarden_buff", PaxwardenBuff, 0.95},
};

} // namespace

// The span views a constant array that lives as long as the program, so callers may keep it.
std::span<const Cue> AttackCues() {
    return Cues;
}

} // namespace Tarnwick::Bake::Sounds
