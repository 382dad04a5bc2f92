#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Tarnwick::Bake::Sounds {

constexpr int SampleRate = 44100;
constexpr double Turn = 2.0 * std::numbers::pi;

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

inline double ToSeconds(std::size_t frames) {
    return static_cast<double>(frames) / SampleRate;
}

inline double FromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

/// The frequency ratio of an interval.
inline double Semitones(double count) {
    return std::exp2(count / 12.0);
}

inline double KeyToHertz(double key) {
    return 440.0 * Semitones(key - 69.0);
}

/// MIDI keys. The music is in D minor, and every cue that has a pitch keeps to its notes.
// clang-format off
enum Key : int {
    D1 = 26, A1 = 33, Bb1 = 34,
    C2 = 36, D2 = 38, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
    C3 = 48, D3 = 50, Eb3 = 51, E3 = 52, F3 = 53, Fs3 = 54, G3 = 55, A3 = 57, Bb3 = 58,
    C4 = 60, D4 = 62, Eb4 = 63, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, A4 = 69, Bb4 = 70,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, Fs5 = 78, G5 = 79, Gs5 = 80, A5 = 81,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, Fs6 = 90, G6 = 91, A6 = 93,
    C7 = 96, D7 = 98,
};
// clang-format on

} // namespace Tarnwick::Bake::Sounds
