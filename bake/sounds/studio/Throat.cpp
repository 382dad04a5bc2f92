/*
 * Synthesises voices from a model of vocal folds and throat. `Speak` turns each letter of an
 * utterance into a target `Mouth` and glides between the targets. For each model sample it sends
 * the pulses of `Folds` and some breath through the resonators of `Tract`, adds hiss, and finally
 * resamples the result to the common rate. `Wail`, `Roar` and `Whisper` call `Speak` with their
 * own throats and mix or filter what it returns. Chance comes from the `Take`, so reordering the
 * calls that draw on it changes the sound.
 */
#include "bake/sounds/studio/Throat.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

// A man's throat has just eight formants below 8 kHz, so at this rate eight resonators model it whole. Other lengths
// are had by playing the result faster or slower.
constexpr double ModelRate = 16000.0;
// Formants four to eight, which stay put while the mouth moves the first three. Together they must
// match the eight `Bandwidths`, whose count sets the number of resonators.
constexpr std::array<double, 5> UpperFormants{3350, 4450, 5500, 6500, 7500};
constexpr std::array<double, 8> Bandwidths{85, 105, 160, 240, 380, 520, 700, 900};

// Time constants: after this long, a value has covered about 63% of the way to a steady goal. The
// folds react faster than the mouth.
constexpr double MouthSeconds = 0.016;
constexpr double FoldSeconds = 0.007;

/// The shape and activity of the mouth for one sound.
struct Mouth {
    // The defaults make a silent mouth in a neutral shape, which also serves where an utterance
    // has no vowel to borrow from.
    std::array<double, 3> Formants{500, 1400, 2450};
    double Voicing = 0.0;
    double Aspiration = 0.0;
    // Added by `Speak` behind the tract, through a filter at `HissHertz`, whereas voicing and
    // aspiration scale what goes into the tract.
    double Hiss = 0.0;
    double HissHertz = 3000.0;
    /// Closed lips smear the upper formants.
    double Nasal = 0.0;
};

constexpr Mouth Vowel(double first, double second, double third) {
    return {.Formants = {first, second, third}, .Voicing = 1.0};
}

// Looks past breaths and pauses, ahead first and back only when nothing follows. The 'h' in "mh"
// is beside a hum; the one in "mha" is not, because the 'a' decides.
bool IsBesideHum(std::string_view sounds, std::size_t index) {
    const std::size_t next = sounds.find_first_not_of("h.", index);
    const std::size_t nearest = next != std::string_view::npos ? next : sounds.find_last_not_of("h.", index);
    return nearest != std::string_view::npos && (sounds[nearest] == 'm' || sounds[nearest] == 'n');
}

Mouth MouthFor(std::string_view sounds, std::size_t index) {
    constexpr std::string_view Vowels = "aeiouA@";
    // The formants of the nearest vowel, so that a consonant is already shaped by its
    // surroundings. A tie goes to the vowel ahead: the 'k' in "aki" takes after the 'i'. The
    // recursion stops after one call, as vowels never look for a neighbour.
    const auto neighbour = [&] {
        const std::size_t next = sounds.find_first_of(Vowels, index);
        const std::size_t last = sounds.find_last_of(Vowels, index);
        const std::size_t nearest =
            last != sounds.npos && (next == sounds.npos || index - last < next - index) ? last : next;
        return nearest == sounds.npos ? Mouth{}.Formants : MouthFor(sounds, nearest).Formants;
    };
    switch (sounds[index]) {
    case 'a': return Vowel(730, 1130, 2480);
    case 'e': return Vowel(520, 1800, 2480);
    case 'i': return Vowel(310, 2200, 2900);
    case 'o': return Vowel(500, 840, 2450);
    case 'u': return Vowel(330, 780, 2300);
    case 'A': return Vowel(700, 1650, 2450);
    case '@': return Vowel(580, 1250, 2420);
    case 'm': return {.Formants = {250, 1050, 2250}, .Voicing = 0.9, .Nasal = 1.0};
    case 'n': return {.Formants = {270, 1500, 2550}, .Voicing = 0.9, .Nasal = 0.8};
    case 'r': return {.Formants = {440, 1150, 1600}, .Voicing = 0.9, .Nasal = 0.15};
    case 'h':
        // Next to a hum, the breath goes through the nose.
        if (IsBesideHum(sounds, index)) {
            return {.Formants = {300, 1300, 2400}, .Aspiration = 0.55, .Nasal = 1.0};
        }
        return {.Formants = neighbour(), .Aspiration = 1.0};
    case 'f': return {.Formants = neighbour(), .Aspiration = 0.25, .Hiss = 0.3, .HissHertz = 1900};
    case 's': return {.Formants = {350, 1600, 2600}, .Hiss = 0.7, .HissHertz = 6000};
    case 'S': return {.Formants = {350, 1850, 2600}, .Hiss = 0.9, .HissHertz = 3000};
    case 'k': return {.Formants = neighbour(), .Aspiration = 0.5, .Hiss = 1.2, .HissHertz = 1700};
    case 't': return {.Formants = {400, 1700, 2600}, .Aspiration = 0.2, .Hiss = 1.2, .HissHertz = 4300};
    // A pause makes no sound but already takes up the shape of the vowel beside it.
    case '.': return {.Formants = neighbour()};
    default: throw std::invalid_argument(fmt::format("no sound '{}' in \"{}\"", sounds[index], sounds));
    }
}

// Covers the share `dt` / `seconds` of the remaining distance, so `dt` must stay well below both
// time constants. At 16000 steps a second, the folds close about 0.9% of the gap per step.
void MoveTowards(Mouth& mouth, const Mouth& target, double dt) {
    const auto follow = [&](double& value, double goal, double seconds) { value += (goal - value) * dt / seconds; };
    for (std::size_t formant = 0; formant < mouth.Formants.size(); ++formant) {
        follow(mouth.Formants[formant], target.Formants[formant], MouthSeconds);
    }
    follow(mouth.Nasal, target.Nasal, MouthSeconds);
    follow(mouth.Voicing, target.Voicing, FoldSeconds);
    follow(mouth.Aspiration, target.Aspiration, FoldSeconds);
    follow(mouth.Hiss, target.Hiss, FoldSeconds);
    follow(mouth.HissHertz, target.HissHertz, FoldSeconds);
}

/// The vocal folds. No two pulses are quite alike, which is most of what tells a voice from a buzzer.
class Folds {
public:
    // `growl` is meant to run from 0 to 1: beyond 4/3, the weaker pulses would change sign.
    Folds(Take& take, double growl) : _take(take), _growl(growl) {}

    /// How far open they are, 0..1: breath comes through in puffs.
    double Opening() const { return _opening; }

    /// `step` is the share of a cycle that passes.
    double Step(double step, double effort) {
        // The speed is redrawn only when a cycle ends, so the pitch is uneven from pulse to pulse
        // but steady within one.
        step *= _haste;
        _phase += step;
        if (_phase >= 1.0) {
            _phase -= 1.0;
            _odd = !_odd;
            _haste = _take.Near(1.0, 0.008 + 0.13 * _growl * _growl);
            // Growl weakens every other pulse, to a quarter at full growl. The pattern then
            // repeats every two cycles, which adds a tone an octave lower.
            _strength = _take.Near(1.0, 0.07 + 0.35 * _growl) * (_odd ? 1.0 - 0.75 * _growl : 1.0);
        }
        // More effort means a shorter open phase: 78% of the cycle at effort 0, 42% at effort 1.
        const double openShare = 0.78 - 0.36 * effort;
        // Stays at 0 while the folds are closed, then climbs to 1 over the open part, which ends
        // with the cycle.
        const double x = std::max(_phase - (1.0 - openShare), 0.0) / openShare;
        // The factor brings the peak, at x = 2/3, to 6.75 * 4/9 * 1/3 = 1.
        _opening = 6.75 * x * x * (1.0 - x);

        // The snap shut at the end of the cycle is rounded off, or it would alias.
        const double after = std::max(1.0 - _phase / step, 0.0);
        const double before = std::max(1.0 - (1.0 - _phase) / step, 0.0);
        // The slope of the opening falls to -1 at the end of the cycle and jumps back to 0. The
        // two corrections act within one step of that jump and make both sides meet at -0.5. They
        // divide by `step`, which must therefore be above zero.
        const double pulse = (2.0 * x - 3.0 * x * x + 0.5 * (before * before - after * after)) * _strength;
        // A low-pass that opens with effort: a weak voice is duller, and at effort 1 the pulse
        // passes unchanged.
        _softened += (0.4 + 0.6 * effort) * (pulse - _softened);
        return _softened;
    }

private:
    Take& _take;
    double _growl;
    double _phase = 0.0;
    double _haste = 1.0;
    double _strength = 1.0;
    double _opening = 0.0;
    double _softened = 0.0;
    bool _odd = false;
};

// Two-pole resonators in series, each fed with the output of the one before.
class Tract {
public:
    double Step(double source, const Mouth& mouth) {
        double signal = source;
        for (std::size_t formant = 0; formant < Bandwidths.size(); ++formant) {
            const double hertz = formant < 3 ? mouth.Formants[formant] : UpperFormants[formant - 3];
            const double smear = (formant == 0 ? 60.0 : 420.0) * mouth.Nasal + 120.0 * mouth.Aspiration;
            // The bandwidth sets how fast a resonance dies. Any positive width keeps the radius
            // below 1, without which the output would grow without end.
            const double radius = std::exp(-std::numbers::pi * (Bandwidths[formant] + smear) / ModelRate);
            // Tuned for `ModelRate` even when `Speak` steps at another rate; that is how the
            // length of the throat moves all the formants together.
            const double b = 2.0 * radius * std::cos(Turn * hertz / ModelRate);
            const double c = -radius * radius;
            auto& [last, beforeLast] = _history[formant];
            // The first factor gives each resonator a gain of 1 at zero hertz, so the level of the
            // lows does not depend on where the formants lie.
            signal = (1.0 - b - c) * signal + b * last + c * beforeLast;
            beforeLast = last;
            last = signal;
        }
        return signal;
    }

private:
    std::array<std::array<double, 2>, Bandwidths.size()> _history{};
};

/// A held choir note, and its pitch.
struct ChoirTape {
    Wave Tape;
    double Hertz = 1.0;
};

ChoirTape RecordChoir(Take& take, const Throat& throat, double seconds) {
    // Without a chorus no note is rendered. The tape stays empty, and its default pitch of 1 keeps
    // the division in `Speak` defined.
    if (throat.Chorus <= 0.0) {
        return {};
    }
    constexpr double OnsetSeconds = 0.3;
    // The nearest key within the choir's range: 220 Hz gives 69 - 12 = 57. `Speak` makes up for
    // rounding and clamping by changing the speed of the tape.
    const int key = std::clamp(static_cast<int>(std::lround(69.0 + 12.0 * std::log2(throat.Hertz / 440.0))), +A2, +A5);
    // The onset is cut away so that the tape begins in the held part. The length allows for
    // `Speak` reading it up to about 2.5 times as fast as recorded.
    const Wave note = take.Play(Choir, {key}, OnsetSeconds + seconds * 2.5);
    return {note.Slice(ToFrames(OnsetSeconds), ToFrames(seconds * 2.5)).LowPass(3500).Levelled(), KeyToHertz(key)};
}

} // namespace

// Needs at least one sound and a duration above zero: the last target is copied, and progress is
// divided by the duration.
Wave Speak(Take& take, const Throat& throat, const Utterance& utterance) {
    constexpr double ReleaseSeconds = 0.06;
    // A shorter throat runs the same model faster. Length 0.8 gives 20000 steps a second and lifts
    // a formant of 730 Hz to 912.5, while the pitch stays, as it is reckoned with the true `dt`.
    const double rate = ModelRate / throat.Length;
    const double dt = 1.0 / rate;
    const double seconds = utterance.Seconds + ReleaseSeconds;

    std::vector<Mouth> targets;
    for (std::size_t index = 0; index < utterance.Sounds.size(); ++index) {
        targets.push_back(MouthFor(utterance.Sounds, index));
    }
    // A silent target in the shape of the last sound, so the voice dies away during the release
    // without gliding to another vowel.
    targets.push_back({.Formants = targets.back().Formants});

    const Wave drift = take.Wander(11, seconds);
    const ChoirTape choir = RecordChoir(take, throat, seconds);
    double choirPosition = 0.0;
    // Following a follower gives the mouth inertia: it eases out of one shape as well as into the next.
    Mouth intent{.Formants = targets.front().Formants, .Nasal = targets.front().Nasal};
    Mouth mouth = intent;
    Folds folds(take, throat.Growl);
    Tract tract;
    Filter teeth;
    double air = 0.0;

    Wave voice;
    for (double time = 0.0; time < seconds; time += dt) {
        const double progress = time / utterance.Seconds;
        // The sounds share the time equally: with four in 0.8 seconds, time 0.5 is progress 0.625
        // and slice 2. During the release progress passes 1, and the limit below picks the silent
        // target.
        const auto slice = static_cast<std::size_t>(progress * static_cast<double>(utterance.Sounds.size()));
        MoveTowards(intent, targets[std::min(slice, targets.size() - 1)], dt);
        MoveTowards(mouth, intent, dt);

        // The pitch sags as the voice starts and stops.
        const double bend = utterance.Tune.At(progress) + 0.3 * drift.At(time * SampleRate) +
                            throat.Vibrato * std::sin(Turn * 5.6 * time) - 1.5 * (1.0 - mouth.Voicing);
        const double hertz = throat.Hertz * Semitones(bend);
        const double effort = utterance.Effort.At(progress);
        // Counted in frames of the tape, which lie at `SampleRate`, not at the rate of the model.
        // The ratio of the pitches makes the choir follow the voice through every bend.
        choirPosition += hertz / choir.Hertz * SampleRate * dt;
        // The folds must step before `Opening` is read below, or the puffs of breath would lag a
        // sample behind the pulses.
        const double tone = folds.Step(hertz * dt, effort) + 0.12 * throat.Chorus * choir.Tape.At(choirPosition);

        const double noise = take.Between(-1, 1);
        // Breath is softened noise sent through the tract; the hiss uses the raw noise.
        air += 0.45 * (noise - air);
        const double breath = mouth.Aspiration * 0.2 + mouth.Voicing * throat.Breath * (0.2 + 0.45 * folds.Opening());
        // Tuned for `ModelRate` like the tract, so the hiss also shifts with the length of the
        // throat.
        teeth.Tune(mouth.HissHertz, 2.2, ModelRate);
        const double sound = tract.Step(tone * mouth.Voicing * throat.Voice + air * breath, mouth) +
                             0.3 * mouth.Hiss * teeth.Step(noise).Band;
        voice.Samples.push_back(sound * (0.12 + effort));
    }
    // The samples were made at `rate`, so the change of speed restores their true length and
    // pitch. The low-pass clears what resampling leaves near and above half the model's rate.
    return voice.Speed(rate / SampleRate).LowPass(rate * 0.45).HighPass(60).Brighten(1900, 9).Fade(0.002, 0.02);
}

// Both ghosts draw on the same take one after the other, so their breath and drift differ although
// tune and effort are shared.
Wave Wail(Take& take, double hertz, const Curve& tune, double seconds) {
    const auto ghost = [&](double ratio, std::string_view vowels) {
        const Throat throat{.Hertz = hertz * ratio, .Length = 0.8, .Breath = 0.5, .Vibrato = 0.45, .Chorus = 1.0};
        return Speak(take, throat, {vowels, seconds, tune, {0.4, 0.9, 0.7, 0.35, 0.05}});
    };
    // A tritone apart.
    return Mix({{ghost(1.0, "oaaaaoou")}, {ghost(Semitones(6), "eAAaaaoo"), 0.55, 0.025}});
}

Wave Roar(Take& take, double hertz, const Utterance& utterance) {
    // Deeper roars get longer throats, though less than in proportion: 240 Hz gives 1, and 60 Hz
    // gives 4^0.36, about 1.65.
    const double length = std::pow(240.0 / hertz, 0.36);
    const Wave chest = Speak(take, {.Hertz = hertz, .Length = length * 1.1, .Breath = 0.5, .Growl = 0.8}, utterance);
    // A second voice about an octave higher in a shorter, breathier throat.
    const Wave jaws =
        Speak(take, {.Hertz = hertz * 2.1, .Length = length * 0.72, .Breath = 1.1, .Growl = 1.0}, utterance);
    // The voices are mixed before the distortion, which then binds them into one rasp instead of
    // two separate ones.
    const Wave rasp = Mix({{chest}, {jaws, 0.7}}).Modulate(take.Wander(55, utterance.Seconds), 0.5).Drive(3.2);
    // Puts clean bass back under the rasp; filtering twice makes the cut steeper.
    return Mix({{rasp}, {chest.LowPass(hertz * 2.5).LowPass(hertz * 2.5), 0.7}});
}

Wave Whisper(Take& take, std::string_view sounds, double seconds) {
    // With `Voice` at 0 the folds give no tone, but they still open and close, so vowels are heard
    // as breath pulsing at `Hertz`.
    return Speak(take, {.Hertz = 400, .Length = 0.9, .Breath = 1.0, .Voice = 0.0}, {sounds, seconds}).HighPass(450);
}

} // namespace Tarnwick::Bake::Sounds
