#pragma once

#include "core/Countdown.h"

namespace Tarnwick::Core {

/// The recasts of R. Its first hit offers a dive, and a kill soon after a dive offers another, a few times over.
class DiveChain {
public:
    bool CanRecast() const { return _recastWindow.IsRunning(); }
    bool IsDiving() const { return _diving; }
    bool IsInvulnerable() const { return _invulnerability.IsRunning(); }
    int ResetsUsed() const { return _resetsUsed; }

    void Open() {
        _resetsUsed = 0;
        _recastWindow.Start(FirstRecastSeconds);
    }

    void BeginDive() {
        _diving = true;
        _recastWindow.Stop();
        _killWindow.Start(KillSeconds);
        _invulnerability.Start(InvulnerableSeconds);
    }

    /// The invulnerability runs on.
    void EndDive() { _diving = false; }
    void ExtendInvulnerability(float seconds) { _invulnerability.ExtendTo(seconds); }

    /// One kill for each dive counts.
    void NotifyKill(int maxResets) {
        if (_killWindow.IsRunning() && _resetsUsed < maxResets) {
            ++_resetsUsed;
            _recastWindow.Start(ChainedRecastSeconds);
            _killWindow.Stop();
        }
    }

    void Tick(float dt) {
        if (_invulnerability.Tick(dt)) {
            EndDive();
        }
        if (_recastWindow.Tick(dt)) {
            _resetsUsed = 0;
        }
        _killWindow.Tick(dt);
    }

private:
    static constexpr float FirstRecastSeconds = 3.5f;
    static constexpr float ChainedRecastSeconds = 3.2f;
    static constexpr float KillSeconds = 3.0f;
    static constexpr float InvulnerableSeconds = 0.6f;

    Countdown _recastWindow;
    Countdown _killWindow;
    Countdown _invulnerability;
    int _resetsUsed = 0;
    bool _diving = false;
};

} // namespace Tarnwick::Core
