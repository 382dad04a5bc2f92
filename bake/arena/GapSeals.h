#pragma once

#include "bake/arena/Layout.h"

#include <functional>
#include <vector>

namespace Tarnwick::Bake {

/// Finds the gaps between blocking things that the biggest walker cannot steer through, and the rock that closes each.
///
/// Paths know nothing of body size: they lead a dragon into any gap that they see as open, and a crowd pressing behind
/// it wedges it there for good. So a gap is either wide enough for that body with room to steer, or shut, and the
/// paths go round.
class GapSeals {
public:
    /// Narrower than this, a gap is shut: the widest walking body with a metre to spare.
    static float SafeWidth();

    /// `isOpen` says where a body may stand, on the centres of the navigation cells; the fixtures' circles block
    /// too, as the push-out sees them.
    GapSeals(const std::function<bool(Vec2)>& isOpen, const std::vector<Fixture>& fixtures);

    /// One short crag across the narrowest point of each gap, reaching a little into the things on both sides.
    const std::vector<Course>& Seals() const { return _seals; }

private:
    std::vector<Course> _seals;
};

} // namespace Tarnwick::Bake
