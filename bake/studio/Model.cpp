/*
 * Records every clip against the skeleton once, at construction, so that posing only has to find a
 * take by name and skin the body with its nearest frame.
 */
#include "bake/studio/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Bake {

Model::Model(std::string name, Mesh body, Skeleton rig, const std::vector<Clip>& clips)
    : Name(std::move(name)), Body(std::move(body)), Rig(std::move(rig)) {
    for (const Clip& clip : clips) {
        // Reads the member `Rig`, because the parameter has already been moved from.
        Takes.push_back(Record(Rig, clip));
    }
}

Mesh Model::Posed(std::string_view clip, float phase) const {
    const auto take = std::ranges::find(Takes, clip, &Take::Name);
    if (take == Takes.end()) {
        throw std::invalid_argument(fmt::format("{} has no clip called {}", Name, clip));
    }
    return Body.Skinned(SkinMatrices(Rig, take->NearestFrame(phase)));
}

} // namespace Tarnwick::Bake
