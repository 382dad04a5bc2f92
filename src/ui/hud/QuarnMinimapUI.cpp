/*
 * Draws the minimap as a stack of layers inside a clipped viewport and keeps their markers in step
 * with the game. `ApplyLayout` picks a row of sizes and marks the fixed markers as out of date;
 * the next `UpdateMinimap` then surveys the map again, which sets the projection, the fog's
 * extent, the fountain, the pits and the structures. The champion, the camera's outline and the
 * enemy pips are moved on each active update, and they rely on the projection that the survey left
 * behind.
 */
#include "ui/hud/QuarnMinimapUI.h"

#include "base/Text.h"
#include "core/ArtBible.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Context.h"
#include "engine/scene/Time.h"
#include "ui/hud/MinimapCameraFrustumGraphic.h"
#include "ui/hud/MinimapPips.h"

namespace Tarnwick::UI {

namespace {

constexpr Engine::PropertyId MapHalfExtentId{"_MapHalfExtent"};
constexpr Vec2 DefaultFountainCenter{-103.0f, -102.0f};
constexpr Vec2 ArrowShadowNudge{1.0f, -1.2f};

constexpr Color BlueStructColor{0.34f, 0.8f, 1.0f, 0.96f};
constexpr Color RedStructColor{1.0f, 0.35f, 0.38f, 0.96f};

struct Pit {
    std::string_view Name;
    ArtPath Picture;
    Vec2 Position;
    Color Tint;
};

constexpr float PitSize = 15.0f;
constexpr std::array Pits{
    Pit{"Pit_Baron", Art::IconMmPitBaron, {-33.8f, 42.5f}, {0.76f, 0.5f, 1.0f, 0.78f}},
    Pit{"Pit_Dragon", Art::IconMmPitDragon, {34.5f, -41.5f}, {1.0f, 0.68f, 0.32f, 0.78f}},
};

struct StructureKind {
    std::string_view LabelPrefix;
    ArtPath Picture;
    float Size;
};

/// Later kinds are drawn over earlier ones.
constexpr std::array StructureKinds{
    StructureKind{"Turret", Art::IconMmTurret, 10.5f},
    StructureKind{"Inhibitor", Art::IconMmInhibitor, 9.5f},
    StructureKind{"Nexus", Art::IconMmNexus, 14.5f},
};

// The side is found anywhere in the label, whatever its case, and blue is tried first. An empty
// result means that the obstacle belongs to neither side, and `MarkStructures` uses that to leave
// it off the map.
std::optional<Color> SideColorOf(std::string_view label) {
    if (Text::ContainsIgnoreCase(label, "Blue")) {
        return BlueStructColor;
    }
    return Text::ContainsIgnoreCase(label, "Red") ? std::optional(RedStructColor) : std::nullopt;
}

} // namespace

// One row of measures for each layout, in canvas units except for `MarkerScale`, which multiplies
// the sizes of the pits and structures. `_sizing` points at a row, so the rows must outlive the
// widget.
struct QuarnMinimapUI::Sizing {
    Vec2 Corner;
    Vec2 Position;
    float Side;
    float Arrow;
    float ArrowShadow;
    float Ring;
    float Fountain;
    float CameraLine;
    float MarkerScale;
};

QuarnMinimapUI::QuarnMinimapUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context)
    : UiNode(seat), _ui(ui), _context(context) {
    const Place aperture = Place::Zone(ChromeMetrics::MinimapApertureMin, ChromeMetrics::MinimapApertureMax);
    CreateImage(*this, "MapBacking", aperture, Flat(UiTheme::ObsidianInlay));
    UiNode& viewport = Add("MapViewport", aperture);
    // Markers at the edge of the arena are centred on the edge of the viewport, so without
    // clipping half of each would stick out.
    viewport.SetClipsChildren(true);
    AddGround(viewport);
    _pips = &viewport.Add<MinimapPips>("Pips", Place::Fill(), ui);
    _cameraFrustum = &viewport.Add<MinimapCameraFrustumGraphic>("CameraFrustum");
    AddChampion(viewport);

    const Sprite& bezel =
        ui.Theme().FirstOf({Art::FrameMinimapBezel7C, Art::FrameMinimapClassic, Art::FrameMinimapBezel});
    CreateImage(*this, "MinimapBezel", Place::Fill(), Icon(bezel).Or(Flat(UiTheme::BronzeMid.WithAlpha(0.16f))));
    // Must come after the layers are made, since it reaches through `_pips` and `_cameraFrustum`.
    // It also gives `_sizing` its first value, which every survey needs.
    ApplyLayout(Core::UiLayoutMode::Desktop, false);
}

// The order of creation is the order of drawing: the painting, the fog, then the structures and
// the fountain, which the fog therefore does not cover.
void QuarnMinimapUI::AddGround(UiNode& viewport) {
    const Sprite& painting = _ui.Theme().FirstOf({Art::MinimapQuarnPainted, Art::MinimapQuarn});
    CreateImage(viewport, "MinimapQuarnTexture", Place::Fill(), Stretched(painting).Or(Flat({0.1f, 0.18f, 0.16f})));

    if (const auto sharedFog = _ui.Theme().MinimapFogMaterial()) {
        // A copy, because `Survey` writes this map's extent into it and the theme's own material
        // must not change with it.
        _fogMaterial = sharedFog->Clone();
        _fogMaterial->SetName("MinimapFogOverlay_Instance");
    } else {
        _fogMaterial =
            Engine::Material::Create(_context.Assets, "Tarnwick/MinimapFogOverlay", "MinimapFogOverlay_Runtime");
    }
    // With no material at all, the overlay becomes a faint dark tint over the whole map.
    const Color veil = _fogMaterial ? Colors::White : Color{0.03f, 0.02f, 0.06f, 0.14f};
    CreateImage(viewport, "MinimapFogOverlay", Place::Fill(), Flat(veil)).SetMaterial(_fogMaterial);

    _structures = &viewport.Add("StructuresLayer");
    const Sprite& dot = _ui[Art::IconMinimapDot].Or(_ui.Theme().CircleSprite());
    _fountain = &CreateImage(viewport, "FountainMarker", Place::Centered({13, 13}),
                             Stretched(_ui[Art::IconMmFountain], Colors::White.WithAlpha(0.94f))
                                 .Or(Stretched(dot, Core::ArtBible::FountainCyan.WithAlpha(0.84f))));
}

void QuarnMinimapUI::AddChampion(UiNode& viewport) {
    const Sprite& arrow =
        _ui.Theme().FirstOf({Art::IconMmZarnChevron, Art::IconMinimapZarnArrow}).Or(_ui.Theme().CircleSprite());
    // These have no size until the first `ShowChampion` places them, so nothing shows in the
    // middle of the map before then. The ring goes in first and the arrow last, to lie on top.
    const Place unplaced = Place::Centered({0, 0});
    _ring = &CreateImage(viewport, "ZarnPresenceRing", unplaced, _ui.Circle({0.32f, 0.88f, 1.0f, 0.26f}));
    _arrowShadow = &CreateImage(viewport, "ZarnArrowShadow", unplaced, Stretched(arrow, {0.02f, 0.01f, 0.04f, 0.88f}));
    _arrow = &CreateImage(viewport, "ZarnArrow", unplaced, Stretched(arrow));
}

void QuarnMinimapUI::ApplyLayout(Core::UiLayoutMode mode, bool compactDesktop) {
    // clang-format off
    //                               corner  position    side arrow shadow ring fountain line   markers
    static constexpr Sizing Mobile {{1, 1}, {-16, -84}, 160, 15,   18,    24,  11.0f,   1.25f, 0.72f};
    static constexpr Sizing Wide   {{1, 0}, {-18, 18},  244, 19,   22,    30,  13.5f,   1.55f, 1.0f};
    static constexpr Sizing Compact{{1, 0}, {-18, 18},  192, 16,   19,    27,  11.5f,   1.35f, 0.84f};
    // clang-format on

    const bool isMobile = mode == Core::UiLayoutMode::MobileTouch;
    const Sizing& sizing = isMobile ? Mobile : (compactDesktop ? Compact : Wide);
    // Rows are told apart by address, and the first call always passes because `_sizing` starts as
    // null. A repeated call with the same layout costs nothing and keeps the markers.
    if (std::exchange(_sizing, &sizing) == &sizing) {
        return;
    }
    SetPlace(Place::Pin(sizing.Corner, sizing.Position, Vec2(sizing.Side)));
    _cameraFrustum->SetLineWidth(sizing.CameraLine);
    _pips->ApplyLayout(isMobile);
    // An empty optional differs from every pointer, null included, so the next update surveys
    // again even when there is no map.
    _surveyed.reset();
}

void QuarnMinimapUI::UpdateMinimap(const HudFrame& frame) {
    if (!IsActive()) {
        return;
    }
    // Compared by address, so a survey follows a different map object or a change of layout. It
    // has to run before the lines below, which use its projection.
    if (_surveyed != frame.Map) {
        Survey(frame.Map);
    }
    ShowChampion(frame);
    const float groundY = frame.Map != nullptr ? frame.Map->SampleHeight(frame.PlayerPosition) : 0.0f;
    _cameraFrustum->UpdateFromCamera(_context.Render.MainCamera(), groundY, _projection.HalfExtent);
    _pips->Refresh(frame, _projection, _context.Time.UnscaledNow());
}

void QuarnMinimapUI::ShowEveryRankAhead() {
    // Hidden, it is not drawn, and its next update would come too late to put them away.
    if (IsActive()) {
        _pips->ShowEveryRank(_projection);
    }
}

void QuarnMinimapUI::Survey(const Core::ArenaMapData* map) {
    _surveyed = map;
    // An extent of 1 or less counts as unset and gives way to the default of 114. The default
    // fountain at x = -103 then lands at (-103 + 114) / 228, about 0.05 of the way across.
    _projection = map != nullptr && map->HalfExtent > 1.0f ? MinimapProjection{map->HalfExtent} : MinimapProjection{};
    if (_fogMaterial) {
        _fogMaterial->SetFloat(MapHalfExtentId, _projection.HalfExtent);
    }
    _fountain->SetPlace(
        _projection.MarkerAt(map != nullptr ? map->FountainCenter : DefaultFountainCenter, _sizing->Fountain));

    // Pits and structures share this layer and are rebuilt together, so a new survey never leaves
    // old markers behind, and `StructureMarkerCount` counts both.
    _structures->DestroyChildren();
    for (const Pit& pit : Pits) {
        if (const Sprite& icon = _ui[pit.Picture]) {
            CreateImage(*_structures, pit.Name, _projection.MarkerAt(pit.Position, PitSize * _sizing->MarkerScale),
                        Icon(icon, pit.Tint));
        }
    }
    if (map != nullptr) {
        MarkStructures(*map);
    }
}

void QuarnMinimapUI::MarkStructures(const Core::ArenaMapData& map) {
    // The kinds form the outer loop so that the drawing order follows them and not the order of
    // the obstacles: a nexus ends up over a turret that it overlaps.
    for (const StructureKind& kind : StructureKinds) {
        const Sprite& icon = _ui[kind.Picture].Or(_ui.Theme().CircleSprite());
        for (const Core::CircleObstacle& obstacle : map.Obstacles) {
            const std::optional<Color> side = SideColorOf(obstacle.Label);
            if (side && Text::StartsWithIgnoreCase(obstacle.Label, kind.LabelPrefix)) {
                CreateImage(*_structures, obstacle.Label,
                            _projection.MarkerAt(obstacle.Center, kind.Size * _sizing->MarkerScale), Icon(icon, *side));
            }
        }
    }
}

void QuarnMinimapUI::ShowChampion(const HudFrame& frame) {
    _ring->SetPlace(_projection.MarkerAt(frame.PlayerPosition, _sizing->Ring));
    _arrowShadow->SetPlace(_projection.MarkerAt(frame.PlayerPosition, _sizing->ArrowShadow, ArrowShadowNudge));
    _arrow->SetPlace(_projection.MarkerAt(frame.PlayerPosition, _sizing->Arrow));
    // A facing shorter than 0.01 gives no usable direction, so the arrow keeps its last heading.
    if (LengthSquared(frame.PlayerFacing) > 1e-4f) {
        // Yaw runs clockwise, and the canvas turns the other way.
        _arrow->SetRotation(-YawOf(frame.PlayerFacing));
        _arrowShadow->SetRotation(_arrow->Rotation());
    }
}

} // namespace Tarnwick::UI
