#pragma once

#include "base/Vector.h"

#include <array>

namespace Tarnwick::Engine {
class Renderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

struct RippleShape {
    float StartScale = 0.0f; ///< diameters, in metres
    float EndScale = 0.0f;
    float Duration = 0.0f;
    float MaxAlpha = 0.0f;
};

/// Rings that spread over the water and fade. When all are in use, the oldest starts again.
class RipplePool {
public:
    static constexpr std::size_t PoolSize = 24;

    explicit RipplePool(Engine::SceneObject& parent);

    void Spawn(Vec3 surface, const RippleShape& shape, float yaw);
    void Tick(float dt);
    void Clear();

private:
    /// In use while its renderer is enabled.
    struct Ring {
        Engine::Renderer* Quad = nullptr;
        RippleShape Shape;
        float Age = 0.0f;
        float Yaw = 0.0f;
        float SpinSpeed = 0.0f; ///< degrees a second

        void Show(float scale, float alpha) const;
    };

    std::array<Ring, PoolSize> _rings;
    std::size_t _cursor = 0;
};

} // namespace Tarnwick::VFX
