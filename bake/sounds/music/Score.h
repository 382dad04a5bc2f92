#pragma once

#include "bake/sounds/studio/Sampler.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake::Sounds {

/// Times are in beats.
struct Note {
    double Start = 0.0;
    double Length = 0.0;
    int Key = 0;
    int Velocity = 0;
};

struct Player {
    std::string Name;
    Instrument Plays;
    /// In decibels against the other players, whatever the sound font makes of the instrument.
    double Level = 0.0;
    double Pan = 0.0;
    double Reverb = 0.3;
    /// Chord tones are counted upwards from this key.
    int Floor = C3;
    /// The share of its length that each note is held for.
    double Hold = 1.0;
};

struct Passage {
    double Beats = 0.0;
    /// One list for each player, in the score's order.
    std::vector<std::vector<Note>> Notes;
};

/// A piece of music; docs/audio.md describes the notation.
struct Score {
    double Tempo = 120.0;
    double HallSeconds = 2.0;
    /// Of the loop, in LUFS.
    double Loudness = -16.0;
    /// The beat of the loop at which the intro's file hands over to the loop's. The intro's last chord must have died
    /// away by then, and a cymbal hides the slight difference in how the two files were compressed.
    double JoinBeat = 0.0;
    std::vector<Player> Players;
    /// Played once; may be empty.
    Passage Intro;
    Passage Loop;

    double Seconds(double beats) const { return beats * 60.0 / Tempo; }

    /// Throws, naming the file and the line, at the first mistake.
    static Score Parse(std::string_view fileName, std::string_view text);
};

} // namespace Tarnwick::Bake::Sounds
