// What is heard many times a second, and the arena itself. The frequent cues are short and dry, and each has a
// register of its own: hits low, deaths in the middle, pickups on top.

#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

// Three layers of rising length: a 14 ms click for the edge, a falling thump for weight and a
// noisy slap for the body. Their pitches are drawn separately, so rapid hits do not sound like one
// sample repeated.
Wave EnemyHit(Take& take) {
    return Mix({
                   {Snap(take, take.Near(2400, 0.2), 0.014), 0.5},
                   {Thump(take.Near(270, 0.15), take.Near(125), 0.11), 0.7},
                   {Snap(take, {take.Near(950, 0.2), 380}, 0.12, 1.4)},
               })
        .Drive(1.6);
}

/// A pop, and the husk crumbling.
Wave EnemyDeath(Take& take) {
    // The thump drops from about 760 to 150 Hz in 85 ms, which is heard as a pop, and the rubble
    // starts 30 ms later and thins out.
    return Mix({
        {Thump(take.Near(760, 0.15), 150, 0.085)},
        {Snap(take, {2600, 500}, 0.13, 0.9), 0.8},
        {Rubble(take, {0.2, 260, {1, 0.7, 0.35, 0.1}}, take.Near(1250, 0.15)), 0.65, 0.03},
    });
}

Wave PickupGold(Take& take) {
    // One pitch for each of the four variants in the table below; keep the two in step. The second
    // coin rings at 1.33 times the first, about a fourth higher: 2350 Hz is answered by 3126 some
    // 48 ms later.
    const double hertz = take.ByVariant({2350.0, 2640.0, 2490.0, 2790.0});
    return Mix({
        {Snap(take, 6000, 0.006), 0.4},
        {Strike(take, Material::Coin, hertz, 0.16), 0.75},
        {Strike(take, Material::Coin, hertz * 1.33, 0.3), 1.0, take.Near(0.048, 0.2)},
    });
}

/// Every variant is the same note, so that the game's climbing pitch is heard as a scale.
Wave PickupXp(Take& take) {
    // Fixed, with no random spread. Variants change only the overtones of the tone and the pitch
    // of the glass above it, while the short sine slides up into the note from 0.6 of it.
    const double hertz = KeyToHertz(D6);
    return Mix({
                   {Sine({hertz * 0.6, hertz}, 0.03).Swell(0.7), 0.5},
                   {Fm(hertz, take.ByVariant({2.0, 3.0, 4.0}), {0.9, 0.2, 0}, 0.19).Decay(0.004), 1.0, 0.02},
                   {Strike(take, Material::Glass, hertz * take.ByVariant({1.5, 2.0, 3.0}), 0.22), 0.35, 0.045},
               })
        .Room(0.3, 0.15);
}

// The flutter slows from 110 to 50 as the hiss darkens, so the spray of grit seems to run out.
Wave WallHit(Take& take) {
    return Mix({
        {Strike(take, Material::Stone, take.Near(620, 0.2), 0.06)},
        {Snap(take, 2800, 0.02), 0.8},
        {take.WhiteNoise(0.22).BandPass({5500, 2400}, 2).Flutter({110, 50}, 0.8).Decay(0.01), 0.55},
        {Crackle(take, {0.18, 110}, 3500), 0.5, 0.02},
    });
}

// A soft sweep with bubbles starting 20 ms in. There is no Room here, which keeps steps dry when
// many follow one another.
Wave WaterStep(Take& take) {
    return Mix({
        {Whoosh(take, {650, 1700, 1000}, 0.2, 0.18, 1.1)},
        {Bubbles(take, {0.2, 120, {0.7, 1, 0.4, 0.1}}, 600, 2600), 0.8, 0.02},
        {Bubble(take.Near(340, 0.2)), 0.5, 0.015},
    });
}

// The slap comes first, then one large bubble as the water closes. The wander that roughens the
// spray is given the same 0.6 seconds as the noise it shapes.
Wave WaterSplash(Take& take) {
    return Mix({
                   {Snap(take, {2200, 900}, 0.09, 0.6)},
                   {Bubble(take.Near(190)), 0.7, 0.03},
                   {take.WhiteNoise(0.6)
                        .BandPass({2500, 4500, 3000}, 0.6)
                        .Modulate(take.Wander(70, 0.6), 0.7)
                        .Decay(0.05),
                    0.8},
                   {Bubbles(take, {0.6, 190}, 500, 3800), 0.75, 0.05},
               })
        .Room(0.5, 0.15);
}

// Drive comes before Room, so the blow is distorted but its reverberation is not.
Wave WallSlam(Take& take) {
    return Mix({
                   {Snap(take, 1800, 0.03, 0.7), 0.9},
                   {Thump(230, 58, 0.3), 0.75},
                   {Strike(take, Material::Stone, take.Near(210), 0.16), 0.9},
                   {Rubble(take, {0.45, 75}, 950), 0.55, 0.04},
               })
        .Drive(2.2)
        .Room(0.6, 0.18);
}

/// A seed pod: it stretches, pops, and rains pulp and pips.
Wave BlastCone(Take& take) {
    // The stretch climbs for 70 ms and the burst begins at 60, so there is no gap between them.
    // The pips wait until 0.16 and fall after the pop.
    return Mix({
                   {Saw({190, 300, 620}, 0.07).BandPass(1100, 2).Swell(0.85), 0.45},
                   {Thump(620, 85, 0.22), 1.0, 0.06},
                   {Ink(take, 750, 0.25), 0.7, 0.06},
                   {Whoosh(take, {2600, 900, 400}, 0.6, 0.05, 0.8), 0.8, 0.06},
                   {Shards(take, {0.5, 45}, Material::Wood, 1300), 0.25, 0.16},
               })
        .Room(0.6, 0.18);
}

Wave MortarBoom(Take& take) {
    return Mix({{Boom(take, take.Near(56), 0.75)}, {Rubble(take, {0.5, 50}, 750), 0.25, 0.12}}).Room(0.8, 0.2);
}

/// The first variant strikes close by; the others roll in from further off.
Wave Thunder(Take& take) {
    // Sets the brightness of the claps and the tear as well as the tear's gain, which goes from
    // 0.9 to about 0.5 and 0.23. Distance is therefore heard as dullness and not just as quiet. It
    // has three values, one for each variant in the table.
    const double nearness = take.ByVariant({1.0, 0.55, 0.25});
    const double seconds = take.Between(4.4, 5.2);
    // Claps fall within the first 0.6 of the thunder, 2.6 to 3.1 seconds, and leave the rumble to
    // end alone.
    const Wave claps = Scatter(take, {seconds * 0.6, 9, {1, 0.8, 0.45, 0.2}}, [&](double progress) {
        // Later claps are duller, as if from further along the bolt. Before the random spread, the
        // near strike starts at 2100 Hz and ends at 630, and the furthest runs from 975 to about
        // 290.
        const double brightness = take.Near(600 + 1500 * nearness, 0.4) * (1.0 - 0.7 * progress);
        return take.PinkNoise(0.9).LowPass({brightness, brightness * 0.25}).Decay(0.015);
    });
    const Wave tear = Crackle(take, {0.7, 260}, 500 + 1100 * nearness).Room(0.6, 0.8);
    return Mix({
                   {tear, 0.9 * nearness},
                   {claps.HighPass(55), 1.0, 0.08},
                   {Rumble(take, 210, seconds).Modulate(take.Wander(2.5, seconds), 0.5).Swell(0.15), 0.7},
               })
        .Drive(1.7)
        .Room(2.2, 0.4);
}

// Name, recorder, length in seconds and number of variants. Cues that choose by variant list their
// choices in the recorder, so a change of count here means a change there.
constexpr Cue Cues[]{
    {"sfx_enemy_hit", EnemyHit, 0.15, 5},      {"sfx_enemy_death", EnemyDeath, 0.27, 5},
    {"sfx_pickup_gold", PickupGold, 0.28, 4},  {"sfx_pickup_xp", PickupXp, 0.25, 3},
    {"sfx_wall_hit", WallHit, 0.24, 3},        {"sfx_water_step", WaterStep, 0.28, 4},
    {"sfx_water_splash", WaterSplash, 0.8, 2}, {"sfx_wall_slam", WallSlam, 0.6, 2},
    {"sfx_blast_cone", BlastCone, 0.85},       {"sfx_mortar_boom", MortarBoom, 0.85, 3},
    {"sfx_weather_thunder", Thunder, 5.8, 3},
};

} // namespace

void BakeCrowdCues(Job& job) {
    BakeCues(job, Cues);
}

} // namespace Tarnwick::Bake
