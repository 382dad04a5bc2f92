#pragma once

#include "ui/hud/HudFrame.h"
#include "ui/hud/MinimapProjection.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::UI {

class MinimapCameraFrustumGraphic;
class MinimapPips;

/// The whole arena from above, under its fog: structures, pits, the fountain, enemies, the camera's view and the
/// champion. It places itself in a corner of its parent.
class QuarnMinimapUI : public UiNode {
public:
    QuarnMinimapUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context);

    /// `compactDesktop` is for squarish screens, and means nothing to the mobile layout.
    void ApplyLayout(Core::UiLayoutMode mode, bool compactDesktop);
    /// Does nothing while it is inactive.
    void UpdateMinimap(const HudFrame& frame);
    /// A pip of every rank of enemy until the next update, to be drawn ahead. Does nothing while it is inactive.
    void ShowEveryRankAhead();

    /// The width that it takes up at its present scale.
    float Footprint() const { return Size().x * Scale().x; }
    bool HasFogOverlay() const { return _fogMaterial != nullptr; }
    int StructureMarkerCount() const { return static_cast<int>(_structures->Children().size()); }

private:
    struct Sizing;

    void AddGround(UiNode& viewport);
    void AddChampion(UiNode& viewport);
    void Survey(const Core::ArenaMapData* map);
    void MarkStructures(const Core::ArenaMapData& map);
    void ShowChampion(const HudFrame& frame);

    UiFactory& _ui;
    const Engine::Context& _context;
    std::shared_ptr<Engine::Material> _fogMaterial;
    UiNode* _structures = nullptr;
    UiImage* _fountain = nullptr;
    MinimapPips* _pips = nullptr;
    MinimapCameraFrustumGraphic* _cameraFrustum = nullptr;
    UiImage* _ring = nullptr;
    UiImage* _arrowShadow = nullptr;
    UiImage* _arrow = nullptr;

    const Sizing* _sizing = nullptr;
    MinimapProjection _projection;
    /// The map that the markers were made for, which may be none; empty when they are out of date.
    std::optional<const Core::ArenaMapData*> _surveyed;
};

} // namespace Tarnwick::UI
