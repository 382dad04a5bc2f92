/*
 * Pays the player for kills, pickups, levels and cleared waves, and announces them on the HUD and
 * in sound. The constructor subscribes to the pickups, the enemy simulation, the experience and
 * the waves, and from then on all work starts from those events. A kill drops gold and experience
 * on the ground, which count when they are collected; experience goes to the system whose level-up
 * signal leads back here. Boss and wave gold goes straight to the inventory.
 */
#include "game/arena/RunRewards.h"

#include "audio/AudioManager.h"
#include "game/arena/ArenaStage.h"
#include "persistence/SkinProgressionRuntime.h"
#include "ui/hud/GameplayHUD.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using Audio::BossVoiceCue;
using Core::EnemyArchetypeId;
using Voice = Audio::ZarnVoiceEvent;

// Amounts before WithGoldBonus.
constexpr float BossBonusGold = 120.0f;
constexpr float MiniBossBonusGold = 60.0f;
constexpr int KillsBetweenBoasts = 5;

std::string_view NameOf(EnemyArchetypeId archetype) {
    return Core::EnemyArchetypeDefinition::CreatePreset(archetype).DisplayName;
}

// Mini-bosses count as bosses here; where the two differ, the code asks IsBoss directly.
bool IsBossTier(const Core::EnemyDeathEvent& death) {
    return death.IsBoss || death.IsMiniBoss;
}

} // namespace

RunRewards::RunRewards(const Parts& parts)
    : _stage(parts.Stage), _progress(parts.Progress), _hands(parts.Hands), _skins(parts.Skins), _hud(parts.Hud),
      _spectacle(parts.Show), _audio(parts.Show.Audio) {
    // Assigned rather than connected, so these two callbacks replace any set before and are not
    // covered by _connections.
    _stage.Pickups.OnGoldCollected = [this](int gold) {
        _progress.Inventory.AddGold(gold);
        _audio.PlaySfx("sfx_pickup_gold", 0.85f);
    };
    _stage.Pickups.OnXpCollected = [this](int xp) {
        _progress.Xp.AddXp(static_cast<float>(xp));
        _audio.PlaySfx("sfx_pickup_xp", 0.8f);
    };
    _connections += _stage.Enemies.Sim().OnEnemyDied.Connect(std::bind_front(&RunRewards::HandleEnemyDied, this));
    _connections += _progress.Xp.OnLevelUpReady.Connect(std::bind_front(&RunRewards::HandleLevelUp, this));
    _connections += _stage.Enemies.Waves().OnWaveStarted.Connect(std::bind_front(&RunRewards::HandleWaveStarted, this));
    _connections += _stage.Enemies.Waves().OnWaveCleared.Connect(std::bind_front(&RunRewards::HandleWaveCleared, this));
}

void RunRewards::HandleEnemyDied(const Core::EnemyDeathEvent& death) {
    // Counted first, because the seal credit and the boast below use the new total: the fifth kill
    // gives 5 % 5 == 0 and is celebrated.
    ++_progress.TotalKills;
    _stage.ThreatRing.NotifyEnemyKilled();
    _stage.Champion.Logic().NotifyEnemyKilled({.WasFeared = death.WasFeared,
                                               .IsElite = death.IsElite,
                                               .IsBoss = IsBossTier(death),
                                               .WasGloomed = death.WasGloomed});
    _progress.Inventory.AddGrimletSealKillCredit(_progress.TotalKills);
    ShowDeath(death);

    // The gold bonus applies to drops of elites and bosses; common enemies drop their plain
    // reward.
    const bool earnsBonus = IsBossTier(death) || death.IsElite;
    const int gold = earnsBonus ? WithGoldBonus(static_cast<float>(death.GoldReward)) : death.GoldReward;
    _stage.Pickups.SpawnDrops(_spectacle.OnGround(death.Position), gold, death.XpReward);

    // A boss that falls after the champion's death still leaves its drops, but brings no bonus
    // gold and no boon hand.
    if (IsBossTier(death) && !_progress.Ended) {
        RewardBossKill(death);
    } else if (death.IsElite || _progress.TotalKills % KillsBetweenBoasts == 0) {
        _audio.TryPlayZarnVoice(Voice::MultiKill);
    }
}

void RunRewards::ShowDeath(const Core::EnemyDeathEvent& death) const {
    // A boss bursts at 2.6 and a mini-boss at 2.0; for others this value goes unused and 0.95
    // applies.
    const float bossScale = death.IsBoss ? 2.6f : 2.0f;
    _spectacle.Vfx.PlayThemedEnemyDeath(_spectacle.OnGround(death.Position), IsBossTier(death) ? bossScale : 0.95f,
                                        death.Theme, IsBossTier(death));
    // Played on top of the death sound below, not in its place.
    if (death.Archetype == EnemyArchetypeId::BrokkaSplitter) {
        _audio.PlaySfx("sfx_enemy_brokka_split", 0.82f);
    }
    if (IsBossTier(death)) {
        _audio.PlaySfx("sfx_boss_roar");
    } else {
        _audio.PlaySfx("sfx_enemy_death", 0.62f);
    }
}

void RunRewards::RewardBossKill(const Core::EnemyDeathEvent& death) {
    // Comes in addition to the drops. With a gold bonus of 0.1 a boss pays 120 * 1.1 = 132 and a
    // mini-boss 66.
    _progress.Inventory.AddGold(WithGoldBonus(death.IsBoss ? BossBonusGold : MiniBossBonusGold));
    _hud.ShowMilestone(
        fmt::format("{} SLAIN — {} AUGMENT!", NameOf(death.Archetype), death.IsBoss ? "EPIC" : "SHADOW"));
    if (!death.IsBoss) {
        _audio.TryPlayBossVoice(death.Archetype, BossVoiceCue::Death);
    }
    _audio.TryPlayZarnVoice(Voice::BossSlain);
    // The kind of hand must match the augment that the milestone above has just promised.
    _hands.DealBossHand(death.IsBoss ? Core::BoonRollKind::EpicBoss : Core::BoonRollKind::MiniBoss);
}

void RunRewards::HandleLevelUp(int level) {
    _spectacle.Vfx.PlayVfx(VFX::VfxKind::LevelUpConfetti, _stage.Champion.GetTransform().Position(), 1.5f);
    _audio.PlaySfx("sfx_level_up", 0.95f);
    _audio.TryPlayZarnVoice(Voice::LevelUp);
    _hud.ShowMilestone(fmt::format("LEVEL {}!", level));
    // Comes after the milestone, so the level is already announced if a boon choice opens.
    _hands.TryOpenQueuedBoon();
}

void RunRewards::HandleWaveStarted(const Core::WaveSpec& wave) {
    _stage.Atmosphere.NotifyWaveStarted(wave.WaveNumber, wave.HasBoss || wave.HasMiniBoss);
    const EnemyArchetypeId boss = _stage.Enemies.Waves().ActiveWaveBossArchetype();
    // Tested before the mini-boss, so a wave with both is announced as a boss wave.
    if (wave.HasBoss) {
        _audio.PlaySfx("sfx_boss_roar", 0.95f);
        _audio.TryPlayZarnVoice(Voice::BossEncounter);
        _hud.ShowMilestone(fmt::format("WAVE {} — {}!", wave.WaveNumber, NameOf(boss)));
    } else if (wave.HasMiniBoss) {
        _audio.PlaySfx("sfx_boss_roar", 0.88f);
        _audio.TryPlayBossVoice(boss, BossVoiceCue::Spawn);
        // Drevik is met with a line of its own kind; the other mini-bosses share the boss line.
        _audio.TryPlayZarnVoice(boss == EnemyArchetypeId::MiniBossDrevik ? Voice::Interaction : Voice::BossEncounter);
        _hud.ShowMilestone(fmt::format("MINI-BOSS — {}!", NameOf(boss)));
    } else {
        _audio.PlaySfx("sfx_wave_start", 0.88f);
        _hud.ShowMilestone(fmt::format("WAVE {}", wave.WaveNumber));
    }
}

void RunRewards::HandleWaveCleared(int wave) {
    // Grows with the wave: wave 10 pays 45 + 6 * 10 = 105 before the bonus.
    _progress.Inventory.AddGold(WithGoldBonus(45.0f + 6.0f * static_cast<float>(wave)));
    _progress.Inventory.RefreshPotionForNewWave();
    _stage.Pickups.VacuumAllToPlayer();
    _audio.PlaySfx("sfx_wave_clear", 0.92f);
    _audio.TryPlayZarnVoice(Voice::WaveClear);

    // Asked at each cleared wave. If a skin comes back, its milestone takes the place of the usual
    // one, so that the two do not compete.
    if (const Core::Skins::SkinDefinitionRef unlocked = _skins.NotifyWaveCleared()) {
        _hud.ShowMilestone(fmt::format("SKIN UNLOCKED — {}!", Text::ToUpper(unlocked->DisplayName)));
        _audio.PlaySfx("sfx_victory", 0.9f);
    } else {
        _hud.ShowMilestone(fmt::format("WAVE {} CLEARED!", wave));
    }
}

int RunRewards::WithGoldBonus(float gold) const {
    return RoundToInt(gold * (1.0f + _stage.Champion.Logic().Augments().GoldBonusMult()));
}

} // namespace Tarnwick::Game
