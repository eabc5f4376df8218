#pragma once

#include "engine/behaviour_tree/TreeTask.h"

namespace engine::Tree {

/// Succeeds after Time seconds, or after a random time between Time and a greater MaxTime.
class Wait final : public ActionTask {
public:
    TreeParameter<float> Time{1.0f};
    TreeParameter<float> MaxTime;

private:
    void OnExecute() override;
    void OnUpdate() override;

    float _duration = 0.0f;
};

/// Succeeds once Condition holds. Without one, it runs until it is interrupted.
class WaitUntil final : public ActionTask {
public:
    Ref<ConditionTask> Condition;

private:
    void OnExecute() override;
    void OnUpdate() override;
};

/// Writes a flag to the blackboard.
class SetFlag final : public ActionTask {
public:
    TreeParameter<bool> Flag;
    TreeParameter<bool> Value{true};

private:
    void OnExecute() override;
};

/// Writes a number to the blackboard, or adds to it.
class SetNumber final : public ActionTask {
public:
    TreeParameter<float> Number;
    TreeParameter<float> Value;
    bool Add = false;

private:
    void OnExecute() override;
};

/// Writes a whole number to the blackboard, such as the Times of a Repeat.
class SetCount final : public ActionTask {
public:
    TreeParameter<int> Count;
    TreeParameter<int> Value;

private:
    void OnExecute() override;
};

/// Holds while a flag is set.
class CheckFlag final : public ConditionTask {
public:
    TreeParameter<bool> Flag;

private:
    bool OnCheck() override;
};

/// Compares two numbers.
class CheckNumber final : public ConditionTask {
public:
    TreeParameter<float> Number;
    Comparison Is = Comparison::EqualTo;
    TreeParameter<float> Value;

private:
    bool OnCheck() override;
};

/// Holds with a probability from 0 to 1, drawn at each check.
class Chance final : public ConditionTask {
public:
    TreeParameter<float> Probability{0.5f};

private:
    bool OnCheck() override;
};

/// Holds when all its conditions do.
class All final : public ConditionTask {
public:
    std::vector<Ref<ConditionTask>> Conditions;

private:
    bool OnCheck() override;
};

/// Holds when one of its conditions does.
class Any final : public ConditionTask {
public:
    std::vector<Ref<ConditionTask>> Conditions;

private:
    bool OnCheck() override;
};

}
