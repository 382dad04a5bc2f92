#pragma once

#include "base/Vector.h"

#include <vector>

namespace Tarnwick::Core {
class ZarnCombatLogic;
struct SpellCastRequest;
} // namespace Tarnwick::Core

namespace Tarnwick::Player {

class ImpactFeedback;
struct ChampionCallbacks;

/// What the champion leaves on the ground with a lit fuse: the zones of E, and the decoys of Phantom Wake.
/// A blast's callbacks may add to them or clear them.
class DelayedBlasts {
public:
    DelayedBlasts(const Core::ZarnCombatLogic& logic, const ChampionCallbacks& callbacks,
                  const ImpactFeedback& feedback);

    void PlaceZone(Vec3 center, const Core::SpellCastRequest& spell);
    /// Only with the Phantom Wake augment.
    void LeaveDecoy(Vec3 position);

    void Tick(float dt);
    void Clear();

private:
    struct DelayedZone {
        Vec3 Center;
        float Radius;
        float Remaining;
        float Damage;
        bool TriggersFear;
        int PulsesLeft;
    };
    struct Decoy {
        Vec3 Position;
        float Remaining;
        float Damage;
    };

    void TickZone(std::size_t index, float dt);
    void TickDecoy(std::size_t index, float dt);
    void Erupt(const DelayedZone& zone) const;
    void Burst(const Decoy& decoy) const;

    const Core::ZarnCombatLogic& _logic;
    const ChampionCallbacks& _callbacks;
    const ImpactFeedback& _feedback;
    std::vector<DelayedZone> _zones;
    std::vector<Decoy> _decoys;
};

} // namespace Tarnwick::Player
