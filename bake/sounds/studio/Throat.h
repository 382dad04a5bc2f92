#pragma once

#include "bake/sounds/studio/Take.h"

#include <string_view>

namespace Tarnwick::Bake::Sounds {

/// Who is speaking.
struct Throat {
    double Hertz = 110.0;
    /// Against a man's; a longer throat has darker vowels.
    double Length = 1.0;
    double Breath = 0.15;
    /// 0 is clean; at 1 every other pulse drops out and the rest stumble.
    double Growl = 0.0;
    /// In semitones.
    double Vibrato = 0.0;
    /// 0 whispers.
    double Voice = 1.0;
    /// How much of a sampled choir, bent to the same pitch, sings through the same mouth.
    double Chorus = 0.0;
};

/// What is said: never words.
struct Utterance {
    /// One letter for each equal slice of the time. Vowels: a e i o u, A as in "cat", @ as in "about".
    /// Hummed: m n r. Breathed: h (shaped like its neighbour), f, s, S as in "ship". Clicked: k t. Silent: '.'.
    std::string_view Sounds;
    double Seconds = 1.0;
    /// Semitones from the throat's own pitch.
    Curve Tune = 0.0;
    /// 0 murmurs, 1 shouts: louder, brighter and more pressed.
    Curve Effort = 0.5;
};

/// Vocal folds through a cascade of formants.
Wave Speak(Take& take, const Throat& throat, const Utterance& utterance);

/// The ghostly cry that marks everything to do with Doom and fear.
Wave Wail(Take& take, double hertz, const Curve& tune, double seconds);
/// A big animal. `hertz` around 60 is a monster, around 150 a dog.
Wave Roar(Take& take, double hertz, const Utterance& utterance);
Wave Whisper(Take& take, std::string_view sounds, double seconds);

} // namespace Tarnwick::Bake::Sounds
