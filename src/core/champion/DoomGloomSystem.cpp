/*
 * Fills a meter from 0 to 1 with time, perfect dashes and detonations. Gains go through AddDoom,
 * which drops them while the meter is full, so OnDoomBecameReady is raised once per filling.
 */
#include "core/champion/DoomGloomSystem.h"

namespace Tarnwick::Core {

namespace {
constexpr float PassiveDoomPerSecond = 0.025f;
constexpr float MinRechargeMultiplier = 0.5f;
constexpr float PerfectDashDoom = 0.42f;
constexpr float DoomEngineDoom = 0.7f;
constexpr float DoomEngineCooldown = 8.0f;
constexpr float DetonationDoom = 0.1f;
constexpr float ChainHopDoom = 0.025f;
} // namespace

void DoomGloomSystem::Reset() {
    _doom = 0.0f;
    PassiveRechargeMultiplier = 1.0f;
    _doomEngineCooldown.Stop();
}

void DoomGloomSystem::Tick(float dt) {
    _doomEngineCooldown.Tick(dt);
    // The floor keeps half the rate even at a multiplier of zero: 80 seconds to fill instead of
    // 40.
    AddDoom(dt * PassiveDoomPerSecond * std::max(MinRechargeMultiplier, PassiveRechargeMultiplier));
}

void DoomGloomSystem::AddDoom(float amount) {
    if (amount <= 0.0f || IsDoomReady()) {
        return;
    }
    _doom = std::min(1.0f, _doom + amount);
    if (IsDoomReady()) {
        OnDoomBecameReady.Raise();
    }
}

bool DoomGloomSystem::OnPerfectDash() {
    if (!DoomEngineAugment || _doomEngineCooldown.IsRunning()) {
        // While Doom Engine cools down, a perfect dash still earns the ordinary amount.
        AddDoom(PerfectDashDoom);
        return false;
    }
    AddDoom(DoomEngineDoom);
    _doomEngineCooldown.Start(DoomEngineCooldown);
    return true;
}

void DoomGloomSystem::OnGloomDetonated(int hopIndex) {
    AddDoom(hopIndex < 1 ? DetonationDoom : ChainHopDoom);
}

bool DoomGloomSystem::ConsumeDoomForFear() {
    if (!IsDoomReady()) {
        return false;
    }
    // Emptied before the signal, so Doom added by a listener is kept.
    _doom = 0.0f;
    OnFearTriggered.Raise();
    return true;
}

} // namespace Tarnwick::Core
