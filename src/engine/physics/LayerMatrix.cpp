/*
 * Keeps a symmetric table of layer pairs and fills it from content. Every change goes through Set,
 * which writes both halves of a pair; SetRow calls it once for each partner.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace engine {

/// The layer matrix in content. A pair needs to be given under only one of its two layers.
class PhysicsSettings final : public Asset {
public:
    OrderedMap<std::string, LayerMask> Collisions;

    void CheckContent() const {
        for (const auto& [name, partners] : Collisions) {
            Layers::Index(name);
        }
    }
};

DESCRIBE(PhysicsSettings, Asset) {
    FIELD(Collisions);
}

LayerMatrix LayerMatrix::Load() {
    LayerMatrix matrix;
    const Ref<PhysicsSettings> settings = Assets::Load<PhysicsSettings>("Physics");
    if (!settings) {
        matrix._rows.fill(LayerMask::Everything());
        return matrix;
    }
    for (const auto& [name, partners] : settings->Collisions) {
        const int layer = Layers::Index(name);
        // SetRow also clears the pairs that its mask lacks, so what the row already holds is
        // merged in. If A lists B and then B lists only C, the pair of A and B would otherwise be
        // lost again.
        matrix.SetRow(layer, matrix.Row(layer) | partners);
    }
    return matrix;
}

void LayerMatrix::Set(int layerA, int layerB, bool touch) {
    for (const auto& [layer, partner] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
        // The mask keeps the index inside the array.
        LayerMask& row = _rows[layer & (Layers::Count - 1)];
        row = touch ? row | LayerMask::Only(partner) : row & ~LayerMask::Only(partner);
    }
}

void LayerMatrix::SetRow(int layer, LayerMask mask) {
    for (int partner = 0; partner < Layers::Count; ++partner) {
        Set(layer, partner, mask.Contains(partner));
    }
}

}
