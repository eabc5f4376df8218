#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

class Painter;

/// One walk over a canvas that paints its graphics, parents before children. It lives for that call only.
class CanvasPainter {
public:
    CanvasPainter(const Canvas& canvas, Painter& painter);

    void Paint();

private:
    void PaintElement(const Transform& element, const CanvasNode& node, GroupState outer);
    void PaintChildren(const Transform& element, GroupState groups);
    void PaintMaskedChildren(const Transform& element, const CanvasNode& node, GroupState groups);
    void PaintGraphics(const Transform& element, const CanvasNode& node, float alpha);
    void PaintMaskShape(const Transform& element);
    void Enter(const Transform& element);

    const Canvas& _canvas;
    Painter& _painter;
    Vector3 _stepOffset;  ///< A canvas in the world follows what it hangs on between fixed steps.
};

}
