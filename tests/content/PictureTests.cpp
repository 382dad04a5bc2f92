// A missing picture falls back to flat colour without a word, and a misplaced hole only hides what lies under it.

#include "base/Files.h"
#include "base/Geometry.h"
#include "core/rewards/ItemCatalog.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Image.h"
#include "support/TestRuntime.h"
#include "ui/toolkit/UiArt.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace Tarnwick::UI {
namespace {

/// Second choices, which the screens ask for only when a picture that we do ship has been taken away.
constexpr std::array NeverShown{Art::FrameMonolithLeft,    Art::FrameConsoleBottom,  Art::FrameSocketSpell,
                                Art::FrameMinimapBezel,    Art::FrameMinimapClassic, Art::HudWaveBanner,
                                Art::IconMinimapZarnArrow, Art::MinimapQuarn};

/// Every whole path under UI/ that the sources spell out, materials aside.
std::set<std::string> PicturesNamedInCode() {
    // The quotation mark is part of the search, so only a literal that begins with the folder
    // counts, not a mention of it inside a longer text.
    constexpr std::string_view Opening = "\"UI/";
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_SOURCE_DIR)) {
        // The walk also yields folders, which can't be read as text and so count as empty.
        const std::string code = entry.is_regular_file() ? *Files::Read(entry.path()) : "";
        for (std::size_t at = code.find(Opening); at != std::string::npos; at = code.find(Opening, at + 1)) {
            // Takes what lies between the two quotation marks. With the first at 10 and the second
            // at 15, it copies 15 - 10 - 1 = 4 characters from 11 on, as in UI/A.
            const std::string path = code.substr(at + 1, code.find('"', at + 1) - at - 1);
            // A path that ends in a slash is only a prefix, and one with a brace is a pattern
            // still to be filled in. Neither names a file.
            if (!path.ends_with('/') && path.find('{') == std::string::npos &&
                path.find("/Mat_") == std::string::npos) {
                paths.insert(path);
            }
        }
    }
    return paths;
}

// Art paths carry no extension, so it is added here for direct access to the file.
std::filesystem::path FileOf(std::string_view path) {
    return Testing::GameAssetFolder() / fmt::format("{}.png", path);
}

TEST(BakedPictures, EveryPictureThatTheCodeNamesExists) {
    std::set<std::string> paths = PicturesNamedInCode();
    // Shows that the scan really found something. With a wrong source folder the set could be
    // empty, and the loop at the end would pass without checking a file.
    ASSERT_TRUE(paths.contains(std::string(Art::HudConsoleUnified.Path)));
    for (const ArtPath& art : NeverShown) {
        paths.erase(std::string(art.Path));
    }
    // The scan skips patterns with a brace, so the item icons are listed from the catalog, one for
    // each id.
    for (const Core::ItemDefinition& item : Core::ItemCatalog::All()) {
        paths.insert(fmt::format("UI/Icons/Icon_Item_{}", item.Id));
    }
    for (const std::string& path : paths) {
        EXPECT_TRUE(std::filesystem::exists(FileOf(path))) << path;
    }
}

TEST(BakedPicturesSlow, FramesAreClearWhereTheLayoutLooksThroughThem) {
    using namespace ChromeMetrics;
    // Opening is given in fractions of the whole picture, so it holds at any resolution.
    struct Window {
        ArtPath Frame;
        Rect Opening;
        bool IsRound = false;
    };
    // A rim may overlap the edge of what it holds, and cast a shadow on it.
    constexpr float Reach = 0.36f;
    for (const auto& [frame, opening, isRound] : {
             Window{Art::HudConsoleUnified, {{0.246f, 0.168f}, {0.368f, 0.832f}}, true},
             Window{Art::FramePortraitMedallion, {{0.215f, 0.182f}, {0.783f, 0.748f}}, true},
             Window{Art::FrameTouchSkillOrb, {Vec2(0.11f), Vec2(0.89f)}, true},
             Window{Art::FrameZarnOverheadBar, {OverheadHpMin, OverheadHpMax}},
             Window{Art::FrameZarnOverheadBar, {OverheadDoomMin, OverheadDoomMax}},
             Window{Art::FrameMinimapBezel7C, {MinimapApertureMin, MinimapApertureMax}},
             Window{Art::FrameAbilitySocket7C, {Vec2(0.08f), Vec2(0.92f)}},
             Window{Art::FrameSocketItem, {Vec2(0.1f), Vec2(0.9f)}},
             Window{Art::SkinsGalleryCardFrame, {Vec2(0.08f), Vec2(0.92f)}},
             Window{Art::SkinsGalleryArchFrame, {{0.04f, 0.285f}, {0.6f, 0.945f}}},
             Window{Art::MainMenuArchOverlay, {{0.45f, 0.0f}, {0.94f, 1.0f}}},
         }) {
        const Engine::Image image = *Engine::Image::Decode(*Files::Read(FileOf(frame.Path)));
        // Looks at the centre and towards the four corners of the opening. Reach is below one
        // half, so each point stays inside it.
        for (const Vec2 towards : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1), Vec2(0, 0)}) {
            // For a round opening the diagonal is shortened to length one, which puts the points
            // on an ellipse, about 0.25 of the size from the centre on each axis. Square openings
            // use the full 0.36.
            const Vec2 offset = (isRound ? Normalize(towards) : towards) * Reach * opening.Size();
            // For an opening from 0.1 to 0.9, towards (1, 1), this gives 0.5 + 0.36 * 0.8 = 0.788,
            // which is column 78 of a picture 100 wide.
            const Vec2 pixel = ((opening.Min + opening.Max) * 0.5f + offset) * Vec2(image.Width, image.Height);
            EXPECT_LT(image.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).A, 0.25f) << frame.Path;
        }
    }
}

TEST(BakedPicturesSlow, FramesThatAreSlicedByTheirOwnBorderHaveOne) {
    Testing::TestRuntime runtime({.Assets = Testing::AssetSource::Game});
    for (const ArtPath& art :
         {Art::FrameSocketItem, Art::ButtonGoldActionApply, Art::ButtonDarkActionCancel, Art::DropdownPillFrame,
          Art::FrameButtonPrimary, Art::FrameButtonSecondary, Art::FrameHudCornerBadge, Art::FrameBarGauge}) {
        SCOPED_TRACE(art.Path);
        const auto sprite = runtime.GetAssets().Load<Sprite>(art.Path);
        ASSERT_TRUE(sprite && sprite->HasBorder());
        // Strictly less, so that a middle part is left to stretch. Borders of 20 on both sides
        // need a picture more than 40 pixels wide.
        EXPECT_LT(sprite->Border.Left + sprite->Border.Right, sprite->PixelSize().x);
        EXPECT_LT(sprite->Border.Bottom + sprite->Border.Top, sprite->PixelSize().y);
    }
}

} // namespace
} // namespace Tarnwick::UI
