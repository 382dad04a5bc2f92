/*
 * Reads the menu's score, has the orchestra perform it and writes the looping part of the
 * performance as a stereo clip.
 */
#include "bake/driver/Job.h"
#include "bake/sounds/music/Orchestra.h"
#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {

void BakeMenuTheme(Job& job) {
    using namespace Sounds;
    constexpr std::string_view File = "music/Menu.score";
    const Performance theme = Perform(job, Score::Parse(File, job.Read(File)));
    WriteStereo(job, "Audio/Music/MenuTheme_Main", theme.Loop, 0.5);
}

} // namespace Tarnwick::Bake
