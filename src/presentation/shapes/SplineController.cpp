/*
 * Resamples the spline of a sprite shape and hands the line to a list of modifiers whenever the
 * shape runs its geometry modifiers. On creation the controller finds the SpriteShape on its own
 * object and puts a notifier into that shape's modifier list. The notifier's job calls back into
 * the controller, which builds one polyline and passes it to its modifiers in list order.
 */
#include "presentation/shapes/SplineController.h"

#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game::ShapeTools {

using namespace GeometryUtils;

void SplineController::AddEventHandler() {
    std::vector<Ref<ShapeGeometryModifier>>& modifiers = ShapeController->Modifiers;
    const auto leadsHere = [this](const Ref<ShapeGeometryModifier>& modifier) { return ModifierToThis(modifier); };
    std::erase(modifiers, nullptr);
    // A single notifier is kept as it is. None or several are replaced by one new notifier, so
    // calling this again adds nothing.
    if (std::ranges::count_if(modifiers, leadsHere) == 1) {
        return;
    }
    std::erase_if(modifiers, leadsHere);
    const Ref<SplineChangeNotifier> notifier = New<SplineChangeNotifier>();
    notifier->Controller = this;
    modifiers.push_back(notifier);
}

bool SplineController::ModifierToThis(const Ref<ShapeGeometryModifier>& modifier) const {
    const Ref<SplineChangeNotifier> notifier = Cast<SplineChangeNotifier>(modifier);
    return notifier && notifier->Controller == this;
}

void SplineController::OnSplineChanged() {
    Log::Info("SplineController::OnSplineChanged");
    if (ShapeController) {
        IsDirty = true;
        ProcessModifiers();
    }
}

void SplineController::ProcessModifiers() {
    SpriteShape& shape = *ShapeController;
    // The unrolled form repeats the first knot at the end, so a modifier that walks the points
    // also covers the closing piece.
    const PolyType mode = shape.Spline.IsOpenEnded ? PolyType::Open : PolyType::ClosedUnrolled;
    // A SplineDetail of 1 becomes 0 here, for which FromSpline throws.
    const PolyLine line = PolyLine::FromSpline(Bezier2D::GetKnots(shape.Spline), mode, shape.SplineDetail - 1);
    for (const Ref<ISplineModifier>& modifier : SplineModifiers) {
        modifier->Process(shape, line);
    }
}

void SplineController::OnSplineAfterEditing() {
    Log::Info("SplineController::OnSplineAfterEditing for " + GetSceneObject().Name());
}

void SplineController::WhenFieldsChanged() {
    IsDirty = true;
}

void SplineController::WhenCreated() {
    Log::Info("SplineController created on " + GetSceneObject().Name());
    ShapeController = GetComponent<SpriteShape>();
    // Without a SpriteShape no notifier is added, and OnSplineChanged only logs.
    if (ShapeController) {
        AddEventHandler();
    }
}

// A copy of a live shape shares the original's notifiers, which must not answer for it.
void SplineChangeNotifier::MakeModifierJob(SpriteShape& shape, ShapeGeometry& geometry) {
    if (Controller && Controller->ShapeController == &shape) {
        Controller->OnSplineChanged();
    }
}

}

namespace game {

DESCRIBE(ShapeTools::SplineController, Component) {
    FIELD(SplineModifiers);
}

DESCRIBE(ShapeTools::SplineChangeNotifier, ShapeGeometryModifier) {
    FIELD(Controller).Optional();
}

}
