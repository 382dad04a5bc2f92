#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace Tarnwick::Core {

/// Picks a value by stack count: the first for no stacks, the last for that many or more.
constexpr float ByStacks(int stacks, std::initializer_list<float> values) {
    return values.begin()[std::clamp(stacks, 0, static_cast<int>(values.size()) - 1)];
}

/// What the augments taken in this run have changed in the champion's rules.
struct ZarnAugmentFlags {
    /// The tag of the stat modifiers that augments add for the rest of the run.
    static constexpr std::string_view StatSource = "AugmentPermanent";

    std::array<int, 4> SpellRanks{1, 1, 1, 1}; ///< By spell slot.
    int DashRank = 1;
    bool TripleSorrowind = false;
    int PhantomWakeStacks = 0;
    bool ChainDread = false;
    bool GravityWell = false;
    bool RelentlessSurge = false;
    bool OverchargedCleave = false;
    int SoulSiphonStacks = 0;
    bool DoomEngine = false;
    float BonusDamageMult = 1.0f;
    float BonusAreaMult = 1.0f;
    int EchoingHexStacks = 0;
    int AbyssalExecutionStacks = 0;
    int TempoCadenceStacks = 0;
    int GloomHarvesterStacks = 0;
    bool ShadowVolley = false;
    int CreepingDreadStacks = 0;
    int TerrorResonanceStacks = 0;
    int PanicHarvestStacks = 0;
    int SlipstreamBlinkStacks = 0;
    int ShadowStepStacks = 0;
    int IronResolveStacks = 0;
    bool UmbralAegis = false;
    bool ForbiddenPact = false;
    int RecklessFrenzyStacks = 0;
    int GildedHarvestStacks = 0;
    int ShatteringImpactStacks = 0;

    float AbyssalExecutionBonus() const { return ByStacks(AbyssalExecutionStacks, {0.0f, 0.14f, 0.24f}); }
    float TerrorResonanceBonus() const { return ByStacks(TerrorResonanceStacks, {0.0f, 0.15f, 0.26f}); }
    float TerrorPostFearSlowDuration() const { return ByStacks(TerrorResonanceStacks, {0.0f, 1.5f, 2.2f}); }
    float GoldBonusMult() const { return ByStacks(GildedHarvestStacks, {0.0f, 0.18f, 0.32f, 0.45f}); }
    float ShopDiscountPercent() const { return ByStacks(GildedHarvestStacks, {0.0f, 0.05f, 0.09f, 0.12f}); }
    float WallSlamDamageMult() const { return ByStacks(ShatteringImpactStacks, {1.0f, 1.35f, 1.65f}); }
    float WallSlamBonusStun() const { return ByStacks(ShatteringImpactStacks, {0.0f, 0.35f, 0.6f}); }

    /// Two stack counts seen as switches. Switching one on keeps the stacks it has.
    bool PhantomWake() const { return PhantomWakeStacks > 0; }
    bool SoulSiphon() const { return SoulSiphonStacks > 0; }
    void SetPhantomWake(bool owned) { PhantomWakeStacks = owned ? std::max(1, PhantomWakeStacks) : 0; }
    void SetSoulSiphon(bool owned) { SoulSiphonStacks = owned ? std::max(1, SoulSiphonStacks) : 0; }

    void Reset() { *this = {}; }
};

} // namespace Tarnwick::Core
