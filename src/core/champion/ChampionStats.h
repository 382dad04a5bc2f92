#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Tarnwick::Core {

enum class StatType { MaxHp, AbilityPower, MoveSpeed, AbilityHaste, MagicPen, Armor, AttackSpeed };

struct StatModifier {
    std::string_view Source; ///< Who added it. Compared by text, and not copied: use a literal.
    StatType Stat = StatType::MaxHp;
    float Value = 0.0f; ///< A fraction when IsPercent: 0.22 for +22%.
    bool IsPercent = false;
};

struct ChampionBaseStats {
    float MaxHp = 540.0f;
    float AbilityPower = 25.0f;
    float MoveSpeed = 8.0f; ///< Metres per second.
    float AbilityHaste = 0.0f;
    float MagicPen = 0.0f;
    float Armor = 14.0f;
    float AttackSpeed = 1.0f;
};

/// The champion's stat sheet. Whoever changes a number adds modifiers under a tag of its own, and later removes the
/// tag.
class ChampionStats {
public:
    explicit ChampionStats(const ChampionBaseStats& base = {});

    /// (base + flat modifiers) * (1 + percent modifiers), not clamped.
    float GetStat(StatType stat) const;
    float MaxHp() const { return GetStat(StatType::MaxHp); }
    float AbilityPower() const { return GetStat(StatType::AbilityPower); }
    float MoveSpeed() const { return GetStat(StatType::MoveSpeed); }
    float AbilityHaste() const { return GetStat(StatType::AbilityHaste); }
    float MagicPen() const { return GetStat(StatType::MagicPen); }
    float Armor() const { return GetStat(StatType::Armor); }
    float AttackSpeed() const { return GetStat(StatType::AttackSpeed); }
    /// A hundred haste halves a cooldown; negative haste does not lengthen it.
    float ApplyCooldownHaste(float baseCooldown) const;

    void SetBase(StatType stat, float value) { _baseValues[static_cast<std::size_t>(stat)] = value; }
    void AddModifier(const StatModifier& modifier) { _modifiers.push_back(modifier); }
    void RemoveSource(std::string_view source);
    void ClearModifiers() { _modifiers.clear(); }

private:
    std::array<float, 7> _baseValues;
    std::vector<StatModifier> _modifiers;
};

} // namespace Tarnwick::Core
