/*
 * Computes a reverberation tail with a feedback delay network. The dry sound loses its bass, is
 * smeared by four all-pass filters in series and enters sixteen delay lines. On every frame the
 * lines' outputs are damped, weakened and mixed by `Hadamard`, then pushed back in with the new
 * input. Two of the mixed values become left and right.
 */
#include "bake/sounds/studio/Reverb.h"

namespace Tarnwick::Bake::Sounds {
namespace {

// Prime lengths, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> DiffuserFrames{113, 173, 281, 419};
// `Hadamard` pairs the lines off by doubling strides, so their number must stay a power of two.
constexpr std::array<std::size_t, 16> LineFrames{601,  743,  877,  1009, 1153, 1297, 1453, 1613,
                                                 1789, 1973, 2161, 2371, 2593, 2833, 3089, 3373};
constexpr double Diffusion = 0.65;
/// The share of each line's last output kept in the next; it makes the highs die first.
constexpr double Damping = 0.32;
/// Reverberant bass only muddies.
constexpr double LowestHertz = 160.0;

// A ring buffer: the cursor stands on the oldest sample, which the next `Push` overwrites. A
// sample thus comes back after as many pushes as the line has frames.
class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : _samples(frames) {}

    double Oldest() const { return _samples[_cursor]; }

    void Push(double sample) {
        _samples[_cursor] = sample;
        _cursor = _cursor + 1 == _samples.size() ? 0 : _cursor + 1;
    }

    // Spreads a click out in time but leaves the level of every frequency alone. A lone 1 gives
    // -0.65 at once and 1 - 0.65 * 0.65 = 0.5775 one delay later.
    double AllPass(double input) {
        const double delayed = Oldest();
        const double stored = input + Diffusion * delayed;
        Push(stored);
        return delayed - Diffusion * stored;
    }

private:
    std::vector<double> _samples;
    std::size_t _cursor = 0;
};

using LineValues = std::array<double, LineFrames.size()>;

/// Feeds every line from all the others without changing the energy.
void Hadamard(LineValues& values) {
    for (std::size_t stride = 1; stride < values.size(); stride *= 2) {
        for (std::size_t group = 0; group < values.size(); group += 2 * stride) {
            for (std::size_t index = group; index < group + stride; ++index) {
                const double a = values[index];
                const double b = values[index + stride];
                // Dividing by the root of two keeps the energy of the pair: (1, 0) becomes (0.707,
                // 0.707).
                values[index] = (a + b) * std::numbers::sqrt2 / 2.0;
                values[index + stride] = (a - b) * std::numbers::sqrt2 / 2.0;
            }
        }
    }
}

} // namespace

Stereo Reverberate(const Wave& dry, double seconds) {
    std::vector<DelayLine> diffusers(DiffuserFrames.begin(), DiffuserFrames.end());
    std::vector<DelayLine> lines(LineFrames.begin(), LineFrames.end());
    LineValues losses{};
    // Longer lines lose more per pass, so that they all die at the same rate: a line lasting a
    // twentieth of `seconds` loses 3 dB each time round.
    std::ranges::transform(LineFrames, losses.begin(),
                           [&](std::size_t frames) { return FromDecibels(-60.0 * ToSeconds(frames) / seconds); });

    // The added `seconds` give the tail time to fall by its 60 dB.
    const Wave input = dry.Slice(0, dry.Size() + ToFrames(seconds)).HighPass(LowestHertz);
    Stereo wet{Wave(input.Seconds()), Wave(input.Seconds())};
    LineValues damped{};
    for (std::size_t frame = 0; frame < input.Size(); ++frame) {
        double diffused = input.Samples[frame];
        for (DelayLine& diffuser : diffusers) {
            diffused = diffuser.AllPass(diffused);
        }

        LineValues feedback{};
        for (std::size_t line = 0; line < lines.size(); ++line) {
            damped[line] += (1.0 - Damping) * (lines[line].Oldest() - damped[line]);
            feedback[line] = damped[line] * losses[line];
        }
        Hadamard(feedback);
        // Taken after the mixing, so each side carries a share of every line. The dry sound is not
        // in it: nothing is heard until the shortest line has gone round.
        wet[0].Samples[frame] = feedback[5];
        wet[1].Samples[frame] = feedback[10];
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // Pushing waits for a second loop, because the mixing needs the old output of every
            // line first.
            lines[line].Push(feedback[line] + diffused);
        }
    }
    return wet;
}

} // namespace Tarnwick::Bake::Sounds
