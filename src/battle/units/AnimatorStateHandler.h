#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// A state behaviour that works with the component T on its animator's object.
template <class T>
class AnimatorStateHandler : public StateBehaviour {
public:
    Handle<T> Context;  ///< Found at the first entry; may be none.
    bool Initialized = false;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) final {
        if (!Initialized) {
            OnInitialize(animator, state, layer);
            Context = animator.GetComponent<T>();
            Initialized = true;
        }
        OnEnter(animator, state, layer);
    }

protected:
    /// Once, before Context is set.
    virtual void OnInitialize(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

}
