#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "core/values/IValueGetter.h"
#include "core/values/Value.h"

#include <string>
#include <vector>

namespace game {

class ArcherBattleSkillConfig;
class EvolveBonusConfig;
class PetConfig;

namespace ValueGetters {

/// The idle gold of that many hours.
class GoldAmountFromIdle final : public IValueGetter {
public:
    float Hours = 0.0f;

    float Get() override;
};

/// The idle blueprints of that many hours.
class BlueprintsAmountFromIdle final : public IValueGetter {
public:
    float Hours = 0.0f;

    float Get() override;
};

/// The current player's value of an evolve bonus; 0 without a player or a bonus.
class EvolveBonusValue final : public IValueGetter {
public:
    Ref<EvolveBonusConfig> Bonus;

    float Get() override;
};

/// A pet's attack share of the active battle's hero attack, in percent; 0 without a battle or a hero.
class PetAttackValue final : public IValueGetter {
public:
    Ref<PetConfig> Pet;

    float Get() override;
};

/// The active battle's archer level-up value of a skill; 0 without a battle or its archer level-ups.
class ArcherBattleSkillValue final : public IValueGetter {
public:
    Ref<ArcherBattleSkillConfig> Skill;

    float Get() override;
};

// The virus lab's own getters (its inventory's capacity and cash bonus, its hero's weapon count) live with the lab,
// in VirusLabValueGetters.h.

/// Greater once the main campaign has passed Level, else LessEq.
class ByLevelConditional final : public IValueGetter {
public:
    int Level = 0;
    float LessEq = 0.0f;
    float Greater = 0.0f;

    float Get() override;
};

}

/// The main campaign's current level once the game has booted; 0 before.
class CurrentLevel final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// The active battle's archer level-up value of a skill, as a leaf of the value graph.
class ArcherBattleSkillValue final : public ValueFloatWithoutInputs {
public:
    Ref<ArcherBattleSkillConfig> Skill;

    float Get() override;
};

/// The current player's value of an evolve bonus, as a leaf of the value graph.
class EvolveBonusValue final : public ValueFloatWithoutInputs {
public:
    Ref<EvolveBonusConfig> Bonus;

    float Get() override;
};

/// A number chosen by the player's purchase segment: the first entry naming it, else the default.
class FloatFromRfmSegment final : public ValueFloatWithoutInputs {
public:
    /// One segment's number.
    struct RfmSegmentWithValue {
        std::string Rfm;
        float Value = 0.0f;
    };

    float DefaultValue = 0.0f;
    std::vector<RfmSegmentWithValue> Values;

    float Get() override;
};

namespace HeroActions {

/// Adds gems, the whole part of Amount, to the battle's rewards.
class AddGems final : public HeroAction {
public:
    Ref<IValueGetter> Amount;
    std::string Source;  ///< Not read.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
