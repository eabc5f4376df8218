#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawableSet;
class Painter;

enum class DrawSpace {
    World,    ///< Seen through cameras.
    Overlay,  ///< Above all cameras; world coordinates are screen pixels.
};

/// Whatever takes a place in the drawing order: by layer, then order, then depth, then age. Subclasses that override
/// WhenEnabled, WhenDisabled, WhenParentChanged or WhenLayerChanged call the ones here.
class Drawable : public Component {
public:
    engine::SortingLayer SortingLayer;
    int SortingOrder = 0;
    /// Sorts on its own even below a SortingGroup, as a unit's shadow does. Read when it is enabled.
    bool LeavesGroup = false;

    Drawable();
    ~Drawable() override;

    /// How many drawables exist, enabled or not: the most that can be drawn at once.
    static std::size_t ExistingCount();

    /// Paints itself. It must set the painter's matrix and material, and may not change the scene.
    virtual void Draw(Painter& painter) = 0;
    /// That of the nearest container above it; without one, the world.
    virtual DrawSpace Space() const;
    /// Whether what lies below it in the hierarchy is drawn in its space, as with a canvas.
    virtual bool IsContainer() const { return false; }
    /// By default, whether the camera's mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Larger is further back. By default, the position along the axis.
    virtual float SortDepth(Vector3 axis) const;

    /// Takes the place among equals in the drawing order of one made now, for an object that was made ahead of its
    /// use. Renew several in the order in which they were made, as RenewAges does.
    void RenewAge();
    /// Renews the ages of these, keeping their order among themselves. Sorts the list by age.
    static void RenewAges(std::vector<Handle<Drawable>>& drawables);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void WhenLayerChanged() override;

private:
    friend class DrawableSet;
    friend class SortingGroup;

    /// Joins its sorting group or the top level, and finds its container.
    void Place();

    DrawableSet* _set = nullptr;
    size_t _slot = 0;
    uint32_t _age = 0;
    int _objectLayer = 0;  ///< The object's, kept while enabled, so that culling need not visit the object.
    Handle<Drawable> _container;
};

}
