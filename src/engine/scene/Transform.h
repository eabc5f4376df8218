#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <span>

namespace engine {

/// What stays the same when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// The place of a scene object: its parent, its children, and its position, rotation and scale. Y is up; angles are
/// degrees, counter-clockwise. Every object has exactly one.
class Transform : public Component {
public:
    Handle<Transform> Parent() const { return _parent; }
    /// Becomes the last child; an empty parent makes it a root. Throws for a parent below this object.
    void SetParent(Handle<Transform> parent, Keep keep = Keep::WorldPlacement);
    Transform& Root();
    /// True for the other itself too.
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Transform& Child(int index) const;
    /// Valid until the children change: walk by index where the loop may add, move or destroy one.
    std::span<Transform* const> Children() const { return _children; }
    /// The object at a path of names below this one, active or not: "Body/Head".
    Handle<Transform> Find(std::string_view path) const;
    /// The nearest object of that name anywhere below this one, active or not.
    Handle<Transform> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    /// Keeps Z.
    void SetLocalPosition2D(Vector2 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    /// As last set, if they were set as angles.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix().Translation(); }
    Vector2 Position2D() const { return Position().XY(); }
    void SetPosition(Vector3 position);
    /// Keeps Z.
    void SetPosition2D(Vector2 position);
    /// Mirroring by a parent's negative scale is taken into account.
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The product of the scales down to this object: exact unless a rotated child is skewed.
    Vector3 WorldScale() const;

    /// The object's own axes in the world, without scale.
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;

    /// From local space to the world, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    const Matrix4& WorldMatrix() const {
        if (_checkedEpoch != _placementEpoch) {
            RefreshWorld();
        }
        return _world;
    }

    /// Differs from an earlier reading if the object may have moved, turned or been scaled in the world since.
    uint32_t WorldVersion() const {
        WorldMatrix();
        return _worldVersion;
    }

    /// The placement to draw at: what moved in the last fixed step lies between its last two positions.
    Matrix4 DrawMatrix() const;
    Vector3 DrawPosition() const;
    /// Draws the moves of this fixed step as a jump. Activation and long moves do so by themselves.
    void SkipInterpolation();
    /// Asks the processor to start loading the placement, for a caller that will soon read or write it.
    void PrefetchPlacement() const;

    void WhenFieldsChanged() override;

protected:
    /// Moves the object without telling a subclass.
    void Place(Vector3 localPosition);
    /// Copies what an instance takes over from its template.
    virtual void CopyPlacement(const Transform& other);
    virtual void WhenPlacedByHand() {}
    virtual void WhenParentRectChanged() {}
    void TellChildrenOfRect();

private:
    DESCRIBED;
    friend class Lifecycle;
    friend class SceneObject;
    friend class MovedTransforms;

    void Link(Transform* parent);
    void Unlink();
    void TakePlaceOf(Transform& old);
    void TellOfNewParent();
    void Invalidate();
    void RefreshWorld() const;
    Vector3 DrawOffset() const;

    /// Rises with every change of a placement anywhere, so that a reading in between finds its matrix at once.
    static inline uint64_t _placementEpoch = 1;

    // The object starts on a line of the cache. What a reading of the placement checks first and what a move in a
    // fixed step keeps share a line with the end of the component; the world matrix fills the next line alone, and
    // the local placement the one after it, so that a check, a reading and a move each load few lines.
    mutable uint64_t _checkedEpoch = 0;
    mutable uint32_t _worldVersion = 0;
    mutable uint32_t _parentVersion = 0;  ///< The parent's world version that _world was made from.
    Transform* _parent = nullptr;
    uint32_t _movedInStep = 0;
    uint32_t _jumpedInStep = 0;
    Vector3 _positionBeforeStep;
    mutable bool _worldIsStale = true;  ///< Its own placement, or its parent, has changed.
    bool _anglesAreKnown = true;
    bool _isWatched = false;   ///< It or an object below it carries a solid collider: MovedTransforms hears its moves.
    bool _isRecorded = false;  ///< Listed by MovedTransforms since physics last read the list.
    alignas(64) mutable Matrix4 _world;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = {1.0f, 1.0f, 1.0f};
    Vector3 _localAngles;
    Vector3 _appliedAngles;  ///< Differs from _localAngles after those were written by name.
    std::vector<Transform*> _children;
};

}
