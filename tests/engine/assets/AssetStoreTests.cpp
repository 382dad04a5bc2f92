/*
 * Drives the asset store through a test runtime: files are written into its asset folder, loaded
 * by path without extension, and checked by the object returned, the paths noted as missing and
 * the lines logged. The fixture registers a one-field record type and one file for it, which the
 * tests share. Loads hand out shared pointers, and both unloading and asynchronous answers need
 * frames to run, so the order of requests, frames and checks matters.
 */
#include "engine/assets/Image.h"
#include "engine/assets/RecordLoader.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Portal {
    int Size = 2;

    void Fields(auto& field) { TARNWICK_FIELDS(field, Size); }
};

class AssetStoreTest : public testing::Test {
protected:
    AssetStoreTest() {
        AddRecordLoader<Portal>(Assets);
        Game.WriteAsset("Map/North.json", R"({"Size": 5})");
    }

    Testing::LogCapture Log;
    Testing::TestRuntime Game;
    AssetStore& Assets = Game.GetAssets();
};

TEST_F(AssetStoreTest, SharesWhatItLoadsAndUnloadsOnlyWhatNobodyHolds) {
    // An empty record is still valid: fields it does not give keep their defaults.
    Game.WriteAsset("Map/South.json", "{}");
    Assets.Put("Map/Built", std::make_shared<Portal>());
    const auto held = Assets.Load<Portal>("Map/North");
    // The temporary shared pointer dies with this statement, so from here the store alone keeps
    // this portal alive.
    const std::weak_ptr dropped = Assets.Load<Portal>("Map/South");
    EXPECT_EQ(held->Size, 5);

    // This only asks for the unload. The frames run below carry it out, so IsUnloading is true in
    // between.
    Assets.RequestUnloadUnused();
    EXPECT_TRUE(Assets.IsUnloading());
    Game.RunFrames();
    EXPECT_FALSE(Assets.IsUnloading());
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Assets.Load<const Portal>("Map/North"), held);
    // Put stored this one without a file to reload it from, and it stays although the test holds
    // no pointer to it.
    EXPECT_TRUE(Assets.IsLoaded<Portal>("Map/Built"));
    // The list still names Map/South, which was unloaded above, so it covers files that are not in
    // memory.
    EXPECT_THAT(Assets.List<Portal>("Map"), ElementsAre("Map/Built", "Map/North", "Map/South"));
}

TEST_F(AssetStoreTest, NotesWhatIsMissingAndLogsOnceWhatIsDamaged) {
    Game.WriteAsset("Broken.json", R"({"Size": )");
    // The second round proves that repeated failures add neither a second path nor a second log
    // line.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Assets.Load<Portal>("Absent"), nullptr);
        EXPECT_EQ(Assets.Load<Portal>("Broken"), nullptr);
        EXPECT_EQ(Assets.LoadOptional<Portal>("Extra"), nullptr);
    }
    EXPECT_THAT(Assets.MissingPaths(), ElementsAre("Absent", "Broken"));
    EXPECT_THAT(Log.Problems(), ElementsAre(AllOf(HasSubstr("Broken.json"), HasSubstr("JSON"))));
}

TEST_F(AssetStoreTest, NoPathLeadsOutOfTheFolder) {
    // The file really exists outside the folder, otherwise the null results below would prove
    // nothing.
    Game.WriteAsset("../Secret.json", "{}");
    EXPECT_EQ(Assets.Load<Portal>("Map/../../Secret"), nullptr);
    EXPECT_EQ(Assets.Load<Portal>((Game.ScratchFolder() / "Secret").string()), nullptr);
    EXPECT_THAT(Assets.List<Portal>(".."), IsEmpty());
}

TEST_F(AssetStoreTest, AnAsynchronousLoadAnswersLaterUnlessItIsLoadedOrAbandoned) {
    std::vector<int> sizes;
    const auto note = [&](const std::shared_ptr<Portal>& portal) { sizes.push_back(portal ? portal->Size : -1); };
    const Connection found = Assets.LoadAsync<Portal>("Map/North", note);
    const Connection absent = Assets.LoadAsync<Portal>("Absent", note);
    // Disconnecting at once cancels the request. Were it answered anyway, sizes would hold an
    // additional 5.
    Assets.LoadAsync<Portal>("Map/North", note).Disconnect();
    EXPECT_THAT(sizes, IsEmpty());
    Game.RunFrames(3);
    // No frame runs between this request and the check, so a portal that is already loaded must be
    // answered without waiting.
    const Connection cached = Assets.LoadAsync<Portal>("Map/North", note);
    EXPECT_THAT(sizes, ElementsAre(5, -1, 5));
}

TEST_F(AssetStoreTest, APictureBecomesATextureOrASpriteAsItsSidecarSays) {
    const std::string png = Image{.Width = 1, .Height = 2, .Pixels = {255, 0, 0, 255, 0, 0, 255, 0}}.EncodePng();
    Game.WriteAsset("Frame.png", png);
    Game.WriteAsset("Frame.png.json", R"({"Filter": "Point", "Border": [1, 2, 3, 4], "PixelsPerUnit": 200})");
    // Half the bytes leave a picture that starts properly but cannot be decoded in full.
    Game.WriteAsset("Cut.png", png.substr(0, png.size() / 2));

    const auto texture = Assets.Load<Texture>("Frame");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Pixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->Sampling(), (TextureSampling{TextureFilter::Point, TextureWrap::Repeat}));
    EXPECT_FALSE(texture->IsInterface());

    // The same path gives a separate result for each type: the sprite's picture clamps and belongs
    // to the interface, while the plain texture repeats.
    const auto sprite = Assets.Load<Sprite>("Frame");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Border, (SpriteBorder{.Left = 1, .Bottom = 2, .Right = 3, .Top = 4}));
    EXPECT_EQ(sprite->PixelsPerUnit, 200.0f);
    EXPECT_EQ(sprite->Picture->Sampling().Wrap, TextureWrap::Clamp);
    EXPECT_TRUE(sprite->Picture->IsInterface());

    EXPECT_EQ(Assets.Load<Sprite>("Cut"), nullptr);
    EXPECT_THAT(Log.Problems(), ElementsAre(HasSubstr("Cut.png")));
}

} // namespace
} // namespace Tarnwick::Engine
