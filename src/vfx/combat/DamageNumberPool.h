#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "vfx/combat/EffectPool.h"

#include <string_view>

namespace Tarnwick::Engine {
class WorldText;
}

namespace Tarnwick::VFX {

enum class DamageNumberStyle { Normal, Gloom, Crit, Heal, Gold };

/// Short texts that pop up over the world, rise and fade. They run on unscaled time, through pauses and hitstop.
class DamageNumberPool final : public Engine::Component {
public:
    static constexpr int MaxTexts = 48;

    explicit DamageNumberPool(Engine::SceneObject& object);

    /// While off, nothing new is shown and the live texts run out. (`SetEnabled` would freeze them.)
    bool NumbersEnabled() const { return _numbersEnabled; }
    void SetNumbersEnabled(bool enabled) { _numbersEnabled = enabled; }

    /// Dropped when `MaxTexts` are showing.
    void Spawn(Vec3 worldPosition, std::string_view text, DamageNumberStyle style);
    /// Takes every text away at once, for a still of a scene staged afresh.
    void ClearAll() { _entries.Clear(); }

private:
    struct Entry {
        Engine::WorldText* Text;
        Vec3 Start{};
        EffectClock Clock = {};

        void SetShown(bool shown) const;
        void Draw() const;
    };

    void Update() override;

    EffectPool<Entry> _entries{MaxTexts};
    bool _numbersEnabled = true;
};

} // namespace Tarnwick::VFX
