/*
 * Turns recipes into finished Ogg files. BakeCues records each variant of a cue, applies the
 * skin's treatment if there is one, cuts the tail and hands the result to WriteClip, which masters
 * and encodes it. WriteStereo only encodes, so its caller must bring the sound to level first.
 */
#include "bake/sounds/studio/CueSheet.h"

#include "bake/driver/Job.h"
#include "bake/sounds/studio/Mastering.h"
#include "bake/sounds/studio/OggEncoder.h"

#include <fmt/format.h>

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr double ClipQuality = 0.55;

} // namespace

void WriteClip(Job& job, std::string_view path, const Wave& sound, double loudness) {
    // Written as a negated comparison because NaN fails every comparison and so is caught here
    // too.
    if (!(sound.Energy() > 0.0)) {
        throw std::runtime_error(fmt::format("{} is silent or not a number", path));
    }
    const Wave clip = MasterClip(sound, loudness);
    job.Write(fmt::format("{}.ogg", path), EncodeOgg({&clip, 1}, ClipQuality));
}

void WriteStereo(Job& job, std::string_view path, const Stereo& sound, double quality) {
    job.Write(fmt::format("{}.ogg", path), EncodeOgg(sound, quality));
}

std::string ClipPath(std::string_view folder, std::string_view name, int variant) {
    return fmt::format("{}/{}_{:02}", folder, name, variant + 1);
}

void BakeCues(Job& job, std::span<const Cue> cues, std::string_view folder, Treatment treatment) {
    job.ParallelFor(cues.size(), [&](std::size_t index) {
        const Cue& cue = cues[index];
        for (int variant = 0; variant < cue.Variants; ++variant) {
            // Each variant has its own Take, so the parallel cues share none.
            Take take(job, cue.Name, variant);
            const Wave recorded = cue.Record(take);
            const Wave sound = treatment != nullptr ? treatment(take, recorded) : recorded;
            // The cut follows the treatment, so echoes added by a skin count towards the limit.
            WriteClip(job, ClipPath(folder, cue.Name, variant), sound.Cut(cue.LongestSeconds), CueLoudness);
        }
    });
}

} // namespace Tarnwick::Bake::Sounds
