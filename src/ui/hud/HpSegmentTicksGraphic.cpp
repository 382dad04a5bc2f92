/*
 * Draws the upright marks that cut a bar into equal amounts of health. SetMaxHp stores the maximum
 * and invalidates the mesh only when a coarse key changes; BuildMesh then sets a mark at each
 * multiple of a step, with longer, wider ones at regular intervals.
 */
#include "ui/hud/HpSegmentTicksGraphic.h"

namespace Tarnwick::UI {

namespace {

constexpr Color MinorColor{0.03f, 0.02f, 0.05f, 0.62f};
constexpr Color MajorColor{0.02f, 0.01f, 0.04f, 0.9f};
constexpr float MostMarks = 24.0f;
constexpr float EndMargin = 0.015f;
constexpr float MinorBottom = 0.34f;

} // namespace

HpSegmentTicksGraphic::HpSegmentTicksGraphic(const UiSeat& seat, const HpTickStyle& style) : UiGraphic(seat) {
    _style.HpPerMinorTick = std::max(25.0f, style.HpPerMinorTick);
    _style.MinorPerMajor = std::max(2, style.MinorPerMajor);
    _style.MinorWidth = std::max(0.75f, style.MinorWidth);
    _style.MajorWidth = std::max(_style.MinorWidth, style.MajorWidth);
}

void HpSegmentTicksGraphic::SetMaxHp(float maxHp) {
    maxHp = std::max(100.0f, maxHp);
    // The key is half the maximum, rounded: 580 and 580.8 both give 290, so the mesh and _maxHp
    // stay as they are. The initial key of -1 can't match, since the least maximum gives 50.
    if (const int key = RoundToInt(maxHp / 2.0f); key != _tickKey) {
        _tickKey = key;
        _maxHp = maxHp;
        InvalidateMesh();
    }
}

void HpSegmentTicksGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    if (rect.Width() <= 4.0f || rect.Height() <= 2.0f) {
        return;
    }
    // Doubling keeps large pools legible: 5000 at a step of 100 would need 50 marks, so the step
    // grows to 400.
    float step = _style.HpPerMinorTick;
    while (_maxHp / step > MostMarks) {
        step *= 2.0f;
    }

    // The half point keeps a mark off the far end: 1000 at a step of 100 gives 9.
    const int count = FloorToInt((_maxHp - 0.5f) / step);
    for (int mark = 1; mark <= count; ++mark) {
        const float fraction = step * static_cast<float>(mark) / _maxHp;
        if (fraction <= EndMargin || fraction >= 1.0f - EndMargin) {
            continue;
        }
        const bool major = mark % _style.MinorPerMajor == 0;
        const float x = rect.Min.x + rect.Width() * fraction;
        const float halfWidth = (major ? _style.MajorWidth : _style.MinorWidth) / 2.0f;
        const float bottom = major ? rect.Min.y : rect.Min.y + MinorBottom * rect.Height();
        mesh.AddRect({{x - halfWidth, bottom}, {x + halfWidth, rect.Max.y}}, major ? MajorColor : MinorColor);
    }
}

} // namespace Tarnwick::UI
