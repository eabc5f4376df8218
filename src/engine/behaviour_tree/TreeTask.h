#pragma once

#include "engine/behaviour_tree/BehaviourTree.h"

namespace engine {

/// A leaf of a tree. An error that it throws is logged and counts as its failure.
class TreeTask : public TreeNode {
public:
    /// What the task does, in a few words; by default the name of its type.
    virtual std::string NodeText() const;

protected:
    /// Runs once, when the tree first reaches the task. A text that it returns is logged, and the task always fails.
    virtual std::string OnInit() { return {}; }
    virtual TreeStatus Perform() = 0;
    /// Finds the agent before OnInit; false when the object has none.
    virtual bool BindAgent() { return true; }

private:
    enum class Readiness { Unbound, Ready, Broken };

    TreeStatus Advance() final;
    void Bind();

    Readiness _readiness = Readiness::Unbound;
};

/// A task that takes time: it runs until it calls EndAction or the tree interrupts it.
class ActionTask : public TreeTask {
public:
    /// Legal at any moment, from a routine or a callback too. Does nothing unless the task is running.
    void EndAction(bool success);
    float ElapsedTime() const final;
    /// How often it was entered: work that may outlive an interruption can tell by this whether its run is still on.
    int RunCount() const { return _runCount; }

protected:
    /// When the tree enters the task.
    virtual void OnExecute() {}
    /// On every later tick.
    virtual void OnUpdate() {}
    /// After each OnExecute, when the tree leaves the task: ended or interrupted.
    virtual void OnStop() {}

private:
    TreeStatus Perform() final;
    void Leave() final;

    TreeStatus _outcome = TreeStatus::Running;
    int _runCount = 0;
    bool _hasExecuted = false;
};

/// A task that answers at once: as a node, it succeeds or fails.
class ConditionTask : public TreeTask {
public:
    bool Invert = false;

    bool Check(BehaviourTreeOwner& owner) { return Tick(owner) == TreeStatus::Success; }

protected:
    virtual bool OnCheck() = 0;

private:
    TreeStatus Perform() final;
};

/// Gives a task an agent: the component of that type on the owner's object. Describe a task that derives from this
/// with ActionTask or ConditionTask as its base.
template <class AgentType, class Task>
class WithAgent : public Task {
protected:
    AgentType& Agent() const { return *_agent; }

private:
    bool BindAgent() final {
        _agent = this->Owner().template GetComponent<AgentType>();
        return static_cast<bool>(_agent);
    }

    Handle<AgentType> _agent;
};

enum class Comparison { EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo };

/// The threshold is the largest difference that EqualTo accepts.
bool Compare(float left, Comparison comparison, float right, float threshold);
/// " == ", " > " and so on.
std::string_view ComparisonSign(Comparison comparison);

}
