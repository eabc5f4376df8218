#pragma once

#include "engine/animation/AnimationLayout.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflection.h"

namespace engine {

class Component;
class Transform;

/// One property of one live object, found once so that writing it is a plain store. The default one writes nothing.
class AnimatedProperty {
public:
    AnimatedProperty() = default;
    /// Throws when the path leads nowhere and is not optional.
    AnimatedProperty(const PropertyPath& path, Transform& root);

    /// The sample that gives the property the value it had when it was found.
    AnimationTrack::Sample Rest() const { return {_rest, nullptr}; }
    /// Writes only what differs from the last sample, so a property that stands still costs nothing.
    void Write(const AnimationTrack::Sample& sample);
    /// Starts loading what Write touches, so that the properties of a pose load side by side.
    void Prefetch() const;
    /// Makes the next Write count in any case.
    void Invalidate() { _stale = true; }

private:
    /// Placements come before Floats; from Active on, a value steps from key to key.
    enum class Kind : uint8_t {
        Nothing,
        Position,
        AnchoredPosition,
        Size,
        Rotation,
        Scale,
        Floats,
        Integer,
        Active,
        Enabled,
        Flag,
        Other
    };
    /// How the track's numbers relate to the value at rest.
    enum class Mode : uint8_t { Replace, Add, Multiply };

    /// A field that is no number: a sprite, a text, an enumerator.
    struct OtherField final : Object {
        const Codec* Type = nullptr;
        Json Rest;
        Ref<Object> RestAsset;
        OrderedMap<const AnimationTrack::Key*, Ref<Object>> KeyAssets;
    };

    bool BindPlacement(std::string_view property, Transform& node);
    bool BindComponent(std::string_view property, Transform& node);
    bool BindField(Component& component, std::string_view path);
    void BindOther(const Codec& type);
    /// Of the node that the target is, or stands on.
    Vector3 ReadPlacement(const Transform& node) const;
    void WritePlacement(Transform& node, const AnimationTrack::Numbers& values);
    void WriteField(const AnimationTrack::Sample& sample);
    void WriteOther(const AnimationTrack::Key* key);

    Handle<Component> _target;
    void* _address = nullptr;  ///< Inside the target, and so valid while that is.
    AnimationTrack::Sample _shown;
    AnimationTrack::Numbers _rest = {};
    Vector3 _base;
    Ref<OtherField> _other;
    Kind _kind = Kind::Nothing;
    Mode _mode = Mode::Replace;
    uint8_t _axes = 0;
    bool _stale = false;
};

}
