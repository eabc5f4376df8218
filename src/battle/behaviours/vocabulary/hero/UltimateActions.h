#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"

namespace game {

class Hero;
class IValueGetter;
class UltimateBonus;
struct UnitActionContext;

namespace HeroActions {

/// Charges whatever the mode levels up by: the ultimate, the archer's experience or the chain's energy.
/// Like all in this file, it does nothing in the main menu's battle.
class AddUltimate final : public HeroAction {
public:
    Ref<IValueGetter> Amount = New<ValueGetters::Value>(1.0f);  ///< Rounded, halves to even.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Gives experience of the archer mode.
class AddArcherExperience final : public HeroAction {
public:
    Ref<IValueGetter> Amount = New<ValueGetters::Value>(1.0f);
    bool ApplyBonus = false;  ///< Scales it by the experience skill.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Gives energy of the rollback chain.
class AddRollbackChainExperience final : public HeroAction {
public:
    Ref<IValueGetter> Amount = New<ValueGetters::Value>(1.0f);

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Sets an ultimate off.
class ActivateUltimate final : public HeroAction {
public:
    Ref<UltimateBonus> Bonus;
    bool AsCollected = false;  ///< It is revealed and joins the collected ones.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
