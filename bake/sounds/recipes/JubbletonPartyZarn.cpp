// Zarn has been made to attend a party, and his magic comes out as corks, crackers and paper horns. His voice is as
// glum as ever. Skins/JubbletonParty/Audio.json lists the clips.

#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

// The shower keeps its default density, so the crackle thins out from 190 tries a second to almost
// none.
Wave Confetti(Take& take, double seconds) {
    return Crackle(take, {seconds, 190}, 5200);
}

// The drive is applied to the mix, so the noise and the thump distort together as one burst.
Wave BalloonPop(Take& take) {
    return Mix({{take.WhiteNoise(0.05).LowPass({7000, 1500}).Decay(0.0003)}, {Thump(take.Near(620), 190, 0.06), 0.9}})
        .Drive(2.5);
}

// The filter stays at 1500 Hz while the reed's pitch moves, as the body of a real horn would. The
// crackle covers only the first 0.09 s.
Wave PaperHorn(Take& take, const Curve& hertz, double seconds) {
    const Wave reed = Saw(hertz, seconds).Modulate(take.Wander(90, seconds), 0.35).Drive(3);
    return Mix({{reed.BandPass(1500, 1.6)}, {Crackle(take, {0.09, 220}, 3500), 0.35}}).Fade(0.012, 0.04);
}

// The breath is filtered along the same curve as the tone, so the two slide together.
Wave SlideWhistle(Take& take, const Curve& hertz, double seconds) {
    return Mix({{Fm(hertz, 2.0, 0.2, seconds)}, {take.PinkNoise(seconds).BandPass(hertz, 9), 0.3}}).Fade(0.02, 0.06);
}

// The band follows the saw's third harmonic, which keeps the squeak's colour the same at every
// pitch.
Wave Rubber(Take& take, const Curve& hertz, double seconds) {
    return Saw(hertz, seconds).BandPass(hertz * 3, 3).Modulate(take.Wander(45, seconds), 0.8).Swell(0.6);
}

// The comb gives the snap a hollow note near 430 Hz, and the air escapes 20 ms later.
Wave Cork(Take& take) {
    return Mix({
        {Thump(take.Near(1050), 340, 0.08)},
        {Snap(take, 1200, 0.09).Comb(take.Near(430), 0.75), 0.7},
        {Whoosh(take, {3200, 1100}, 0.2, 0.15), 0.45, 0.02},
    });
}

// This already has a room of its own, so the cues that build on it and add another are
// reverberated twice.
Wave Cracker(Take& take) {
    return Mix({{BalloonPop(take)}, {Thump(260, 75, 0.2), 0.8}, {Confetti(take, 0.32), 0.5, 0.03}}).Room(0.4, 0.2);
}

// Three notes of the D minor chord, one for each of the three variants in the table.
Wave GloomProc(Take& take) {
    return Mix({{BalloonPop(take)},
                {take.Play(Xylophone, {take.ByVariant({D5, F5, A5})}, 0.2), 0.6},
                {Confetti(take, 0.2), 0.3}});
}

// One random factor scales the whole slide, so its pitch varies between takes but its interval
// does not.
Wave Dash(Take& take) {
    return Mix({
        {Whoosh(take, {480, 1700, 700, 320}, 0.33, 0.22, 1.3)},
        {SlideWhistle(take, Curve{750, 1700} * take.Near(1), 0.17), 0.4},
        {Confetti(take, 0.28), 0.3, 0.06},
    });
}

// The horn holds 440 Hz, a fifth above the bell's D4, before it sags to 300.
Wave DoomReady(Take& take) {
    return Mix({{take.Play(TubularBells, {D4}, 1.2, 115)}, {PaperHorn(take, {440, 440, 430, 300}, 0.6), 0.5, 0.1}})
        .Room(1.2, 0.3);
}

Wave QLaunch(Take& take) {
    return Mix({
                   {Cork(take), 0.8},
                   {Whoosh(take, {520, 1000, 2600}, 0.55, 0.3, 1.2).Flutter({13, 42}, 0.7)},
                   {PaperHorn(take, {350, 440, 450}, 0.3), 0.55},
               })
        .Room(0.5, 0.2);
}

Wave WBlast(Take& take) {
    return Mix({{Cracker(take)}, {Thump(330, 62, 0.42), 0.9}, {Confetti(take, 0.65), 0.4, 0.08}}).Room(0.8, 0.25);
}

// Each grain calls BalloonPop afresh, so no pop is a copy of another. At 22 tries a second, 0.4 s
// gives about nine tries, and the falling density lets roughly a third of them sound.
Wave EErupt(Take& take) {
    return Mix({
                   {Boom(take, 66, 0.5)},
                   {Scatter(take, {0.4, 22}, [&](double) { return BalloonPop(take); }), 0.7},
                   {SlideWhistle(take, {700, 2300}, 0.3), 0.3, 0.04},
                   {Confetti(take, 0.7), 0.35, 0.12},
               })
        .Room(0.8, 0.24);
}

/// A firework.
Wave RImpact(Take& take) {
    // The crackle is densest a third of the way in, at about 0.25 + 0.4 = 0.65 s, so the sparks
    // bloom after the boom.
    return Mix({
                   {Boom(take, 44, 1.3)},
                   {take.Play(OrchestraKit, {CymbalKey}, 1.2), 0.35},
                   {Crackle(take, {1.2, 90, {0.2, 1, 0.6, 0.1}}, 2600), 0.45, 0.25},
                   {PaperHorn(take, {520, 587, 587, 570}, 0.5), 0.3, 0.4},
               })
        .Room(1.5, 0.3);
}

Wave Select(Take& take) {
    return Mix({{Cracker(take)}, {PaperHorn(take, {400, 440, 440, 420, 260}, 0.75), 0.7, 0.12}}).Room(0.8, 0.25);
}

/// The air goes out of him.
Wave Death(Take& take) {
    // Pitch, filter and flutter all run down together, and the flutter slows from 26 to 9 beats a
    // second.
    const Wave leak = Saw({520, 610, 380, 210, 70}, 1.2).BandPass({1800, 700}, 1.5).Flutter({26, 9}, 0.7);
    return Mix({{leak.Modulate(take.Wander(20, 1.2), 0.5).Fade(0.02, 0.4)}, {Thump(160, 50, 0.4), 1.0, 0.42}})
        .Room(0.9, 0.25);
}

/// A music box plays while a balloon swells towards the needle.
Wave RecallStart(Take& take) {
    // Fifteen notes 0.26 s apart: the last starts at 3.64 s and is held to 4.14, within the cue's
    // 4.6 s.
    const Wave tune = Run(take, MusicBox, {D5, A5, Fs5, A5, G5, Fs5, E5, A4, D5, Fs5, A5, D6, E6, Fs6, G6}, 0.26, 0.5);
    Wave balloon;
    // Puffs start at 0.2, 1.15, 2.1 and 3.05 s. As size grows from 1.0 to 1.9, the air and the
    // rubber rise in pitch while the comb falls from 420 to about 221 Hz, like a larger hollow.
    for (int puff = 0; puff < 4; ++puff) {
        const double size = 1.0 + 0.3 * puff;
        const Wave air = Whoosh(take, Curve{900, 1400} * size, 0.6, 0.5).Comb(420 / size, 0.6);
        balloon.Add(Mix({{air}, {Rubber(take, Curve{260, 380} * size, 0.25), 0.5, 0.5}}), 1.0, 0.2 + 0.95 * puff);
    }
    return Mix({{tune}, {balloon, 0.55}}).Room(0.7, 0.25);
}

// The cracker supplies the burst that the swelling balloon of RecallStart leads up to.
Wave RecallComplete(Take& take) {
    return Mix({
                   {Cracker(take)},
                   {take.Play(Glockenspiel, {D6, Fs6, A6}, 0.8), 0.5, 0.04},
                   {Confetti(take, 0.9), 0.35, 0.08},
               })
        .Room(0.9, 0.3);
}

// The Record functions here replace the usual recipes outright instead of treating their
// recordings. A variant count should match the lists given to ByVariant, as GloomProc's three
// notes do.
constexpr Cue Cues[]{
    {"sfx_basic_bolt", Cork, 0.24, 3},
    {"sfx_basic_crit", Cracker, 0.42, 2},
    {"sfx_gloom_proc", GloomProc, 0.28, 3},
    {"sfx_dash", Dash, 0.4, 2},
    {"sfx_doom_ready", DoomReady, 1.5},
    {"sfx_spell_q_launch", QLaunch, 0.65},
    {"sfx_spell_w_blast", WBlast, 0.85},
    {"sfx_spell_e_erupt", EErupt, 0.95},
    {"sfx_spell_r_impact", RImpact, 1.9},
    {"sfx_zarn_select", Select, 1.3},
    {"sfx_zarn_death", Death, 1.6},
    {"sfx_recall_start", RecallStart, 4.6},
    {"sfx_recall_complete", RecallComplete, 1.2},
};

} // namespace

// Only the folder differs from an ordinary bake; no treatment is passed.
void BakeJubbletonPartyZarn(Job& job) {
    BakeCues(job, Cues, "Audio/Skins/JubbletonParty");
}

} // namespace Tarnwick::Bake
