#pragma once

#include "bake/sounds/music/Score.h"

#include <span>

// The notes and chords of a score. Everything here throws at a mistake.
namespace Tarnwick::Bake::Sounds {

using Words = std::span<const std::string_view>;

/// "c4" is middle C; "f#3", "bb2".
int ParseKey(std::string_view word);
double ParseNumber(std::string_view word);

struct Chord {
    double Start = 0.0; ///< In beats.
    int Root = 0;       ///< Semitones above C.
    int Third = 4;      ///< Semitones above the root; a suspension moves it.
};

struct Bars {
    int Count = 0;
    double BeatsEach = 4.0;
    std::vector<Chord> Chords;

    double Beats() const { return Count * BeatsEach; }
};

/// "Dm | Bb C | Asus A": the chords of a bar share it evenly.
Bars ParseChords(Words words, double beatsPerBar);

/// One player's line, repeated until it fills the bars.
std::vector<Note> ParseLine(Words words, const Player& player, const Bars& bars);

} // namespace Tarnwick::Bake::Sounds
