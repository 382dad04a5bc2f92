#pragma once

#include "base/Vector.h"

#include <optional>
#include <vector>

namespace Tarnwick::Core {

/// A detonated mark, about to leap to the enemies around it.
struct PendingGloomChain {
    Vec2 SourcePos{};
    float Radius = 0.0f; ///< Of the area that it leaps into.
    float Damage = 0.0f;
    int HopIndex = 0;
    float DelayRemaining = 0.0f;
};

/// Delays Gloom chains so that they ripple through a crowd, and rations them so that one cannot wipe it out.
class GloomChains {
public:
    static constexpr int MaxGloomChainHops = 3;
    static constexpr float MaxGloomChainPopsPerSec = 10.0f;
    static constexpr float GloomChainDelay = 0.045f;
    static constexpr float GloomChainRadius = 3.0f;

    GloomChains();

    /// Queues the chain that follows a detonation, unless it has run out of hops or the ration is spent.
    void Queue(Vec2 source, float detonationDamage, int hop);
    void Tick(float dt);
    /// The newest chain whose delay has run out.
    std::optional<PendingGloomChain> TakeDue();
    void Clear();

private:
    std::vector<PendingGloomChain> _pending;
    float _recentPops = 0.0f; ///< A leaky bucket.
};

} // namespace Tarnwick::Core
