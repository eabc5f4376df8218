#pragma once

#include "engine/math/Rect.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace engine {

struct ColliderProxy;
struct ConvexShape;

/// A shape in the physics world, on its object's layer. It follows its transform, scale included, and is part of the
/// nearest body at or above it; without one it is static. A solid one blocks; a trigger only reports what is inside.
/// It starts on a line of the cache, so that bringing its shapes up to its transform, which every step does for each
/// collider that moved, reads two lines of it: the one of its transform and the one of its own fields.
class alignas(64) Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// In local units.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// Layers that it never touches, whatever the matrix says.
    LayerMask ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(LayerMask layers);
    /// Its listeners hear only of colliders on these layers. What it blocks is not affected.
    LayerMask CallbackLayers() const { return _callbackLayers; }
    void SetCallbackLayers(LayerMask layers);

    int Layer() const;
    Handle<PhysicsBody> AttachedBody() const;

    /// These three are in the world, as the transform stands now, and work while it is disabled too.
    engine::Bounds Bounds() const;
    bool OverlapPoint(Vector2 point) const;
    /// The point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;

    void WhenFieldsChanged() override;

protected:
    /// Where the collider's own space, offset included, lies in the world.
    struct Plane {
        Vector2 Origin;
        Vector2 Right;
        Vector2 Up;

        Vector2 At(Vector2 local) const { return Origin + Right * local.X + Up * local.Y; }
    };

    /// Adds the convex parts of the shape, in the world.
    virtual void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const = 0;
    void ShapeChanged();

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void WhenLayerChanged() override;
    void WhenComponentsChanged() override;

private:
    DESCRIBED;
    friend class CompositeCollider;
    friend class PhysicsBody;
    friend struct ColliderProxy;

    void AppendWorldShapes(std::vector<ConvexShape>& shapes) const;
    Handle<PhysicsBody> RunningBody() const;
    /// Enters or leaves the world, or joins another body, as things stand now.
    void Reattach();
    void ApplyFilter();

    std::unique_ptr<ColliderProxy> _proxy;
    Vector2 _offset;
    LayerMask _excludeLayers;
    LayerMask _callbackLayers = LayerMask::Everything();
    float _friction = 0.0f;
    float _bounciness = 0.0f;
    bool _isTrigger = false;
    bool _usedByComposite = false;
    bool _isRunning = false;
};

}
