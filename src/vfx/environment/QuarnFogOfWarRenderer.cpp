/*
 * Publishes the fog of war as a one-byte-per-cell texture, along with static maps baked once from
 * the arena, through global shader values. Update gathers frame time and now and then passes it to
 * the fog grid, whose display values LookFrom copies into the texture. The same pass tints the
 * brush that the player stands in and restores the one left behind. Without a valid navigation
 * grid _fog stays empty, and the public methods and Update then do nothing.
 */
#include "vfx/environment/QuarnFogOfWarRenderer.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "vfx/environment/EnvironmentGlobals.h"
#include "vfx/environment/StaticMaps.h"
#include "vfx/environment/TerrainRelief.h"

namespace Tarnwick::VFX {
namespace {

namespace Globals = EnvironmentGlobals;

constexpr Color OccupiedBrushTint{0.54f, 0.70f, 0.72f};
/// Steps long enough for the display's easing to be over.
constexpr float FirstLookSeconds = 1.0f;
constexpr float SettledSeconds = 2.0f;

// Stores the inverse span, so (x - minX) * z gives 0 to 1 across the map: with a minimum of -140
// and a span of 280, x = 0 lands at 0.5. The last number is 1 here and 0 once the maps are
// withdrawn. The span must not be 0.
Vec4 MapParams(float minX, float minZ, float span) {
    return {minX, minZ, 1.0f / span, 1.0f};
}

void WithdrawMaps(Engine::ShaderGlobals& globals) {
    for (const auto params : {Globals::FowParams, Globals::EnvMapParams, Globals::CanopyParams}) {
        globals.SetVector(params, Vec4(0.0f));
    }
    for (const auto map : {Globals::FowTex, Globals::EnvMap, Globals::CanopyMap, Globals::PainterlyLut}) {
        globals.SetTexture(map, nullptr);
    }
}

// Serves the log line alone. Whatever is not R8 reads as RGBA32, so a further format needs its own
// case.
std::string_view FormatName(const Engine::Texture& texture) {
    return texture.Format() == Engine::TextureFormat::R8 ? "R8" : "RGBA32";
}

void PublishStaticMaps(const Core::ArenaMapData& map, const Engine::Texture& fogTexture,
                       Engine::ShaderGlobals& globals) {
    const auto start = std::chrono::steady_clock::now();
    const Core::QuarnNavGridData& grid = map.NavGrid;
    const TerrainRelief relief(map);
    // Kept in a variable because its format is logged at the end. Both bakes share one relief and
    // cover the same grid, hence the equal parameters below.
    const auto canopy = BakeCanopyMap(map, relief);
    globals.SetTexture(Globals::EnvMap, BakeEnvironmentMap(map, relief));
    globals.SetVector(Globals::EnvMapParams, MapParams(grid.MinX, grid.MinZ, grid.Span));
    globals.SetTexture(Globals::CanopyMap, canopy);
    globals.SetVector(Globals::CanopyParams, MapParams(grid.MinX, grid.MinZ, grid.Span));
    globals.SetTexture(Globals::PainterlyLut, BakePainterlyLut());

    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(
        "[Stage5D+6D] Built static {0}x{0} _QuarnEnvMap RGBA32 + _QuarnCanopyMap {1} + 128x128 _QuarnPainterlyLut "
        "in {2:.2f} ms (FoW format={3}).",
        grid.Resolution, FormatName(*canopy), elapsed.count(), FormatName(fogTexture));
}

/// 0 when the name carries none.
std::uint8_t BrushIdOf(std::string_view name) {
    const auto parts = Text::Split(name, '_');
    const int id = parts.size() >= 2 ? Text::ParseInt(parts[1]).value_or(0) : 0;
    // The range is checked before narrowing, so an id of 300 becomes 0 instead of wrapping to 44,
    // which could belong to another brush.
    return static_cast<std::uint8_t>(std::in_range<std::uint8_t>(id) ? id : 0);
}

} // namespace

QuarnFogOfWarRenderer::QuarnFogOfWarRenderer(Engine::SceneObject& object, const Core::ArenaMapData& map,
                                             const Engine::Transform& player, const Engine::SceneObject* brushesRoot)
    : Component(object), _player(player) {
    Engine::ShaderGlobals& globals = GetContext().Render.Globals;
    if (!map.NavGrid.IsValid()) {
        // Clears whatever an earlier scene left in the globals, then leaves _fog empty, the state
        // that the other methods test for.
        WithdrawMaps(globals);
        return;
    }
    _fog.emplace(map.NavGrid, Core::CoarseGrid::DownsampleFor(map.NavGrid));
    // One byte for each cell of the fog grid. LookFrom copies the display values without a size
    // check, so the texture's dimensions and format must keep matching the grid.
    _texture = std::make_shared<Engine::Texture>(Engine::TextureSpec{
        .Width = _fog->GridSize(), .Height = _fog->GridSize(), .Format = Engine::TextureFormat::R8});
    _texture->SetName("QuarnFowTex_Runtime");
    PublishStaticMaps(map, *_texture, globals);
    if (brushesRoot != nullptr) {
        CollectBrushRenderers(*brushesRoot);
    }

    globals.SetTexture(Globals::FowTex, _texture);
    globals.SetVector(Globals::FowParams, MapParams(_fog->MinX(), _fog->MinZ(), _fog->Span()));
    // The long step lets the first frame show the player's surroundings already revealed instead
    // of fading in.
    LookFrom(PlayerGround(), FirstLookSeconds);
}

QuarnFogOfWarRenderer::~QuarnFogOfWarRenderer() {
    // The globals outlive this component, so without this they would keep pointing at the maps of
    // an arena that is gone.
    WithdrawMaps(GetContext().Render.Globals);
}

void QuarnFogOfWarRenderer::ResetForNewRun() {
    if (_fog) {
        _fog->ResetAll();
        // Resetting clears the grid but not the texture; this look brings the picture up to date
        // before the next frame.
        LookFrom(PlayerGround(), FirstLookSeconds);
        UpdateBrushFade();
    }
}

// The fog is seen from the given point, but the brush tint still follows the player. Does nothing
// while the component is disabled.
void QuarnFogOfWarRenderer::ForceUpdateNow(Vec2 viewer) {
    if (_fog && IsEnabled()) {
        LookFrom(viewer, SettledSeconds);
        UpdateBrushFade();
    }
}

void QuarnFogOfWarRenderer::Update() {
    const float dt = GetTime().DeltaTime();
    if (!_fog || dt <= 0.0f) {
        return;
    }
    _secondsSinceLook += dt;
    // A change of brush does not wait for the interval, so stepping in or out shows at once.
    // UpdateBrushFade then stores the new id, which keeps this from firing again on the next
    // frame.
    if (_secondsSinceLook >= UpdateInterval || PlayerBrushId() != _dimmedBrush) {
        // Passes all the time gathered since the last look and restarts the count. Three frames of
        // 0.016 seconds arrive as one step of 0.048, so easing keeps its pace whatever the
        // interval.
        LookFrom(PlayerGround(), std::exchange(_secondsSinceLook, 0.0f));
        UpdateBrushFade();
    }
}

void QuarnFogOfWarRenderer::CollectBrushRenderers(const Engine::SceneObject& brushesRoot) {
    for (const Engine::SceneObject* brush : brushesRoot.Children()) {
        // Id 0 stands for no brush, so children without a usable number are left out and can never
        // be tinted. Brushes that share a number share one entry and are tinted together.
        if (const std::uint8_t id = BrushIdOf(brush->Name()); id != 0) {
            brush->ForEachComponentInChildren<Engine::Renderer>([&](Engine::Renderer& renderer) {
                _brushRenderers[id].emplace_back(renderer);
                // A block keeps its storage, so stepping into the brush will not allocate.
                renderer.Properties().SetColor(Engine::BaseColorId, OccupiedBrushTint);
                renderer.Properties().Remove(Engine::BaseColorId);
            });
        }
    }
}

Vec2 QuarnFogOfWarRenderer::PlayerGround() const {
    return ToGround(_player.Position());
}

// Requires _fog to be set; callers check that first.
void QuarnFogOfWarRenderer::LookFrom(Vec2 viewer, float dt) {
    _fog->UpdateVision(viewer, dt);
    std::ranges::copy(_fog->DisplayAlpha(), _texture->EditBytes().begin());
}

void QuarnFogOfWarRenderer::UpdateBrushFade() {
    if (PlayerBrushId() == _dimmedBrush) {
        return;
    }
    // An id without an entry, such as 0 in open ground, simply visits nothing, so entering and
    // leaving need no special case. Handles are tested because a renderer may be gone by now.
    const auto forEachBlock = [this](std::uint8_t id, auto visit) {
        if (const auto brush = _brushRenderers.find(id); brush != _brushRenderers.end()) {
            for (const auto& renderer : brush->second) {
                if (renderer) {
                    visit(renderer->Properties());
                }
            }
        }
    };
    // The old brush must be restored before _dimmedBrush is overwritten, or its id would be lost
    // and its tint would stay. Clear empties the whole block, so other code must not keep
    // overrides of its own there.
    forEachBlock(_dimmedBrush, [](Engine::PropertyBlock& block) { block.Clear(); });
    _dimmedBrush = PlayerBrushId();
    forEachBlock(_dimmedBrush,
                 [](Engine::PropertyBlock& block) { block.SetColor(Engine::BaseColorId, OccupiedBrushTint); });
}

} // namespace Tarnwick::VFX
