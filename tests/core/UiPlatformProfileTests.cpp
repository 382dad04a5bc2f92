/*
 * Checks that a phone or the touch setting selects the mobile layout, that an explicit override
 * wins over the platform, and that clearing the override brings the platform's choice back.
 */
#include "core/UiPlatformProfile.h"

#include <gtest/gtest.h>

namespace Tarnwick::Core {
namespace {

TEST(UiPlatformProfile, TheOverrideBeatsThePlatformAndTheSetting) {
    UiPlatformProfile desktop(false);
    EXPECT_FALSE(desktop.IsMobileLayout());
    desktop.SetTouchControlsEnabled(true);
    EXPECT_TRUE(desktop.IsMobileLayout());

    UiPlatformProfile phone(true);
    phone.SetOverride(UiLayoutMode::Desktop);
    EXPECT_FALSE(phone.IsMobileLayout());
    phone.SetOverride(std::nullopt);
    EXPECT_TRUE(phone.IsMobileLayout());
}

} // namespace
} // namespace Tarnwick::Core
