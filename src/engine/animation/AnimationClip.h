#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Asset.h"

namespace engine {

/// A call of a described method, by name, on the components of the animated object.
struct AnimationEvent {
    float Time = 0.0f;
    std::string Method;
    Json Argument;
};

/// Keyframed changes to the properties of an object and those below it; docs/animation.md gives the format.
class AnimationClip final : public Asset {
public:
    float Length = 0.0f;  ///< Seconds. Left out, it is the time of the last key or event, or else 1.
    bool Loop = false;
    engine::Ease Ease = engine::Ease::Linear;
    OrderedMap<std::string, AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    /// The moment of the clip that shows after playing for that long.
    float Wrap(double time) const;

    void AfterRead();
    void CheckContent() const;
};

}
