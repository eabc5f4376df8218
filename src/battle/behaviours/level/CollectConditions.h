#pragma once

#include "battle/behaviours/level/Condition.h"
#include "battle/behaviours/level/ObjectiveRegistries.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

class IDroppedReward;
class IValueGetter;

namespace Conditions {

/// The base of the conditions that bring a progress bar. The bar stays after the goal has moved on.
class ConditionWithBar : public IConditionCreator {
public:
    std::string ProgressBarText;  ///< A text key. Optional.
    bool ShowUI = true;

    void CheckContent() const;
};

/// Met once the hero has collected enough of one item, counted from now.
class DropCollected final : public ConditionWithBar {
public:
    using GoalDrops = ObjectiveRegistries::GoalDrops;

    Ref<DropItemConfig> Drop;
    int Amount = 0;
    Ref<IValueGetter> Value;  ///< Optional: rounded up, it replaces Amount.

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met while no drop lies on the arena.
class AllDropCollected final : public IConditionCreator {
public:
    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met at the first pick-up of gold that brings the battle's total to the amount.
class GoldCollected final : public ConditionWithBar {
public:
    Ref<IValueGetter> Amount;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met once the hero has collected enough of the meta-game's rewards, counted from now.
class RewardCollected final : public ConditionWithBar {
public:
    /// Which rewards count.
    class ICondition : public virtual Object {
    public:
        virtual Ref<Sprite> Icon() const = 0;
        virtual bool IsMet(const IDroppedReward& reward) = 0;
    };

    /// Those of the same kind as one reward.
    class ConcreteReward final : public ICondition {
    public:
        Ref<IDroppedReward> Reward;

        Ref<Sprite> Icon() const override;
        bool IsMet(const IDroppedReward& reward) override;

    private:
        Ref<IDroppedReward> _copy;  ///< Takes the trial merges, which would change Reward.
    };

    Ref<ICondition> Condition;
    Ref<IValueGetter> Amount;

    Ref<game::Condition> Create() override;

private:
    class Instance;
};

/// Met once the unit that follows the goal's path has come to its end.
class PathCompleted final : public ConditionWithBar {
public:
    Ref<Sprite> Icon;  ///< Optional.

    Ref<Condition> Create() override;

private:
    class Instance;
};

}

}
