#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace engine {

/// Which layers touch which; always symmetric. Private to this module.
class LayerMatrix {
public:
    /// As configs/Physics.json gives it. Without that file, every layer touches every other.
    static LayerMatrix Load();

    LayerMask Row(int layer) const { return _rows[layer & (Layers::Count - 1)]; }
    void Set(int layerA, int layerB, bool touch);
    void SetRow(int layer, LayerMask mask);

private:
    std::array<LayerMask, Layers::Count> _rows;
};

}
