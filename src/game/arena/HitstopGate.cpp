/*
 * Lets a hitstop through and then drops, rather than queues, further requests for 0.18 seconds.
 */
#include "game/arena/HitstopGate.h"

#include "core/RunTimeController.h"

namespace Tarnwick::Game {

void HitstopGate::Request(float seconds) {
    if (!_spacing.IsRunning()) {
        _spacing.Start(SpacingSeconds);
        _time.TriggerHitstop(seconds);
    }
}

} // namespace Tarnwick::Game
