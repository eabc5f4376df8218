#pragma once

#include "engine/animation/AnimatedProperty.h"

namespace engine {

/// The animated properties of one object. A pose is put together from clips, then written. None of that allocates.
class AnimationPose final : public virtual Object {
public:
    using Samples = std::vector<AnimationTrack::Sample>;

    /// Finds the properties and takes their present values as the rest pose. One that is missing is logged.
    AnimationPose(const Ref<AnimationLayout>& layout, Transform& root);
    /// Throws when the object lacks something that the layout animates.
    static void Check(const AnimationLayout& layout, Transform& root);

    /// The pose as last put together.
    const Samples& Current() const { return _samples; }

    void BeginAtRest();
    /// Lays a clip of the layout over the pose.
    void Overlay(size_t clip, double time);
    /// Takes these properties back towards an earlier pose: all the way at weight 1.
    void BlendBack(const Samples& earlier, const std::vector<size_t>& properties, float weight);
    /// Makes the next Write set all that the clip animates, whoever has changed it since.
    void Invalidate(size_t clip);
    void Write();
    /// Starts loading the objects that the next Write will touch, while the pose is still being put together.
    void Prefetch() const;

private:
    Ref<AnimationLayout> _layout;
    std::vector<AnimatedProperty> _properties;
    Samples _samples;
};

}
