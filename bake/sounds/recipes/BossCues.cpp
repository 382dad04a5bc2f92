// The attacks of the mini-bosses and bosses: longer, lower and in a bigger space than the horde's.

#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

// The low-pass closes from 5000 to 450 while the rubble thins out, so the digging seems to sink
// away. As in the other cues, Room comes after Mix and puts the layers in one space.
Wave YshtarraBurrow(Take& take) {
    return Mix({
                   {Rubble(take, {1.0, 200, {1, 1, 0.7, 0.2}}, 900).Flutter(9, 0.8).LowPass({5000, 1800, 450})},
                   {Rumble(take, 170, 1.2).Swell(0.3), 0.85},
                   {Snap(take, {1500, 400}, 0.15), 0.6},
               })
        .Room(0.7, 0.18);
}

// In a Mix, a layer's second value is its gain and the third its start in seconds. The short
// rumble swells towards its end at 0.16, and the boom breaks in at 0.11, before it has died.
Wave YshtarraUnburrow(Take& take) {
    return Mix({
                   {Rumble(take, 260, 0.16).Swell(0.9), 0.5},
                   {Boom(take, 64, 0.6), 1.0, 0.11},
                   {Rubble(take, {0.85, 130, {1, 0.5, 0.6, 0.1}}, 1100), 0.6, 0.13},
                   {Whisper(take, "kSAAhh", 0.55), 0.4, 0.2},
               })
        .Room(0.9, 0.22);
}

Wave OthmarrekBeam(Take& take) {
    // Climbs to 147 Hz within the first of seven equal steps, holds there, then sags at the end.
    // The drone and the tone eight times higher share this curve and the same 1.4 seconds, so they
    // bend together.
    const Curve pitch{70, 147, 147, 147, 147, 147, 140, 110};
    return Mix({
                   {Drone(take, pitch, 1.4)
                        .Comb({420, 900, 520, 980}, 0.7)
                        .LowPass({900, 5000, 4500, 4500, 1200})
                        .Drive(2)},
                   {Fm(pitch * 8, 1.414, 1.4, 1.4).Flutter(19, 0.6), 0.35},
                   {Crackle(take, {1.35, 110, 1}, 4200), 0.35},
               })
        .Fade(0.1, 0.35)
        .Room(0.7, 0.2);
}

// The pulse drops from 2.4 times `hertz` to 0.8 of it, 744 to 248 Hz at the nominal 310, and loses
// its overtones on the way. The filter follows the echo, so it closes over the whole train and
// each repeat is duller than the last.
Wave OthmarrekCast(Take& take) {
    const double hertz = take.Near(310);
    const Wave pulse = Fm({hertz * 2.4, hertz, hertz * 0.8}, 1.414, {5, 1.5, 0.3}, 0.17).Decay(0.006);
    return Mix({
                   {pulse.Echo(0.095, 0.55, 4).LowPass({6000, 900}, 2.5)},
                   {Sine({120, 75}, 0.45).Flutter(10.5, 0.8).Decay(0.01), 0.6},
               })
        .Room(0.8, 0.3);
}

Wave CorvessaCharge(Take& take) {
    // Recorded once and then repeated seven times, which makes eight steps 88 ms apart with the
    // last at 0.616 seconds.
    const Wave footfall = Mix({{Thump(190, 75, 0.08)}, {Snap(take, 700, 0.05), 0.7}});
    return Mix({
                   {footfall.Echo(0.088, 0.95, 7), 0.8},
                   {Whoosh(take, {300, 700, 1900, 900}, 0.85, 0.6, 1.3)},
                   {Roar(take, 230, {"hrAAAAe", 0.65, {-3, 2, 6}, {0.4, 0.9, 0.6}}), 0.7, 0.05},
               })
        .Room(0.6, 0.18);
}

// The breath fills the 90 ms before the bite. Two wooden clacks 22 ms apart, the high one first,
// are heard as jaws meeting, and the crunch and the wet sound come just behind them.
Wave CorvessaChomp(Take& take) {
    return Mix({
                   {Whisper(take, "hA", 0.09), 0.4},
                   {Strike(take, Material::Wood, take.Near(1350), 0.05), 0.8, 0.09},
                   {Strike(take, Material::Wood, take.Near(720), 0.08), 1.0, 0.112},
                   {Thump(220, 90, 0.12), 0.8, 0.11},
                   {Crackle(take, {0.17, 280}, 1700), 0.8, 0.12},
                   {Ink(take, 520, 0.18), 0.5, 0.13},
               })
        .Drive(1.8)
        .Room(0.35, 0.12);
}

Wave CorvessaScream(Take& take) {
    // Both voices read this one utterance, so their syllables, pitch bends and loudness stay
    // together.
    const Utterance scream{"kiAAAAAAa", 0.95, {-7, 2, 3, 2, -1, -8}, {0.7, 1, 1, 0.8, 0.2}};
    // Drive adds overtones of its own, so the low-pass has to come after it to take the edge off.
    return Mix({
                   {Speak(take, {.Hertz = 760, .Length = 0.72, .Breath = 0.9, .Growl = 0.55}, scream)},
                   {Roar(take, 290, scream), 0.6},
               })
        .Flutter(68, 0.45)
        .Drive(2)
        .LowPass(6000)
        .Room(1.1, 0.3);
}

// The push-off and the loose stones sound at once, and the rush of air follows 60 ms later, when
// the body has left the ground.
Wave HaldruneLeap(Take& take) {
    return Mix({
                   {Thump(170, 62, 0.2), 0.8},
                   {Rubble(take, {0.2, 80}, 900), 0.35},
                   {Roar(take, 82, {"hr@aaof", 0.5, {-2, 4, 0}, {0.6, 1, 0.3}})},
                   {Whoosh(take, {240, 950, 420}, 0.6, 0.55, 1.4), 0.7, 0.06},
               })
        .Room(0.7, 0.2);
}

Wave HaldruneHowl(Take& take) {
    // The pitch scoops up, hangs almost level for the middle of the howl, then falls away.
    const Utterance howl{"aouuuuuuuo", 1.55, {-10, -1, 0, 0.4, 0, -0.5, -2, -6}, {0.4, 0.9, 0.9, 0.7, 0.1}};
    // The growl is over after 0.6 seconds and gives the clear voice a rough start. The two faint
    // echoes are made before the room, so they reverberate too.
    return Mix({
                   {Speak(take, {.Hertz = KeyToHertz(G4), .Length = 0.85, .Breath = 0.3, .Vibrato = 0.12, .Chorus = 1},
                          howl)},
                   {Roar(take, 75, {"rraou", 0.6, {-2, 5}, {0.6, 0.7, 0.05}}), 0.5},
               })
        .Drive(1.6)
        .Echo(0.31, 0.22, 2)
        .Room(1.6, 0.4);
}

// Two winds of equal length: a broad one whose flutter quickens from 4 to 12, as if spinning up,
// and a narrow one that whistles along a wandering line.
Wave DrevikTornado(Take& take) {
    return Mix({
                   {Whoosh(take, {350, 800, 1300, 1100, 600}, 1.3, 0.4, 2.2).Flutter({4, 9, 12}, 0.7)},
                   {Whoosh(take, {700, 1250, 950, 1600, 1150, 1500, 800}, 1.3, 0.5, 18), 0.55},
                   {Crackle(take, {1.1, 50, {0.3, 1, 0.3}}, 3000), 0.2},
               })
        .Room(0.6, 0.2);
}

// The hiss peaks late and leads into the rush, and the steel enters at 0.1, once the movement is
// under way.
Wave DrevikDash(Take& take) {
    return Mix({
                   {take.WhiteNoise(0.12).BandPass({3000, 7500}, 5).Swell(0.8), 0.55},
                   {Whoosh(take, {1100, 3800, 1300}, 0.26, 0.35, 2), 1.0, 0.03},
                   {Strike(take, Material::Steel, take.Near(2250), 0.6), 0.6, 0.1},
               })
        .Room(0.5, 0.2);
}

Wave BossRoar(Take& take) {
    // Shared by both roars. The higher one starts 40 ms late and draws its own pitch, so they
    // sound like one large throat and not an exact doubling.
    const Utterance roar{"r@aaaaaaoou", 1.75, {-5, 2, 4, 3, 1, -6}, {0.4, 1, 1, 0.8, 0.5, 0.05}};
    return Mix({
                   {Roar(take, take.Near(58), roar)},
                   {Roar(take, take.Near(128), roar), 0.55, 0.04},
                   {take.Play(BassDrum, {C3}, 1.0, 120), 0.6},
                   {Rumble(take, 140, 2.0).Swell(0.25), 0.4},
               })
        .Room(1.6, 0.35);
}

// The flame fades in over 80 ms, which leaves the opening thump clear, and takes 0.6 seconds to
// die down.
Wave DragonBreath(Take& take) {
    return Mix({
                   {Thump(150, 55, 0.3), 0.6},
                   {Flame(take, {700, 5200, 4200, 3800, 2600, 600}, 1.5).Comb({190, 330, 260}, 0.45).Fade(0.08, 0.6)},
                   {Roar(take, 70, {"haaaahh", 1.2, {0, 2, -2}, {0.7, 0.6, 0.2}}), 0.35},
               })
        .Room(0.9, 0.2);
}

Wave DragonWing(Take& take) {
    // A callback and not a stored wave, so the two beats are recorded separately and differ. The
    // second starts at 0.34, before the 0.42-second sweep of the first has ended.
    const auto beat = [&] {
        return Mix({
            {Whoosh(take, {170, 560, 220}, 0.42, 0.4, 1.1)},
            {Snap(take, {900, 300}, 0.14).Flutter(42, 0.8), 0.6, 0.15},
            {Thump(110, 52, 0.2).Fade(0.02, 0), 0.6, 0.14},
        });
    };
    return Mix({{beat(), 0.7}, {beat(), 1.0, 0.34}, {Whoosh(take, {1500, 600}, 0.6, 0.2, 1), 0.4, 0.48}})
        .Room(0.7, 0.2);
}

// The whistle falls from 3400 to 520 Hz while the fire brightens and swells late, so the thing
// seems to come closer. The impact is not part of this cue.
Wave DragonMeteor(Take& take) {
    return Mix({
                   {Whoosh(take, {3400, 2300, 1300, 520}, 1.1, 0.65, 22), 0.7},
                   {Flame(take, {700, 1500, 3400}, 1.15).Swell(0.85)},
                   {Drone(take, {260, 190, 85}, 1.1).LowPass(800).Swell(0.8), 0.35},
               })
        .Room(0.8, 0.22);
}

// The 0.17-second swing is still sounding when the splash, the crack and the boom land together at
// 0.14. Move those three as one. The bubbles wait until the blow has passed.
Wave BaronSlam(Take& take) {
    return Mix({
                   {Whoosh(take, {220, 900}, 0.17, 0.9), 0.5},
                   {Ink(take, 380, 0.45), 0.9, 0.14},
                   {Snap(take, 2000, 0.04, 0.6), 0.8, 0.14},
                   {Boom(take, 44, 0.9), 1.0, 0.14},
                   {Bubbles(take, {0.7, 40}, 160, 700), 0.35, 0.3},
               })
        .Room(1.0, 0.22);
}

Wave BaronSwarm(Take& take) {
    // Scatter calls back for every insect, so each has its own pitch, rate and length. Levelling
    // them keeps a random choice from making one stand out.
    const Wave swarm = Scatter(take, {1.0, 22, {0.5, 1, 1, 0.4}}, [&](double) {
        return Chitter(take, take.HertzBetween(1500, 3800), take.Between(30, 85), take.Between(0.12, 0.3)).Levelled();
    });
    return Mix({
                   {swarm},
                   {Drone(take, {130, 175, 160}, 1.2).BandPass(1300, 1.2).Flutter(23, 0.5).Swell(0.55), 0.5},
                   {Roar(take, 45, {"muuom", 0.9, {0, 3, 0}, {0.3, 0.5, 0.1}}), 0.5},
               })
        .Room(0.8, 0.25);
}

// Name, recorder, length in seconds and, where given, the number of variants. The length allows
// for the layers and some of the room, so look at it again when a layer is moved or stretched: the
// burrow's longest layer lasts 1.2 and its entry says 1.3.
constexpr Cue Cues[]{
    {"sfx_boss_yshtarra_burrow", YshtarraBurrow, 1.3}, {"sfx_boss_yshtarra_unburrow", YshtarraUnburrow, 1.2},
    {"sfx_boss_othmarrek_beam", OthmarrekBeam, 1.6},   {"sfx_boss_othmarrek_cast", OthmarrekCast, 0.75, 2},
    {"sfx_boss_corvessa_charge", CorvessaCharge, 1.0}, {"sfx_boss_corvessa_chomp", CorvessaChomp, 0.42, 2},
    {"sfx_boss_corvessa_scream", CorvessaScream, 1.4}, {"sfx_boss_haldrune_leap", HaldruneLeap, 0.85},
    {"sfx_boss_haldrune_howl", HaldruneHowl, 2.2},     {"sfx_boss_drevik_tornado", DrevikTornado, 1.4},
    {"sfx_boss_drevik_dash", DrevikDash, 0.55, 2},     {"sfx_boss_roar", BossRoar, 2.4, 2},
    {"sfx_boss_dragon_breath", DragonBreath, 1.7},     {"sfx_boss_dragon_wing", DragonWing, 1.15},
    {"sfx_boss_dragon_meteor", DragonMeteor, 1.35},    {"sfx_boss_baron_slam", BaronSlam, 1.2},
    {"sfx_boss_baron_swarm", BaronSwarm, 1.4},
};

} // namespace

void BakeBossCues(Job& job) {
    BakeCues(job, Cues);
}

} // namespace Tarnwick::Bake
