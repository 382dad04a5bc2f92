#pragma once

#include "core/horde/ActiveHazardZone.h"

#include <span>
#include <vector>

namespace Tarnwick::Core {

struct HordeEvents;

/// The burning and poisoned ground that enemy attacks leave behind.
class HazardZones {
public:
    static constexpr int MaxActiveHazardZones = 24;

    explicit HazardZones(HordeEvents& events);

    /// Adds a zone, pushing out the oldest if there is no room, and returns its id.
    int Spawn(const HazardZoneRequest& request);
    void Tick(float dt, Vec2 playerPos);
    void Clear();

    /// Oldest first.
    std::span<const ActiveHazardZone> Active() const { return _zones; }

private:
    using Iterator = std::vector<ActiveHazardZone>::iterator;

    void TickZone(Iterator zone, float dt, Vec2 playerPos);
    void Expire(Iterator zone);

    HordeEvents& _events;
    std::vector<ActiveHazardZone> _zones;
    int _nextId = 1;
};

} // namespace Tarnwick::Core
