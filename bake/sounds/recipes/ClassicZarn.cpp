// Zarn's stock cues and voice, which every skin falls back to.

#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake {

void BakeClassicZarn(Job& job) {
    using namespace Sounds;
    for (const auto cues : {AttackCues(), SpellCues(), FortuneCues()}) {
        BakeCues(job, cues);
    }
    BakeVoice(job, "Audio/Voice/Zarn");
}

} // namespace Tarnwick::Bake
