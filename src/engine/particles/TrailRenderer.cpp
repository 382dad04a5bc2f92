/*
 * Remembers where the object has been as ageing marks and draws a ribbon through them. LateUpdate
 * ages the marks, adds the present position, drops the expired ones and rewrites the path, in that
 * order; Submit only builds the ribbon from that path. Marks run from oldest to newest, the path
 * the other way.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

TrailRenderer::TrailRenderer(SceneObject& object, std::shared_ptr<const Material> material)
    : Renderer(object, RendererKind::Trail, EffectStepOrder) {
    SetMaterial(std::move(material));
    SetCastsShadows(false);
    SetReceivesShadows(false);
}

void TrailRenderer::Clear() {
    _marks.clear();
    _path.clear();
}

void TrailRenderer::Submit(DrawCollector& collector) {
    // The ribbon is rebuilt at each submission because its shape depends on the view.
    _ribbon.Build(_path, _style, collector.View());
    if (!_ribbon.Indices().empty()) {
        collector.AddGeometry(*this, _ribbon.Vertices(), _ribbon.Indices(), Mat4(1.0f));
    }
}

void TrailRenderer::LateUpdate() {
    // Ageing comes first, so the mark that Follow adds starts this frame at age 0.
    for (Mark& mark : _marks) {
        mark.Age += GetTime().DeltaTime();
    }
    if (_emitting) {
        Follow(GetTransform().Position());
    }

    // One expired mark stays behind the living ones, for the tail to slide away from.
    const auto living = std::ranges::find_if(_marks, [this](const Mark& mark) { return mark.Age < _duration; });
    if (living == _marks.end()) {
        _marks.clear();
    } else if (living != _marks.begin()) {
        // With a duration of 0.3 and ages 0.5, 0.35 and 0.2, the first living mark is the third;
        // only the first is erased.
        _marks.erase(_marks.begin(), living - 1);
    }
    TracePath();
}

void TrailRenderer::Follow(Vec3 position) {
    const std::size_t count = _marks.size();
    // While the last two marks are too close, the last is replaced by the new position. Once they
    // are far enough apart it stays where it is and a new one takes over the ride.
    if (count >= 2 && Distance(_marks[count - 2].Position, _marks.back().Position) < _minVertexDistance) {
        _marks.pop_back();
    }
    _marks.push_back({position, 0.0f});
}

void TrailRenderer::TracePath() {
    _path.clear();
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        _path.push_back(mark->Position);
    }
    if (_marks.size() >= 2 && _marks[0].Age > _duration) {
        // Puts the tail where the object was exactly one duration ago. Between ages 0.2 and 0.35
        // with a duration of 0.3, that is two thirds of the way to the older mark.
        _path.back() =
            Lerp(_marks[1].Position, _marks[0].Position, InverseLerp(_marks[1].Age, _marks[0].Age, _duration));
    }
}

} // namespace Tarnwick::Engine
