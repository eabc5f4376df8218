/*
 * Runs the life cycle of a node: the first tick enters it, further ticks advance it, and an end or
 * an interruption leaves it.
 */
#include "engine/behaviour_tree/TreeNode.h"

#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(TreeNode) {
    // A bare JSON array stands for a sequence with the array's items as its children.
    type.Shorthand([](const Json& value) {
        return value.IsArray() ? Json::MakeObject({{"$type", "Tree::Sequence"}, {"Children", value}}) : Json();
    });
}

TreeStatus TreeNode::Tick(BehaviourTreeOwner& owner) {
    if (!owner.IsTicking()) {
        // A task has just stopped the tree: nothing more may start while the tick unwinds.
        return TreeStatus::Running;
    }
    if (!_isRunning) {
        _owner = owner;
        _enteredAt = owner.TreeTime();
        _isRunning = true;
        Enter();
    }
    const TreeStatus status = Advance();
    if (status != TreeStatus::Running) {
        // Ending takes the same path as an interruption, so Leave is not called twice if Advance
        // has already interrupted this node.
        Interrupt();
    }
    return status;
}

void TreeNode::Interrupt() {
    // The flag falls before Leave runs, so an Interrupt from inside Leave does nothing.
    if (std::exchange(_isRunning, false)) {
        Leave();
    }
}

float TreeNode::ElapsedTime() const {
    return _isRunning && _owner ? static_cast<float>(_owner->TreeTime() - _enteredAt) : 0.0f;
}

float TreeNode::DeltaTime() const {
    return _owner->DeltaTime();
}

Blackboard& TreeNode::Variables() const {
    return _owner->Variables();
}

}
