/*
 * Plays a score through a sampler and cuts the recording into an intro and a seamless loop.
 * Perform has RecordOrchestra record the players in small groups, each through a sampler of its
 * own, and sum them with one shared reverb. The tape's layout is worked out from the score
 * wherever it is needed, so the recording and the cutting agree on where the loop begins. Both
 * pieces are cut at the join beat and brought up by the same gain, so that one can follow the
 * other unheard.
 */
#include "bake/sounds/music/Orchestra.h"

#include "bake/driver/Job.h"
#include "bake/sounds/studio/Mastering.h"
#include "bake/sounds/studio/Reverb.h"
#include "bake/sounds/studio/Take.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Bake::Sounds {
namespace {

/// The longest that a note rings after its end.
constexpr double RingSeconds = 3.0;
constexpr std::size_t PlayersAtOnce = 4;
constexpr double LoosenessSeconds = 0.008;
constexpr double VelocityLooseness = 5.0;

/// The intro and the loop are recorded one after the other on one tape, with time to ring out after each.
struct Tape {
    // LoopStart is computed from the members declared before it, so it must stay behind them. An
    // intro of 4 s with a hall of 2 s gives a tail of 5 s and a loop that starts at 9 s.
    explicit Tape(const Score& score)
        : IntroSeconds(score.Seconds(score.Intro.Beats)), LoopSeconds(score.Seconds(score.Loop.Beats)),
          TailSeconds(RingSeconds + score.HallSeconds), LoopStart(IntroSeconds + TailSeconds) {}

    double IntroSeconds;
    double LoopSeconds;
    double TailSeconds;
    double LoopStart;
};

struct Keystroke {
    double Time;
    int Key;
    /// 0 lets the key go.
    int Velocity;
};

void Schedule(std::vector<Keystroke>& strokes, Take& take, const Score& score, const Player& player,
              const std::vector<Note>& notes, double start) {
    for (const Note& note : notes) {
        const double time = start + score.Seconds(note.Start);
        const double velocity = note.Velocity + take.Between(-VelocityLooseness, VelocityLooseness);
        // A strike comes at least 1 ms late, while the release below is exactly on time. A key
        // repeated at full hold is thus let go before it is struck again. Only the top is clamped,
        // as an accented ff reaches 114 + 16 = 130; the softest note, 48 - 16 - 5 = 27, stays
        // clear of the 0 that means release.
        strokes.push_back(
            {time + take.Between(0.001, LoosenessSeconds), note.Key, std::min(static_cast<int>(velocity), 127)});
        strokes.push_back({time + score.Seconds(note.Length * player.Hold), note.Key, 0});
    }
}

struct Stem {
    Stereo Sound;
    /// Brings it to the player's level.
    double Gain = 1.0;
};

Stem RecordPlayer(Job& job, const Score& score, std::size_t index) {
    const Tape tape(score);
    const Player& player = score.Players[index];
    Take take(job, player.Name);
    std::vector<Keystroke> strokes;
    Schedule(strokes, take, score, player, score.Intro.Notes[index], 0.0);
    Schedule(strokes, take, score, player, score.Loop.Notes[index], tape.LoopStart);
    // Held and overlapping notes put releases after later strikes, but the sampler renders
    // forwards only and needs the strokes in order of time. Strokes at the same moment keep the
    // order in which they were scheduled.
    std::ranges::stable_sort(strokes, {}, &Keystroke::Time);

    Sampler sampler(Sampler::SoundFont(job));
    sampler.Select(player.Plays);
    Stereo stem;
    for (Wave& side : stem) {
        side.Samples.reserve(ToFrames(tape.LoopStart + tape.LoopSeconds + tape.TailSeconds));
    }
    for (const Keystroke& stroke : strokes) {
        // Renders the sound up to the stroke before the stroke changes it.
        sampler.RenderUntil(stem, stroke.Time);
        if (stroke.Velocity > 0) {
            sampler.NoteOn(stroke.Key, stroke.Velocity);
        } else {
            sampler.NoteOff(stroke.Key);
        }
    }
    sampler.RenderUntil(stem, stem[0].Seconds() + RingSeconds);
    // Measures what was actually played: a stem at -20 for a player at -6 gets 14 dB. The gain
    // travels beside the sound and is applied in the mix.
    const double gain = FromDecibels(player.Level - Loudness(stem));
    return {{stem[0].Fade(0.0, 1.0), stem[1].Fade(0.0, 1.0)}, gain};
}

Stereo RecordOrchestra(Job& job, const Score& score) {
    Stereo mix;
    Wave send;
    // A few players at a time, as each one's tape is large; and mixed in order, so that the sum rounds the same way.
    for (std::size_t first = 0; first < score.Players.size(); first += PlayersAtOnce) {
        // The last group may be smaller: ten players are recorded as 4, 4 and 2. Each job writes
        // only its own stem, so they need no lock.
        std::vector<Stem> stems(std::min(PlayersAtOnce, score.Players.size() - first));
        job.ParallelFor(stems.size(),
                        [&](std::size_t index) { stems[index] = RecordPlayer(job, score, first + index); });
        for (std::size_t index = 0; index < stems.size(); ++index) {
            const Player& player = score.Players[first + index];
            const auto& [sound, gain] = stems[index];
            // The squares of the two sides add up to 2 wherever the player sits, so panning does
            // not change the power. Pan must lie from -1 to 1, or a root is taken of a negative
            // number.
            mix[0].Add(sound[0], gain * std::sqrt(1.0 - player.Pan));
            mix[1].Add(sound[1], gain * std::sqrt(1.0 + player.Pan));
            for (const Wave& side : sound) {
                // Both sides go into one mono send, hence the half.
                send.Add(side, gain * player.Reverb / 2.0);
            }
        }
    }
    const Stereo hall = Reverberate(send, score.HallSeconds);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        // Scales the hall to the energy of what was sent into it, so that a longer hall does not
        // become a louder one and each player's Reverb keeps its meaning.
        mix[side].Add(hall[side], std::sqrt(send.Energy() / hall[side].Energy()));
        mix[side] = mix[side].HighPass(36).Brighten(2600, 4);
    }
    return mix;
}

} // namespace

Performance Perform(Job& job, const Score& score) {
    const Tape tape(score);
    const double joinSeconds = score.Seconds(score.JoinBeat);
    // The loop's file takes over at the join without any of the intro's ringing in it, so an intro
    // must have had its whole tail by then.
    if (joinSeconds >= tape.LoopSeconds || (tape.IntroSeconds > 0.0 && joinSeconds < tape.TailSeconds)) {
        throw std::runtime_error("the join must lie inside the loop, after the intro has rung out");
    }

    const Stereo recorded = RecordOrchestra(job, score);
    const std::size_t handover = ToFrames(joinSeconds);
    const std::size_t loopFrames = ToFrames(tape.LoopSeconds);
    Performance raw;
    for (std::size_t side = 0; side < recorded.size(); ++side) {
        // One pass of the loop with its ringing. Folding lays that tail over the start, as it
        // sounds when the loop comes round.
        const Wave once = recorded[side].Slice(ToFrames(tape.LoopStart), loopFrames + ToFrames(tape.TailSeconds));
        raw.Loop[side] = once.Fade(0.0, 0.5).Folded(tape.LoopSeconds);
        std::vector<double>& loop = raw.Loop[side].Samples;
        // Makes the file begin at the join: with a loop of 16 s joined at 6 s, it plays 6 to 16
        // and then 0 to 6.
        std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(handover), loop.end());
        // The intro keeps its ringing, and the loop's opening is laid over it from the intro's
        // end. That opening comes from the unfolded pass, since no earlier round is there to ring
        // into it.
        raw.Intro[side] = recorded[side].Slice(0, ToFrames(tape.LoopStart)).Fade(0.0, 0.5);
        // The extra second is for the limiter to look ahead into.
        raw.Intro[side].Add(once.Slice(0, handover + ToFrames(1.0)), 1.0, tape.IntroSeconds);
    }

    // Measured on the loop alone and used for both, as separate gains would make a step in level
    // at the join.
    const double gain = FromDecibels(score.Loudness - Loudness(raw.Loop));
    const Stereo intro = Limit(raw.Intro, gain);
    // Drops the extra second again and ends right at the join. Without an intro and with the join
    // at 0 this is 0 frames, so the intro comes out empty.
    const std::size_t introFrames = ToFrames(tape.IntroSeconds) + handover;
    return {.Intro = {intro[0].Slice(0, introFrames), intro[1].Slice(0, introFrames)},
            .Loop = LimitLoop(raw.Loop, gain)};
}

} // namespace Tarnwick::Bake::Sounds
