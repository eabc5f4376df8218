#pragma once

#include "engine/behaviour_tree/TreeMemory.h"
#include "engine/behaviour_tree/TreeNode.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

/// A tree as content gives it. It never runs itself; see BehaviourTreeOwner.
class BehaviourTree final : public Asset {
public:
    OrderedMap<std::string, Json> Variables;  ///< The blackboard as it starts.
    Ref<TreeNode> Root;
    bool Repeat = true;  ///< Whether the root is entered again at the tick after its end.
};

/// Runs a copy of a tree for its object, whose components are the agents of the tasks. The tree advances only when
/// Tick is called. It starts afresh whenever the owner is enabled, and stops when it is disabled.
class BehaviourTreeOwner final : public Component {
public:
    /// A walker's body takes a new owner for each life that runs a tree.
    static void* operator new(std::size_t size) { return TreeMemory::Take(size); }
    static void operator delete(void* owner, std::size_t size) { TreeMemory::Give(owner, size); }

    const Ref<BehaviourTree>& Tree() const { return _tree; }
    /// Stops the old tree, and starts the new one at once if the owner is active and enabled. Legal inside a task.
    void SetTree(Ref<BehaviourTree> tree);
    void Tick(float seconds);

    /// While paused, ticks do nothing and the tree's time stands still.
    void SetPaused(bool paused) { _isPaused = paused; }
    bool IsPaused() const { return _isPaused; }
    bool IsRunning() const { return static_cast<bool>(_root); }
    /// True inside Tick, until a task stops or replaces the tree.
    bool IsTicking() const { return _ticked && _ticked == _root; }

    /// The sum of the ticks so far, and the length of the last one, in seconds.
    double TreeTime() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    Blackboard& Variables() { return _variables; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    DESCRIBED;

    void Start();
    void Stop();

    Ref<BehaviourTree> _tree;
    Ref<TreeNode> _root;
    Ref<TreeNode> _ticked;
    Blackboard _variables;
    double _time = 0.0;
    float _deltaTime = 0.0f;
    bool _isPaused = false;
};

}
