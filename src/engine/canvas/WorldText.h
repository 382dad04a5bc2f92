#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiMesh.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Renderer.h"

namespace Tarnwick::Engine {

/// One line of outlined text in the default font, centred on its object and drawn over the rest of the world. It reads
/// from -z, so an object with the camera's rotation faces the camera. All world texts share one draw call.
class WorldText : public Renderer {
public:
    /// The height of an em, in metres, for each unit of font size.
    static constexpr float MetresPerPoint = 0.1f;

    explicit WorldText(SceneObject& object);

    /// Shown as it stands, with no markup.
    void SetText(std::string_view text);
    const std::string& GetText() const { return _text; }
    void SetFontSize(float size) { _fontSize = size; }
    float FontSize() const { return _fontSize; }
    void SetColor(Color color) { _color = color; }
    Color GetColor() const { return _color; }

    Bounds WorldBounds() const override;
    void Submit(DrawCollector& collector) override;

private:
    /// From ems.
    Mat4 ToWorld() const;

    FontFamily _fonts;
    std::string _text;
    float _fontSize = 5.0f;
    Color _color = Colors::White;
    TextLayout _layout;
    UiMesh _mesh;
    std::vector<StreamVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Tarnwick::Engine
