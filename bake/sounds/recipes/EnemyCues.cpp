// The horde's wind-ups are warnings, so each is made of its owner's stuff: fur, chitin, rock, slime or iron.

#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

// Scaling the whole curve by one random factor moves the sweep without changing its shape. The
// steel's 30 ms fade-in hides its strike, so a blade is heard moving and not hitting.
Wave MeleeSwing(Take& take) {
    return Mix({
        {Whoosh(take, Curve{700, 2100, 900} * take.Near(1, 0.15), 0.19, 0.5, 2.6)},
        {Strike(take, Material::Steel, take.Near(2100, 0.15), 0.12).Fade(0.03, 0), 0.14, 0.06},
    });
}

// Tone and closing bubble come from the same random pitch and stay in tune. At 480 Hz the tone
// rises through 624 to 1008, and the bubble answers at 768 as it ends.
Wave CasterCast(Take& take) {
    const double hertz = take.Near(480, 0.14);
    return Mix({
                   {Fm({hertz, hertz * 1.3, hertz * 2.1}, 0.5, {2.2, 0.6}, 0.2).Flutter(32, 0.55).Swell(0.6)},
                   {Whoosh(take, {1200, 4200}, 0.22, 0.65, 3), 0.5},
                   {Bubble(hertz * 1.6), 0.5, 0.15},
               })
        .Room(0.3, 0.15);
}

// The growl starts low and quiet and opens into a bark at about two thirds. The leap's rush of air
// enters at 0.2, under that loudest part.
Wave WolfPounce(Take& take) {
    return Mix({
                   {Roar(take, take.Near(135), {"rrrAAaf", 0.4, {-4, -2, 5, 1}, {0.35, 0.55, 1, 0.5}})},
                   {Whoosh(take, {500, 1400}, 0.22, 0.6), 0.35, 0.2},
               })
        .Room(0.4, 0.12);
}

// Both layers hang on one pitch. At 2700 Hz the chitter sits on top and the flutter below it moves
// between 1350 and 1944.
Wave VoidSkitter(Take& take) {
    const double hertz = take.Near(2700, 0.15);
    return Mix({
        {Chitter(take, hertz, {38, 75, 48}, 0.26)},
        {Fm(Curve{0.5, 0.72, 0.55} * hertz, 0.13, 3, 0.2).Flutter(24, 1).Swell(0.4), 0.3, 0.03},
    });
}

// The swing lasts 0.16 seconds, and stone and thump arrive together at 0.13, inside it. Keep those
// two starts equal, or the blow splits in two.
Wave BrokkaPunch(Take& take) {
    return Mix({
                   {Whoosh(take, {260, 700}, 0.16, 0.8), 0.6},
                   {Rubble(take, {0.12, 70, 1}, 700), 0.3},
                   {Strike(take, Material::Stone, take.Near(330), 0.11), 1.0, 0.13},
                   {Thump(210, 85, 0.15), 0.8, 0.13},
               })
        .Drive(1.8)
        .Room(0.35, 0.12);
}

/// The hollow cough of a tube, and the shell whistling off.
Wave CannonFire(Take& take) {
    // The comb gives the noise a pitch of its own near 145 Hz, which is the ring of the barrel.
    // The shell's narrow whistle is kept faint and starts 80 ms after the shot.
    return Mix({
                   {Snap(take, 1600, 0.03, 0.6), 0.6},
                   {Thump(260, 72, 0.22)},
                   {take.PinkNoise(0.32).LowPass({2400, 500}).Decay().Comb(take.Near(145), 0.8), 0.9},
                   {Whoosh(take, {1300, 2300, 2700}, 0.42, 0.25, 16), 0.2, 0.08},
               })
        .Room(0.6, 0.2);
}

// The gurgle thickens over its 0.16 seconds and the spit bursts out at 0.14, so the one runs into
// the other.
Wave AcidSpit(Take& take) {
    return Mix({
                   {Bubbles(take, {0.16, 130, {0.4, 1}}, 200, 620), 0.8},
                   {Ink(take, take.Near(1100), 0.13), 1.0, 0.14},
                   {Whoosh(take, {1800, 4200}, 0.2, 0.12).Flutter(60, 0.7), 0.6, 0.14},
               })
        .Room(0.3, 0.1);
}

/// Stone dragged over stone.
Wave Grind(Take& take, const Curve& hertz, double seconds) {
    // The same curve steers the filters of both layers, so the rubble and the groan rise together.
    // The saw runs at 0.07 of it, 23 Hz for 330, slow enough to be heard as separate catches of
    // stone on stone.
    return Mix({
        {Rubble(take, {seconds, 240, 1}, 520).BandPass(hertz, 1.2)},
        {Saw(hertz * 0.07, seconds).Modulate(take.Wander(45, seconds), 0.9).BandPass(hertz, 3), 0.7},
    });
}

// The layers gather towards their ends and nothing strikes, so the cue warns of a blow and leaves
// the impact out.
Wave GolemSlam(Take& take) {
    return Mix({
                   {Grind(take, {330, 480, 820}, 0.6).Swell(0.7)},
                   {Roar(take, 48, {"muoo", 0.55, {-2, 3}, {0.2, 0.6, 0.3}}), 0.55},
                   {Rumble(take, 150, 0.7).Swell(0.6), 0.6},
               })
        .Room(0.6, 0.18);
}

// The flame is brightest about two thirds through, near the point where its swell peaks. Deep
// bubbles run evenly beneath, and a shorter grind gives the rock its part.
Wave MagmaSlam(Take& take) {
    return Mix({
                   {Flame(take, {350, 900, 3600, 1200}, 0.7).Swell(0.62)},
                   {Bubbles(take, {0.55, 34, 1}, 110, 330), 0.55},
                   {Grind(take, {260, 520}, 0.5).Swell(0.7), 0.4},
               })
        .Room(0.6, 0.15);
}

Wave MechaCleave(Take& take) {
    // The motor runs up from 210 to 640 and settles at 560, while the filter stays put at 1700
    // like a fixed housing. It still turns when the blade starts to move at 0.2.
    const Wave servo = Saw(Curve{210, 520, 640, 560} * take.Near(1), 0.26).BandPass(1700, 1.5).Flutter(55, 0.4);
    return Mix({
                   {Strike(take, Material::Steel, 340, 0.1), 0.55},
                   {servo.Fade(0.02, 0.04), 0.65},
                   {Whoosh(take, {800, 3200, 1100}, 0.24, 0.4, 2.5), 1.0, 0.2},
                   {Strike(take, Material::Steel, take.Near(1250), 0.5).Fade(0.02, 0), 0.5, 0.27},
               })
        .Room(0.4, 0.15);
}

// The crack and the glass tone sound at once, and the shards follow within 12 ms, so the break is
// heard as one event that then scatters.
Wave ShieldBreak(Take& take) {
    return Mix({
                   {Snap(take, 4200, 0.05, 0.6)},
                   {Strike(take, Material::Glass, take.Near(880), 0.25), 0.6},
                   {Shards(take, {0.45, 120}, Material::Glass, 3600), 0.9, 0.012},
                   {Thump(320, 140, 0.08), 0.45},
               })
        .Room(0.6, 0.2);
}

// The fast wander tears the noise into a sizzle, and it is given the same 0.65 seconds as the
// noise so that it lasts to the end.
Wave AcidSplash(Take& take) {
    return Mix({
        {Ink(take, take.Near(620), 0.16)},
        {take.WhiteNoise(0.65).BandPass({4200, 6800}, 1.1).Modulate(take.Wander(120, 0.65), 0.8).Decay(0.07), 0.7},
        {Bubbles(take, {0.55, 120}, 1400, 4800), 0.35, 0.06},
    });
}

// A crackle thickens for 90 ms and the stone gives way at 0.08. The two lower knocks at 0.25 and
// 0.34 differ in pitch, so they are heard as two pieces coming to rest.
Wave BrokkaSplit(Take& take) {
    return Mix({
                   {Crackle(take, {0.09, 150, {0.3, 1}}, 2000), 0.7},
                   {Snap(take, 2300, 0.04, 0.7), 1.0, 0.08},
                   {Strike(take, Material::Stone, take.Near(470), 0.12), 0.9, 0.08},
                   {Rubble(take, {0.36, 60}, 1300), 0.5, 0.1},
                   {Strike(take, Material::Stone, 240, 0.1), 0.6, 0.25},
                   {Strike(take, Material::Stone, 300, 0.1), 0.5, 0.34},
               })
        .Room(0.4, 0.15);
}

// Name, recorder, length in seconds and number of variants. The commonest attacks have the most
// variants, because repetition shows there first.
constexpr Cue Cues[]{
    {"sfx_enemy_melee_swing", MeleeSwing, 0.22, 4},   {"sfx_enemy_caster_cast", CasterCast, 0.28, 3},
    {"sfx_enemy_wolf_pounce", WolfPounce, 0.55, 3},   {"sfx_enemy_void_skitter", VoidSkitter, 0.3, 3},
    {"sfx_enemy_brokka_punch", BrokkaPunch, 0.4, 2},  {"sfx_enemy_cannon_fire", CannonFire, 0.6, 2},
    {"sfx_enemy_acid_spit", AcidSpit, 0.42, 2},       {"sfx_enemy_golem_slam", GolemSlam, 0.85, 2},
    {"sfx_enemy_magma_slam", MagmaSlam, 0.85, 2},     {"sfx_enemy_mecha_cleave", MechaCleave, 0.65, 2},
    {"sfx_enemy_shield_break", ShieldBreak, 0.65, 2}, {"sfx_enemy_acid_splash", AcidSplash, 0.65, 2},
    {"sfx_enemy_brokka_split", BrokkaSplit, 0.6, 2},
};

} // namespace

void BakeEnemyCues(Job& job) {
    BakeCues(job, Cues);
}

} // namespace Tarnwick::Bake
