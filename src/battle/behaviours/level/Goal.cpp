/*
 * Runs one goal as a small state machine, from NotActive through Active to Completed or Failed.
 * CheckState updates the live conditions and moves on when one is met. Each such move forward
 * builds the conditions of the new state and checks them at once, so one call can pass through
 * several states. A finished goal ignores further checks until Revive sets it back to Active.
 */
#include "battle/behaviours/level/Goal.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/level/Condition.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

namespace {

// Gives null for a missing creator. CheckState takes a missing current condition as met, but a
// missing fail condition as one that does not fail.
Ref<Condition> CreateCondition(const Ref<IConditionCreator>& creator) {
    return creator ? creator->Create() : nullptr;
}

void Start(const Ref<IExecutor>& executor) {
    if (executor) {
        executor->Run(New<ExecutorContext>());
    }
}

void FillIn(std::string& text, std::string_view placeholder, const Ref<Condition>& condition) {
    // The condition is asked for its value only if the text shows it. Without a condition the
    // placeholder stays in the text.
    if (condition && text.find(placeholder) != std::string::npos) {
        const std::string value = "<color=\"green\">" + condition->ValueForDescription() + "</color>";
        text = engine::Text::Replace(text, placeholder, value);
    }
}

}

DESCRIBE_ENUM(Goal::States, NotActive, Active, Completed, Failed);

DESCRIBE(GoalConfig) {
    FIELD(Id);
    FIELD(Description);
    FIELD(SideGoal);
    FIELD(TriggerCondtion).Optional();
    FIELD(OnActivateExecutor).Optional();
    FIELD(Condtion).Optional();
    FIELD(OnCompleteExecutor).Optional();
    FIELD(FailCondtion).Optional();
    FIELD(FailLevel);
    FIELD(OnFailExecutor).Optional();
    FIELD(OnFailReviveExecutor).Optional();
}

void GoalConfig::CheckContent() const {
    TextTables::RequireKey(Description);
}

Goal::Goal(Ref<GoalConfig> config) : Config(std::move(config)) {
    SetConditions();
}

Goal::States Goal::CheckState() {
    if (State == States::Completed || State == States::Failed) {
        return State;
    }
    if (CurrentCondition) {
        CurrentCondition->Update();
    }
    if (FailCondition) {
        FailCondition->Update();
    }
    // Success is tested first, so a goal whose two conditions are met in the same check completes
    // and does not fail.
    if (!CurrentCondition || CurrentCondition->IsMet()) {
        DoCompleteCurrentState();
    } else if (FailCondition && FailCondition->IsMet()) {
        DoCompleteFailCondition();
    }
    return State;
}

void Goal::Revive() {
    Start(Config->OnFailReviveExecutor);
    State = States::Active;
}

std::string Goal::GetDescription() const {
    std::string text = Localized(Config->Description);
    FillIn(text, "{FailValue}", FailCondition);
    FillIn(text, "{ConditionValue}", CurrentCondition);
    return text;
}

void Goal::SetConditions() {
    CurrentCondition = nullptr;
    FailCondition = nullptr;
    if (State == States::NotActive) {
        CurrentCondition = CreateCondition(Config->TriggerCondtion);
    } else if (State == States::Active) {
        CurrentCondition = CreateCondition(Config->Condtion);
        FailCondition = CreateCondition(Config->FailCondtion);
    }
    // With neither TriggerCondtion nor Condtion, this recursion takes a new goal to Completed
    // before its constructor returns. It ends there, as CheckState returns early for a finished
    // goal.
    CheckState();
}

void Goal::DoCompleteCurrentState() {
    if (CurrentCondition) {
        CurrentCondition->OnComplete();
    }
    // Remembered because SetConditions below may already complete the goal in a nested call.
    // Testing State afterwards instead would run OnCompleteExecutor twice.
    const bool activates = State == States::NotActive;
    if (activates) {
        Start(Config->OnActivateExecutor);
    }
    // Must come before SetConditions, which chooses the conditions by the state.
    State = activates ? States::Active : States::Completed;
    SetConditions();
    if (!activates) {
        Start(Config->OnCompleteExecutor);
    }
}

void Goal::DoCompleteFailCondition() {
    FailCondition->OnComplete();
    State = States::Failed;
    Start(Config->OnFailExecutor);
}

}
