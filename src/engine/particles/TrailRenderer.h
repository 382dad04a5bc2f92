#pragma once

#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"

namespace Tarnwick::Engine {

/// A ribbon along the way its object has lately come, starting at the object. It ages on scaled time, emits from
/// the outset and casts no shadows.
class TrailRenderer final : public Renderer {
public:
    explicit TrailRenderer(SceneObject& object, std::shared_ptr<const Material> material = nullptr);

    RibbonStyle& Style() { return _style; }
    const RibbonStyle& Style() const { return _style; }

    /// How many seconds of the way are shown.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetMinVertexDistance(float metres) { _minVertexDistance = metres; }

    /// When off, the trail lets go of the object and shrinks away.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    /// Call it when the object jumps, or the trail spans the gap.
    void Clear();

    /// Head first.
    std::span<const Vec3> Path() const { return _path; }

    Bounds WorldBounds() const override { return Ribbon::BoundsOf(_path, _style); }
    void Submit(DrawCollector& collector) override;

private:
    struct Mark {
        Vec3 Position;
        float Age;
    };

    void LateUpdate() override;
    void Follow(Vec3 position);
    void TracePath();

    RibbonStyle _style;
    float _duration = 0.3f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    /// Oldest first. The last rides on the object until it is far enough from the one before.
    std::vector<Mark> _marks;
    std::vector<Vec3> _path;
    Ribbon _ribbon;
};

} // namespace Tarnwick::Engine
