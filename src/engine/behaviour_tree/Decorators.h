#pragma once

#include "engine/behaviour_tree/TreeTask.h"

namespace engine::Tree {

/// A node that governs one child.
class Decorator : public TreeNode {
public:
    Ref<TreeNode> Child;

protected:
    void Leave() override;
};

/// Fails unless Condition holds when it is entered or, if Dynamic, on every tick.
class If final : public Decorator {
public:
    Ref<ConditionTask> Condition;
    bool Dynamic = false;

private:
    TreeStatus Advance() override;
};

/// Interrupts its child and fails as soon as Condition holds.
class InterruptWhen final : public Decorator {
public:
    Ref<ConditionTask> Condition;

private:
    TreeStatus Advance() override;
};

/// Swaps success and failure.
class Invert final : public Decorator {
    TreeStatus Advance() override;
};

/// Succeeds however its child ends.
class Optional final : public Decorator {
    TreeStatus Advance() override;
};

enum class RepeatUntil { Never, Success, Failure };

/// Enters its child again at the tick after each end, and ends as the last run did.
class Repeat final : public Decorator {
public:
    TreeParameter<int> Times;  ///< 0: no limit.
    RepeatUntil Until = RepeatUntil::Never;

private:
    void Enter() override;
    TreeStatus Advance() override;

    int _runs = 0;
};

/// Interrupts its child and fails after Time seconds.
class Timeout final : public Decorator {
public:
    TreeParameter<float> Time{1.0f};

private:
    TreeStatus Advance() override;
};

/// Fails for Time seconds after its child succeeded.
class Cooldown final : public Decorator {
public:
    TreeParameter<float> Time{1.0f};

private:
    TreeStatus Advance() override;

    double _readyAt = 0.0;
};

}
