#pragma once

#include "bake/sounds/studio/Wave.h"

#include <filesystem>
#include <memory>

namespace Tarnwick::Bake {
class Job;
}

namespace Tarnwick::Bake::Sounds {

/// A preset of the General MIDI sound font.
struct Instrument {
    int Program = 0;
    int Bank = 0;
};

constexpr Instrument Celesta{8};
constexpr Instrument Glockenspiel{9};
constexpr Instrument MusicBox{10};
constexpr Instrument Xylophone{13};
constexpr Instrument TubularBells{14};
constexpr Instrument TremoloStrings{44};
constexpr Instrument Harp{46};
constexpr Instrument Timpani{47};
constexpr Instrument Strings{48};
constexpr Instrument Choir{52};
constexpr Instrument Trumpet{56};
constexpr Instrument Trombone{57};
constexpr Instrument Horns{60};
constexpr Instrument Taiko{116};
constexpr Instrument BassDrum{116, 8};
constexpr Instrument OrchestraKit{48, 128};

/// The orchestra kit's key for clashed cymbals.
constexpr int CymbalKey = 57;

/// Plays one instrument at a time from the sound font, dry.
class Sampler {
public:
    /// Finds the sound font and makes it an input of the job.
    static std::filesystem::path SoundFont(Job& job);

    explicit Sampler(const std::filesystem::path& soundFont);
    ~Sampler();

    /// Silences whatever still rings.
    void Select(Instrument instrument);
    /// Throws when the instrument has no such note.
    void NoteOn(int key, int velocity);
    void NoteOff(int key);
    /// Plays on until `output` is `seconds` long.
    void RenderUntil(Stereo& output, double seconds);

private:
    struct Synth;
    std::unique_ptr<Synth> _synth;
};

} // namespace Tarnwick::Bake::Sounds
