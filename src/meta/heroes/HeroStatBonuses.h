#pragma once

#include "meta/heroes/TraitPreset.h"

namespace game::HeroStatBonuses {

/// The base of every stat bonus: a value and how it changes the totals of the record, never its parts, so that
/// it moves the power but not the power of each source.
class HeroStatBonusBase : public TraitPreset::IStatBonus {
public:
    float BonusValue = 0;  ///< "Value" in content.

    float Value() const override { return BonusValue; }
};

/// While worn: the bonus percent of ranged damage.
class DamageRange final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of melee damage.
class DamageMelee final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of damage to frozen enemies.
class DamageFreeze final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of damage to burning enemies.
class DamageBurn final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of damage to bosses.
class DamageBoss final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of defence against melee hits.
class DefenceMelee final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: the bonus percent of defence against ranged hits.
class DefenceRange final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// A retired kind that changes nothing.
class DamageSItems final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: whole points of attack.
class AttackAbsoluteIfEquiped final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: whole points of health.
class HealthAbsoluteIfEquiped final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// While worn: whole points of defence.
class DefenceAbsoluteIfEquiped final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// Always: whole points of attack.
class AttackAbsolute final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// Always: whole points of health.
class HealthAbsolute final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

/// Always: whole points of defence.
class DefenceAbsolute final : public HeroStatBonusBase {
public:
    void Apply(HeroStatsFromMeta& stats, bool equiped) const override;
};

}
