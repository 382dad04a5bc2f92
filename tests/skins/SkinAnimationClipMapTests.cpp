/*
 * Pins down how a requested clip name is matched to the names a model really has: by exact
 * spelling, by normalized spelling, or through a profile's alias. Each test builds a map from a
 * plain list of names, then either resolves single names or validates a list of required ones.
 */
#include "skins/SkinAnimationClipMap.h"

#include "skins/SkinVisualProfileSO.h"

#include <gtest/gtest.h>

namespace Tarnwick::Core::Skins {
namespace {

using Names = std::vector<std::string_view>;

TEST(SkinAnimationClipMap, FindsAClipHoweverItIsSpelled) {
    struct Case {
        Names Clips;
        std::string_view Wanted;
        std::string_view Found;
        bool Normalized;
    };
    // Normalizing ignores case and a trailing ".anm". An exact match comes first and is not
    // flagged: "DEATH" finds "DEATH", not the earlier "Death". Among clips that normalize alike,
    // one stored without the extension wins in either order; otherwise the first listed does.
    const Case cases[] = {
        {{"run_base.ANM"}, "Run_Base", "run_base.ANM", true}, {{"Idle.anm", "Idle"}, "IDLE", "Idle", true},
        {{"Idle", "Idle.anm"}, "IDLE", "Idle", true},         {{"Death", "DEATH"}, "death", "Death", true},
        {{"Death", "DEATH"}, "DEATH", "DEATH", false},        {{".anm"}, ".ANM", ".anm", true},
    };
    for (const auto& [clips, wanted, found, normalized] : cases) {
        const auto map = SkinAnimationClipMap::FromClipNames(clips);
        const ResolvedClipName resolved = map.TryResolve(wanted).value();
        EXPECT_EQ(resolved.RawName, found);
        EXPECT_EQ(resolved.ResolvedViaNormalization, normalized) << wanted;
    }
    // A blank request finds nothing, even though a clip of exactly that name was listed.
    EXPECT_FALSE(SkinAnimationClipMap::FromClipNames(Names{" ", ".anm"}).TryResolve(" "));
}

TEST(SkinAnimationClipMap, AnAliasWinsOnlyWhenTheModelHasIt) {
    auto profile = std::make_shared<SkinVisualProfileSO>();
    // The empty alias is skipped and the next one for the same clip is used. "Rise" is not among
    // the clips, so "Spawn" resolves to itself.
    profile->AnimationConfig.ClipAliases = {{"death", ""}, {"death", "Fall"}, {"Spawn", "Rise"}};
    const auto map = SkinAnimationClipMap::FromClipNames(Names{"Death", "Fall", "Spawn"}, profile);
    EXPECT_EQ(map.TryResolve("Death").value().RawName, "Fall");
    EXPECT_EQ(map.TryResolve("Spawn").value().RawName, "Spawn");
}

TEST(SkinAnimationClipMap, ValidationNamesWhatIsMissingAndWhatCollides) {
    // Three distinct raw names reduce to two normalized ones. "Run" is found only by normalizing,
    // "DEATH" repeats the missing "Death", and the empty name is ignored, which leaves two
    // missing. A name listed twice counts as ambiguous too.
    const auto map = SkinAnimationClipMap::FromClipNames(Names{"Idle.anm", "Idle", "run", "run"});
    const auto report = map.ValidateRequiredClips(Names{"Idle", "Run", "Death", "DEATH", "", "Spawn"});
    EXPECT_FALSE(report.IsValid());
    EXPECT_EQ(report.FormatDiagnosticSummary("Zarn"), "[Zarn] clips=3 (uniqueNormalized=2), normalizedCritical=1, "
                                                      "missingCritical=2, ambiguous=2 | Missing: Death, Spawn"
                                                      " | Ambiguous: 'Idle' matched both 'Idle' (selected) and "
                                                      "'Idle.anm'; 'run' matched both 'run' (selected) and 'run'");
    // A clip found only by normalizing still satisfies the requirement.
    EXPECT_TRUE(SkinAnimationClipMap::FromClipNames(Names{"run.anm"}).ValidateRequiredClips(Names{"Run"}).IsValid());
}

} // namespace
} // namespace Tarnwick::Core::Skins
