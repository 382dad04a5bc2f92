// The five mini-bosses: a challenge on arriving, barks as they attack, and a dying cry.

#include "bake/driver/Job.h"
#include "bake/sounds/studio/CueSheet.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

/// A burrower: more hiss and rattle than voice.
Wave Yshtarra(Take& take, const Utterance& line) {
    // The rattle takes its length from the line, so it covers a bark of 0.5 seconds as well as a
    // cry of 1.9.
    return Mix({
                   {Speak(take, {.Hertz = 430, .Length = 0.75, .Breath = 1.6, .Growl = 0.9}, line).Flutter(34, 0.7)},
                   {Chitter(take, 2100, {22, 46, 18}, line.Seconds), 0.45},
                   {Roar(take, 66, line), 0.4},
               })
        .LowPass(7000)
        .Room(0.9, 0.25);
}

/// Shrill, hungry and enjoying herself.
Wave Corvessa(Take& take, const Utterance& line) {
    const Throat throat{.Hertz = 400, .Length = 0.8, .Breath = 0.5, .Growl = 0.42, .Vibrato = 0.5, .Chorus = 0.7};
    return Speak(take, throat, line).Drive(2.4).Room(0.9, 0.28);
}

/// Three voices in one, none of them warm.
Wave Othmarrek(Take& take, const Utterance& line) {
    // Speaks the whole line again for each pitch. 104 Hz lies close to a tritone above 73, which
    // makes the chord sour, and 220 is about three times the lowest.
    const auto voice = [&](double hertz) { return Speak(take, {.Hertz = hertz, .Length = 1.1, .Breath = 0.05}, line); };
    const Wave chord = Mix({{voice(73)}, {voice(104), 0.7}, {voice(220), 0.35}});
    return chord.Flutter(41, 1.3).Comb({240, 330}, 0.65).Room(1.5, 0.45);
}

Wave Haldrune(Take& take, const Utterance& line) {
    return Roar(take, 78, line).Room(1.0, 0.25);
}

/// A man of few syllables, with the wind at his back.
Wave Drevik(Take& take, const Utterance& line) {
    // The echo belongs to the voice alone. The wind outlasts the line by a quarter of a second and
    // is mixed in afterwards, so it is neither driven nor repeated.
    const Throat throat{.Hertz = 165, .Length = 0.94, .Breath = 0.25, .Growl = 0.28, .Chorus = 0.5};
    return Mix({
                   {Speak(take, throat, line).Drive(1.8).Echo(0.17, 0.16, 2)},
                   {Whoosh(take, {700, 1800, 900}, line.Seconds + 0.25, 0.5, 5), 0.15},
               })
        .Room(0.8, 0.22);
}

// One mini-boss: the name used in its file names, the function that gives it a voice, and its
// lines. Any number of spell barks will do, since they are numbered as they are written.
struct Boss {
    std::string_view Name;
    Wave (*Record)(Take& take, const Utterance& line);
    Utterance Spawn;
    std::vector<Utterance> Spells;
    Utterance Death;
};

std::vector<Boss> Cast() {
    // Three loudness shapes shared by the cast: a challenge builds to its middle, a bark peaks
    // early, and a dying cry starts at full strength and ebbs to almost nothing.
    const Curve challenge{0.4, 0.8, 1.0, 0.9, 0.3};
    const Curve bark{0.8, 1.0, 0.6, 0.2};
    const Curve dying{1.0, 0.9, 0.55, 0.25, 0.04};
    return {
        {"yshtarra",
         Yshtarra,
         {"sssSkiiiAAAAhss", 1.7, {-5, -3, 5, 6, 0}, challenge},
         {{"kSiiih", 0.5, {0, 5, 1}, bark}, {"ssAAk", 0.5, {-2, 4, 2}, bark}},
         {"kiiiAAaa@@hhsss", 1.9, {8, 6, -1, -9, -14}, dying}},
        {"corvessa",
         Corvessa,
         {"hi.hi.he.hA.hAAAAah", 1.7, {2, 5, 7, 10, 3}, challenge},
         {{"niAAh", 0.45, {2, 8, 3}, bark}, {"hA.hAh", 0.5, {7, 8, 4}, bark}},
         {"iiAAAAaaa@.@h.hh", 1.9, {11, 12, 5, -3, -9}, dying}},
        {"othmarrek",
         Othmarrek,
         {"mmooommaaaeeiinn", 2.1, {0, 0, 0, 1, 1}, challenge},
         {{"neeomm", 0.65, 1.0, bark}, {"Suuiin", 0.65, {0, 3}, bark}},
         {"aaeeo.oo.u.u.mmm", 2.2, {3, 2, -2, -8, -16}, dying}},
        {"haldrune",
         Haldrune,
         {"rrrr@aaaaoouu", 1.8, {-5, -3, 4, 8, 5}, challenge},
         {{"raauf", 0.45, {0, 5, -2}, bark}, {"hrrrah", 0.55, {-3, -1, 4}, challenge}},
         {"aaaouuu.uuh.hhh", 2.0, {8, 12, 9, 2, -7}, dying}},
        {"drevik",
         Drevik,
         {"hmf...heeiaaah", 1.4, {-4, -5, 2, 5, 1}, challenge},
         {{"haah", 0.3, {4, 5, 0}, bark}, {"seeih", 0.38, {2, 6, 3}, bark}, {"tooh", 0.3, {5, 3, -1}, bark}},
         {"kaaa@h..h@@hhh", 1.7, {7, 4, -2, -5, -10}, dying}},
    };
}

} // namespace

void BakeBossVoices(Job& job) {
    // Built before the parallel work begins and only read during it, so the tasks can safely hold
    // references into it.
    const std::vector<Boss> cast = Cast();
    job.ParallelFor(cast.size(), [&](std::size_t index) {
        const Boss& boss = cast[index];
        // One take serves a boss's spawn, death and spells in turn. The parallelism is between
        // bosses, so no take is used by two tasks at once.
        Take take(job, boss.Name);
        const auto write = [&](std::string_view moment, int variant, const Utterance& line) {
            const std::string path =
                ClipPath("Audio/Voice/Bosses", fmt::format("boss_{}_{}", boss.Name, moment), variant);
            // The 0.6 seconds beyond the line keep part of the room's tail and drop the rest. A
            // 0.5-second bark becomes a clip of at most 1.1 seconds.
            WriteClip(job, path, boss.Record(take, line).Cut(line.Seconds + 0.6), VoiceLoudness);
        };
        write("spawn", 0, boss.Spawn);
        write("death", 0, boss.Death);
        // Spells count up from 0, so Drevik's three barks are variants 0, 1 and 2. Spawn and death
        // also use 0, but the moment in the path keeps them apart.
        int variant = 0;
        for (const Utterance& line : boss.Spells) {
            write("spell", variant++, line);
        }
    });
}

} // namespace Tarnwick::Bake
