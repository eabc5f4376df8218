#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"

namespace game {

class Hero;
class IDroppedReward;
class IValueGetter;
struct UnitActionContext;

namespace HeroActions {

/// Gives the hero coins.
class AddCoins final : public HeroAction {
public:
    int Amount = 0;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// The same, by a computed amount without its fraction.
class AddCoinsValue final : public HeroAction {
public:
    Ref<IValueGetter> Amount;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Gives the hero a share of the coins collected so far.
class AddCoinsPercent final : public HeroAction {
public:
    int Percent = 0;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Gives the hero gold.
class AddGold final : public HeroAction {
public:
    Ref<IValueGetter> Amount;
    std::string StatisticsName;  ///< A named counter to add it to as well.

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Earns a reward of the meta-game.
class AddReward final : public HeroAction {
public:
    Ref<IDroppedReward> Reward;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// The same, with a computed amount that is rounded up and is at least 1.
class AddRewardWithAmount final : public HeroAction {
public:
    Ref<IDroppedReward> Reward;
    Ref<IValueGetter> Amount;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// A magnet: the drops around fly to the hero.
class CollectAllDrop final : public HeroAction {
public:
    Ref<IValueGetter> Range = New<ValueGetters::Value>(99999.0f);

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
