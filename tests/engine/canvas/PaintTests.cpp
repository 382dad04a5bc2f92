/*
 * Checks the geometry that graphics build and the batches the overlay makes of it. Some tests read
 * a graphic's own mesh, in local units and without running a frame; others call Paint, which runs
 * one and hands back the vertices and batches in screen positions. The expected numbers follow
 * from the box sizes, sprite borders and alphas set up in each test.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Overlay.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

class CanvasPaint : public CanvasTest {
protected:
    const Overlay& Paint() {
        Game.RunFrames();
        return Game.GetContext().Render.Overlay;
    }

    static float AreaOf(UiGraphic& graphic) {
        float area = 0;
        for (const UiQuad& quad : graphic.Mesh().Quads()) {
            // Half the cross product of the diagonals is a quad's area, and the absolute value
            // makes the winding irrelevant. For 300 by 20 that is 12000 / 2 = 6000.
            area += std::abs(Cross(quad.Corners[2] - quad.Corners[0], quad.Corners[3] - quad.Corners[1])) * 0.5f;
        }
        return area;
    }
};

TEST_F(CanvasPaint, SlicedBordersKeepTheirSizeUntilTheyMustShrink) {
    auto& frame = Root.Add<UiImage>("Frame", Box(0, 0, 300, 20), BlankSprite(100, 100, {10, 30, 20, 10}), Colors::White,
                                    ImageMode::Sliced);
    // The bottom and top borders, 30 and 10, exceed the height of 20, so they halve to 15 and 5.
    // No middle row is left, which makes three columns by two rows. The texture coordinates still
    // cut at the full 30 of 100.
    EXPECT_EQ(frame.Mesh().Quads().size(), 6U);
    EXPECT_THAT(frame.Mesh().Quads()[0].Corners[2], Near(Vec2(10, 15)));
    EXPECT_THAT(frame.Mesh().Quads()[0].Uvs[2], Near(Vec2(0.1f, 0.3f)));
    // Divided by 5, the borders are 6 and 2 high and fit without shrinking.
    frame.SetPixelsPerUnitMultiplier(5);
    EXPECT_THAT(frame.Mesh().Quads()[0].Corners[2], Near(Vec2(2, 6)));
    EXPECT_NEAR(AreaOf(frame), 6000, 0.1f);
}

TEST_F(CanvasPaint, FillsCropAndTheDialRunsCounterClockwiseFromTheTop) {
    auto& image = Root.Add<UiImage>("Fill", Place::Centered({200, 100}), BlankSprite(8, 8), Colors::White,
                                    ImageMode::FillFromLeft);
    image.SetFillAmount(0.25f);
    EXPECT_THAT(image.Mesh().Quads()[0].Corners[2], Near(Vec2(-50, 50)));
    EXPECT_THAT(image.Mesh().Quads()[0].Uvs[2], Near(Vec2(0.25f, 1)));

    image.SetMode(ImageMode::FillRadial);
    EXPECT_THAT(image.Mesh().Quads()[0].Corners[2], Near(Vec2(-100, 50), 0.01f));
    // The dial is stretched with the box: 0.625 ends in the bottom right corner, half the box plus
    // a triangle of 2500. An amount of 7 counts as full, and NaN as empty.
    for (const auto& [amount, area] : {std::pair{0.625f, 12500.0f}, {7.0f, 20000.0f}, {std::nanf(""), 0.0f}}) {
        image.SetFillAmount(amount);
        EXPECT_NEAR(AreaOf(image), area, 1);
    }
    // A square sprite in a box of 200 by 100 is drawn 100 by 100.
    image.SetMode(ImageMode::KeepAspect);
    EXPECT_NEAR(AreaOf(image), 10000, 1);
}

TEST_F(CanvasPaint, TextAndMasksShareDrawCallsAndOnlyClipsAndANinthTextureSplitThem) {
    const Sprite disc = BlankSprite(4, 4);
    const FontFamily fonts = RuledFonts();
    for (int i = 0; i < 7; ++i) {
        Root.Add<UiImage>("Back");
        Root.Add<UiImage>("Mask", Place::Fill(), disc, Colors::White, ImageMode::Mask)
            .Add<UiImage>("Icon", Place::Fill(), BlankSprite(4, 4));
        Root.Add<UiText>("Text", Place::Fill(), fonts, "Q");
    }
    EXPECT_EQ(Paint().Batches.size(), 1U);
    // The disc and the font are shared by all seven rounds, while each icon has a texture of its
    // own. One more distinct texture opens a second batch.
    Root.Add<UiImage>("Ninth", Place::Fill(), BlankSprite(4, 4));
    EXPECT_EQ(Paint().Batches.size(), 2U);

    UiNode& outer = Root.Add("Outer", Box(10, 10, 100, 100));
    UiNode& inner = outer.Add("Inner", Box(50, -20, 100, 100));
    outer.SetClipsChildren(true);
    inner.SetClipsChildren(true);
    inner.Add<UiImage>("Seen");
    inner.Add<UiImage>("ScrolledAway", Box(0, 500, 10, 10));
    // Outer spans 10 to 110 both ways, and Inner 60 to 160 across and -10 to 90 up; their overlap
    // is 50 by 80. ScrolledAway lies outside it and adds no indices.
    EXPECT_EQ(Paint().Batches.back().Clip, (PixelRect{60, 10, 50, 80}));
    EXPECT_EQ(Paint().Batches.back().Indices.Count, 6U);
}

TEST_F(CanvasPaint, ColourReachesLettersButNotTheirOutlineOrTaggedOnes) {
    UiNode& group = Root.Add("Group");
    group.SetGroupAlpha(0.5f);
    group.Add<UiText>("Text", Place::Fill(), RuledFonts(), "a<color=#00FF00>b", TextFormat{}, Color{1.25f, 0, 0, 0.8f})
        .SetEffects({.OutlineWidth = 0.05f, .OutlineColor = {0, 0, 1, 1}});
    const auto& vertices = Paint().Vertices;
    // Two letters give four quads, both outlines before both faces. The text's alpha of 0.8 and
    // the group's 0.5 multiply to 0.4 on outline and tagged letter too, though these keep their
    // own colours.
    ASSERT_EQ(vertices.size(), 16U);
    EXPECT_THAT(vertices[4].Tint, Near(Color{0, 0, 1, 0.4f}));
    EXPECT_THAT(vertices[8].Tint, Near(Color{1.25f, 0, 0, 0.4f}));
    EXPECT_THAT(vertices[12].Tint, Near(Color{0, 1, 0, 0.4f}));
}

struct CountedGraphic : UiGraphic {
    using UiGraphic::UiGraphic;
    void BuildMesh(UiMesh& mesh, const Rect& rect) override {
        mesh.AddRect(rect, Colors::White);
        ++Builds;
    }
    int Builds = 0;
};

TEST_F(CanvasPaint, AMeshIsRebuiltOnlyWhenItsShapeChanges) {
    UiNode& parent = Root.Add("Parent", Box(0, 0, 10, 10));
    auto& graphic = parent.Add<CountedGraphic>("Graphic");
    Paint();
    parent.SetPosition({30, 40});
    EXPECT_EQ(Paint().Vertices[0].Position, Vec2(30, 40));
    graphic.SetAlpha(0.5f);
    EXPECT_EQ(Paint().Vertices[0].Tint.A, 0.5f);
    // Neither the move nor the fade rebuilt the mesh, although both show in the painted vertices.
    EXPECT_EQ(graphic.Builds, 1);

    parent.SetSize({20, 20});
    EXPECT_EQ(Paint().Vertices[2].Position, Vec2(50, 60));
    graphic.Destroy();
    EXPECT_TRUE(Paint().Batches.empty());
}

} // namespace
} // namespace Tarnwick::Engine
