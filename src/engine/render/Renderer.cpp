/*
 * Keeps materials and property blocks by slot, reading a missing slot as null or an empty block,
 * and enters the renderer in the world's list while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

namespace {

const PropertyBlock NoProperties;

} // namespace

Renderer::Renderer(SceneObject& object, RendererKind kind, int stepOrder) : Component(object, stepOrder), _kind(kind) {}

std::shared_ptr<const Material> Renderer::GetMaterial(std::size_t slot) const {
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void Renderer::SetMaterial(std::shared_ptr<const Material> material, std::size_t slot) {
    _materials.resize(std::max(_materials.size(), slot + 1));
    _materials[slot] = std::move(material);
}

PropertyBlock& Renderer::SlotProperties(std::size_t slot) {
    // Grows to the material count at once: with 3 materials, asking for slot 0 makes 3 blocks, so
    // asking for slot 2 next leaves the first reference valid.
    _slotProperties.resize(std::max({_slotProperties.size(), _materials.size(), slot + 1}));
    return _slotProperties[slot];
}

const PropertyBlock& Renderer::SlotProperties(std::size_t slot) const {
    return slot < _slotProperties.size() ? _slotProperties[slot] : NoProperties;
}

bool Renderer::HasProperties() const {
    return !_properties.IsEmpty() || !std::ranges::all_of(_slotProperties, &PropertyBlock::IsEmpty);
}

void Renderer::OnEnable() {
    std::vector<Renderer*>& renderers = GetContext().Render._renderers;
    _worldIndex = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& renderers = GetContext().Render._renderers;
    // Fills the gap with the last entry, which must then learn its new index. This is quick but
    // does not keep the order.
    renderers[_worldIndex] = renderers.back();
    renderers[_worldIndex]->_worldIndex = _worldIndex;
    renderers.pop_back();
}

} // namespace Tarnwick::Engine
