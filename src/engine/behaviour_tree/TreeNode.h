#pragma once

#include "engine/behaviour_tree/Blackboard.h"
#include "engine/behaviour_tree/TreeMemory.h"

namespace engine {

class BehaviourTreeOwner;

enum class TreeStatus { Success, Failure, Running };

/// A node of a behaviour tree. Every owner runs a copy of its own, so a node may keep state in undescribed members.
class TreeNode : public virtual Object {
public:
    /// Enters the node unless it is running, and advances it by one tick.
    TreeStatus Tick(BehaviourTreeOwner& owner);
    /// Stops a running node, and what runs below it, before its end.
    void Interrupt();

    bool IsRunning() const { return _isRunning; }

    /// Each walker runs a copy of its tree, made new for each of its lives, in the memory of nodes that went.
    static void* operator new(std::size_t size) { return TreeMemory::Take(size); }
    static void operator delete(void* node, std::size_t size) { TreeMemory::Give(node, size); }
    /// Seconds of tree time since the node was entered; 0 when it is not running.
    virtual float ElapsedTime() const;

protected:
    virtual void Enter() {}
    virtual TreeStatus Advance() = 0;
    /// After the node ended or was interrupted.
    virtual void Leave() {}

    /// Legal from the first tick on.
    BehaviourTreeOwner& Owner() const { return *_owner; }
    /// The length of the tree's current tick, in seconds.
    float DeltaTime() const;
    /// Whether ElapsedTime has reached that many seconds, allowing for the rounding in a sum of ticks.
    bool HasLasted(float seconds) const { return ElapsedTime() >= seconds - 1e-4f; }

    template <class T>
    const T& Get(const TreeParameter<T>& parameter) const {
        return parameter.IsBound() ? Variables().Get<T>(parameter.Variable) : parameter.Value;
    }

    template <class T>
    void Set(TreeParameter<T>& parameter, std::type_identity_t<T> value) {
        if (parameter.IsBound()) {
            Variables().Set(parameter.Variable, std::move(value));
        } else {
            parameter.Value = std::move(value);
        }
    }

private:
    Blackboard& Variables() const;

    Handle<BehaviourTreeOwner> _owner;
    double _enteredAt = 0.0;
    bool _isRunning = false;
};

}
