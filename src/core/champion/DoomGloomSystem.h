#pragma once

#include "base/Signal.h"
#include "core/Countdown.h"

namespace Tarnwick::Core {

/// The Doom meter. It fills slowly with time and quickly with deeds; the next spell spends a full one to fear what it
/// hits.
class DoomGloomSystem {
public:
    float DoomNormalized() const { return _doom; }
    bool IsDoomReady() const { return _doom >= 1.0f; }
    float DoomEngineCooldownRemaining() const { return _doomEngineCooldown.Remaining(); }

    void Reset();
    void Tick(float dt);
    /// Ignores an amount that is not positive.
    void AddDoom(float amount);
    /// True when Doom Engine fired.
    bool OnPerfectDash();
    /// Hop 0 is the mark that was struck; the rest are its chain.
    void OnGloomDetonated(int hopIndex = 0);
    /// Empties a full meter and returns true. Leaves any other alone.
    bool ConsumeDoomForFear();

    /// The combat rules copy these two in from the augments every tick.
    bool DoomEngineAugment = false;
    float PassiveRechargeMultiplier = 1.0f;

    Signal<> OnDoomBecameReady;
    Signal<> OnFearTriggered;

private:
    float _doom = 0.0f;
    Countdown _doomEngineCooldown;
};

} // namespace Tarnwick::Core
