#include "skins/SkinProgressionData.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core::Skins {
namespace {

using testing::ElementsAre;

TEST(SkinProgressionData, AHandEditedFileIsRepaired) {
    const auto data = SkinProgressionData::FromJsonOrDefault(R"({
        "SchemaVersion": -3, "SelectedZarnSkinId": " ", "BestSingleRunWavesCleared": -5,
        "UnlockedSkinIds": [" red", "RED", "", null, 7, "blue"], "RedeemedCodeIds": "none"})");
    EXPECT_EQ(data.SchemaVersion, 1);
    EXPECT_EQ(data.SelectedZarnSkinId, "zarn_classic");
    EXPECT_EQ(data.BestSingleRunWavesCleared, 0);
    EXPECT_THAT(data.UnlockedSkinIds, ElementsAre("zarn_classic", "RED", "blue"));
    EXPECT_THAT(data.RedeemedCodeIds, testing::IsEmpty());
}

TEST(SkinProgressionData, ASoundFileIsWrittenBackAsItWas) {
    const std::string_view text =
        R"({"SchemaVersion":7,"SelectedZarnSkinId":"gone","UnlockedSkinIds":["red","Zarn_Classic"],)"
        R"("RedeemedCodeIds":["code"],"BestSingleRunWavesCleared":12})";
    EXPECT_EQ(Json::Parse(SkinProgressionData::FromJsonOrDefault(text).ToJson())->ToText(Json::Layout::Compact), text);
}

TEST(SkinProgressionData, AnIdIsAddedOnce) {
    SkinProgressionData data;
    EXPECT_TRUE(data.AddUnlockedSkin("  red "));
    EXPECT_FALSE(data.AddUnlockedSkin("RED"));
    EXPECT_FALSE(data.AddUnlockedSkin(" "));
    EXPECT_TRUE(data.HasUnlockedSkin("Red"));
    EXPECT_FALSE(data.HasUnlockedSkin(" red"));
    data.UnlockedSkinIds.clear();
    EXPECT_TRUE(data.HasUnlockedSkin("ZARN_CLASSIC"));
}

} // namespace
} // namespace Tarnwick::Core::Skins
