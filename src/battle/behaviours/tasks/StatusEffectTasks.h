#pragma once

#include "battle/behaviours/tasks/UnitTasks.h"
#include "battle/units/effects/StatusEffectConfig.h"

namespace game {

namespace Tasks::Actions {

/// The unit carries a status effect.
class HasStatusEffect final : public UnitConditionTask {
public:
    TreeParameter<Ref<StatusEffectConfig>> Effect;
    bool IncludeRemoved = false;  ///< One that it carried before counts too.

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    bool OnCheck() override;
};

/// The unit puts a status effect on itself, with no end.
class AddStatusEffect final : public UnitActionTask {
public:
    TreeParameter<Ref<StatusEffectConfig>> Effect;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;
};

/// Takes one stack off each of the unit's status effects of a kind.
class RemoveStatusEffect final : public UnitActionTask {
public:
    TreeParameter<Ref<StatusEffectConfig>> Effect;

    std::string NodeText() const override;

private:
    std::string OnInit() override;
    void OnExecute() override;
};

}

}
