/*
 * Reads the text of a score, one line at a time, into a Score. Parse splits each line into words
 * and hands the first to ScoreReader as a keyword; a word that is no keyword must name a player,
 * and the rest of the line is then that player's notes. The reader remembers the beats per bar,
 * the phrases and the open section from line to line, so order matters: these and the players must
 * come before the lines that use them. Errors from any depth are caught in Parse and given the
 * file name and line number.
 */
#include "bake/sounds/music/Score.h"

#include "bake/sounds/music/Notation.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

using WordList = std::vector<std::string_view>;

WordList SplitWords(std::string_view line) {
    WordList words = Text::Split(Text::Trim(line), ' ');
    // Several spaces in a row leave empty words, which would otherwise be taken for notes.
    std::erase(words, "");
    // A word that starts with # opens a comment to the end of the line. The sharp in "f#3" does
    // not, as it is not in front. The words are views into the score's text, which must stay alive
    // while it is being parsed.
    words.erase(std::ranges::find_if(words, [](std::string_view word) { return word.starts_with('#'); }), words.end());
    return words;
}

std::string_view Argument(Words words, std::size_t index = 0) {
    if (index >= words.size()) {
        throw std::runtime_error("the line ends too soon");
    }
    return words[index];
}

Player ParsePlayer(Words words) {
    Player player{.Name = std::string(Argument(words))};
    // After the name come pairs of option and value. An option without a value throws in Argument,
    // and one given twice keeps the last value.
    for (std::size_t index = 1; index < words.size(); index += 2) {
        const std::string_view option = words[index];
        const std::string_view value = Argument(words, index + 1);
        if (option == "program") {
            player.Plays.Program = static_cast<int>(ParseNumber(value));
        } else if (option == "bank") {
            player.Plays.Bank = static_cast<int>(ParseNumber(value));
        } else if (option == "level") {
            player.Level = ParseNumber(value);
        } else if (option == "pan") {
            player.Pan = ParseNumber(value);
        } else if (option == "reverb") {
            player.Reverb = ParseNumber(value);
        } else if (option == "hold") {
            player.Hold = ParseNumber(value);
        } else if (option == "floor") {
            player.Floor = ParseKey(value);
        } else {
            throw std::runtime_error(fmt::format("a player has no \"{}\"", option));
        }
    }
    return player;
}

class ScoreReader {
public:
    Score Result;

    void Read(std::string_view keyword, Words rest) {
        if (keyword == "tempo") {
            Result.Tempo = ParseNumber(Argument(rest));
        } else if (keyword == "beats") {
            _beatsPerBar = ParseNumber(Argument(rest));
        } else if (keyword == "hall") {
            Result.HallSeconds = ParseNumber(Argument(rest));
        } else if (keyword == "loudness") {
            Result.Loudness = ParseNumber(Argument(rest));
        } else if (keyword == "join") {
            Result.JoinBeat = ParseNumber(Argument(rest));
        } else if (keyword == "player") {
            Result.Players.push_back(ParsePlayer(rest));
        } else if (keyword == "phrase") {
            // Fetching the name first also proves that `rest` is not empty, which DefinePhrase
            // needs in order to skip it.
            DefinePhrase(Argument(rest), rest);
        } else if (keyword == "intro" || keyword == "loop") {
            BeginSection(keyword == "intro" ? Result.Intro : Result.Loop, rest);
        } else {
            AddLine(keyword, rest);
        }
    }

private:
    void DefinePhrase(std::string_view name, Words nameAndNotes) {
        // Phrases are replaced as they are defined, so a later change to one does not reach those
        // already built from it. Expanding before the entry is touched lets a phrase use its own
        // earlier words: after "phrase a c4", the line "phrase a a" makes it c4 c4.
        const WordList words = Expand(nameAndNotes.subspan(1));
        WordList& phrase = _phrases[std::string(name)];
        // Defining a name again adds to it, so a long phrase can be spread over several lines.
        phrase.insert(phrase.end(), words.begin(), words.end());
    }

    // One pass is enough, as stored phrases hold no further phrases to replace. A phrase's name
    // wins over a note or chord spelled the same.
    WordList Expand(Words words) const {
        WordList expanded;
        for (const std::string_view word : words) {
            if (const auto phrase = _phrases.find(word); phrase != _phrases.end()) {
                expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
            } else {
                expanded.push_back(word);
            }
        }
        return expanded;
    }

    void BeginSection(Passage& passage, Words chords) {
        _bars = ParseChords(Expand(chords), _beatsPerBar);
        _passage = &passage;
        // A further "loop" or "intro" line continues the passage instead of replacing it: after 4
        // bars of 4 beats, the next section starts at beat 16. The start must be taken before the
        // new beats are added.
        _sectionStart = passage.Beats;
        passage.Beats += _bars.Beats();
    }

    void AddLine(std::string_view playerName, Words words) {
        // Players are found among those declared so far. The same error covers a misspelt keyword
        // and a line that comes before any section.
        const auto player = std::ranges::find(Result.Players, playerName, &Player::Name);
        if (player == Result.Players.end() || _passage == nullptr) {
            throw std::runtime_error(fmt::format("\"{}\" is neither a keyword nor a player in a section", playerName));
        }
        // Makes room for players declared since the last line; the lists already there keep their
        // notes.
        _passage->Notes.resize(Result.Players.size());
        for (Note note : ParseLine(Expand(words), *player, _bars)) {
            // ParseLine counts from the start of the section, the passage from its own. A second
            // line for the same player in one section adds its notes to the first, and both sound
            // together.
            note.Start += _sectionStart;
            _passage->Notes[static_cast<std::size_t>(player - Result.Players.begin())].push_back(note);
        }
    }

    double _beatsPerBar = 4.0;
    Text::Map<WordList> _phrases;
    // Points into Result, so the reader must not be moved or copied while it is reading.
    Passage* _passage = nullptr;
    Bars _bars;
    double _sectionStart = 0.0;
};

} // namespace

Score Score::Parse(std::string_view fileName, std::string_view text) {
    ScoreReader reader;
    int lineNumber = 0;
    for (const std::string_view line : Text::Split(text, '\n')) {
        // Blank lines and comments are counted as well, so that the number in an error matches the
        // file.
        ++lineNumber;
        try {
            if (const WordList words = SplitWords(line); !words.empty()) {
                reader.Read(words.front(), Words(words).subspan(1));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
        }
    }
    Score& score = reader.Result;
    if (score.Loop.Beats <= 0.0) {
        throw std::runtime_error(fmt::format("{}: there is no loop", fileName));
    }
    // Gives players who had no line an empty list, so that both passages can be indexed by any
    // player.
    score.Intro.Notes.resize(score.Players.size());
    score.Loop.Notes.resize(score.Players.size());
    // `score` is a reference to the reader's member, so without the move the whole score would be
    // copied.
    return std::move(score);
}

} // namespace Tarnwick::Bake::Sounds
