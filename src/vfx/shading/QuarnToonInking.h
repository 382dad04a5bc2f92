#pragma once

#include "vfx/shading/GlbGeometricNormalBuilder.h"
#include "vfx/shading/QuarnToonInkingFeature.h"

#include <span>
#include <string_view>

namespace Tarnwick::Engine {
class Renderer;
}

namespace Tarnwick::VFX {

/// The ink outline around characters: its settings, and which renderers get it. The application owns one.
class QuarnToonInking {
public:
    static constexpr int CharacterOutlineLayerBit = 8;
    static constexpr std::uint32_t CharacterOutlineLayerMask = 1U << CharacterOutlineLayerBit;
    static constexpr float DefaultPixelsAt1080p = 1.2f;
    static constexpr float DefaultMaxWorldExtrusion = 0.022f;
    static constexpr float DefaultInkStrength = 1.0f;
    static constexpr std::string_view StylizedLitShaderName = "Tarnwick/StylizedLit";

    using Renderers = std::span<Engine::Renderer* const>;

    /// Starts out enabled.
    QuarnToonInking(Engine::RenderWorld& world, GlbGeometricNormalBuilder& normals);

    GlbGeometricNormalBuilder& Normals() const { return _normals; }

    bool IsEnabled() const { return _enabled; }
    /// Tags stay while it is off.
    void SetEnabled(bool enabled);
    float PixelsAt1080p() const { return _pixelsAt1080p; }
    /// Each is clamped to its range.
    void ConfigureTuning(float pixelsAt1080p, float maxWorldExtrusion = DefaultMaxWorldExtrusion,
                         float inkStrength = DefaultInkStrength);

    static bool IsCharacterOutlineTagged(const Engine::Renderer& renderer);
    /// A body has a stylised-lit material that is not scenery, foliage, cut out, bobbing or glowing.
    static bool IsEligibleCharacterBodyRenderer(const Engine::Renderer& renderer);

    /// Tags the eligible among `bodyRenderers`, or when that is empty among all below `root`, and untags the others.
    /// Returns how many are tagged.
    int ApplyToCharacterHierarchy(const Engine::SceneObject& root, Renderers bodyRenderers = {});
    /// Returns how many lost their tag.
    static int UnregisterCharacterHierarchy(const Engine::SceneObject& root);
    /// Tags afresh after a model swap. The outgoing model, which lives until the frame ends, is left untagged.
    int RefreshCharacterHierarchy(const Engine::SceneObject& root,
                                  const Engine::SceneObject* outgoingVisualRoot = nullptr,
                                  Renderers bodyRenderers = {});
    /// Takes the present meshes below `root` as its base meshes, mends them and tags it afresh. Returns how many
    /// meshes were mended.
    int RebuildHierarchy(const Engine::SceneObject& root);

private:
    void PushGlobalUniforms();
    int Tag(Renderers candidates);

    Engine::RenderWorld& _world;
    GlbGeometricNormalBuilder& _normals;
    QuarnToonInkingFeature _feature;
    bool _enabled = true;
    float _pixelsAt1080p = DefaultPixelsAt1080p;
    float _maxWorldExtrusion = DefaultMaxWorldExtrusion;
    float _inkStrength = DefaultInkStrength;
};

} // namespace Tarnwick::VFX
