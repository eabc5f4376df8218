/*
 * Binds one animated property of a live object and stores sampled values in it. The constructor
 * tries the placement names first and then the components of the node, recording the target, the
 * value at rest and, for a plain field, its address. Write drops a sample that changes nothing and
 * passes others to WritePlacement or WriteField, which leaves fields that are neither number nor
 * flag to WriteOther. The order of the entries in Kind matters throughout, because comparisons
 * against Floats and Active choose the path and the test for a change.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <cstring>

namespace engine {
namespace {

Handle<Transform> FindNode(Transform& root, const std::string& name) {
    if (name.empty()) {
        return root;
    }
    // A match by path wins; only without one is the name looked for among the descendants.
    const Handle<Transform> atPath = root.Find(name);
    return atPath ? atPath : root.FindDescendant(name);
}

/// How many floats the field consists of; 0 when it is something else.
int FloatCount(const FieldValue& field) {
    if (field.As<Color>() || field.As<Vector4>()) {
        return 4;
    }
    if (field.As<Vector3>()) {
        return 3;
    }
    if (field.As<Vector2>()) {
        return 2;
    }
    return field.As<float>() ? 1 : 0;
}

/// Whether the path leaves the component, for an object that could be replaced while its field is animated.
bool CrossesReference(Component& component, std::string_view path) {
    // Tests each part that ends before a dot: for "A.B.C" that is "A" and then "A.B". The whole
    // path is left out, so a field that is itself a reference can still be animated.
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        const FieldValue step = FindField(component, path.substr(0, dot));
        if (step && step.Type->AsReference()) {
            return true;
        }
    }
    return false;
}

}

AnimatedProperty::AnimatedProperty(const PropertyPath& path, Transform& root) : _axes(static_cast<uint8_t>(path.Axes)) {
    const Handle<Transform> node = FindNode(root, path.Node);
    // Placement names come first and hide a component's field of the same name; "Type.Position"
    // still reaches such a field, as it matches no placement name.
    const bool bound = node && (BindPlacement(path.Property, *node) || BindComponent(path.Property, *node));
    if (!bound && !path.IsOptional) {
        Throw("Nothing to animate at " + path.Node + ":" + path.Property + " below " + root.GetSceneObject().Path());
    }
    // The object already shows its rest values, so a first Write of the same sample stores
    // nothing.
    _shown = Rest();
}

bool AnimatedProperty::BindPlacement(std::string_view property, Transform& node) {
    const bool isRect = Is<RectTransform>(node);
    // Offset, Turn and Stretch select the same kinds as Position, Rotation and Scale; they differ
    // only in the mode set further down.
    if (property == "Position" || property == "Offset") {
        _kind = isRect ? Kind::AnchoredPosition : Kind::Position;
    } else if (property == "Rotation" || property == "Turn") {
        _kind = Kind::Rotation;
    } else if (property == "Scale" || property == "Stretch") {
        _kind = Kind::Scale;
    } else if (property == "Size" && isRect) {
        _kind = Kind::Size;
    } else if (property == "Active") {
        _kind = Kind::Active;
    } else {
        return false;
    }
    _target = node;
    // ReadPlacement chooses what to read by _kind, so this has to follow the chain above.
    _base = ReadPlacement(node);
    if (_kind == Kind::Active) {
        _rest.fill(node.GetSceneObject().IsActiveSelf() ? 1.0f : 0.0f);
    } else if (property == "Offset" || property == "Turn") {
        // The rest stays at zero here and is one for Stretch, so that resting gives back _base.
        // With a base of 2, an Offset of 3 writes 5 and a Stretch of 1.5 writes 3.
        _mode = Mode::Add;
    } else if (property == "Stretch") {
        _mode = Mode::Multiply;
        _rest.fill(1.0f);
    } else {
        _rest = {_base.X, _base.Y, _base.Z, 0.0f};
    }
    return true;
}

/// The property is "Type.Field", or just the field of the first component that has one of that name.
bool AnimatedProperty::BindComponent(std::string_view property, Transform& node) {
    const size_t dot = property.find('.');
    // A first part that names no type is taken as a field, and the whole property stays a path
    // into nested fields.
    const TypeInfo* type = dot == std::string_view::npos ? nullptr : TypeInfo::Find(property.substr(0, dot));
    const std::string_view field = type ? property.substr(dot + 1) : property;
    for (const Ref<Component>& component : node.GetSceneObject().Components()) {
        if ((!type || TypeInfo::Of(*component).DerivesFrom(*type)) && BindField(*component, field)) {
            _target = component;
            return true;
        }
    }
    return false;
}

bool AnimatedProperty::BindField(Component& component, std::string_view path) {
    // Every component accepts this name, so without a type in front it binds to the first
    // component of the node.
    if (path == "Enabled") {
        _kind = Kind::Enabled;
        _rest.fill(component.IsEnabled() ? 1.0f : 0.0f);
        return true;
    }
    const FieldValue field = FindField(component, path);
    if (!field || CrossesReference(component, path)) {
        // Returning false lets BindComponent go on to the next component.
        return false;
    }
    _address = field.Address;
    if (const int count = FloatCount(field); count > 0) {
        _kind = Kind::Floats;
        // Drops the bits beyond the field's own floats, so that WriteField stays inside it: a
        // Vector2 keeps only (1 << 2) - 1 = 0b11.
        _axes &= static_cast<uint8_t>((1 << count) - 1);
        std::memcpy(_rest.data(), _address, sizeof(float) * count);
    } else if (const int* number = field.As<int>()) {
        _kind = Kind::Integer;
        _rest.fill(static_cast<float>(*number));
    } else if (const bool* flag = field.As<bool>()) {
        _kind = Kind::Flag;
        _rest.fill(*flag ? 1.0f : 0.0f);
    } else {
        BindOther(*field.Type);
    }
    return true;
}

void AnimatedProperty::BindOther(const Codec& type) {
    _kind = Kind::Other;
    _other = New<OtherField>();
    _other->Type = &type;
    // A reference is kept as the object itself, ready to be set again; any other type is kept as
    // the JSON that its codec writes.
    if (const Codec::Reference* reference = type.AsReference()) {
        _other->RestAsset = reference->Get(_address);
    } else {
        _other->Rest = type.Write(_address);
    }
}

void AnimatedProperty::Write(const AnimationTrack::Sample& sample) {
    // Stepped kinds change only when another key is passed, so their numbers are not compared.
    // Integer comes before Active and so follows the interpolated numbers.
    const bool stepped = _kind >= Kind::Active;
    const bool changed = stepped ? sample.Passed != _shown.Passed : sample.Values != _shown.Values;
    if (!changed && !_stale) {
        return;
    }
    Component* target = _target.Get();
    // Has to come before any use of _address, which points inside the target.
    if (target == nullptr) {
        return;
    }
    _shown = sample;
    _stale = false;
    // Kinds below Floats are bound by BindPlacement alone; Active is too, but it goes through
    // WriteField.
    if (_kind < Kind::Floats) {
        WritePlacement(target->GetTransform(), sample.Values);
    } else {
        WriteField(sample);
    }
}

void AnimatedProperty::Prefetch() const {
    if (_kind == Kind::Nothing || _kind >= Kind::Floats) {
        return;
    }
    // A placement's target is the transform itself.
    if (const Component* target = _target.Get()) {
        static_cast<const Transform*>(target)->PrefetchPlacement();
    }
}

Vector3 AnimatedProperty::ReadPlacement(const Transform& node) const {
    switch (_kind) {
    case Kind::AnchoredPosition:
        return Vector3(node.GetRectTransform().AnchoredPosition());
    case Kind::Size:
        return Vector3(node.GetRectTransform().SizeDelta());
    case Kind::Rotation:
        return node.LocalEulerAngles();
    case Kind::Scale:
        return node.LocalScale();
    // Serves Position, and also Active while binding, where the result does not enter the rest
    // value.
    default:
        return node.LocalPosition();
    }
}

void AnimatedProperty::WritePlacement(Transform& node, const AnimationTrack::Numbers& values) {
    Vector3 animated(values[0], values[1], values[2]);
    if (_mode != Mode::Replace) {
        animated = _mode == Mode::Add ? _base + animated : _base * animated;
    }
    // Axes that are not animated are written back as they are now, so changes that other code
    // makes to them survive. With _axes at 0b0100 only Z comes from the track.
    const Vector3 now = ReadPlacement(node);
    const Vector3 value(_axes & 1 ? animated.X : now.X, _axes & 2 ? animated.Y : now.Y, _axes & 4 ? animated.Z : now.Z);
    switch (_kind) {
    case Kind::AnchoredPosition:
        return node.GetRectTransform().SetAnchoredPosition(value.XY());
    case Kind::Size:
        return node.GetRectTransform().SetSizeDelta(value.XY());
    case Kind::Rotation:
        return node.SetLocalEulerAngles(value);
    case Kind::Scale:
        return node.SetLocalScale(value);
    default:
        return node.SetLocalPosition(value);
    }
}

void AnimatedProperty::WriteField(const AnimationTrack::Sample& sample) {
    // A sample without a passed key is the rest sample, so the flag then comes from _rest.
    const bool flag = (sample.Passed ? sample.Passed->Values : _rest)[0] != 0.0f;
    switch (_kind) {
    case Kind::Active:
        // Active and Enabled go through setters and return at once, without the notice at the end
        // that raw stores need.
        return _target->SetActive(flag);
    case Kind::Enabled:
        return _target->SetEnabled(flag);
    case Kind::Flag:
        *static_cast<bool*>(_address) = flag;
        break;
    case Kind::Integer:
        *static_cast<int*>(_address) = Math::RoundToInt(sample.Values[0]);
        break;
    case Kind::Floats:
        for (size_t axis = 0; axis < sample.Values.size(); ++axis) {
            // Bit n stands for the float at offset n * 4: with _axes at 0b1000 only the fourth
            // float, at byte 12, is stored.
            if (_axes >> axis & 1) {
                std::memcpy(static_cast<std::byte*>(_address) + axis * sizeof(float), &sample.Values[axis],
                            sizeof(float));
            }
        }
        break;
    default:
        WriteOther(sample.Passed);
    }
    // The stores above bypass the component's own code, so it is told once after all of them.
    _target->WhenFieldsChanged();
}

void AnimatedProperty::WriteOther(const AnimationTrack::Key* key) {
    const Codec::Reference* reference = _other->Type->AsReference();
    if (!reference) {
        Assets::Read(_address, *_other->Type, key ? key->Written : _other->Rest);
        return;
    }
    // The asset found for a key stays in KeyAssets, so Require runs once for each key that names
    // one. A null key means rest, and a key written as null sets an empty reference.
    Ref<Object>& asset = key ? _other->KeyAssets[key] : _other->RestAsset;
    if (key && !asset && !key->Written.IsNull()) {
        asset = Assets::Require(reference->Target(), key->Written.AsText());
    }
    reference->Set(_address, asset.Get());
}

}
