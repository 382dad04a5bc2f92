/*
 * Renders notes from a sound font into stereo buffers with FluidSynth. Time passes only inside
 * `RenderUntil`: notes switched on between two renders start together, and a `NoteOff` is heard in
 * the render after it. `Select` has to come before the first note, and it cuts off what the
 * previous instrument left ringing.
 */
#include "bake/sounds/studio/Sampler.h"

#include "bake/driver/Job.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr int Channel = 0;

/// FluidSynth sets up its shared tables inside the first constructor call, and does not make other threads wait.
void InitialiseLibrary() {
    static std::once_flag once;
    // One throwaway synthesiser fills the tables, and `call_once` holds other threads back until
    // it is done.
    std::call_once(once, [] {
        fluid_settings_t* settings = new_fluid_settings();
        delete_fluid_synth(new_fluid_synth(settings));
        delete_fluid_settings(settings);
    });
}

} // namespace

// Members are destroyed from the last to the first, so the player goes before the settings it was
// built on. Keep them in this order.
struct Sampler::Synth {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> Settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> Player{nullptr, delete_fluid_synth};
    int Font = FLUID_FAILED;
};

std::filesystem::path Sampler::SoundFont(Job& job) {
    if (!std::filesystem::exists(TARNWICK_SOUND_FONT)) {
        throw std::runtime_error("no sound font at " TARNWICK_SOUND_FONT "; install musescore-general-soundfont-small");
    }
    return job.Input(TARNWICK_SOUND_FONT);
}

Sampler::Sampler(const std::filesystem::path& soundFont) {
    InitialiseLibrary();
    _synth = std::make_unique<Synth>();
    fluid_settings_t* settings = _synth->Settings.get();
    // The settings must be complete before `new_fluid_synth` reads them.
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // At its voice limit FluidSynth cuts off ringing notes to make room, and the count that
    // `NoteOn` compares might then not rise.
    fluid_settings_setint(settings, "synth.polyphony", 1024);
    // Unpacking the whole font would take seconds.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);

    _synth->Player.reset(new_fluid_synth(settings));
    // The final 0 leaves the channels without the font's presets; `Select` assigns them.
    _synth->Font = fluid_synth_sfload(_synth->Player.get(), soundFont.string().c_str(), 0);
    if (_synth->Font == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot read the sound font {}", soundFont.string()));
    }
}

// Defined here because `unique_ptr` can delete `Synth` only where the type is complete.
Sampler::~Sampler() = default;

void Sampler::Select(Instrument instrument) {
    fluid_synth_t* player = _synth->Player.get();
    fluid_synth_all_sounds_off(player, Channel);
    // The synthesiser works a block ahead; drain what it has of the last instrument.
    Stereo leftover;
    // `leftover` is thrown away. Draining after the silencing and before the program change keeps
    // the old sound out of the next output.
    RenderUntil(leftover, 0.005);
    // With dynamic loading, this is the call that unpacks the samples of the chosen preset.
    if (fluid_synth_program_select(player, Channel, _synth->Font, instrument.Bank, instrument.Program) != FLUID_OK) {
        throw std::runtime_error(fmt::format("no program {} in bank {}", instrument.Program, instrument.Bank));
    }
}

void Sampler::NoteOn(int key, int velocity) {
    fluid_synth_t* player = _synth->Player.get();
    // A key that the preset has no sample for starts no voice, so an unchanged count gives it
    // away.
    const int voicesBefore = fluid_synth_get_active_voice_count(player);
    fluid_synth_noteon(player, Channel, key, velocity);
    if (fluid_synth_get_active_voice_count(player) == voicesBefore) {
        throw std::runtime_error(fmt::format("key {} is outside the range of the instrument", key));
    }
}

void Sampler::NoteOff(int key) {
    fluid_synth_noteoff(_synth->Player.get(), Channel, key);
}

void Sampler::RenderUntil(Stereo& output, double seconds) {
    // Taking the larger length first keeps the unsigned subtraction from wrapping: a buffer of 500
    // frames asked to reach 300 gives 500 - 500 = 0.
    const std::size_t frames = std::max(ToFrames(seconds), output[0].Size()) - output[0].Size();
    if (frames == 0) {
        return;
    }
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    // Offset 0 and stride 1 for each side write two separate buffers rather than interleaved
    // frames.
    fluid_synth_write_float(_synth->Player.get(), static_cast<int>(frames), left.data(), 0, 1, right.data(), 0, 1);
    output[0].Samples.insert(output[0].Samples.end(), left.begin(), left.end());
    output[1].Samples.insert(output[1].Samples.end(), right.begin(), right.end());
}

} // namespace Tarnwick::Bake::Sounds
