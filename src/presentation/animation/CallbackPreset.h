#pragma once

#include "presentation/animation/Clip.h"

namespace game {

/// A clip that puts one instant action on the timeline for each target. It takes no time.
class CallbackPreset : public Clip {
public:
    float AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) override;
    bool HideDuration() const override { return true; }

    /// By default it runs Act.
    virtual Callback GetCallback(Component& target);
    Callback GetCallbackInternal(Component& target);

private:
    /// The target may be gone by now.
    virtual void Act(Handle<SceneObject> target) = 0;
    void Place(Callback callback, Sequence& sequence, float stagger) const;
};

}
