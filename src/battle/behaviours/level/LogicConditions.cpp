/*
 * Builds the conditions that combine others or look at the wave's goals. Each creator holds the
 * settings, and its Create makes a separate Instance, so two goals that use the same creator keep
 * their own state. Not and List create their inner conditions at the same moment and pass calls
 * down to them, while LevelGoalCompleted keeps nothing but an id and searches the lists of
 * LevelGoals at each check.
 */
#include "battle/behaviours/level/LogicConditions.h"

#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(Conditions::Always, IConditionCreator) {}

DESCRIBE(Conditions::Not, IConditionCreator) {
    FIELD(Condition);
}

DESCRIBE(Conditions::List, IConditionCreator) {
    FIELD(Conditions);
    FIELD(Any);
}

DESCRIBE(Conditions::LevelGoalCompleted, IConditionCreator) {
    FIELD(Id);
    FIELD(IncludeFailed);
}

namespace Conditions {

class Always::Instance final : public Condition {
public:
    bool IsMet() override { return true; }
};

Ref<Condition> Always::Create() {
    return New<Instance>();
}

class Not::Instance final : public game::Condition {
public:
    explicit Instance(Ref<game::Condition> inner) : _inner(std::move(inner)) {}

    bool IsMet() override { return !_inner->IsMet(); }
    std::string ValueForDescription() override { return _inner->ValueForDescription(); }
    // Passed on so that an inner condition that works in Update still advances; OnComplete is not.
    void Update() override { _inner->Update(); }

private:
    Ref<game::Condition> _inner;
};

Ref<Condition> Not::Create() {
    return New<Instance>(Condition->Create());
}

class List::Instance final : public Condition {
public:
    explicit Instance(const List& settings) : _any(settings.Any) {
        for (const Ref<IConditionCreator>& creator : settings.Conditions) {
            _conditions.push_back(creator->Create());
        }
    }

    bool IsMet() override {
        const auto isMet = [](const Ref<Condition>& condition) { return condition->IsMet(); };
        // An empty list is met at once when all are asked for, and never when any is. The search
        // stops at the first condition that decides, so later ones may not be asked; work needed
        // in each round belongs in Update, which reaches them all.
        return _any ? std::ranges::any_of(_conditions, isMet) : std::ranges::all_of(_conditions, isMet);
    }

    void Update() override {
        for (const Ref<Condition>& condition : _conditions) {
            condition->Update();
        }
    }

    void OnComplete() override {
        for (const Ref<Condition>& condition : _conditions) {
            condition->OnComplete();
        }
    }

private:
    std::vector<Ref<Condition>> _conditions;
    bool _any;
};

Ref<Condition> List::Create() {
    return New<Instance>(*this);
}

class LevelGoalCompleted::Instance final : public Condition {
public:
    Instance(std::string id, bool includeFailed) : _id(std::move(id)), _includeFailed(includeFailed) {}

    bool IsMet() override {
        const Handle<LevelGoals> runner = LevelGoals::Instance;
        // Not met while there is no runner. Failed goals count only if IncludeFailed was set, so a
        // goal that waits for another's end regardless of result needs it.
        return runner && (IsAmong(runner->CompletedGoals) || (_includeFailed && IsAmong(runner->FailedGoals)));
    }

private:
    bool IsAmong(const std::vector<Ref<Goal>>& goals) const {
        return std::ranges::any_of(goals, [this](const Ref<Goal>& goal) { return goal->Config->Id == _id; });
    }

    std::string _id;
    bool _includeFailed;
};

Ref<Condition> LevelGoalCompleted::Create() {
    return New<Instance>(Id, IncludeFailed);
}

}

}
