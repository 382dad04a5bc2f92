/*
 * Checks how a player's saved skin progress is read from JSON text, repaired, extended and written
 * back. Reading never fails outright: a bad field is repaired or keeps its default, and text that
 * is no usable object gives a fresh record.
 */
#include "skins/SkinProgressionData.h"

#include <gmock/gmock.h>

#include <limits>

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
    // The default skin is put in front when the list lacks it. Of " red" and "RED" only the second
    // spelling remains, and entries that are empty or not strings are left out.
    EXPECT_THAT(data.UnlockedSkinIds, ElementsAre("zarn_classic", "RED", "blue"));
    EXPECT_THAT(data.RedeemedCodeIds, testing::IsEmpty());
}

TEST(SkinProgressionData, WhatIsNoRecordGivesAFreshOne) {
    // Nesting this deep could exhaust the stack of a recursive parser. It has to be refused both
    // on its own and as a field's value.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string texts[] = {"",
                                 "null",
                                 R"(["zarn_halcyra"])",
                                 R"("zarn_halcyra")",
                                 R"({"SelectedZarnSkinId": "zarn_halcyra")",
                                 "{\"SelectedZarnSkinId\": \"zarn_\xff\"}",
                                 deep,
                                 R"({"UnlockedSkinIds": )" + deep + "}"};
    for (const std::string& text : texts) {
        const auto data = SkinProgressionData::FromJsonOrDefault(text);
        // Cut to 40 characters so that a failure does not print the nested text in full.
        EXPECT_EQ(data.SelectedZarnSkinId, "zarn_classic") << text.substr(0, 40);
        EXPECT_THAT(data.UnlockedSkinIds, ElementsAre("zarn_classic"));
        EXPECT_EQ(data.SchemaVersion, 1);
    }
}

TEST(SkinProgressionData, HugeAndMistypedNumbersSaturateOrKeepTheirDefault) {
    const auto data = SkinProgressionData::FromJsonOrDefault(
        R"({"SchemaVersion": 1e99, "BestSingleRunWavesCleared": -1e99, "SelectedZarnSkinId": null,
            "UnlockedSkinIds": null, "RedeemedCodeIds": [{"code": 1}, ["nested"], "kept"]})");
    EXPECT_EQ(data.SchemaVersion, std::numeric_limits<int>::max());
    // The huge negative number ends at 0, because a negative best is never kept.
    EXPECT_EQ(data.BestSingleRunWavesCleared, 0);
    EXPECT_EQ(data.SelectedZarnSkinId, "zarn_classic");
    EXPECT_THAT(data.UnlockedSkinIds, ElementsAre("zarn_classic"));
    EXPECT_THAT(data.RedeemedCodeIds, ElementsAre("kept"));
    EXPECT_EQ(
        SkinProgressionData::FromJsonOrDefault(R"({"BestSingleRunWavesCleared": 1e99})").BestSingleRunWavesCleared,
        std::numeric_limits<int>::max());
}

TEST(SkinProgressionData, ASoundFileIsWrittenBackAsItWas) {
    const std::string_view text =
        R"({"SchemaVersion":7,"SelectedZarnSkinId":"gone","UnlockedSkinIds":["red","Zarn_Classic"],)"
        R"("RedeemedCodeIds":["code"],"BestSingleRunWavesCleared":12})";
    // An existing "Zarn_Classic" keeps its place and spelling, and no second default is added.
    // Unknown ids and a higher schema version survive too.
    EXPECT_EQ(Json::Parse(SkinProgressionData::FromJsonOrDefault(text).ToJson())->ToText(Json::Layout::Compact), text);
}

TEST(SkinProgressionData, AnIdIsAddedOnce) {
    SkinProgressionData data;
    EXPECT_TRUE(data.AddUnlockedSkin("  red "));
    EXPECT_FALSE(data.AddUnlockedSkin("RED"));
    EXPECT_FALSE(data.AddUnlockedSkin(" "));
    EXPECT_TRUE(data.HasUnlockedSkin("Red"));
    // Adding trims blanks but looking up does not, so callers must pass a trimmed id.
    EXPECT_FALSE(data.HasUnlockedSkin(" red"));
    data.UnlockedSkinIds.clear();
    // The default skin counts as unlocked even when the list is empty.
    EXPECT_TRUE(data.HasUnlockedSkin("ZARN_CLASSIC"));
}

} // namespace
} // namespace Tarnwick::Core::Skins
