/*
 * Turns one line of text into coloured quads and hands them to the renderer as world geometry.
 * SetText does the costly work, laying the text out at one unit to the em and filling the mesh.
 * Size and colour are applied later, in ToWorld and Submit, so changing either needs no new
 * layout.
 */
#include "engine/canvas/WorldText.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarnwick::Engine {

namespace {

constexpr std::string_view SharedMaterialPath = "Engine/WorldTextMaterial";
constexpr PropertyId AtlasId{"_Atlas"};

constexpr TextFormat OneEmLine{.Size = 1.0f, .Wrap = false, .Markup = false};
/// Heavy enough to read over a spell of the same colour.
constexpr TextEffects InkRim{.OutlineWidth = 0.085f,
                             .OutlineColor = {0.06f, 0.03f, 0.1f, 1.0f},
                             .UnderlayColor = {0.03f, 0.015f, 0.06f, 0.7f},
                             .UnderlayOffset = {0.02f, -0.07f},
                             .UnderlayDilate = 0.085f};
constexpr TextGradient TopLit{Colors::White, {0.86f, 0.82f, 0.82f, 1.0f}};

// The first text to get here creates the material and stores it under a fixed path, and later ones
// share it. The atlas is therefore that of the first caller's font. A failed creation stores
// nothing, so the next text tries again.
std::shared_ptr<Material> SharedMaterial(AssetStore& assets, const Font& font) {
    if (!assets.IsLoaded<Material>(SharedMaterialPath)) {
        const auto material = Material::Create(assets, "Engine/WorldText");
        if (!material) {
            return nullptr;
        }
        material->SetTexture(AtlasId, font.Atlas());
        assets.Put(std::string(SharedMaterialPath), material);
    }
    return assets.Load<Material>(SharedMaterialPath);
}

} // namespace

WorldText::WorldText(SceneObject& object)
    : Renderer(object, RendererKind::Text), _fonts{.Regular = GetAssets().Load<Font>(DefaultFontPath)} {
    if (_fonts.Regular) {
        SetMaterial(SharedMaterial(GetAssets(), *_fonts.Regular));
    }
}

void WorldText::SetText(std::string_view text) {
    _text = text;
    _layout.Set(_text, _fonts, OneEmLine, {});
    _mesh.Clear();
    _layout.AddToMesh(_mesh, InkRim, TopLit);
}

Mat4 WorldText::ToWorld() const {
    // With the default size of 5, an em is 5 × 0.1 = 0.5 m tall before the object's own scale.
    return glm::scale(GetTransform().WorldMatrix(), Vec3(_fontSize * MetresPerPoint));
}

Bounds WorldText::WorldBounds() const {
    return Bounds::FromCenterSize(Vec3(0.0f), Vec3(_layout.Extent(), 0.0f)).Transformed(ToWorld());
}

void WorldText::Submit(DrawCollector& collector) {
    _vertices.clear();
    _indices.clear();
    for (const UiQuad& quad : _mesh.Quads()) {
        for (const std::uint32_t corner : UiQuad::Triangles) {
            // Corner numbers count from the quad's first vertex, so its indices must be pushed
            // before its vertices.
            _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + corner);
        }
        // The rim shows through a fading face, so it has to go sooner or the number would darken as it fades.
        const Color tint = quad.KeepsColor ? Colors::White.WithAlpha(Square(_color.A)) : _color;
        // At alpha 0.5, quads that keep their colour are tinted at 0.25.
        for (std::size_t i = 0; i < quad.Corners.size(); ++i) {
            _vertices.push_back({Vec3(quad.Corners[i], 0.0f), quad.Uvs[i], quad.ColorAt(i) * tint,
                                 Vec4(quad.Field.Edge, 0.0f, 0.0f, 0.0f)});
        }
    }
    if (!_indices.empty()) {
        collector.AddGeometry(*this, _vertices, _indices, ToWorld());
    }
}

} // namespace Tarnwick::Engine
