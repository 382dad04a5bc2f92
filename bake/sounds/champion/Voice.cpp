// Zarn would rather be anywhere else. He speaks no words: he sighs, hums and mutters behind his mask, nearly always
// on a falling tune, and raises his voice only for R. His shadow says everything with him, an octave down.

#include "bake/driver/Job.h"
#include "bake/sounds/champion/Champion.h"

namespace Tarnwick::Bake::Sounds {
namespace {

constexpr Throat Zarn{.Hertz = 118, .Length = 0.98, .Breath = 0.3, .Growl = 0.16, .Chorus = 0.6};
// At 59 Hz this is exactly half of Zarn's 118, which is what puts the shadow one octave down; the
// two have to change together.
constexpr Throat Shadow{.Hertz = 59, .Length = 1.25, .Breath = 0.4, .Growl = 0.35};
// Where the comb filter on Zarn's own layer sits. The shadow's layer goes without it, so the mask
// colours one of the two voices.
constexpr double MaskHertz = 610;

// Speaks the same line twice, once through each throat, and mixes the two. A braced list is
// evaluated from left to right, so Zarn uses the take before his shadow does, in a fixed order.
// Drive and room come after the mix, so both voices are roughened together and stand in one room.
Wave Record(Take& take, const Utterance& line) {
    return Mix({
                   {Speak(take, Zarn, line).Comb(MaskHertz, 0.25)},
                   {Speak(take, Shadow, line), 0.28, 0.022},
               })
        .Drive(1.3)
        .Room(0.7, 0.22);
}

// One group of interchangeable clips. The name both seeds the take and goes into the clip paths,
// so it must be unique: two groups of one name would number their variants from 0 alike and write
// to the same paths. Being a view, it has to point at text that outlives the script, as the
// literals here do.
struct VoiceCategory {
    std::string_view Name;
    std::vector<Utterance> Lines;
};

// The order of the lines within a category sets the variant numbers in their paths, so a line put
// in the middle renumbers those after it; add new ones at the end to keep the old paths.
std::vector<VoiceCategory> VoiceScript() {
    // Curves shared by many lines: a sigh falls away from 0.45 to 0.08, while a call swells to 1.0
    // at its middle point. A curve need not have as many points as the line has pitches: "hah" has
    // two pitches under the four points of a sigh.
    const Curve sigh{0.45, 0.4, 0.25, 0.08};
    const Curve murmur{0.3, 0.4, 0.3, 0.15};
    const Curve bark{0.7, 1.0, 0.6, 0.2};
    const Curve call{0.4, 0.85, 1.0, 0.9, 0.3};
    return {
        // The run's first line is refused while this one lasts, so it is very short.
        {"vo_select", {{"hah", 0.16, {2, -3}, sigh}, {"hmf", 0.16, {1, -3}, murmur}}},
        {"vo_start",
         {{"hhaaahh..mmmm", 1.7, {4, 0, -4, 1, -4}, {0.4, 0.3, 0.15, 0.4, 0.15}},
          {"mm.hmmmm", 1.1, {0, 0, 3, -4}, murmur},
          {"h@@mm.haahh", 1.6, {1, -2, 3, -5}, murmur}}},
        {"vo_respawn",
         {{"nn@@@@hhh", 1.4, {-2, 2, -2, -7}, sigh},
          {"hhh.@@@rrmmm", 1.7, {0, 2, 0, -6}, murmur},
          {"oooohhh.mf", 1.5, {3, -3, -6, -2}, sigh}}},
        {"vo_death",
         {{"kaaaa@@@hhhhh", 1.9, {9, 7, 1, -6, -12}, {1, 0.7, 0.35, 0.15, 0.03}},
          {"@k.haaoouuhhh", 2.0, {7, 6, 2, -5, -11}, {0.9, 0.6, 0.3, 0.12, 0.03}}}},
        {"vo_attack",
         {{"h@@h", 0.3, {4, 3, -2}, bark},
          {"hnnf", 0.3, {3, 4, -1}, bark},
          {"teeh", 0.3, {5, 3, 0}, bark},
          {"haah", 0.32, {3, 4, -3}, bark}}},
        {"vo_dash", {{"ffuhh", 0.34, {4, 0}, sigh}, {"h@hhh", 0.32, {5, 1}, sigh}, {"hhihh", 0.32, {3, 6}, sigh}}},
        {"vo_spell_q",
         {{"SSaaah", 0.52, {4, 6, -1}, bark}, {"sseeeh", 0.5, {3, 6, 1}, bark}, {"SiAAh", 0.48, {6, 5, -2}, bark}}},
        {"vo_spell_w",
         {{"hoomm", 0.55, {4, 2, -3}, bark}, {"uaaff", 0.5, {1, 5, 0}, bark}, {"n@@mm", 0.52, {2, 4, -4}, bark}}},
        {"vo_spell_e",
         {{"kuurrah", 0.62, {-1, 0, 5, 2}, call},
          {"m@raah", 0.6, {-2, 1, 5, 0}, call},
          {"toorrh", 0.55, {0, 4, -2}, call}}},
        {"vo_spell_r",
         {{"mmoooaaaaah", 1.25, {-2, 2, 7, 9, 5}, call},
          {"hurraaaaeh", 1.2, {0, 3, 9, 8, 3}, call},
          {"naa.rooooom", 1.3, {4, 3, 8, 8, 1}, call}}},
        {"vo_spell_r2",
         {{"hiAAAaah", 0.75, {7, 12, 11, 4}, bark},
          {"raaaaah", 0.7, {6, 11, 10, 5}, call},
          {"heeeAAh", 0.72, {8, 12, 9, 2}, bark}}},
        {"vo_doom",
         {{"hrrroooommm", 1.35, {-4, -5, -6, -9}, call},
          {"SSSaaarrrhh", 1.3, {-2, -4, -8}, call},
          {"mm@.h@.h@.haah", 1.4, {-3, -2, -5, -8}, {0.4, 0.7, 0.6, 0.3}}}},
        {"vo_kill",
         {{"hmmf", 0.45, {2, -3}, murmur},
          {"heh.hh", 0.55, {3, 0, -2}, murmur},
          {"t..mmm", 0.7, {0, 1, -4}, murmur},
          {"mm.hmm", 0.75, {-2, -2, 2, -1}, murmur}}},
        {"vo_penta",
         {{"ha.ha.ha.haaah", 1.4, {8, 7, 5, 5, -2}, {0.8, 0.8, 0.7, 0.7, 0.2}},
          {"mh.mh.he.ha.haah", 1.7, {0, 2, 6, 8, 0}, call},
          {"haaaaa.hah", 1.2, {4, 9, 7, 6, 0}, call}}},
        {"vo_waveclear",
         {{"ffiuuuhhh", 1.1, {7, 5, -1, -5}, sigh},
          {"haaaahhhh", 1.25, {4, 0, -5}, sigh},
          {"mmmm.hhh", 1.1, {1, 2, -3, -4}, murmur}}},
        {"vo_levelup",
         {{"hmmmm", 0.75, {-2, -2, 0, 6}, murmur},
          {"oohoooh", 0.9, {0, -1, 6, 1}, murmur},
          {"aaaahh", 0.85, {-1, 5, 3, -1}, murmur}}},
        {"vo_idle",
         {{"m@n@m@rn@mm.hh", 1.7, {0, 1, -1, 0, -3, -5}, murmur},
          // He hums the opening of the menu theme.
          {"mmmhmmmhmmhmmmmm", 2.1, {-3, -3, -3, 4, 4, 4, 2, 2, 0, 0, 0, -1}, murmur},
          {"hh@aaaaoouumm.hh", 2.1, {0, 6, 7, 1, -5, -6}, {0.15, 0.5, 0.4, 0.2, 0.1}},
          {"t..t..t..hmmmf", 1.5, {0, 0, 1, -4}, murmur}}},
        {"vo_recall", {{"mmm.hmmm.hh", 1.3, {2, 1, -1, -5}, murmur}, {"hooo.h@mmm", 1.3, {4, 2, -1, -5}, sigh}}},
        {"vo_interaction",
         {{"@@@h..iuuuh", 1.4, {1, -2, 3, -6}, {0.5, 0.3, 0.55, 0.15}}, {"t.hrrrmmmf", 1.2, {0, 0, -3, -6}, murmur}}},
    };
}

} // namespace

// Bakes the categories side by side, one job for each. The jobs borrow the script by reference, so
// it must stay alive and unchanged until they are done.
void BakeVoice(Job& job, std::string_view folder, Treatment treatment) {
    const std::vector<VoiceCategory> script = VoiceScript();
    job.ParallelFor(script.size(), [&](std::size_t index) {
        const VoiceCategory& category = script[index];
        // Each category has a take of its own, so no two threads share one. Its lines use that
        // take one after another, in script order.
        Take take(job, category.Name);
        int variant = 0;
        for (const Utterance& line : category.Lines) {
            const Wave recorded = Record(take, line);
            // A null treatment means that the recording is written as it is.
            const Wave sound = treatment != nullptr ? treatment(take, recorded) : recorded;
            // The cut follows the written length and leaves 60% more for the sound to die away: a
            // line of 0.16 s is cut at 0.256 s, one of 2.0 s at 3.2 s.
            WriteClip(job, ClipPath(folder, category.Name, variant++), sound.Cut(line.Seconds * 1.6), VoiceLoudness);
        }
    });
}

} // namespace Tarnwick::Bake::Sounds
