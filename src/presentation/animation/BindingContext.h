#pragma once

#include "presentation/animation/Bindings.h"

namespace game {

class AnimationSequence;

/// What bindings resolve against: the owner and the named bindings of the sequence that was bound last.
class BindingContext {
public:
    static constexpr const char* SelfName = "Self";

    static inline Handle<SceneObject> Owner;
    static inline Ref<game::Bindings> Bindings;

    static void SetFromSequence(const AnimationSequence& sequence);
    /// Points the binding "Self", if there is one, at an object or at the object of a component.
    static void SetSelf(const SceneItem& item);
};

}
