/*
 * Keeps the target and bindings of the sequence bound last in one shared place, which each
 * SetFromSequence overwrites.
 */
#include "presentation/animation/BindingContext.h"

#include "engine/object/Statics.h"
#include "presentation/animation/AnimationSequence.h"

namespace game {

ON_RESET {
    BindingContext::Owner = {};
    BindingContext::Bindings = {};
}

void BindingContext::SetFromSequence(const AnimationSequence& sequence) {
    Owner = sequence.Target;
    // The sequence's own bindings are shared, so a later SetSelf writes into them. A sequence
    // without any gets a fresh set that lives only here.
    Bindings = sequence.Bindings ? sequence.Bindings : New<game::Bindings>();
}

void BindingContext::SetSelf(const SceneItem& item) {
    if (Bindings) {
        Bindings->Set(SelfName, Handle(item.GetSceneObject()));
    }
}

}
