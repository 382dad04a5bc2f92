/*
 * Checks the XP curve and how gains turn into pending level-ups that are consumed one at a time.
 */
#include "core/rewards/ExperienceSystem.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

TEST(Experience, EachLevelAsksForMore) {
    int level = 0;
    // Level 0 asks for the same 130 as level 1.
    for (const float required : {130.0f, 130.0f, 257.0f, 425.0f, 627.0f, 857.0f, 1115.0f, 1398.0f}) {
        EXPECT_EQ(ExperienceSystem::ComputeXpRequired(level++), required);
    }
}

TEST(Experience, OneLargeGainQueuesSeveralLevels) {
    ExperienceSystem experience;
    std::vector<int> levels;
    const Connection connection = experience.OnLevelUpReady.Connect([&](int level) { levels.push_back(level); });
    experience.AddXp(-50.0f);
    experience.AddXp(65.0f);
    EXPECT_EQ(experience.ProgressNormalized(), 0.5f);
    // 65 + 335 makes 400; paying 130 and then 257 reaches levels 2 and 3 and leaves 13. The loss
    // of 50 was ignored.
    experience.AddXp(335.0f);
    EXPECT_THAT(levels, testing::ElementsAre(2, 3));
    EXPECT_EQ(experience.CurrentXp(), 13.0f);
    EXPECT_TRUE(experience.ConsumeOnePendingLevelUp() && experience.ConsumeOnePendingLevelUp());
    EXPECT_FALSE(experience.ConsumeOnePendingLevelUp());
}

} // namespace
} // namespace Tarnwick::Core
