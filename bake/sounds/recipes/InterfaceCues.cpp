// The interface and the milestones of a run. These are the cues played on the orchestra's instruments, and the
// fanfares quote the rising fifth that opens both themes.

#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

/// A click is heard more often than anything else, so its variants sit a tone apart rather than a shade.
Wave Click(Take& take) {
    // The lists are as long as the click's variant count in the table below. The coin is tuned
    // from wood, 2.83 times as high, so it follows whichever key is chosen.
    const double wood = KeyToHertz(take.ByVariant({G5, A5, F5}));
    return Mix({
                   {Snap(take, take.ByVariant({3400.0, 3000.0, 3800.0}), 0.007), 0.6},
                   {Strike(take, Material::Wood, take.Near(wood, 0.02), 0.075)},
                   {Strike(take, Material::Coin, take.Near(wood * 2.83, 0.02), 0.1), 0.18},
                   {Thump(300, 190, 0.04), 0.45},
               })
        .Room(0.2, 0.1);
}

// The knock starts 8 ms into the air and fades in over 2 ms, which gives a hover a softer edge
// than a click.
Wave Hover(Take& take) {
    return Mix({
                   {Whoosh(take, {2200, 3600}, 0.045, 0.3), 0.35},
                   {Strike(take, Material::Wood, take.Near(1480, 0.03), 0.06).Fade(0.002, 0), 1.0, 0.008},
               })
        .Room(0.2, 0.12);
}

// The first horn notes are a pickup over the taiko. The three offsets of 0.28 land the second
// notes, trombone and timpani together, so they have to change as one.
Wave WaveStart(Take& take) {
    Wave call = take.Play(Horns, {D3, D4}, 0.26, 118);
    call.Add(take.Play(Horns, {A3, A4}, 0.8, 124), 1.0, 0.28);
    return Mix({
                   {call},
                   {take.Play(Trombone, {D3, A2}, 0.75, 105), 0.45, 0.28},
                   {take.Play(Taiko, {C3}, 0.3), 0.6},
                   {take.Play(Timpani, {D2}, 0.8, 120), 0.7, 0.28},
               })
        .Room(1.5, 0.4);
}

/// A suspended chord that settles into the major.
Wave WaveClear(Take& take) {
    // G4 is the suspended note and falls to Fs4 at 0.3 s. The harp's fifth note comes at 4 * 0.075
    // = 0.3 s, so it meets the new chord and the glockenspiel there.
    Wave chords = take.Play(Strings, {D3, A3, G4}, 0.3, 90);
    chords.Add(take.Play(Strings, {D3, A3, Fs4, D5}, 0.7), 1.0, 0.3);
    return Mix({
                   {Run(take, Harp, {D4, G4, A4, D5, Fs5}, 0.075, 0.8)},
                   {chords, 0.7},
                   {take.Play(Glockenspiel, {A5, D6}, 0.9), 0.35, 0.3},
               })
        .Room(1.4, 0.35);
}

Wave LevelUp(Take& take) {
    return Mix({
                   {Run(take, Celesta, {D5, Fs5, A5, D6, Fs6, A6}, 0.058, 0.6)},
                   {Run(take, Harp, {D4, A4, D5, Fs5, A5, D6}, 0.058, 0.6), 0.6},
                   {take.Play(Choir, {D4, A4, Fs5}, 0.5), 0.35, 0.12},
                   {Whoosh(take, {1500, 9000}, 0.8, 0.4), 0.16},
               })
        .Room(1.2, 0.35);
}

// The bell would ring from 0.2 to 0.8 s, but the table cuts the cue at 0.7 s.
Wave ShopBuy(Take& take) {
    return Mix({
                   {Snap(take, {700, 260}, 0.08), 0.7},
                   {Shards(take, {0.3, 55, {1, 0.9, 0.3}}, Material::Coin, 3000)},
                   {Strike(take, Material::Bell, KeyToHertz(A6), 0.6), 0.45, 0.2},
               })
        .Room(0.4, 0.15);
}

/// B flat, C, D: a climb out of the minor.
Wave Victory(Take& take) {
    // The chords fall on a beat of 0.45 s: 0.45, 0.9 and 1.35. The horns are built from zero and
    // shifted by 0.45 in the mix, so their own 0.9 is the trumpets' 1.35, where the strings,
    // cymbal and glockenspiel join.
    Wave trumpets = Run(take, Trumpet, {D4, A4, A4}, 0.15, 0.11);
    trumpets.Add(take.Play(Trumpet, {F4, Bb4}, 0.36, 112), 1.0, 0.45);
    trumpets.Add(take.Play(Trumpet, {G4, C5}, 0.36, 116), 1.0, 0.9);
    trumpets.Add(take.Play(Trumpet, {Fs4, A4, D5}, 1.3, 122), 1.0, 1.35);
    Wave horns = take.Play(Horns, {Bb2, F3, D4}, 0.42, 115);
    horns.Add(take.Play(Horns, {C3, G3, E4}, 0.42, 118), 1.0, 0.45);
    horns.Add(take.Play(Horns, {D3, A3, Fs4}, 1.3, 124), 1.0, 0.9);
    return Mix({
                   {trumpets},
                   {horns, 0.8, 0.45},
                   {Run(take, Timpani, {Bb2, C3, D3}, 0.45, 0.9), 0.65, 0.45},
                   {take.Play(Strings, {D2, D4, A4, Fs5, D6}, 1.3, 115), 0.55, 1.35},
                   {take.Play(OrchestraKit, {CymbalKey}, 1.8), 0.3, 1.35},
                   {Run(take, Glockenspiel, {D5, Fs5, A5, D6}, 0.07, 1.0), 0.25, 1.35},
               })
        .Room(1.8, 0.35);
}

/// The theme's fifth, walked back down.
Wave Defeat(Take& take) {
    // Three notes of 0.42 s put the final D at 1.26 s. The first string chord lasts for two of
    // them, the second for one, and drum and bell wait for the last.
    Wave line = Run(take, Horns, {A3, F3, Eb3}, 0.42, 0.42);
    line.Add(take.Play(Horns, {D3}, 1.2), 1.0, 1.26);
    Wave chords = take.Play(Strings, {F2, D4, A4}, 0.84, 90);
    chords.Add(take.Play(Strings, {G2, Eb4, Bb4}, 0.42, 90), 1.0, 0.84);
    chords.Add(take.Play(Strings, {D2, A2, F4, A4}, 1.2, 85), 1.0, 1.26);
    return Mix({
                   {line},
                   {chords, 0.75},
                   {take.Play(Timpani, {D2}, 1.5, 115), 0.8, 1.26},
                   {take.Play(TubularBells, {D4}, 1.6), 0.45, 1.26},
               })
        .Room(2.0, 0.4);
}

// The seconds count the room's tail as well, since the cut comes after the whole recipe. Victory's
// cymbal is held until 1.35 + 1.8 = 3.15 s, which leaves 0.65 s of its 3.8 for the reverb.
constexpr Cue Cues[]{
    {"sfx_ui_click", Click, 0.14, 3},   {"sfx_ui_hover", Hover, 0.1, 3}, {"sfx_wave_start", WaveStart, 1.9},
    {"sfx_wave_clear", WaveClear, 1.9}, {"sfx_level_up", LevelUp, 1.4},  {"sfx_shop_buy", ShopBuy, 0.7, 2},
    {"sfx_victory", Victory, 3.8},      {"sfx_defeat", Defeat, 3.6},
};

} // namespace

// Takes the default folder and no treatment, so the first click becomes Audio/SFX/sfx_ui_click_01.
void BakeInterfaceCues(Job& job) {
    BakeCues(job, Cues);
}

} // namespace Tarnwick::Bake
