// The moor's six loops. Each is a bed of noise with events placed in it, wrapped around a circle so that it has no
// seam. Their lengths share no factor, so together they take hours to repeat.

#include "bake/driver/Job.h"
#include "bake/sounds/studio/CueSheet.h"
#include "bake/sounds/studio/Mastering.h"
#include "bake/sounds/studio/Reverb.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {
namespace {

using namespace Sounds;

/// Low enough that six of these stream at once for little; noise hides the coder well.
constexpr double Quality = 0.15;

// Collects one loop's layers and hands back a seamless pair of channels. Composers call Bed and
// Calls in whatever order suits them, and Loop comes last. Layers may run past the end of the
// loop, because the excess is folded back onto the start at the very end.
class Soundscape {
public:
    Soundscape(Take& take, double seconds) : _take(take), _seconds(seconds) {}

    /// A sound that never stops, recorded once for each ear. `level` is its mean level against the other layers.
    void Bed(double level, const std::function<Wave(double seconds)>& record) {
        // The fade as a fraction of the recording, since Map reports progress from 0 to 1. A
        // 47-second loop is recorded for 49 seconds, so each fade takes 2/49, about 0.041 of it.
        const double overlap = OverlapSeconds / (_seconds + OverlapSeconds);
        // Recording anew for each side gives the ears unrelated noise, which is what makes the bed
        // sound wide.
        for (Wave& side : _near) {
            // The slice holds the bed to an exact frame count, so that its fade-out lands squarely
            // on its own fade-in when folded.
            const Wave bed = record(_seconds + OverlapSeconds).Slice(0, ToFrames(_seconds + OverlapSeconds));
            // The two ends overlap on the circle, and being unrelated they must cross at equal power.
            const Wave faded = bed.Map([&](double sample, double progress) {
                // The smallest of the three terms picks fade-in, fade-out or the flat middle.
                // Where the ends cross, one follows a sine and the other a cosine, whose squares
                // add up to 1.
                return sample * std::sin(std::min({progress / overlap, (1.0 - progress) / overlap, 1.0}) * Turn / 4.0);
            });
            // Dividing by the root mean square makes `level` mean the same for any recording,
            // however its filters thinned it. The recording must not be silent, or this divides by
            // zero.
            side.Add(faded, level / std::sqrt(bed.Energy() / static_cast<double>(bed.Size())));
        }
    }

    /// Something that calls `count` times a loop from about one place, and echoes over the moor.
    void Calls(int count, double level, double pan, const std::function<Wave()>& record) {
        // A random starting point keeps the calls of different layers from lining up at the start
        // of the loop.
        const double first = _take.Between(0, _seconds);
        for (int call = 0; call < count; ++call) {
            // Each call has a slot of `_seconds / count` and may start up to 0.6 of a slot late,
            // so neighbours start between 0.4 and 1.6 slots apart. Five calls in 47 seconds have
            // slots of 9.4 seconds and gaps of about 3.8 to 15. The remainder wraps late calls
            // round to the start.
            const double at = std::fmod(first + (call + _take.Between(0, 0.6)) * _seconds / count, _seconds);
            // Recorded afresh for each call, so no two need be alike, and levelled first so that
            // `gain` alone decides how loud it is.
            const Wave sound = record().Levelled();
            const double gain = level * _take.Between(0.6, 1);
            Place(_near, sound, pan + _take.Between(-0.1, 0.1), gain, at);
            // The same call at the same gain and time, but without its pan, as the feed for the
            // echo in Loop.
            _echoing.Add(sound, gain, at);
        }
    }

    // Works on a copy of the near sound and folds last, so that calls and echoes running past the
    // end carry on at the beginning.
    Stereo Loop() const {
        Stereo loop = _near;
        // The rains, the wind and the river place no calls. Skipping the echo for them also avoids
        // dividing by the energy of silence.
        if (_echoing.Size() > 0) {
            const Stereo echo = Reverberate(_echoing, 1.7);
            // Sets the left echo to 0.4 of the dry calls' level whatever the reverb's own gain.
            // The right side takes the same factor, which preserves the balance between the two.
            const double gain = 0.4 * std::sqrt(_echoing.Energy() / echo[0].Energy());
            loop[0].Add(echo[0], gain);
            loop[1].Add(echo[1], gain);
        }
        return {loop[0].Folded(_seconds), loop[1].Folded(_seconds)};
    }

private:
    static constexpr double OverlapSeconds = 2.0;

    // Held by reference, so the take must outlive the soundscape.
    Take& _take;
    double _seconds;
    Stereo _near;
    Wave _echoing;
};

// The wander is made as long as the bed itself, so it covers the overlap too.
Wave Gusting(Take& take, const Wave& bed, double hertz, double depth) {
    return bed.Modulate(take.Wander(hertz, bed.Seconds()), depth);
}

Wave Whistle(const Curve& hertz, double seconds) {
    return Fm(hertz, 1.0, 0.15, seconds).Swell(0.35);
}

/// A quick, wandering song.
Wave Warbler(Take& take) {
    // Notes are appended to the song's current end, which Add moves on, so the length is read
    // again for every repeat. The last group may overrun `length` by up to three notes and their
    // 25 ms gaps, about half a second.
    Wave song;
    const double length = take.Between(0.9, 1.8);
    while (song.Seconds() < length) {
        const double hertz = take.HertzBetween(2500, 4700);
        const Wave note = Whistle({hertz, take.Near(hertz, 0.3), take.Near(hertz, 0.3)}, take.Between(0.05, 0.14));
        // Listing 1 twice makes half of the notes single.
        for (int repeat = take.Pick({1, 1, 2, 3}); repeat > 0; --repeat) {
            song.Add(note, take.Between(0.5, 1), song.Seconds() + 0.025);
        }
    }
    return song;
}

/// The long rising call of a moorland wader, breaking into a bubbling trill.
Wave Curlew(Take& take) {
    const double hertz = take.Near(1350, 0.04);
    // The contour is a set of ratios, so one random pitch shifts the whole call. The 0.62-second
    // call is repeated once after 0.8 seconds and ends at 1.42, just before the trill enters at
    // 1.6.
    Wave call = Whistle(Curve{1, 1.04, 1.1, 1.55, 1.6} * hertz, 0.62).Echo(0.8, 0.9, 1);
    call.Add(Whistle(Curve{1.2, 1.6, 1.65, 1.5} * hertz, 1.1).Flutter({9, 15}, 1.0), 0.8, 1.6);
    return call;
}

Wave Pipit(Take& take) {
    return Whistle(Curve{5600, 4900, 3900} * take.Near(1, 0.05), 0.055)
        .Echo(take.Near(0.13), 0.88, take.Pick({3, 5, 7}));
}

Wave Hoot(Take& take, double hertz, double seconds) {
    const Wave breath = take.PinkNoise(seconds).BandPass(hertz * 2, 4).Swell(0.3);
    return Mix({{Whistle(Curve{0.9, 1.03, 1, 0.92} * hertz, seconds)}, {breath, 0.08}});
}

void Day(Take& take, Soundscape& scape) {
    scape.Bed(0.1,
              [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(420, 0.6), 0.2, 0.45); });
    scape.Bed(0.07, [&](double seconds) {
        // Two wanders at work: a fast one breaks the noise into rustling, and the slow one in
        // Gusting moves the whole tree.
        const Wave leaves = take.PinkNoise(seconds).BandPass(3600, 0.7).Modulate(take.Wander(24, seconds), 0.45);
        return Gusting(take, leaves, 0.3, 0.8);
    });
    scape.Calls(5, 0.5, -0.6, [&] { return Warbler(take); });
    // Slowing the same song lowers it as well, so it passes for a second bird, further off to the
    // right.
    scape.Calls(4, 0.22, 0.75, [&] { return Warbler(take).Speed(0.82); });
    scape.Calls(4, 0.22, 0.3, [&] { return Pipit(take); });
    scape.Calls(2, 0.35, -0.15, [&] { return Curlew(take); });
}

void Night(Take& take, Soundscape& scape) {
    scape.Bed(0.09,
              [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(260, 0.7), 0.15, 0.4); });
    scape.Bed(0.035, [&](double seconds) {
        return Gusting(take, take.WhiteNoise(seconds).BandPass(5200, 14).Flutter(take.Near(47), 0.8), 0.3, 0.5);
    });
    // Pitch and chirp are settled outside the callback, so each of the three places keeps one
    // voice all night, while the tempo and number of chirps change from call to call.
    for (const double pan : {-0.8, -0.2, 0.65}) {
        const double hertz = take.Between(3700, 4700);
        const Wave chirp = Whistle({hertz, hertz * 0.97}, 0.02).Echo(0.03, 0.9, 3);
        scape.Calls(6, 0.17, pan, [&] { return chirp.Echo(take.Near(0.42), 0.97, take.Pick({5, 7, 9})); });
    }
    scape.Calls(2, 0.6, 0.35, [&] {
        return Mix({{Hoot(take, 420, 0.6)},
                    {Hoot(take, 390, 0.14), 0.6, 1.5},
                    {Hoot(take, 410, 1.0).Flutter({13, 8}, 0.5), 0.9, 1.9}});
    });
    scape.Calls(4, 0.16, -0.5, [&] {
        return Saw({34, 26}, 0.24).BandPass(take.Near(820), 7).Swell(0.4).Echo(0.42, 0.8, 1);
    });
}

void CalmRain(Take& take, Soundscape& scape) {
    scape.Bed(0.8,
              [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(3800, 0.5), 0.3, 0.15); });
    // A density curve of a plain 1 stays even throughout, so the drops are as thick at the end of
    // the loop as at the start.
    scape.Bed(0.8, [&](double seconds) { return Crackle(take, {seconds, 170, 1}, 2800); });
    scape.Bed(0.25, [&](double seconds) { return Crackle(take, {seconds, 14, 1}, 800); });
    scape.Bed(0.16, [&](double seconds) { return Bubbles(take, {seconds, 5, 1}, 1100, 3600); });
}

void StormRain(Take& take, Soundscape& scape) {
    scape.Bed(1.0,
              [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(2200, 0.35), 0.45, 0.3); });
    scape.Bed(0.55,
              [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(300, 0.5), 0.3, 0.3); });
    scape.Bed(0.65, [&](double seconds) { return Gusting(take, Crackle(take, {seconds, 650, 1}, 2000), 0.5, 0.35); });
    scape.Bed(0.16, [&](double seconds) { return Bubbles(take, {seconds, 60, 1}, 600, 2600); });
}

/// Noise through a resonance that climbs as the gust grows.
Wave Gusts(Take& take, double hertz, double resonance, double seconds) {
    Wave strength = take.Wander(0.35, seconds);
    strength.Add(take.Wander(1.6, seconds), 0.22);
    // The filter remembers its past, so it lives outside the callback and is stepped once per
    // frame in order. Each call of Gusts has its own, which keeps ears and layers apart.
    Filter hollow;
    std::size_t frame = 0;
    return take.PinkNoise(seconds)
        .Map([&](double noise, double) {
            // Map offers no frame number, hence the counter. `strength` must be at least as long
            // as the noise, so both are made from the same `seconds`.
            const double gust = strength.Samples[frame++];
            // Tuned before each step. At 170 Hz a gust of 1 raises the resonance to about 226 Hz
            // and makes it about 2.5 times louder, while a gust of -1 gives about 114 Hz and 0.4.
            hollow.Tune(hertz * (1.0 + 0.33 * gust), resonance);
            return hollow.Step(noise).Band * std::exp(0.9 * gust);
        })
        .LowPass(hertz * 4);
}

void Wind(Take& take, Soundscape& scape) {
    scape.Bed(0.6, [&](double seconds) { return Gusts(take, 170, 0.9, seconds); });
    scape.Bed(1.0, [&](double seconds) { return Gusts(take, 520, 2.2, seconds); });
    // The very high resonance narrows this layer to a whistle among broader ones.
    scape.Bed(0.33, [&](double seconds) { return Gusts(take, 880, 24, seconds); });
    scape.Bed(0.2, [&](double seconds) { return Gusts(take, 2600, 1.0, seconds); });
}

void River(Take& take, Soundscape& scape) {
    scape.Bed(0.6, [&](double seconds) { return Gusting(take, take.PinkNoise(seconds).BandPass(900, 0.45), 5, 0.25); });
    scape.Bed(1.0, [&](double seconds) {
        return Gusting(take, Bubbles(take, {seconds, 260, 1}, 480, 2300), 3.5, 0.55);
    });
    scape.Bed(0.4, [&](double seconds) { return Gusting(take, Bubbles(take, {seconds, 320, 1}, 2000, 6000), 6, 0.6); });
    scape.Bed(0.35, [&](double seconds) { return Bubbles(take, {seconds, 9, 1}, 210, 520); });
}

struct Loop {
    std::string_view Name;
    void (*Compose)(Take& take, Soundscape& scape);
    double Seconds;
    /// In LUFS. The day never stops, and at the default sliders it must stay under the arena's music.
    double Loudness;
};

// The lengths in seconds are different primes; keep them so when adding a loop. Storm, wind and
// river together come round after 17 × 29 × 23 = 11339 seconds, over three hours.
constexpr Loop Loops[]{
    {"amb_quarn_nature_loop", Day, 47, -35},   {"amb_quarn_night_loop", Night, 37, -34},
    {"amb_rain_calm_loop", CalmRain, 19, -31}, {"amb_rain_storm_loop", StormRain, 17, -27},
    {"amb_storm_wind_loop", Wind, 29, -27},    {"amb_river_loop", River, 23, -28},
};

} // namespace

void BakeAmbience(Job& job) {
    job.ParallelFor(std::size(Loops), [&](std::size_t index) {
        const Loop& loop = Loops[index];
        Take take(job, loop.Name);
        // Take and soundscape belong to one index, so loops baked in parallel share no layers.
        Soundscape scape(take, loop.Seconds);
        loop.Compose(take, scape);
        const Stereo sound = scape.Loop();
        // Measured after folding, when the overlaps and echoes are in place. A loop that measures
        // -20 and wants -35 is turned down by 15 dB, so the levels inside a composer matter only
        // against each other.
        const Stereo mastered = LimitLoop(sound, FromDecibels(loop.Loudness - Loudness(sound)));
        WriteStereo(job, fmt::format("Audio/Ambience/{}", loop.Name), mastered, Quality);
    });
}

} // namespace Tarnwick::Bake
