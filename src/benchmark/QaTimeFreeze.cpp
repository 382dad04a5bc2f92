/*
 * Sets and lifts a fixed time in the renderer's globals, and with it, if asked, a game time scale
 * of zero. The frozen time in the globals tells whether a freeze is active; the saved scale tells
 * only whether there is one to give back.
 */
#include "benchmark/QaTimeFreeze.h"

#include "base/Log.h"
#include "benchmark/ReportText.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Context.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Game {

void QaTimeFreeze::EnableQa0TimeFreeze(float frozenTimeSec, bool freezeTimeScale) {
    _context.Render.Globals.FreezeTime(frozenTimeSec);
    // Only the first such call saves the scale. A second would read the 0 set below and restore
    // that later.
    if (freezeTimeScale && !_savedTimeScale) {
        _savedTimeScale = _context.Time.TimeScale();
        _context.Time.SetTimeScale(0.0f);
    }
    Log::Info("[QA-0] TimeFreeze enabled at t={:.3f}s (timeScaleFrozen={}, timeScale={:.2f}).", frozenTimeSec,
              TrueOrFalse(freezeTimeScale), _context.Time.TimeScale());
}

void QaTimeFreeze::DisableQa0TimeFreeze() {
    if (!IsQaTimeFreezeActive()) {
        return;
    }
    _context.Render.Globals.FreezeTime(std::nullopt);
    // Emptied here so that the next freeze can save a scale again.
    const std::optional<float> savedTimeScale = std::exchange(_savedTimeScale, std::nullopt);
    if (savedTimeScale) {
        _context.Time.SetTimeScale(*savedTimeScale);
    }
    Log::Info("[QA-0] TimeFreeze restored (wasFreezeActive=True, wasTimeScaleOverridden={}, timeScale={:.2f}).",
              TrueOrFalse(savedTimeScale.has_value()), _context.Time.TimeScale());
}

bool QaTimeFreeze::IsQaTimeFreezeActive() const {
    return _context.Render.Globals.FrozenTime().has_value();
}

} // namespace Tarnwick::Game
