/*
 * Runs a clone of the asset's tree, so the nodes' running state stays out of the asset. _root is
 * the live copy, and _ticked keeps the copy being ticked alive even if a task stops or replaces
 * the tree. Comparing the two after the tick tells which of these cases applies.
 */
#include "engine/behaviour_tree/BehaviourTree.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"

namespace engine {

DESCRIBE(BehaviourTree, Asset) {
    FIELD(Variables);
    FIELD(Root);
    FIELD(Repeat);
}

DESCRIBE(BehaviourTreeOwner, Component) {
    FIELD(_tree).Optional();
}

void BehaviourTreeOwner::SetTree(Ref<BehaviourTree> tree) {
    Stop();
    _tree = std::move(tree);
    if (IsActiveAndEnabled()) {
        Start();
    }
}

void BehaviourTreeOwner::Tick(float seconds) {
    // A set _ticked means a task called Tick from inside a tick; that call is ignored.
    if (!_root || _isPaused || _ticked) {
        return;
    }
    _deltaTime = seconds;
    _time += seconds;
    _ticked = _root;
    TreeStatus status = TreeStatus::Failure;
    const bool isSound = Guard([&] { status = _ticked->Tick(*this); });
    const Ref<TreeNode> ticked = std::exchange(_ticked, nullptr);
    // The tree was stopped or replaced during the tick. Stop left the old copy alone, so it is
    // interrupted here, and a new _root is not touched.
    if (ticked != _root) {
        ticked->Interrupt();
    } else if (!isSound || (status != TreeStatus::Running && !_tree->Repeat)) {
        Stop();
    }
}

void BehaviourTreeOwner::WhenEnabled() {
    Start();
}

void BehaviourTreeOwner::WhenDisabled() {
    Stop();
}

void BehaviourTreeOwner::Start() {
    _isPaused = false;
    if (_tree) {
        // Each start drops the values of the previous run.
        _variables.Reset(_tree->Variables);
        _root = Clone(*_tree->Root);
    }
}

void BehaviourTreeOwner::Stop() {
    // A tree that is in the middle of a tick is interrupted when the tick has unwound.
    const Ref<TreeNode> root = std::exchange(_root, nullptr);
    if (root && root != _ticked) {
        root->Interrupt();
    }
}

}
