/*
 * Builds the pose of one object and writes it out. Each property of the layout has a slot of the
 * same index in _properties and _samples. BeginAtRest fills the slots, Overlay replaces the axes
 * that a clip animates, BlendBack mixes in an earlier pose, and Write hands each slot to its
 * property.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/math/Math.h"
#include "engine/object/Log.h"

namespace engine {

AnimationPose::AnimationPose(const Ref<AnimationLayout>& layout, Transform& root)
    : _layout(layout), _properties(layout->Properties.size()), _samples(layout->Properties.size()) {
    for (size_t index = 0; index < _properties.size(); ++index) {
        // Guarded one by one, so a property that cannot be found stays the default one and the
        // rest are still bound.
        Guard([&] { _properties[index] = AnimatedProperty(layout->Properties[index], root); });
    }
    BeginAtRest();
}

void AnimationPose::Check(const AnimationLayout& layout, Transform& root) {
    for (const PropertyPath& path : layout.Properties) {
        // Built only for the exception that its constructor may throw.
        const AnimatedProperty found(path, root);
    }
}

void AnimationPose::BeginAtRest() {
    for (size_t index = 0; index < _properties.size(); ++index) {
        _samples[index] = _properties[index].Rest();
    }
}

void AnimationPose::Overlay(size_t clip, double time) {
    const AnimationLayout::LinkedClip& linked = _layout->Clips[clip];
    const AnimationClip& source = *linked.Clip;
    const float moment = source.Wrap(time);
    AnimationTrack::Moment found;
    for (const AnimationLayout::Link& link : linked.Links) {
        // The first link of a clip never shares timing, so found is set before its first use.
        if (!link.SharesTiming) {
            found = link.Track->Locate(moment, source.Length, source.Ease);
        }
        const AnimationTrack::Sample sample = link.Track->At(found);
        AnimationTrack::Sample& slot = _samples[link.Property];
        // Passed has no axes: for stepped properties the clip laid on last wins entirely.
        slot.Passed = sample.Passed;
        for (size_t axis = 0; axis < slot.Values.size(); ++axis) {
            // Axes outside the link keep what the rest pose or an earlier clip put there.
            slot.Values[axis] = link.Axes >> axis & 1 ? sample.Values[axis] : slot.Values[axis];
        }
    }
}

void AnimationPose::BlendBack(const Samples& earlier, const std::vector<size_t>& properties, float weight) {
    for (const size_t property : properties) {
        AnimationTrack::Numbers& values = _samples[property].Values;
        for (size_t axis = 0; axis < values.size(); ++axis) {
            // At weight 0.25, a value of 10 with an earlier 2 becomes 8. Passed is left alone, so
            // stepped properties do not blend.
            values[axis] = Math::LerpUnclamped(values[axis], earlier[property].Values[axis], weight);
        }
    }
}

void AnimationPose::Invalidate(size_t clip) {
    for (const AnimationLayout::Link& link : _layout->Clips[clip].Links) {
        _properties[link.Property].Invalidate();
    }
}

void AnimationPose::Write() {
    for (size_t index = 0; index < _properties.size(); ++index) {
        _properties[index].Write(_samples[index]);
    }
}

void AnimationPose::Prefetch() const {
    for (const AnimatedProperty& property : _properties) {
        property.Prefetch();
    }
}

}
