#include "ui/hud/PerfHudOverlay.h"

#include "base/Utf8.h"
#include "core/ArtBible.h"
#include "engine/canvas/UiSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformFacts.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

constexpr Vec2 PanelSize{350.0f, 56.0f};
// Under the HUD's wave banner on a desktop, and on a phone under the whole block of portrait, bars and wave banner,
// which reaches 214 units down at the largest HUD scale.
constexpr float DesktopTop = -112.0f;
constexpr float MobileTop = -220.0f;

constexpr std::size_t LongestDeviceName = 30;
constexpr float RefreshSeconds = 0.25f;
constexpr float Smoothing = 0.12f;
// Frames outside this range are stalls, or no frames at all.
constexpr float ShortestFrame = 0.0001f;
constexpr float LongestFrame = 0.5f;

} // namespace

PerfHudOverlay::PerfHudOverlay(const UiSeat& seat, UiFactory& ui, const Engine::GraphicsFacts& graphics,
                               Callback<PerfCounts()> getCounts)
    : UiNode(seat), _ui(ui),
      _panel(CreateOrnatePanel(*this, "PerfOverlay", {}, ui[Art::FrameHudCornerBadge], {0.92f, 0.9f, 0.96f, 0.9f})),
      _label(ui.CreateText(_panel, "PerfTxt", Place::Fill({14, 6}, {-14, -6}), "", 13.5f, Core::ArtBible::DoomCyan,
                           TextAlign::Left, TextStyle::Bold)),
      _getCounts(std::move(getCounts)),
      _deviceLine(fmt::format("{} • {}", graphics.ApiName, Utf8::Prefix(graphics.DeviceName, LongestDeviceName))) {
    // The driver chooses the device's name, and may put anything in it.
    _label.SetMarkup(false).FitOneLine(10.0f, 13.5f);
    SetVisible(false);
}

void PerfHudOverlay::SetVisible(bool visible) {
    _panel.SetActive(visible);
    _panel.SetPlace(Place::Pin({0, 1}, {18.0f, _ui.IsMobileLayout() ? MobileTop : DesktopTop}, PanelSize));
    _refreshTimer = 0.0f;
}

void PerfHudOverlay::Update(const UiTime& time) {
    if (time.Delta > ShortestFrame && time.Delta < LongestFrame) {
        _smoothDt = Lerp(_smoothDt, time.Delta, Smoothing);
    }
    if (System().GetInput().WasPressed(Engine::Key::F3)) {
        SetVisible(!IsVisible());
    }
    if (!IsVisible()) {
        return;
    }
    _refreshTimer -= time.Delta;
    if (_refreshTimer <= 0.0f) {
        _refreshTimer = RefreshSeconds;
        RefreshText();
    }
}

void PerfHudOverlay::RefreshText() {
    const PerfCounts counts = _getCounts();
    _label.SetText(fmt::format("FPS: {} ({:.1f} ms)  |  Quarn: {}/{}  |  Mobs: {}\n{}",
                               RoundToInt(1.0f / std::max(_smoothDt, 0.0005f)), _smoothDt * 1000.0f,
                               counts.VisibleChunks, counts.TotalChunks, counts.Enemies, _deviceLine));
}

} // namespace Tarnwick::UI
