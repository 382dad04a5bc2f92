#pragma once

#include "bake/sounds/studio/Take.h"

#include <functional>

// The pieces that effects are mixed from. Most cues are a transient, a body and a tail.
namespace Tarnwick::Bake::Sounds {

// Steady tones, to be shaped by the caller.

Wave Sine(const Curve& hertz, double seconds);
Wave Saw(const Curve& hertz, double seconds);
/// A sine bent by another at `ratio` times its frequency; `brightness` is the modulation index.
Wave Fm(const Curve& hertz, double ratio, const Curve& brightness, double seconds);
/// Several saws slightly out of tune with one another.
Wave Drone(Take& take, const Curve& hertz, double seconds);

// Things struck.

/// The weight of a blow: a sine that drops in pitch as it dies.
Wave Thump(double fromHertz, double toHertz, double seconds);
/// The edge of a blow: a burst of noise around one frequency.
Wave Snap(Take& take, const Curve& hertz, double seconds, double resonance = 1.0);

enum class Material { Glass, Coin, Steel, Bell, Wood, Stone };
Wave Strike(Take& take, Material material, double hertz, double seconds);

/// An explosion; `hertz` is where its bass settles.
Wave Boom(Take& take, double hertz, double seconds);
/// A wet slap, the sound of Zarn's shadow.
Wave Ink(Take& take, double hertz, double seconds);

// Air and fire.

Wave Whoosh(Take& take, const Curve& hertz, double seconds, double peakAt, double resonance = 1.8);
/// Unshaped.
Wave Flame(Take& take, const Curve& brightnessHertz, double seconds);
/// Unshaped.
Wave Rumble(Take& take, double hertz, double seconds);

// Many small things. `density` says how their number changes over the sound, from 0 to 1.

struct Shower {
    double Seconds = 0.0;
    double PerSecond = 0.0; ///< Where the density is 1.
    Curve Density = {1, 0.4, 0.15, 0.03};
};

/// Sprinkles grains at random times and loudnesses; `grain` is told how far into the shower it falls.
Wave Scatter(Take& take, const Shower& shower, const std::function<Wave(double progress)>& grain);
Wave Crackle(Take& take, const Shower& shower, double hertz);
Wave Rubble(Take& take, const Shower& shower, double hertz);
/// One bubble, whose note rises as it nears the surface.
Wave Bubble(double hertz);
Wave Bubbles(Take& take, const Shower& shower, double lowestHertz, double highestHertz);
Wave Shards(Take& take, const Shower& shower, Material material, double hertz);
/// Small chimes on the notes of the home key, near `hertz`.
Wave Sparkle(Take& take, const Shower& shower, const Curve& hertz);
/// An insect: a train of clicks in a shell that rings at `hertz`.
Wave Chitter(Take& take, double hertz, const Curve& clicksPerSecond, double seconds);

// Notes.

/// The keys one after another, `step` seconds apart, each held for `hold`.
Wave Run(Take& take, Instrument instrument, std::initializer_list<int> keys, double step, double hold);
/// A cymbal played backwards, ending on its stroke.
Wave Riser(Take& take, double seconds);

} // namespace Tarnwick::Bake::Sounds
