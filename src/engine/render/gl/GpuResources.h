#pragma once

#include "engine/render/GpuSlot.h"

#include <vector>

namespace Tarnwick::Engine {

/// An asset's copy on the graphics card.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
    virtual ~GpuResource() = default;
};

/// Owns those copies, each for as long as its asset lives.
class GpuResources {
public:
    GpuResources() = default;
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;
    ~GpuResources() {
        for (const Entry& entry : _entries) {
            *entry.Link = nullptr;
        }
    }

    /// The copy that `slot` leads to, made now if there is none. A slot must always be asked for the same type.
    template <typename Resource>
    Resource& For(const GpuSlot& slot) {
        if (!slot._link || *slot._link == nullptr) {
            auto resource = std::make_unique<Resource>();
            slot._link = std::make_shared<GpuResource*>(resource.get());
            _entries.push_back({slot._link, std::move(resource)});
        }
        return static_cast<Resource&>(**slot._link);
    }

    /// Frees the copies of assets that have died.
    void Sweep() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.Link.use_count() == 1; });
    }

    int Count() const { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        std::shared_ptr<GpuResource*> Link;
        std::unique_ptr<GpuResource> Resource;
    };

    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Engine
