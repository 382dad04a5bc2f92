/*
 * Measures a frame of a HUD-sized canvas in which a little changes each time. The tree is built
 * once: framed labels, and a clipped map full of pips. Each iteration rewrites a few labels, moves
 * all the pips and runs one frame, so the cost covers the response to those changes as well as the
 * unchanged rest.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Texture.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace Tarnwick::Engine {
namespace {

/// A frame of something the size of the HUD, without the drawing: 50 pictures, 50 labels and 100 moving pips, with a
/// few labels rewritten.
void CanvasFrame(benchmark::State& state) {
    Testing::TestRuntime game({.Assets = Testing::AssetSource::Game});
    UiNode& root = game.Spawn<Canvas>(10, Vec2(1920, 1080)).Root();
    const FontFamily fonts{.Bold = game.GetAssets().Load<Font>("Fonts/QuarnSerif_Bold_SDF")};
    const auto picture = [] {
        // Each call makes a new texture. The 50 frames therefore share none, while the pips below
        // all use the one `dot`.
        return Sprite{std::make_shared<Texture>(TextureSpec{.Width = 64, .Height = 64}), SpriteBorder::All(16)};
    };

    std::vector<UiText*> labels;
    for (int i = 0; i < 50; ++i) {
        auto& frame = root.Add<UiImage>("Frame", Place::At({0, 0}, {i * 38, 60}, {90, 40}), picture(), Colors::White,
                                        ImageMode::Sliced);
        labels.push_back(&frame.Add<UiText>("Label", Place::Fill(), fonts, "580 / 580")
                              .FitOneLine(9, 30)
                              .SetEffects({.OutlineColor = Colors::Black, .UnderlayColor = Colors::Black}));
    }
    UiNode& map = root.Add("Map");
    map.SetClipsChildren(true);
    const Sprite dot = picture();
    for (int i = 0; i < 100; ++i) {
        map.Add<UiImage>("Pip", Place::Centered({6, 6}), dot);
    }

    for (std::size_t frame = 0; auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < 5; ++i) {
            // The first pass has frame 1 and writes 579 over the 580 set at the start, so the text
            // differs from the one before in each frame.
            labels[i]->SetText(frame % 2 == 0 ? "580 / 580" : "579 / 580");
        }
        for (const auto& pip : map.Children()) {
            // The pips move together from 0 to 99 and then start over, so their position changes
            // in each frame too.
            pip->SetPosition(Vec2(frame % 100, 0));
        }
        game.RunFrames();
    }
    // Read after the loop, so it tells the batches of the last frame.
    state.counters["DrawCalls"] = static_cast<double>(game.GetContext().Render.Overlay.Batches.size());
}
BENCHMARK(CanvasFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Engine
