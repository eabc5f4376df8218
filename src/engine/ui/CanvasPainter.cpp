/*
 * Walks the hierarchy of one canvas depth first and turns its graphics into painter calls, so that
 * children cover their parents. PaintElement applies the element's group, paints its graphics and
 * goes on to the children, directly or within clips and masks; each child comes back to
 * PaintElement. The painter keeps matrix, material, clip and mask from call to call, so Enter must
 * run before anything is painted in an element's space, and each clip or mask must be popped after
 * the children.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIShine.h"

namespace engine {

namespace {

template <class Visit>
void ForEachGraphic(const Transform& element, Visit visit) {
    for (const Ref<Component>& component : element.GetSceneObject().Components()) {
        Graphic* graphic = Cast<Graphic>(component.Get());
        if (graphic && graphic->IsEnabled()) {
            visit(*graphic);
        }
    }
}

}

CanvasPainter::CanvasPainter(const Canvas& canvas, Painter& painter) : _canvas(canvas), _painter(painter) {
    if (canvas.Mode() == CanvasMode::World) {
        // With a position of 2 and a draw position of 1.5 on an axis, everything in this walk is
        // shifted by -0.5 on it.
        _stepOffset = canvas.GetTransform().DrawPosition() - canvas.GetTransform().Position();
    }
}

void CanvasPainter::Paint() {
    const Transform& root = _canvas.GetTransform();
    PaintElement(root, CanvasNode(root), GroupState::Above(root));
}

void CanvasPainter::PaintElement(const Transform& element, const CanvasNode& node, GroupState outer) {
    const GroupState groups = outer.With(node.Group);
    // An alpha of 0 skips only the graphics: a group further down may ignore its parents and still
    // be visible. A hidden mask graphic is left out here but still gives the mask its shape.
    if (node.HasGraphic && groups.Alpha > 0 && (!node.Mask || node.Mask->ShowGraphic)) {
        PaintGraphics(element, node, groups.Alpha);
    }
    if (node.LimitsChildren()) {
        PaintMaskedChildren(element, node, groups);
    } else {
        PaintChildren(element, groups);
    }
}

void CanvasPainter::PaintChildren(const Transform& element, GroupState groups) {
    for (const Transform* child : element.Children()) {
        // The object's own flag is enough, since the walk never goes below an inactive child.
        if (!child->GetSceneObject().IsActiveSelf()) {
            continue;
        }
        const CanvasNode node(*child);
        if (node.BelongsToOuterCanvas()) {
            PaintElement(*child, node, groups);
        }
    }
}

void CanvasPainter::PaintMaskedChildren(const Transform& element, const CanvasNode& node, GroupState groups) {
    // The clip rectangle is in local coordinates and needs this element's matrix, which is not set
    // yet if its graphics were skipped.
    Enter(element);
    if (node.HasRectMask) {
        _painter.PushClip(element.GetRectTransform().LocalRect());
    }
    // Without a graphic there is no shape to mask with, and the children are then painted without
    // a stencil.
    const bool usesStencil = node.Mask && node.HasGraphic;
    if (usesStencil) {
        PaintMaskShape(element);
    }
    PaintChildren(element, groups);
    if (usesStencil) {
        _painter.PopMask();
    }
    if (node.HasRectMask) {
        _painter.PopClip();
    }
}

void CanvasPainter::PaintGraphics(const Transform& element, const CanvasNode& node, float alpha) {
    Enter(element);
    ForEachGraphic(element, [&](Graphic& graphic) {
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().A * alpha);
        // A tint alpha of 0.8 in groups of 0.5 gives 0.4. The graphic's own alpha counts in this
        // test but is not part of the tint handed on.
        if (tint.A * graphic.Alpha() <= 0) {
            return;
        }
        _painter.SetMaterial(graphic.GetMaterial().Get());
        if (graphic.Grayscale() > 0) {
            _painter.SetGrayscale(graphic.Grayscale());
        }
        _painter.SetMaskInverted(graphic.InvertsMask());
        graphic.Paint(_painter, tint);
        // Reset before the shine and the next graphic, which would otherwise inherit the inverted
        // mask.
        _painter.SetMaskInverted(false);
        if (node.Shine) {
            node.Shine->PaintOver(graphic, _painter, alpha);
        }
    });
}

void CanvasPainter::PaintMaskShape(const Transform& element) {
    // No material and plain white keep tint, group alpha and special materials out of the mask's
    // shape.
    _painter.SetMaterial(nullptr);
    _painter.BeginMask();
    ForEachGraphic(element, [&](Graphic& graphic) { graphic.Paint(_painter, Color::White); });
    _painter.EndMask();
}

void CanvasPainter::Enter(const Transform& element) {
    Matrix4 matrix = element.WorldMatrix();
    // Elements 12 to 14 are the translation, so the offset applies in world space, whatever the
    // element's rotation and scale.
    matrix.M[12] += _stepOffset.X;
    matrix.M[13] += _stepOffset.Y;
    matrix.M[14] += _stepOffset.Z;
    _painter.SetMatrix(matrix);
}

}
