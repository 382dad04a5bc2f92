#pragma once

#include <memory>

namespace Tarnwick::Engine {

class GpuResource;

/// Where an asset keeps the way to its copy on the graphics card. The device owns that copy, so asset and device
/// may die in either order, and the asset on any thread. A copied asset starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot& /*other*/) {}
    GpuSlot& operator=(const GpuSlot&) = delete;

private:
    friend class GpuResources;

    mutable std::shared_ptr<GpuResource*> _link;
};

} // namespace Tarnwick::Engine
