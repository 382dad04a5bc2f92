/*
 * Checks how a list of key bindings is repaired and how rebinding settles conflicts. Repair yields
 * one entry per known action in a fixed order. Rebinding edits the list in place and returns
 * whether it was accepted, along with any other action involved.
 */
#include "persistence/KeybindProfile.h"

#include <gmock/gmock.h>

namespace Tarnwick::Persistence {
namespace {

using namespace KeybindProfile;
using enum GameActionId;
using testing::FieldsAre;

TEST(KeybindProfile, ADamagedListIsRebuiltInOrder) {
    KeybindList expected = CreateDefaults();
    expected[0] = {"MoveUp", "Key:I", "None"};
    expected[6] = {"SpellQ", "Key:Q", "None"};
    expected[12] = {"Shop", "Key:B", "None"};
    // Names match in any letter case, and unknown ones such as "Dance" are dropped. Of the two
    // MoveUp entries the later wins. Escape is refused in either slot, so SpellQ falls back to
    // Key:Q, and its secondary, now a duplicate, becomes "None".
    EXPECT_EQ(EnsureComplete({
                  {"shop", "none", "Key:Escape"},
                  {"Dance", "Key:P", "None"},
                  {"SpellQ", "key:escape", "Key:Q"},
                  {"MoveUp", "Key:O", "Key:P"},
                  {"MOVEUP", "Key:I", " "},
              }),
              expected);
}

TEST(KeybindProfile, ATakenPrimaryIsSwappedAndATakenSecondaryCleared) {
    KeybindList binds = CreateDefaults();
    EXPECT_THAT(RebindPrimary(binds, SpellQ, GetEntry(binds, Dash).Primary), FieldsAre(true, Dash));
    EXPECT_THAT(GetEntry(binds, SpellQ), FieldsAre("SpellQ", "Key:Space", "Key:Digit1"));
    EXPECT_THAT(GetEntry(binds, Dash), FieldsAre("Dash", "Key:Q", "Key:LeftShift"));

    // The key was only SpellW's secondary, so it is cleared there and no swapped action is
    // reported.
    EXPECT_THAT(RebindPrimary(binds, SpellE, "Key:Digit2"), FieldsAre(true, std::nullopt));
    EXPECT_EQ(GetEntry(binds, SpellW).Secondary, "None");

    RebindPrimary(binds, Shop, "Key:Tab");
    EXPECT_THAT(GetEntry(binds, Shop), FieldsAre("Shop", "Key:Tab", "None"));
}

TEST(KeybindProfile, ASecondaryYieldsToPrimariesAndBeatsOtherSecondaries) {
    KeybindList binds = CreateDefaults();
    // The refusal names the action whose primary is in the way.
    EXPECT_THAT(RebindSecondary(binds, MoveDown, "Key:W"), FieldsAre(false, MoveUp));
    EXPECT_FALSE(RebindSecondary(binds, MoveDown, "Key:Escape").Accepted);
    EXPECT_FALSE(RebindPrimary(binds, MoveDown, "Key:Escape").Accepted);
    EXPECT_FALSE(RebindPrimary(binds, MoveDown, "None").Accepted);
    // None of the four refused requests may leave a trace in the list.
    EXPECT_EQ(binds, CreateDefaults());

    EXPECT_TRUE(RebindSecondary(binds, MoveDown, "Key:UpArrow").Accepted);
    EXPECT_EQ(GetEntry(binds, MoveDown).Secondary, "Key:UpArrow");
    EXPECT_EQ(GetEntry(binds, MoveUp).Secondary, "None");
    // Asking for the action's own primary as its secondary is accepted, but leaves the secondary
    // empty.
    EXPECT_TRUE(RebindSecondary(binds, MoveDown, "key:s").Accepted);
    EXPECT_EQ(GetEntry(binds, MoveDown).Secondary, "None");
}

} // namespace
} // namespace Tarnwick::Persistence
