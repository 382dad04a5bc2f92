#pragma once

#include "base/Vector.h"
#include "core/Countdown.h"

#include <optional>

namespace Tarnwick::Core {

/// Remembers the last refused press for a moment, so that one made slightly too early is not lost.
class InputBuffer {
public:
    static constexpr float Duration = 0.15f;

    struct Press {
        std::optional<int> SpellSlot; ///< None for a dash.
        Vec2 Aim{};
    };

    std::optional<Press> Held() const { return _life.IsRunning() ? std::optional(_press) : std::nullopt; }

    void Hold(const Press& press) {
        _press = press;
        _life.Start(Duration);
    }
    void Clear() { _life.Stop(); }
    void Tick(float dt) { _life.Tick(dt); }

private:
    Press _press;
    Countdown _life;
};

} // namespace Tarnwick::Core
