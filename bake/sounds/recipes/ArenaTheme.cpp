/*
 * Parses the arena's score, performs it once, and writes the intro and the loop of that one
 * performance as two stereo clips at the same quality.
 */
#include "bake/driver/Job.h"
#include "bake/sounds/music/Orchestra.h"
#include "bake/sounds/studio/CueSheet.h"

namespace Tarnwick::Bake {

void BakeArenaTheme(Job& job) {
    using namespace Sounds;
    constexpr std::string_view File = "music/Arena.score";
    constexpr double Quality = 0.4;
    const Performance theme = Perform(job, Score::Parse(File, job.Read(File)));
    WriteStereo(job, "Audio/Music/Arena/ArenaTheme_Intro", theme.Intro, Quality);
    WriteStereo(job, "Audio/Music/Arena/ArenaTheme_Loop", theme.Loop, Quality);
}

} // namespace Tarnwick::Bake
