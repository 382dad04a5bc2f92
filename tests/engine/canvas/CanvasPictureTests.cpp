/*
 * Draws canvases and world text for real at 160 by 90 pixels, reads the frame back and checks
 * single pixels. Tests add nodes to the fixture's root, call Draw, which runs frames and stores
 * the captured picture, and then read that picture through At. Nodes stay between draws, so a
 * second Draw shows the earlier nodes together with the new ones. Some tests also count draw
 * batches, where merging must not change what covers what.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

class CanvasPictureSlow : public testing::Test {
protected:
    static Sprite Row(std::initializer_list<Color> pixels) {
        // Point filtering gives each pixel a band with hard edges when the one-row texture is
        // stretched, so samples inside a band are exact.
        const TextureSpec spec{.Width = static_cast<int>(pixels.size()), .Sampling = {.Filter = TextureFilter::Point}};
        auto texture = std::make_shared<Texture>(spec);
        for (int x = 0; const Color& pixel : pixels) {
            texture->SetPixel(x++, 0, pixel);
        }
        return {texture};
    }

    void Draw() {
        Game.RunFrames();
        Picture = Game.Capture();
    }

    Color At(int x, int y) const {
        // Pixels lie row by row, so (5, 20) is pixel 20 * 160 + 5 = 3205. Row 0 is at the same
        // edge as the canvas's y = 0. Alpha is dropped.
        const auto at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(Picture.Width)) + static_cast<std::size_t>(x);
        const std::uint8_t* pixel = &Picture.Pixels[at * Image::BytesPerPixel];
        return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
    }

    // The canvas below has the same size as the frame, so positions in the tests can be read as
    // pixels.
    Testing::TestRuntime Game{{.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {160, 90}}};
    UiNode& Root = Game.Spawn<Canvas>(10, Vec2(160, 90)).Root();
    Image Picture;
};

TEST_F(CanvasPictureSlow, EverySlotShowsItsOwnPictureBlendedInSrgbInsideMasksAndClips) {
    Root.Add<UiImage>("Back", Place::Fill(), Colors::Black);
    UiNode& window = Root.Add("Window", Place::Zone({0, 0}, {1, 0.5f}));
    window.SetClipsChildren(true);
    // The last of four mask pixels is clear, so the mask shows x from 0 to 120: bars 0 to 11
    // appear, and bars 12 to 15 stay hidden.
    UiNode& mask =
        window.Add<UiImage>("Mask", Place::Fill(), Row({Colors::White, Colors::White, Colors::White, Colors::Clear}),
                            Colors::White, ImageMode::Mask);
    for (int i = 0; i < 16; ++i) {
        mask.Add<UiImage>("Bar", Place::Pin({0, 0}, {i * 10, 0}, {10, 90}), Row({Color::FromBytes(i * 16, 255, 0)}),
                          Colors::White.WithAlpha(0.5f));
    }
    Draw();
    for (int i = 0; i < 16; ++i) {
        // Half opacity over black halves the stored sRGB bytes, i * 16 to i * 8 and 255 to 128.
        // Blending in linear light would give a clearly brighter green.
        EXPECT_THAT(At(i * 10 + 5, 20), Near(i < 12 ? Color::FromBytes(i * 8, 128, 0) : Colors::Black, 0.01f)) << i;
    }
    // The bars are 90 high but the window ends at 45, so this row shows the black behind it.
    EXPECT_EQ(At(50, 45), Colors::Black);
}

TEST_F(CanvasPictureSlow, LargeImagesInARowKeepTheirOwnPictures) {
    Root.Add<UiImage>("Red", Place::Fill(), Row({{1, 0, 0}}));
    // A plain colour without a picture stands between two textured images, so a texture carried
    // over from a neighbour would show here.
    Root.Add<UiImage>("Flat", Place::Zone({0.3f, 0}, {1, 1}), Color{0, 1, 0});
    Root.Add<UiImage>("Blue", Place::Zone({0.6f, 0}, {1, 1}), Row({{0, 0, 1}}));
    Draw();
    EXPECT_THAT((std::array{At(20, 45), At(70, 45), At(140, 45)}),
                testing::ElementsAre(Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}));
}

TEST_F(CanvasPictureSlow, TheLargeFramesOfAGridShareACallUnlessWhatLiesBetweenWouldBeCovered) {
    const Sprite frame = Row({{0, 1, 0}});
    // The icon covers x + 2 to x + 7 of a card that is 30 wide, so a sample at x + 4 hits the icon
    // and one at x + 20 the frame.
    const auto addCard = [&](int x) {
        Root.Add<UiImage>("Card", Place::Pin({0, 0}, {x, 0}, {30, 60}), frame)
            .Add<UiImage>("Icon", Place::Pin({0, 0}, {2, 0}, {5, 60}), Row({{1, 0, 0}}));
    };
    for (const int x : {0, 35, 70, 105}) {
        addCard(x);
    }
    Draw();
    // Eight images in two batches: the four cards do not overlap, so all frames can be drawn
    // before all icons.
    EXPECT_EQ(Game.GetContext().Render.Overlay.Batches.size(), 2U);
    EXPECT_THAT((std::array{At(4, 45), At(20, 45), At(109, 45), At(125, 45)}),
                testing::ElementsAre(Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0}, Color{0, 1, 0}));

    // Over the last card's icon, so it has to be drawn after it.
    addCard(109);
    Draw();
    // The new frame covers 109 to 139 and so part of the old icon at 107 to 112. It cannot join
    // the first frames, and its own icon must follow it, which adds two batches.
    EXPECT_EQ(Game.GetContext().Render.Overlay.Batches.size(), 4U);
    EXPECT_THAT((std::array{At(107, 45), At(110, 45), At(112, 45)}),
                testing::ElementsAre(Color{1, 0, 0}, Color{0, 1, 0}, Color{1, 0, 0}));
}

TEST_F(CanvasPictureSlow, TheFontsHoldEverySignTheGameWrites) {
    for (const char* path : {"Fonts/QuarnSerif_Regular_SDF", "Fonts/QuarnSerif_Bold_SDF", "Fonts/Default_SDF"}) {
        const auto font = Game.GetAssets().Load<Font>(path);
        ASSERT_TRUE(font) << path;
        for (const char32_t sign : std::u32string_view(U"•—×✕←→‹›ßÙÄÖÜ´²…雪")) {
            // The last sign is deliberately one the fonts lack. GlyphOf must still return
            // something with a width for it.
            EXPECT_EQ(font->Has(sign), sign != U'雪');
            EXPECT_GT(font->GlyphOf(sign).Bounds.Width(), 0);
        }
        EXPECT_LT(font->Kerning(U'A', U'V'), 0);
    }
}

TEST_F(CanvasPictureSlow, TextDrawsOnTheCanvasAndTheRightWayRoundInTheWorld) {
    // Without post-processing the text's green reaches the picture unaltered.
    Game.Spawn<Camera>().PostProcessing = false;
    auto& number = Game.Spawn<WorldText>();
    number.SetText("L");
    number.SetColor({0, 1, 0});
    number.SetFontSize(40);
    number.GetTransform().SetPosition({0, 0, 5});
    const FontFamily fonts{.Regular = Game.GetAssets().Load<Font>(DefaultFontPath)};
    Root.Add<UiText>("Dot", Place::At({0, 0}, {20, 20}, {}), fonts, "•",
                     TextFormat{.Size = 60, .Align = TextAlign::CenterGlyphs}, Color{1, 0, 0});
    Draw();

    EXPECT_THAT(At(20, 20), Near(Color{1, 0, 0}, 0.01f));
    const auto isGreen = [&](int x, int y) { return At(x, y).G > 0.7f && At(x, y).R < 0.2f; };
    // The stem of the L lies left of the middle at 80. Seen from behind, it would appear on the
    // right and both checks would fail.
    EXPECT_TRUE(isGreen(73, 55));
    EXPECT_FALSE(isGreen(90, 55));
}

TEST_F(CanvasPictureSlow, TheMinimapVeilFollowsTheFogAndLiftsWithoutIt) {
    Root.Add<UiImage>("Map");
    // A clone, so that setting the value below does not change the material that the store shares.
    const auto veil = Game.GetAssets().Load<Material>("UI/Phase7C/Mat_MinimapFogOverlay")->Clone();
    veil->SetFloat(PropertyId{"_MapHalfExtent"}, 30);
    Root.Add<UiImage>("Fog").SetMaterial(veil);
    Draw();
    // No fog has been set yet, so the veil must leave the white map untouched.
    EXPECT_EQ(At(140, 45), Colors::White);

    ShaderGlobals& globals = Game.GetContext().Render.Globals;
    globals.SetVector(PropertyId{"_QuarnFowParams"}, {-30, -30, 1.0f / 60, 1});
    // Three pixels across give three bands, and the samples at 20, 80 and 140 hit one each. The
    // falling red values must darken the map step by step.
    globals.SetTexture(PropertyId{"_QuarnFowTex"},
                       Row({Colors::White, Color::FromBytes(118, 0, 0), Color::FromBytes(76, 0, 0)}).Picture);
    Draw();
    EXPECT_EQ(At(20, 45), Colors::White);
    EXPECT_LT(At(80, 45).G, 0.8f);
    EXPECT_LT(At(140, 45).G, At(80, 45).G - 0.1f);
}

} // namespace
} // namespace Tarnwick::Engine
