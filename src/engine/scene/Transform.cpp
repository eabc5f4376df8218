/*
 * Keeps a node's place in the tree and its local position, rotation and scale, and derives the
 * world matrix from them on demand. Setters change the local values and mark the transform stale;
 * a later refresh goes up through the parents and compares versions to see what must be made
 * again. Link and Unlink change the parent's child list and the index of roots together, and
 * SetParent tells components only once both are settled. Moves inside a fixed step also keep the
 * earlier position, from which the draw methods smooth the picture between steps.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MovedTransforms.h"
#include "engine/scene/SceneIndex.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// A move of more than this many units in one fixed step is a jump, and is not drawn as a slide.
constexpr float LongestSlide = 3.0f;

/// The rotation as it appears through a scale that may mirror it.
Quaternion Mirror(Quaternion rotation, Vector3 scale) {
    // Only the signs matter, and 0 counts as positive. With scale (-1, 1, 1) the X part stays
    // while Y and Z change sign, so 30 degrees around Z appear as -30. Mirroring twice by the same
    // scale gives the first rotation back.
    const float x = scale.X < 0.0f ? -1.0f : 1.0f;
    const float y = scale.Y < 0.0f ? -1.0f : 1.0f;
    const float z = scale.Z < 0.0f ? -1.0f : 1.0f;
    return {rotation.X * y * z, rotation.Y * x * z, rotation.Z * x * y, rotation.W};
}

Vector3 DivideOrZero(Vector3 value, Vector3 by) {
    // An axis scaled to 0 has no inverse; it gives 0, so that no infinity gets into a placement.
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.X, by.X), divide(value.Y, by.Y), divide(value.Z, by.Z)};
}

/// A world rotation as the children of the transform see it.
Quaternion RotationInside(const Transform* transform, Quaternion rotation) {
    if (!transform) {
        return rotation;
    }
    // Undoes the outermost parent first and this transform last, the reverse of Rotation(). Mirror
    // is its own inverse, so the same call serves both ways.
    const Quaternion outside = RotationInside(transform->Parent().Get(), rotation);
    return Mirror(transform->LocalRotation().Inverse() * outside, transform->LocalScale());
}

}

DESCRIBE(Transform, Component) {
    FIELD(_localPosition);
    // The rotation is described by its angles, not by the quaternion, so WhenFieldsChanged has to
    // carry a new value over.
    FIELD_AS("LocalEulerAngles", _localAngles);
    FIELD(_localScale);
}

void Transform::SetParent(Handle<Transform> parent, Keep keep) {
    if (parent.Get() == _parent || IsDestroyed()) {
        return;
    }
    // IsChildOf is true for the transform itself, so this refuses the transform as its own parent
    // as well as anything below it.
    if (parent && parent->IsChildOf(*this)) {
        Throw(GetSceneObject().Path() + " cannot become a child of itself");
    }
    // The world placement has to be read before Unlink, as it depends on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Transform* oldParent = _parent;

    Unlink();
    Link(parent.Get());
    // Comes before the world placement is put back, so that the kept placement has the last word.
    WhenParentRectChanged();
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // Worked out axis by axis: a world scale of 6 under a parent of 2 becomes 3, and under a
        // parent of 0 it becomes 0.
        SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
    }
    // The local position now belongs to another parent, so its change must not be drawn as a
    // slide.
    SkipInterpolation();

    TellOfNewParent();
    Lifecycle::RefreshActivity(GetSceneObject());
    if (oldParent) {
        oldParent->GetSceneObject().Tell(&Component::WhenChildrenChanged);
    }
    GetSceneObject().TellParent();
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (_parent && _parent->IsChildOf(other));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Throw(GetSceneObject().Path() + " has no child " + std::to_string(index));
    }
    return *_children[index];
}

// Goes on to the next child of the same name when the rest of the path fails: with two children
// "Arm", "Arm/Hand" finds the hand even if only the second has one.
Handle<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->GetSceneObject().Name() != path.substr(0, slash)) {
            continue;
        }
        if (const Handle<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// Searches level by level, so the nearest match wins, and leaves out the transform itself. The
// queue grows while it is read, which is why the loop goes by index.
Handle<Transform> Transform::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = _children;
    for (size_t next = 0; next < queue.size(); ++next) {
        Transform* candidate = queue[next];
        if (candidate->GetSceneObject().Name() == name) {
            return candidate;
        }
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    std::vector<Transform*>& siblings = _parent->_children;
    const int oldIndex = SiblingIndex();
    // The index is the place after the move: in A, B, C, moving A to 1 gives B, A, C. Anything out
    // of range goes to the nearest end.
    const int newIndex = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (newIndex != oldIndex) {
        siblings.erase(siblings.begin() + oldIndex);
        siblings.insert(siblings.begin() + newIndex, this);
        GetSceneObject().TellParent();
    }
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != _localPosition) {
        Place(position);
        WhenPlacedByHand();
    }
}

void Transform::SetLocalPosition2D(Vector2 position) {
    SetLocalPosition(Vector3(position, _localPosition.Z));
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != _localRotation) {
        _localRotation = rotation;
        // The angles last written no longer describe the rotation, so LocalEulerAngles derives
        // them until they are set again.
        _anglesAreKnown = false;
        Invalidate();
    }
}

// Gives angles back as they were written: 370 stays 370, which the quaternion alone could not
// tell.
Vector3 Transform::LocalEulerAngles() const {
    return _anglesAreKnown ? _localAngles : _localRotation.Euler();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // Compares with the applied angles, because reading fields writes _localAngles directly and
    // those would look as if they were in effect already.
    if (_anglesAreKnown && degrees == _appliedAngles) {
        return;
    }
    const bool isFlat = degrees.X == 0.0f && degrees.Y == 0.0f;
    SetLocalRotation(isFlat ? Quaternion::AroundZ(degrees.Z) : Quaternion::FromEuler(degrees));
    // Must follow SetLocalRotation, which clears _anglesAreKnown when the rotation changes.
    _localAngles = degrees;
    _appliedAngles = degrees;
    _anglesAreKnown = true;
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetPosition2D(Vector2 position) {
    SetPosition(Vector3(position, Position().Z));
}

// Works from this transform outwards, as each parent's scale may mirror all that was gathered
// below it.
Quaternion Transform::Rotation() const {
    Quaternion rotation = _localRotation;
    for (const Transform* above = _parent; above; above = above->_parent) {
        rotation = above->_localRotation * Mirror(rotation, above->_localScale);
    }
    return rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(RotationInside(_parent, rotation));
}

Vector3 Transform::EulerAngles() const {
    return Rotation().Euler();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Quaternion::FromEuler(degrees));
}

// Multiplies axis by axis without regard to rotation, so under a turned parent with uneven scale
// it is not the exact stretch of the matrix.
Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right;
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return WorldMatrix().TransformPoint(point);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return WorldMatrix().TransformVector(vector);
}

// Undoes the parents first, then position, rotation and scale: with position 10 and scale 2, the
// point 14 becomes 2. An axis scaled to 0 gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 offset = (_parent ? _parent->InverseTransformPoint(point) : point) - _localPosition;
    return DivideOrZero(_localRotation.Inverse() * offset, _localScale);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 outside = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(_localRotation.Inverse() * outside, _localScale);
}

Matrix4 Transform::DrawMatrix() const {
    Matrix4 matrix = WorldMatrix();
    const Vector3 offset = DrawOffset();
    // These three elements are the translation, so the offset is added in world space.
    matrix.M[12] += offset.X;
    matrix.M[13] += offset.Y;
    matrix.M[14] += offset.Z;
    return matrix;
}

Vector3 Transform::DrawPosition() const {
    return Position() + DrawOffset();
}

// Holds for the step counted last: DrawOffset leaves this transform's own move out until another
// step begins.
void Transform::SkipInterpolation() {
    _jumpedInStep = Clock::Main.StepCount;
}

void Transform::WhenFieldsChanged() {
    if (_localAngles != _appliedAngles) {
        SetLocalEulerAngles(_localAngles);
    }
    // The position and scale may have been written without their setters.
    Invalidate();
}

void Transform::Place(Vector3 localPosition) {
    if (localPosition == _localPosition) {
        return;
    }
    const Clock& clock = Clock::Main;
    if (!clock.InFixedStep) {
        // A move outside the fixed steps shows at once; 0 is no step's number, as the count goes
        // up before a step runs.
        _movedInStep = 0;
    } else if (_movedInStep != clock.StepCount) {
        // Only the first move in a step records the old position: going from 1 to 2 to 3 keeps 1.
        _movedInStep = clock.StepCount;
        _positionBeforeStep = _localPosition;
    }
    _localPosition = localPosition;
    Invalidate();
}

void Transform::CopyPlacement(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    _localAngles = other._localAngles;
    _appliedAngles = other._appliedAngles;
    _anglesAreKnown = other._anglesAreKnown;
    Invalidate();
}

void Transform::TellChildrenOfRect() {
    // The size is read each round, so the loop holds if a callback changes the children.
    for (size_t index = 0; index < _children.size(); ++index) {
        _children[index]->WhenParentRectChanged();
    }
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    // A watched transform also moves when something above it does, so its new parents must be
    // watched too.
    if (_isWatched) {
        MovedTransforms::WatchUpward(parent);
    }
    if (parent) {
        parent->_children.push_back(this);
    } else {
        SceneIndex::AddRoot(GetSceneObject());
    }
    Invalidate();
}

void Transform::Unlink() {
    if (!_parent) {
        SceneIndex::RemoveRoot(GetSceneObject());
        return;
    }
    std::vector<Transform*>& siblings = _parent->_children;
    // Searches from the back. base() lies one past the match, and prev steps back onto it; the
    // transform must be in the list.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    _parent = nullptr;
}

/// Goes on from the old one's world version, so that whoever kept a version of the old placement takes the first
/// reading of this one for a change.
void Transform::TakePlaceOf(Transform& old) {
    _isWatched = old._isWatched;
    _worldVersion = old._worldVersion;
    Transform::CopyPlacement(old);
    _parent = std::exchange(old._parent, nullptr);
    if (_parent) {
        // Swapped in place, so the sibling order does not change.
        std::ranges::replace(_parent->_children, &old, this);
    }
    _children = std::exchange(old._children, {});
    for (Transform* child : _children) {
        child->_parent = this;
        child->Invalidate();
    }
    old.MarkDestroyed();
    WhenPlacedByHand();
    TellChildrenOfRect();
}

void Transform::TellOfNewParent() {
    // An inactive object ends the walk, so nothing below it is told either.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    GetSceneObject().Tell(&Component::WhenParentChanged);
    for (size_t index = 0; index < _children.size(); ++index) {
        _children[index]->TellOfNewParent();
    }
}

void Transform::PrefetchPlacement() const {
    // The line of the virtual table, and the three from the checks to the local placement: a move reads no other.
    __builtin_prefetch(this, 1);
    __builtin_prefetch(&_checkedEpoch, 1);
    __builtin_prefetch(&_world, 1);
    __builtin_prefetch(&_localPosition, 1);
}

/// Only the object itself is marked: its children see the change when they are next read, so a crowd that moves
/// every step does not walk all of its parts each time.
void Transform::Invalidate() {
    _worldIsStale = true;
    ++_placementEpoch;
    MovedTransforms::Hear(*this);
}

/// Brings the parent up to date first; the matrix is made again only if this one or anything above it has changed.
void Transform::RefreshWorld() const {
    if (_parent) {
        const Matrix4& outside = _parent->WorldMatrix();
        // If the parent is at version 7 and this one last used 6, the matrix is made again. Its
        // own version then rises, which makes its children do the same when they are read.
        if (_worldIsStale || _parent->_worldVersion != _parentVersion) {
            _world = outside * Matrix4::Compose(_localPosition, _localRotation, _localScale);
            _parentVersion = _parent->_worldVersion;
            ++_worldVersion;
        }
    } else if (_worldIsStale) {
        _world = Matrix4::Compose(_localPosition, _localRotation, _localScale);
        ++_worldVersion;
    }
    _worldIsStale = false;
    _checkedEpoch = _placementEpoch;
}

// Adds up the moves of this transform and all above it in the last step, since a part rides along
// with its parents.
Vector3 Transform::DrawOffset() const {
    const uint32_t lastStep = Clock::Main.StepCount;
    Vector3 stepBack;
    for (const Transform* node = this; node; node = node->_parent) {
        if (node->_movedInStep != lastStep || node->_jumpedInStep == lastStep) {
            continue;
        }
        const Vector3 back = node->_positionBeforeStep - node->_localPosition;
        // Tested for each transform by itself: a jump of one leaves the slides of the others in
        // place.
        if (back.SqrMagnitude() <= LongestSlide * LongestSlide) {
            // The move is in the parent's space, and the sum is in world space.
            stepBack += node->_parent ? node->_parent->TransformVector(back) : back;
        }
    }
    // After a move from 0 to 1, a blend of 0.25 gives an offset of -0.75, so it is drawn at 0.25.
    return stepBack == Vector3::Zero ? stepBack : stepBack * (1.0f - Time::StepBlend());
}

}
