/*
 * Marks enemies on the minimap from fixed pools of pip and halo images, so no nodes are created
 * after construction. Each Refresh walks the enemy list, drops those that ShowsOnMinimap rejects,
 * and uses the enemy's rank to choose the picture, size and halo. One pulse drives all the
 * throbbing, and images left over are disabled.
 */
#include "ui/hud/MinimapPips.h"

#include "core/ArtBible.h"
#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

constexpr Color RegularMobColor{0.95f, 0.22f, 0.24f, 0.96f};
constexpr Color EliteMobColor{1.0f, 0.44f, 0.22f, 1.0f};
constexpr Color BossMobColor{1.0f, 0.92f, 0.8f, 1.0f};
constexpr Color EliteCrestColor{1.0f, 0.8f, 0.42f, 1.0f};
constexpr Color MiniBossCrestColor{1.0f, 0.56f, 0.88f, 1.0f};
constexpr Color BossHaloColor{0.98f, 0.78f, 0.3f, 0.85f};
constexpr Color EliteHaloColor{0.98f, 0.36f, 0.44f, 0.72f};

constexpr float MiniBossSenseRange = 64.0f;
constexpr double PulseRate = 5.2;

// Fills a pool with disabled images; they stay hidden until EnableFirst counts them in.
void Stock(std::span<UiImage*> images, UiNode& parent, std::string_view name, const Sprite& dot) {
    for (std::size_t index = 0; index < images.size(); ++index) {
        images[index] = &parent.Add<UiImage>(fmt::format("{}_{}", name, index), Place{}, dot);
        images[index]->SetEnabled(false);
    }
}

// Also switches off whatever an earlier, busier frame left enabled beyond the count.
void EnableFirst(std::span<UiImage* const> images, std::size_t count) {
    for (std::size_t index = 0; index < images.size(); ++index) {
        images[index]->SetEnabled(index < count);
    }
}

} // namespace

// Bosses show through fog, and without fog everything shows. A hidden mini-boss still shows within
// 64 units of the player, unless it stands in a brush other than the viewer's; other hidden
// enemies don't.
bool ShowsOnMinimap(const Core::EnemySimAgent& enemy, const HudFrame& frame) {
    if (enemy.Def.IsBoss || frame.Fog == nullptr ||
        frame.Fog->IsWorldPosVisible(enemy.Position, enemy.RevealRemaining)) {
        return true;
    }
    if (!enemy.Def.IsMiniBoss) {
        return false;
    }
    const std::uint8_t brush = frame.Map != nullptr ? frame.Map->GetBrushId(enemy.Position) : 0;
    // Brush 0 counts as open ground. Sharing the viewer's brush gives no cover.
    const bool lurks = brush != 0 && brush != frame.Fog->LastViewerBrush();
    // Comparing squares avoids a root: the limit is 64 * 64 = 4096.
    return !lurks && DistanceSquared(enemy.Position, frame.PlayerPosition) <= Square(MiniBossSenseRange);
}

MinimapPips::MinimapPips(const UiSeat& seat, UiFactory& ui) : UiNode(seat) {
    const Sprite& dot = ui[Art::IconMinimapDot].Or(ui.Theme().CircleSprite());
    const Sprite& crest = ui[Art::IconMmEliteCrest];
    _plain = {.Pip = Stretched(dot, RegularMobColor), .DesktopSize = 6.2f, .MobileSize = 5.2f};
    _elite = {.Pip = Stretched(crest, EliteCrestColor).Or(Stretched(dot, EliteMobColor)),
              .DesktopSize = 11.0f,
              .MobileSize = 9.5f,
              .Throb = 0.12f,
              .Halo = EliteHaloColor,
              .HaloReach = 4.5f};
    _miniBoss = {.Pip = Stretched(crest, MiniBossCrestColor)
                            .Or(Stretched(dot, Lerp(RegularMobColor, Core::ArtBible::GloomMagenta, 0.3f))),
                 .DesktopSize = 13.5f,
                 .MobileSize = 11.5f,
                 .Throb = 0.12f,
                 .Halo = BossHaloColor,
                 .HaloReach = 4.5f};
    // Falls back on the plain pip, so _plain must be filled in before this.
    _boss = {.Pip = Stretched(ui[Art::IconMmBossCrest], BossMobColor).Or(_plain.Pip),
             .DesktopSize = 17.5f,
             .MobileSize = 14.5f,
             .Throb = 0.16f,
             .Halo = BossHaloColor,
             .HaloReach = 7.0f};

    // Halos are added before pips, which keeps them earlier in sibling order.
    Stock(_halos, *this, "BossHalo", dot);
    Stock(_pips, *this, "MobPip", dot);
}

const MinimapPips::Rank& MinimapPips::RankOf(const Core::EnemySimAgent& enemy) const {
    // The boss tier is tested first, so a boss or mini-boss that is also elite keeps its own rank.
    if (enemy.Def.IsBossTier()) {
        return enemy.Def.IsBoss ? _boss : _miniBoss;
    }
    return enemy.IsElite() ? _elite : _plain;
}

// Lays out one pip of each rank at the map position zero, in desktop sizes and without the throb.
// The pools must hold at least four pips, and a halo for each rank that has one.
void MinimapPips::ShowEveryRank(const MinimapProjection& projection) {
    std::size_t halosUsed = 0;
    for (std::size_t index = 0; const Rank* rank : {&_plain, &_elite, &_miniBoss, &_boss}) {
        UiImage& pip = *_pips[index++];
        pip.SetPlace(projection.MarkerAt({}, rank->DesktopSize));
        rank->Pip.ApplyTo(pip);
        if (rank->Halo) {
            _halos[halosUsed++]->SetPlace(projection.MarkerAt({}, rank->DesktopSize + rank->HaloReach));
        }
    }
    EnableFirst(_pips, 4);
    EnableFirst(_halos, halosUsed);
}

void MinimapPips::Refresh(const HudFrame& frame, const MinimapProjection& projection, double unscaledNow) {
    // Runs from 0 to 1, so sizes below grow from their base and never shrink under it.
    const float pulse = 0.5f + 0.5f * static_cast<float>(std::sin(PulseRate * unscaledNow));
    std::size_t pipsUsed = 0;
    std::size_t halosUsed = 0;
    for (const Core::EnemySimAgent* enemy : frame.Enemies) {
        // Pips are handed out in list order; once the pool is used up, later enemies get none.
        if (pipsUsed == _pips.size()) {
            break;
        }
        if (enemy == nullptr || !enemy->Alive || !ShowsOnMinimap(*enemy, frame)) {
            continue;
        }
        const Rank& rank = RankOf(*enemy);
        const float size = _isMobile ? rank.MobileSize : rank.DesktopSize;
        UiImage& pip = *_pips[pipsUsed++];
        // A boss on desktop swings between 17.5 and 17.5 * 1.16 = 20.3.
        pip.SetPlace(projection.MarkerAt(enemy->Position, (1.0f + rank.Throb * pulse) * size));
        rank.Pip.ApplyTo(pip);

        // When the halos run out, the enemy keeps its pip and goes without one.
        if (rank.Halo && halosUsed < _halos.size()) {
            UiImage& halo = *_halos[halosUsed++];
            halo.SetPlace(projection.MarkerAt(enemy->Position, (0.94f + 0.24f * pulse) * (size + rank.HaloReach)));
            // The rank's own alpha is scaled by 0.45 to 0.85, so the halo brightens as it grows.
            halo.SetColor(rank.Halo->WithAlpha(rank.Halo->A * (0.45f + 0.4f * pulse)));
        }
    }
    EnableFirst(_pips, pipsUsed);
    EnableFirst(_halos, halosUsed);
}

} // namespace Tarnwick::UI
