/*
 * Turns the words of a score into key numbers, chords and timed notes. ParseChords lays chords out
 * over bars, and ParseLine then reads a player's words against those bars through a LineReader,
 * which finds the chord sounding at each note and has ParseKeys turn the word into keys. The
 * chords must therefore be parsed first, and the reader relies on their promise that one starts at
 * beat 0. A word that cannot be read ends in a runtime_error that quotes it.
 */
#include "bake/sounds/music/Notation.h"

#include "base/Math.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr std::string_view BarLine = "|";
constexpr int Octave = 12;
constexpr int Fifth = 7;
constexpr int Accent = 16;
// Forgives lengths that have no exact decimal: three notes of 0.33333 end at 0.99999 and still
// count as reaching beat 1, but three of 0.333 end 0.001 short, which is too far off.
constexpr double BeatTolerance = 1e-4;

constexpr std::pair<std::string_view, int> Dynamics[]{{"pp", 48}, {"p", 62},  {"mp", 76},
                                                      {"mf", 90}, {"f", 102}, {"ff", 114}};
// Matched against all that is left of a chord's name after its root, so a plain "C" leaves "" and
// gets the major third.
constexpr std::pair<std::string_view, int> Thirds[]{{"", 4}, {"m", 3}, {"sus", 5}, {"sus2", 2}};

[[noreturn]] void Reject(std::string_view kind, std::string_view word) {
    throw std::runtime_error(fmt::format("\"{}\" is not a {}", word, kind));
}

std::optional<int> LookUp(std::span<const std::pair<std::string_view, int>> table, std::string_view word) {
    const auto row = std::ranges::find(table, word, &std::pair<std::string_view, int>::first);
    return row != table.end() ? std::optional(row->second) : std::nullopt;
}

/// Takes the letter and its accidental off the front of `word`. `letters` spells the scale from C.
int TakePitchClass(std::string_view& word, std::string_view letters) {
    // The place of a letter in `letters` is its semitone, with spaces standing for the black keys:
    // in "C D EF G A B", E is at 4 and F at 5.
    const std::size_t letter = word.empty() ? std::string_view::npos : letters.find(word.front());
    if (letter == std::string_view::npos) {
        Reject("note", word);
    }
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental != 0 ? 1 : 0);
    // The result is not wrapped, so it runs from -1 for C flat to 12 for B sharp. ParseKey needs
    // that: "cb4" is 60 - 1 = 59, just below middle C and not eleven keys above it.
    return static_cast<int>(letter) + accidental;
}

// Finds the lowest key of a pitch class that is not below the floor. From floor 55, pitch class 0
// gives 55 + 5 = 60. This relies on Modulo giving 0 to 11 for negative differences too.
int AtOrAbove(int floor, int pitchClass) {
    return floor + Modulo(pitchClass - floor, Octave);
}

/// 1, 3, 5 are the chord's own notes and 2 the step above its root; 8, 9, 10, 12, 15... are those an octave up.
int ChordTone(std::string_view word, const Chord& chord, int floor) {
    // Counts from 0, and a word that is no number becomes -1 and is rejected with the real
    // mistakes. In the table -1 marks the steps 4, 6 and 7, which have no chord tone. For Dm over
    // floor 48, "10" is degree 9: the root 50, plus the third 3, plus one octave 12, makes 65.
    const int degree = Text::ParseInt(word).value_or(0) - 1;
    const std::array<int, 7> intervals{0, 2, chord.Third, -1, Fifth, -1, -1};
    if (degree < 0 || intervals[static_cast<std::size_t>(degree % 7)] < 0) {
        Reject("chord tone", word);
    }
    return AtOrAbove(floor, chord.Root) + intervals[static_cast<std::size_t>(degree % 7)] + Octave * (degree / 7);
}

std::vector<int> ParseKeys(std::string_view word, const Chord& chord, int floor) {
    // A rest has no keys, but ReadNote still moves the time on by its length.
    if (word == "r") {
        return {};
    }
    if (word == "*") {
        // Keeping to one octave makes each chord move to the next by the smallest steps.
        return {AtOrAbove(floor, chord.Root), AtOrAbove(floor, chord.Root + chord.Third),
                AtOrAbove(floor, chord.Root + Fifth)};
    }
    std::vector<int> keys;
    for (const std::string_view name : Text::Split(word, '+')) {
        keys.push_back(Text::ParseInt(name) ? ChordTone(name, chord, floor) : ParseKey(name));
    }
    return keys;
}

/// Reads a line word by word, carrying the length and loudness from one note to the next.
class LineReader {
public:
    LineReader(const Player& player, const Bars& bars) : _player(player), _bars(bars) {}

    std::vector<Note> Read(Words words) {
        // Reads the whole line again until the bars are full, so its length must divide theirs:
        // over 16 beats a line of 8 plays twice, while one of 6 reaches 18 and is refused. A pass
        // that takes no time is refused too, as it would repeat for ever. Length and loudness
        // carry over into the next pass.
        while (_time < _bars.Beats() - BeatTolerance) {
            const double before = _time;
            std::ranges::for_each(words, [this](std::string_view word) { ReadWord(word); });
            if (_time <= before || _time > _bars.Beats() + BeatTolerance) {
                throw std::runtime_error(fmt::format("the line does not fit into {} bars", _bars.Count));
            }
        }
        return std::move(_notes);
    }

private:
    void ReadWord(std::string_view word) {
        if (word == BarLine) {
            // The remainder is the signed distance to the nearest bar, so a time just short of a
            // bar line passes as well as one just beyond it.
            if (std::abs(std::remainder(_time, _bars.BeatsEach)) > BeatTolerance) {
                throw std::runtime_error(fmt::format("a bar line falls on beat {}", _time));
            }
        } else if (const auto velocity = LookUp(Dynamics, word)) {
            _velocity = *velocity;
        } else {
            ReadNote(word);
        }
    }

    void ReadNote(std::string_view word) {
        // The length comes off first, so a stress mark stands before the colon, as in "c4!:2". The
        // length stays in force for the notes that follow; the stress counts for this one alone.
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            _length = ParseNumber(word.substr(colon + 1));
            word = word.substr(0, colon);
        }
        const int stress = word.ends_with('!') ? Accent : word.ends_with('?') ? -Accent : 0;
        word.remove_suffix(stress != 0 ? 1 : 0);

        // The first chord that starts later than now is one past the chord that sounds. With
        // chords at 0, 4 and 6, a note at 4 finds the one at 6 and steps back to 4. Stepping back
        // is possible because ParseChords insists on a chord at beat 0.
        const auto next = std::ranges::upper_bound(_bars.Chords, _time + BeatTolerance, {}, &Chord::Start);
        for (const int key : ParseKeys(word, *std::prev(next), _player.Floor)) {
            _notes.push_back({.Start = _time, .Length = _length, .Key = key, .Velocity = _velocity + stress});
        }
        _time += _length;
    }

    const Player& _player;
    const Bars& _bars;
    std::vector<Note> _notes;
    double _time = 0.0;
    double _length = 1.0;
    int _velocity = 90;
};

} // namespace

int ParseKey(std::string_view word) {
    std::string_view rest = word;
    const int pitchClass = TakePitchClass(rest, "c d ef g a b");
    const auto octave = Text::ParseInt(rest);
    if (!octave) {
        Reject("note", word);
    }
    // Octave 4 starts at key 60, so "f#3" is (3 + 1) * 12 + 6 = 54.
    return (*octave + 1) * Octave + pitchClass;
}

double ParseNumber(std::string_view word) {
    const auto number = Text::ParseFloat(word);
    if (!number) {
        Reject("number", word);
    }
    return *number;
}

Bars ParseChords(Words words, double beatsPerBar) {
    Bars bars{.BeatsEach = beatsPerBar};
    while (!words.empty()) {
        // Without another bar line the count runs to the end of the words. An empty bar adds no
        // chord but still counts, so the chord before it sounds on.
        const auto count = static_cast<std::size_t>(std::ranges::find(words, BarLine) - words.begin());
        for (std::size_t index = 0; index < count; ++index) {
            std::string_view quality = words[index];
            const int root = TakePitchClass(quality, "C D EF G A B");
            const auto third = LookUp(Thirds, quality);
            if (!third) {
                Reject("chord", words[index]);
            }
            // Three chords in a bar of 4 beats start at 0, 1.33 and 2.67. The bar is counted only
            // after its chords are placed, so Beats() is still the beat at which it begins.
            const double offset = beatsPerBar * static_cast<double>(index) / static_cast<double>(count);
            bars.Chords.push_back({.Start = bars.Beats() + offset, .Root = root, .Third = *third});
        }
        ++bars.Count;
        // Skips the bar line too; the minimum keeps the last bar, which may have none, from
        // stepping past the end.
        words = words.subspan(std::min(count + 1, words.size()));
    }
    if (bars.Chords.empty() || bars.Chords.front().Start > 0.0) {
        throw std::runtime_error("a section must begin with a chord");
    }
    return bars;
}

std::vector<Note> ParseLine(Words words, const Player& player, const Bars& bars) {
    return LineReader(player, bars).Read(words);
}

} // namespace Tarnwick::Bake::Sounds
