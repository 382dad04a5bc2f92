// What befalls Zarn: being chosen, hurt, healed, killed and called home.

#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake::Sounds {
namespace {

// Builds the sounds of what happens to the champion, as opposed to what he does. Layers with their
// own gain and start are summed by Mix, and the chain behind it treats the sum. Many of the
// recipes are small scenes in which one layer prepares the moment when another strikes, so start
// times and lengths depend on each other. FortuneCues hands out the table through which the
// recipes are reached.
Wave Select(Take& take) {
    // Everything aims at 0.2 s: the whoosh peaks at 85% of 0.24 s, the sixth harp note comes after
    // five steps of 0.04 s, and there the timpani and the bell strike.
    return Mix({
                   {Whoosh(take, {300, 2400}, 0.24, 0.85).Flutter(30, 0.5), 0.5},
                   {Run(take, Harp, {D3, A3, D4, F4, A4, E5}, 0.04, 0.9), 0.8},
                   {take.Play(Timpani, {D2}, 0.9, 120), 1.0, 0.2},
                   {take.Play(Choir, {D3, A3, F4}, 0.55, 115), 0.65, 0.16},
                   {Strike(take, Material::Bell, KeyToHertz(D5), 1.3), 0.3, 0.2},
               })
        .Room(1.3, 0.35);
}

/// The body falls, the mask clatters after it, and the shadow drains away. It plays under the defeat sting.
Wave Death(Take& take) {
    // The order tells the story: the body lands at 0.42 s, and the wooden clatter begins at 0.6 s
    // and repeats every 0.12 s, each time at half the strength. Keep the clatter after the thump.
    return Mix({
                   {Ink(take, 450, 0.5), 0.8},
                   {Drone(take, {196, 110, 45}, 1.3).LowPass({2200, 500, 140}, 2).Flutter({22, 5}, 0.6).Decay(0.02),
                    0.8},
                   {Whisper(take, "haaoouu", 1.2).Decay(0.1), 0.45},
                   {Thump(160, 50, 0.4), 1.0, 0.42},
                   {Strike(take, Material::Wood, 940, 0.09).Echo(0.12, 0.5, 3), 0.45, 0.6},
               })
        .Room(1.3, 0.3);
}

Wave Respawn(Take& take) {
    // Kept apart because it gets its own long reverb before it is reversed.
    const Wave gather = Mix({{Ink(take, 600, 0.6)}, {Strike(take, Material::Bell, KeyToHertz(D4), 1.2)}});
    // Reversing the reverberant strike turns its tail into a swell that ends on the attack, at 0.7
    // s. The thump and the sparkle enter at 0.68 s to meet it, and the choir, fading in for 0.5 s
    // from 0.15 s, is full just before. Reverb added after the reversal could not make that swell.
    return Mix({
                   {gather.Room(1.0, 0.8).Slice(0, ToFrames(0.7)).Reversed().Swell(0.95)},
                   {take.Play(Choir, {D3, A3, E4}, 0.75).Fade(0.5, 0), 0.65, 0.15},
                   {Thump(190, 73, 0.3), 0.7, 0.68},
                   {Sparkle(take, {0.4, 22}, 1900), 0.4, 0.68},
               })
        .Room(1.1, 0.35);
}

/// Harsher and buzzier than any blow that Zarn deals, so that it is never mistaken for one.
Wave Hurt(Take& take) {
    // LowPass comes after Drive to take the edge off the harmonics that the heavy drive adds; Room
    // comes last so that its tail is not distorted.
    return Mix({
                   {Snap(take, 1500, 0.04, 0.6), 0.9},
                   {Thump(take.Near(180), 58, 0.22), 0.6},
                   {Saw({take.Near(155), 82}, 0.2).BandPass({1300, 600}, 1.6).Decay()},
                   {Strike(take, Material::Wood, take.Near(560), 0.09), 0.6},
               })
        .Drive(3.5)
        .LowPass(5000)
        .Room(0.3, 0.12);
}

Wave ShieldBlock(Take& take) {
    return Mix({
                   {Snap(take, 3600, 0.02), 0.7},
                   {Strike(take, Material::Steel, KeyToHertz(D5), 0.8).Flutter(13, 0.4)},
                   {Strike(take, Material::Glass, KeyToHertz(A6), 0.6), 0.4},
                   {Thump(280, 147, 0.14), 0.6},
               })
        .Room(0.7, 0.28);
}

Wave PotionHeal(Take& take) {
    // Makes a fresh snap at each call, so the two swallows are not copies of each other. The
    // second is pitched higher, as in a bottle that empties.
    const auto gulp = [&](double hertz) { return Mix({{Bubble(hertz)}, {Snap(take, {420, 1100}, 0.07, 4), 0.5}}); };
    return Mix({
                   {Thump(950, 480, 0.04), 0.6},
                   {gulp(210), 1.0, 0.08},
                   {gulp(250), 1.0, 0.23},
                   {Run(take, Celesta, {F5, A5, C6, F6}, 0.06, 0.4), 0.65, 0.36},
                   {Sparkle(take, {0.4, 26}, 3400), 0.25, 0.44},
               })
        .Room(0.7, 0.25);
}

/// Rises through the four seconds of the channel.
Wave RecallStart(Take& take) {
    // Slightly longer than the four seconds of the channel, so that the sound does not run out
    // before it.
    constexpr double Seconds = 4.15;
    // A factor, not a pitch: it multiplies the drone's frequency and the choir's playing speed
    // alike, so both climb together by half as much again.
    const Curve rise{1, 1, 1.06, 1.2, 1.5};
    // Speeding the choir up also shortens it. Its 4.7 s shrink to a little over 4.15 s, so it must
    // start out longer than the rest. The slice then trims the sum to length, the fade hides the
    // cut, and Room comes last so that its tail may ring on past the end.
    return Mix({
                   {Strike(take, Material::Bell, KeyToHertz(D4), 1.6), 0.6},
                   {Drone(take, rise * KeyToHertz(D3), Seconds)
                        .LowPass({380, 2400}, 2)
                        .Flutter({3, 5, 14}, 0.45)
                        .Gain({0.5, 1}),
                    0.8},
                   {take.Play(Choir, {D4, A4}, 5.0).Slice(0, ToFrames(4.7)).Speed(rise).Gain({0.3, 1})},
                   {Whoosh(take, {500, 1100, 5000}, Seconds, 0.95, 2.5), 0.4},
                   {Sparkle(take, {Seconds - 0.3, 16, {0.1, 0.35, 1}}, {900, 3200}), 0.35},
               })
        .Slice(0, ToFrames(Seconds))
        .Fade(0, 0.15)
        .Room(0.5, 0.3);
}

// The opening sweep peaks at 70% of its 0.1 s, which is 0.07 s, and there the thump and the
// celesta strike.
Wave RecallComplete(Take& take) {
    return Mix({
                   {Fm({400, 1400, 4200}, 0.5, 2, 0.1).Swell(0.7), 0.6},
                   {Thump(360, 73, 0.3), 0.85, 0.07},
                   {take.Play(Celesta, {D5, A5, D6}, 0.7, 120), 1.0, 0.07},
                   {Whoosh(take, {8000, 2400, 800}, 0.7, 0.06, 1.4), 0.6, 0.05},
                   {Sparkle(take, {0.55, 34}, {4200, 1600}), 0.4, 0.12},
               })
        .Room(1.2, 0.35);
}

constexpr Cue Cues[]{
    {"sfx_zarn_select", Select, 1.6},        {"sfx_zarn_death", Death, 1.7},
    {"sfx_zarn_respawn", Respawn, 1.7},      {"sfx_player_hurt", Hurt, 0.32, 3},
    {"sfx_shield_block", ShieldBlock, 0.75}, {"sfx_potion_heal", PotionHeal, 1.15},
    {"sfx_recall_start", RecallStart, 4.8},  {"sfx_recall_complete", RecallComplete, 1.25},
};

} // namespace

// As in AttackCues, a view of a constant array, with nothing to free.
std::span<const Cue> FortuneCues() {
    return Cues;
}

} // namespace Tarnwick::Bake::Sounds
