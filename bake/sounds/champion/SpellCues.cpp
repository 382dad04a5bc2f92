// The four spells. Q slices, W rings, E swirls and erupts, R roars. Cast with a full Doom meter, each is the
// same sound played lower, with a wail on top.

#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake::Sounds {
namespace {

// Builds the sounds of the four spells and derives the Doom versions from the plain ones. A plain
// recipe mixes layers, each with a gain and a start in seconds, and treats the sum; a Doom recipe
// renders its plain counterpart and passes the finished wave through Doomed, so any change to a
// plain spell carries over. SpellCues hands out the table that lists them all.
Wave Doomed(Take& take, const Wave& spell, double wailHertz, const Curve& tune) {
    // Speed changes pitch and length together: at 0.8 the spell drops by almost four semitones and
    // lasts 1.25 times as long, its reverb tail included.
    const Wave lowered = spell.Speed(0.8);
    // The wail takes 45% of the lowered spell, within limits that keep it recognizable on short
    // hits and brief on long ones. A spell of 1 s becomes 1.25 s and gets a wail of 0.56 s; below
    // about 0.62 s it gets 0.35, above about 1.42 s it gets 0.8.
    const double wailSeconds = std::clamp(lowered.Seconds() * 0.45, 0.35, 0.8);
    // Only the spell is driven. The wail has its own reverb and enters 0.02 s late, so the attack
    // of the spell stays in front.
    return Mix({{lowered.Drive(1.8)}, {Wail(take, wailHertz, tune, wailSeconds).Room(0.9, 0.5), 0.6, 0.02}});
}

Wave QCast(Take& take) {
    // All three layers peak at 80% of their length or later, so the cast leans into the launch
    // that follows.
    return Mix({
                   {Whoosh(take, {300, 800, 3400}, 0.32, 0.85, 3.2)},
                   {Whisper(take, "huoai", 0.26).Swell(0.8), 0.5},
                   {Drone(take, {147, 220}, 0.32).LowPass({300, 1400}).Swell(0.85), 0.4},
               })
        .Room(0.45, 0.2);
}

Wave QLaunch(Take& take) {
    return Mix({
                   {Thump(260, 80, 0.18), 0.7},
                   {Whoosh(take, {520, 1000, 2600}, 0.55, 0.3, 1.2).Comb({160, 330, 900}, 0.7).Flutter({13, 42}, 0.55)},
                   {Drone(take, {110, 150, 290}, 0.5).LowPass(1200).Decay(0.02), 0.5},
               })
        .Room(0.5, 0.2);
}

Wave QHit(Take& take) {
    // The noise opens alone; thump and ink follow 10 and 15 ms later, which keeps the slicing edge
    // ahead of the body.
    return Mix({
                   {take.WhiteNoise(0.16).BandPass({take.Near(7000), 2600, 1300}, 4).Decay(0.004)},
                   {Ink(take, take.Near(1150), 0.2), 0.7, 0.015},
                   {Thump(290, 95, 0.14), 0.7, 0.01},
               })
        .Drive(1.6)
        .Room(0.35, 0.16);
}

// The plain cast is rendered in full before Doomed starts on the wail, so both draw from the same
// take, the spell first.
Wave QDoomCast(Take& take) {
    return Doomed(take, QCast(take), 330, {-6, -3, 4});
}

Wave QDoomLaunch(Take& take) {
    return Doomed(take, QLaunch(take), 440, {2, 4, 0, -5});
}

Wave QDoomHit(Take& take) {
    return Doomed(take, QHit(take), 520, {3, -2, -9});
}

Wave WBlast(Take& take) {
    // The last value of the Fm layer's modulation is 0, so the ring begins rough and dies away as
    // a plain tone.
    return Mix({
                   {Thump(330, 62, 0.42)},
                   {take.PinkNoise(0.6).LowPass({4200, 900, 320, 200}, 4).Decay(0.006), 0.95},
                   {Fm(KeyToHertz(D4), 1.5, {2, 0.4, 0}, 0.7).Flutter({16, 6}, 0.7).Decay(0.01), 0.5},
               })
        .Drive(1.5)
        .Room(0.8, 0.28);
}

Wave WDoom(Take& take) {
    return Doomed(take, WBlast(take), 392, {-2, 3, 2, -6});
}

Wave WHit(Take& take) {
    // A function rather than a stored wave: each call draws a new pitch and a new snap, so the
    // three blows differ.
    const auto blow = [&] { return Mix({{Thump(take.Near(190, 0.2), 75, 0.13)}, {Snap(take, {750, 260}, 0.1), 0.9}}); };
    // The later blows are quieter and start around 0.05 and 0.12 s. Those starts vary as well,
    // which keeps the triplet from sounding mechanical.
    return Mix({{blow()}, {blow(), 0.8, take.Near(0.05, 0.2)}, {blow(), 0.6, take.Near(0.12, 0.2)}}).Room(0.35, 0.14);
}

Wave WShieldEnd(Take& take) {
    return Mix({
                   {Fm({KeyToHertz(A4), KeyToHertz(D4)}, 1.5, {1, 0}, 0.45).Flutter({9, 24}, 0.7).Decay(0.02), 0.8},
                   {Bubbles(take, {0.42, 70}, 700, 2600)},
                   {Whoosh(take, {4200, 1200}, 0.5, 0.15), 0.4},
               })
        .Room(0.6, 0.3);
}

Wave ECast(Take& take) {
    return Mix({
                   {Whoosh(take, {380, 1500, 1900, 1100}, 0.3, 0.35, 3.5)},
                   {Bubble(take.Near(260)), 0.6, 0.07},
                   {Fm({300, 560, 470}, 0.5, 1.2, 0.26).Swell(0.4), 0.35, 0.04},
               })
        .Room(0.4, 0.18);
}

/// As long as the zone takes to erupt.
Wave ELaunch(Take& take) {
    // Shared by the layers so that they end together. Change it along with the eruption's delay.
    constexpr double Seconds = 0.48;
    // Whoosh and drone peak at 92%, about 0.44 s, right before the eruption. The bubbles stop
    // being sown 0.05 s early to leave the last ones time to finish. Unlike the other plain spells
    // it has no Room, so no tail runs on into the eruption.
    return Mix({
        {Whoosh(take, {320, 700, 2400}, Seconds, 0.92, 4).Flutter({8, 30}, 0.8)},
        {Drone(take, {73, 98, 196}, Seconds).LowPass({240, 1800}, 3).Swell(0.92), 0.65},
        {Bubbles(take, {Seconds - 0.05, 70, {0.2, 1}}, 250, 900), 0.35},
    });
}

Wave EErupt(Take& take) {
    // The boom leads, the whoosh crests at about 0.08 s, and the bubbles wait until 0.22 s, when
    // the blast has made way for them.
    return Mix({
                   {Boom(take, 60, 0.55)},
                   {Whoosh(take, {400, 2200, 3400}, 0.55, 0.14, 1.2), 0.75},
                   {Ink(take, 520, 0.4), 0.7},
                   {Bubbles(take, {0.55, 70, {0.4, 1, 0.5, 0.1}}, 400, 1900), 0.3, 0.22},
               })
        .Room(0.8, 0.24);
}

Wave EDoom(Take& take) {
    return Doomed(take, EErupt(take), 350, {-7, 2, 7, 5});
}

Wave RCast(Take& take) {
    // Everything climbs. The choir's speed goes from 0.85 to 1.5, so its chord glides from almost
    // three semitones below the written notes to a fifth above them.
    return Mix({
                   {Thump(150, 55, 0.3), 0.6},
                   {Drone(take, {55, 73, 147}, 0.7).LowPass({260, 3400}, 2.5).Flutter({10, 34}, 0.4).Swell(0.8)},
                   {take.Play(Choir, {D3, A3, D4}, 0.8, 120).Speed({0.85, 1.0, 1.5}).Cut(0.75), 0.7},
                   {Riser(take, 0.6), 0.4},
               })
        .Room(0.9, 0.3);
}

Wave RLaunch(Take& take) {
    // The mirror image of the cast: flame, comb and drone all fall, so the tension built there is
    // let go here.
    return Mix({
                   {Thump(280, 58, 0.3), 0.85},
                   {Flame(take, {5200, 2400, 1200, 500}, 1.0).Comb({520, 150}, 0.6).Decay(0.05)},
                   {Drone(take, {220, 165, 98}, 0.9).BandPass({1500, 400}, 1.2).Drive(3).Decay(0.03), 0.6},
               })
        .Room(0.9, 0.25);
}

Wave RHit(Take& take) {
    // A click with quick, slightly weaker repeats 0.04 s apart, like a catch falling shut. It
    // enters at 0.09 s, clear of the first impact.
    const Wave latch = Strike(take, Material::Wood, 1050, 0.06).Echo(0.04, 0.8, 2);
    return Mix({
                   {Snap(take, 3400, 0.035, 0.7), 0.9},
                   {Thump(260, 62, 0.3)},
                   {Strike(take, Material::Bell, KeyToHertz(A3), 0.9), 0.65},
                   {latch, 0.55, 0.09},
                   {Ink(take, 620, 0.25), 0.6},
               })
        .Drive(1.8)
        .Room(0.7, 0.25);
}

Wave R2Cast(Take& take) {
    // The rising tone starts at 0.02 s and peaks at 60% of 0.16 s, about 0.12 s; the glass at 0.13
    // s caps it.
    return Mix({
                   {Snap(take, 2600, 0.025, 2.5)},
                   {Strike(take, Material::Wood, 1500, 0.06), 0.7},
                   {Fm({330, 700, 1760}, 0.5, {1, 3}, 0.16).Swell(0.6), 0.6, 0.02},
                   {Strike(take, Material::Glass, KeyToHertz(D6), 0.4), 0.35, 0.13},
               })
        .Room(0.6, 0.3);
}

Wave RDash(Take& take) {
    // The three layers peak near the middle, between 0.30 and 0.36 s, so the dash swells and
    // recedes like something rushing past.
    return Mix({
                   {Whoosh(take, {600, 2400, 3000, 700}, 0.62, 0.5, 1.0).Comb({900, 500, 170}, 0.65)},
                   {Drone(take, {330, 350, 300, 130}, 0.6).LowPass(1700).Flutter(38, 0.6).Swell(0.5), 0.55},
                   {Rumble(take, 200, 0.6).Swell(0.6), 0.5},
               })
        .Room(0.5, 0.2);
}

/// The biggest sound in the game.
Wave RImpact(Take& take) {
    // At speed 0.6 the cymbal sounds deeper and its 1 s stretches to about 1.7. The rubble waits
    // 0.2 s for the first shock to pass. Drive acts on the whole sum, so the loud layers press
    // together into one blow before the reverb is added.
    return Mix({
                   {Boom(take, 40, 1.5)},
                   {take.Play(Taiko, {A2}, 0.8, 127), 0.6},
                   {take.Play(Trombone, {D2, A2, D3}, 0.45, 127), 0.5},
                   {Ink(take, 420, 0.5), 0.6},
                   {take.Play(OrchestraKit, {CymbalKey}, 1.0).Speed(0.6), 0.25},
                   {Rubble(take, {1.1, 55}, 900), 0.22, 0.2},
               })
        .Drive(2)
        .Room(1.6, 0.3);
}

// Q has a Doom version of each stage, W and E only of the blast and the eruption, R none. A new
// one needs its own recipe through Doomed and its own row here.
constexpr Cue Cues[]{
    {"sfx_spell_q_cast", QCast, 0.45, 2},
    {"sfx_spell_q_launch", QLaunch, 0.65, 2},
    {"sfx_spell_q_hit", QHit, 0.3, 3},
    {"sfx_spell_q_doom_cast", QDoomCast, 0.65},
    {"sfx_spell_q_doom_launch", QDoomLaunch, 0.95},
    {"sfx_spell_q_doom_hit", QDoomHit, 0.5, 2},
    {"sfx_spell_w_blast", WBlast, 0.85, 2},
    {"sfx_spell_w_doom", WDoom, 1.25},
    {"sfx_spell_w_hit", WHit, 0.34, 2},
    {"sfx_spell_w_shield_end", WShieldEnd, 0.65},
    {"sfx_spell_e_cast", ECast, 0.4, 2},
    {"sfx_spell_e_launch", ELaunch, 0.8},
    {"sfx_spell_e_erupt", EErupt, 0.9, 2},
    {"sfx_spell_e_doom", EDoom, 1.3},
    {"sfx_spell_r_cast", RCast, 1.0},
    {"sfx_spell_r_launch", RLaunch, 1.05},
    {"sfx_spell_r_hit", RHit, 0.8},
    {"sfx_spell_r2_cast", R2Cast, 0.5},
    {"sfx_spell_r_dash", RDash, 0.72},
    {"sfx_spell_r_impact", RImpact, 1.9},
};

} // namespace

std::span<const Cue> SpellCues() {
    return Cues;
}

} // namespace Tarnwick::Bake::Sounds
