#pragma once

#include "presentation/shapes/ISplineModifier.h"

#include <vector>

namespace game::ShapeTools {

/// Runs a list of modifiers along the sprite shape of its object whenever that regenerates.
class SplineController final : public Component {
public:
    Handle<SpriteShape> ShapeController;
    std::vector<Ref<ISplineModifier>> SplineModifiers;
    bool IsDirty = false;
    int FrameCounter = 0;

    /// Leaves exactly one notifier for this controller among the shape's geometry modifiers.
    void AddEventHandler();
    bool ModifierToThis(const Ref<ShapeGeometryModifier>& modifier) const;
    void OnSplineChanged();
    /// Throws unless the spline has two points and a detail of two.
    void ProcessModifiers();
    void OnSplineAfterEditing();

    void WhenFieldsChanged() override;

protected:
    void WhenCreated() override;
};

/// The link from a shape's regeneration to its SplineController.
class SplineChangeNotifier final : public ShapeGeometryModifier {
public:
    Handle<SplineController> Controller;

    void MakeModifierJob(SpriteShape& shape, ShapeGeometry& geometry) override;
};

}
