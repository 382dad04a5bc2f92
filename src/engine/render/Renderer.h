#pragma once

#include "base/Geometry.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

class DrawCollector;
class Material;

enum class RendererKind : std::uint8_t { Mesh, SkinnedMesh, Particles, Trail, Line, Text };

using MaterialList = std::vector<std::shared_ptr<const Material>>;

/// Something that is drawn while it runs. It has a material for each slot; an empty slot draws nothing.
///
/// A property takes its value from the slot's block, else from the renderer's, else from the material.
class Renderer : public Component {
public:
    RendererKind Kind() const { return _kind; }

    /// In world space, and up to date whether or not the renderer runs.
    virtual Bounds WorldBounds() const = 0;
    /// Hands over what to draw, once for each camera.
    virtual void Submit(DrawCollector& collector) = 0;

    const MaterialList& Materials() const { return _materials; }
    void SetMaterials(MaterialList materials) { _materials = std::move(materials); }
    /// Null for a slot that is empty or not there.
    std::shared_ptr<const Material> GetMaterial(std::size_t slot = 0) const;
    /// Adds slots as needed.
    void SetMaterial(std::shared_ptr<const Material> material, std::size_t slot = 0);

    /// Change values in place, or assign a whole block. `Clear` brings back the material's own.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }
    PropertyBlock& SlotProperties(std::size_t slot);
    const PropertyBlock& SlotProperties(std::size_t slot) const;
    /// Whether any block, of the renderer or of a slot, holds a value.
    bool HasProperties() const;

    /// A shadow also needs an opaque queue and a shader with a shadow pass.
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }
    bool ReceivesShadows() const { return _receivesShadows; }
    void SetReceivesShadows(bool receives) { _receivesShadows = receives; }

    /// Picks the renderer out for an `ExtraPass`.
    std::uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(std::uint32_t mask) { _layerMask = mask; }

protected:
    Renderer(SceneObject& object, RendererKind kind, int stepOrder = DefaultStepOrder);

    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialList _materials;
    PropertyBlock _properties;
    std::vector<PropertyBlock> _slotProperties;
    std::size_t _worldIndex = 0;
    std::uint32_t _layerMask = 1;
    RendererKind _kind;
    bool _castsShadows = true;
    bool _receivesShadows = true;
};

} // namespace Tarnwick::Engine
