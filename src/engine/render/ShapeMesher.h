#pragma once

#include "engine/render/SpriteShape.h"

#include <vector>

namespace engine {

/// Makes the usual triangles of a sprite shape: the fill of a closed spline, and the edge along it.
class ShapeMesher {
public:
    ShapeMesher(const SpriteShape& shape, ShapeGeometry& geometry);

    void Build();

private:
    /// A point of the resampled spline.
    struct Sample {
        Vector3 Position;
        float Height = 1.0f;
        bool Mitres = true;
        int SpriteIndex = 0;
    };

    void Resample();
    void AddFill(const Sprite& sprite);
    void AddEdge();
    /// The band from sample `first` to sample `last`, which all share a sprite.
    void AddEdgeRun(int first, int last, int spriteIndex);
    /// Around a closed outline the index wraps; before and after an open one lie its ends.
    const Sample& SampleAt(int index) const;

    const SpriteShape& _shape;
    ShapeGeometry& _geometry;
    std::vector<Sample> _samples;
};

}
