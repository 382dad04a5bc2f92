// Halcyra is Zarn seen through a cracked prism: every cue and line of his, split into bright copies a fifth and an
// octave up that arrive a moment apart. Skins/Halcyra/Audio.json lists the clips.

#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

constexpr std::string_view Folder = "Audio/Skins/Halcyra";

/// Changes the pitch but not the length, by crossfading two taps that sweep a short delay. It warbles, as it should.
Wave Refract(const Wave& sound, double semitones) {
    constexpr double WindowFrames = 0.045 * SampleRate;
    const double sweep = (Semitones(semitones) - 1.0) / WindowFrames;
    double frame = 0.0;
    return sound.Map([&](double, double) {
        const auto tap = [&](double offset) {
            const double phase = std::fmod(frame * sweep + offset, 1.0);
            return sound.At(frame - (1.0 - phase) * WindowFrames) * std::sin(phase * Turn / 2.0);
        };
        const double sample = tap(0.0) + tap(0.5);
        frame += 1.0;
        return sample;
    });
}

Wave PrismCue(Take& take, const Wave& sound) {
    const Wave bright = sound.HighPass(350).LowPass(6000);
    return Mix({
        {sound.Comb({take.Near(1400), 350}, 0.5)},
        {Refract(bright, 7).Comb(KeyToHertz(A5), 0.85), 0.45},
        {Refract(bright, 12).Comb(KeyToHertz(D6), 0.9).Flutter(31, 0.8), 0.4, 0.015},
    });
}

Wave PrismVoice(Take&, const Wave& line) {
    return Mix({
        {line.Comb({300, 900, 400}, 0.55)},
        {Refract(line, 7), 0.45},
        {Refract(line, 12).Flutter(KeyToHertz(D3), 2.0).Echo(0.09, 0.4, 2), 0.35, 0.02},
    });
}

} // namespace

void BakeHalcyraZarn(Job& job) {
    for (const auto cues : {AttackCues(), SpellCues(), FortuneCues()}) {
        BakeCues(job, cues, Folder, PrismCue);
    }
    BakeVoice(job, Folder, PrismVoice);
}

} // namespace Tarnwick::Bake
