/*
 * Turns the designer's settings into running conditions on drops, gold, rewards and a path. Create
 * builds an instance and, if ShowUI is set, also hands it to a progress bar as its handler. The
 * counting instances subscribe to the hero's events in their constructors and unsubscribe in
 * OnComplete, so a battle with a hero must be active when they are made. The other two subscribe
 * to nothing and read the battle's state at each check.
 */
#include "battle/behaviours/level/CollectConditions.h"

#include "battle/behaviours/level/CountingCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(Conditions::ConditionWithBar, IConditionCreator) {
    FIELD(ProgressBarText);
    FIELD(ShowUI);
}

DESCRIBE(Conditions::DropCollected, Conditions::ConditionWithBar) {
    FIELD(Drop);
    FIELD(Amount);
    FIELD(Value).Optional();
}

DESCRIBE(Conditions::AllDropCollected, IConditionCreator) {}

DESCRIBE(Conditions::GoldCollected, Conditions::ConditionWithBar) {
    FIELD(Amount);
}

DESCRIBE(Conditions::RewardCollected, Conditions::ConditionWithBar) {
    FIELD(Condition);
    FIELD(Amount);
}

DESCRIBE(Conditions::RewardCollected::ConcreteReward, Conditions::RewardCollected::ICondition) {
    FIELD(Reward);
}

DESCRIBE(Conditions::PathCompleted, Conditions::ConditionWithBar) {
    FIELD(Icon).Optional();
}

namespace Conditions {

void ConditionWithBar::CheckContent() const {
    TextTables::RequireKey(ProgressBarText);
}

class DropCollected::Instance final : public CountingCondition {
public:
    Instance(Ref<DropItemConfig> drop, int amount) : CountingCondition(amount), _drop(std::move(drop)) {
        Battle::Active->Hero->OnDropCollected.Add(this, &Instance::HandleDrop);
        GoalDrops::Add(_drop);
    }

    // The bar may keep this instance alive after the goal has moved on. Without the unsubscription
    // the count would go on growing there.
    void OnComplete() override {
        Battle::Active->Hero->OnDropCollected.RemoveAll(this);
        GoalDrops::Remove(_drop);
    }

private:
    int Count() const override { return _collected; }

    void HandleDrop(DropItemConfig& item) {
        // Compares addresses, so only the very same config object counts, not another one with
        // equal contents.
        if (&item == _drop.Get()) {
            ++_collected;
        }
    }

    Ref<DropItemConfig> _drop;
    int _collected = 0;
};

Ref<Condition> DropCollected::Create() {
    // Value is read once, here, so the target stays fixed for this instance. A Value of 2.1 asks
    // for 3 items.
    const Ref<Instance> instance = New<Instance>(Drop, Value ? Math::CeilToInt(Value->Get()) : Amount);
    if (ShowUI) {
        WaveProgressUI::Create(instance, Drop ? Drop->Icon : nullptr, ProgressBarText);
    }
    return instance;
}

class AllDropCollected::Instance final : public Condition {
public:
    // Nothing is remembered between checks, so an arena on which nothing has dropped yet meets
    // this at once.
    bool IsMet() override { return Battle::Active->Drops.empty(); }
};

Ref<Condition> AllDropCollected::Create() {
    return New<Instance>();
}

class GoldCollected::Instance final : public CountingCondition {
public:
    explicit Instance(int amount) : CountingCondition(amount) {
        Battle::Active->Hero->BattleStats->OnGoldCollected.Add(this, &Instance::HandleGold);
    }

    void OnComplete() override { Battle::Active->Hero->BattleStats->OnGoldCollected.RemoveAll(this); }

private:
    int Count() const override { return _collected; }
    // The event brings the running total, not the gain, so it is assigned. Totals of 10 and then
    // 25 give 25, where adding would give 35.
    void HandleGold(int total) { _collected = total; }

    int _collected = 0;
};

Ref<Condition> GoldCollected::Create() {
    const Ref<Instance> instance = New<Instance>(Math::CeilToInt(Amount->Get()));
    if (ShowUI) {
        WaveProgressUI::Create(instance, Battle::Config->Drop.GoldCollectedConidtionIcon, ProgressBarText);
    }
    return instance;
}

class RewardCollected::Instance final : public CountingCondition {
public:
    Instance(Ref<ICondition> filter, int amount) : CountingCondition(amount), _filter(std::move(filter)) {
        Battle::Active->Hero->BattleStats->OnRewardCollected.Add(this, &Instance::HandleReward);
    }

    void OnComplete() override { Battle::Active->Hero->BattleStats->OnRewardCollected.RemoveAll(this); }

private:
    int Count() const override { return _collected; }

    void HandleReward(IDroppedReward& reward, int added) {
        if (_filter->IsMet(reward)) {
            // One pick-up may add more than one, so the count can jump past the target, which is
            // why the target is tested with "at least".
            _collected += added;
        }
    }

    Ref<ICondition> _filter;
    int _collected = 0;
};

Ref<Condition> RewardCollected::Create() {
    // Within this class Condition names the filter field, not the game's condition type. The
    // filter object is shared by all instances made from these settings.
    const Ref<Instance> instance = New<Instance>(Condition, Math::CeilToInt(Amount->Get()));
    if (ShowUI) {
        WaveProgressUI::Create(instance, Condition->Icon(), ProgressBarText);
    }
    return instance;
}

Ref<Sprite> RewardCollected::ConcreteReward::Icon() const {
    return Reward->IconDrop();
}

// The answer of MergeDrop alone decides whether a reward counts. The copy is made at the first
// call with an amount of 0 and serves all later calls.
bool RewardCollected::ConcreteReward::IsMet(const IDroppedReward& reward) {
    if (!_copy) {
        _copy = Reward->WithAmountDrop(0);
    }
    return _copy->MergeDrop(reward);
}

class PathCompleted::Instance final : public Condition, public WaveProgressUI::IHandler {
public:
    using Condition::Update;

    bool IsMet() override { return Battle::Active->GoalPathProgress >= 1.0f; }

    // This is the overload that the bar's handler interface asks for. It would hide the
    // condition's own Update without parameters, hence the using-declaration above.
    void Update(WaveProgressUI& bar) override {
        bar.Slider->SetMaxValue(1.0f);
        bar.Slider->SetValue(Battle::Active->GoalPathProgress);
        // The progress is a share from 0 to 1 and not a count, so the bar shows no number.
        bar.Text->SetText({});
    }
};

Ref<Condition> PathCompleted::Create() {
    const Ref<Instance> instance = New<Instance>();
    if (ShowUI) {
        WaveProgressUI::Create(instance, Icon, ProgressBarText);
    }
    return instance;
}

}

}
