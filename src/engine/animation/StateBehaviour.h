#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/object/Object.h"

namespace engine {

class Animator;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    AnimatorId Id;
    float Length = 0.0f;          ///< Seconds of one run at the state's own speed, whatever the animator's.
    float NormalizedTime = 0.0f;  ///< Runs since it was entered: 1 is the end of the first.
    bool Loops = false;

    bool IsName(AnimatorId name) const { return Id == name; }
};

/// Code on a state of an AnimatorController. Each animator has copies of its own. A state is always left before the
/// next is entered, at the start of a cross-fade and also when it is replayed; deactivating the object leaves none.
class StateBehaviour : public virtual Object {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

}
