#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A layered texture that can also be drawn into. Lives only while the OpenGL context does.
class GlSurface {
public:
    GlSurface(Vector2Int size, int layers);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    Vector2Int Size() const { return _size; }
    int Layers() const { return _layers; }

    void BindAsTexture() const;
    /// Directs drawing into the first layer, with a stencil buffer.
    void BindAsTarget();
    void Write(int layer, int x, int y, const Bitmap& picture);
    /// Takes over the layers of a surface of the same size that has no more of them.
    void CopyFrom(const GlSurface& source);
    /// What was drawn into the first layer, made opaque.
    Bitmap Read();

private:
    void AttachLayer(int layer) const;

    Vector2Int _size;
    int _layers = 0;
    unsigned _texture = 0;
    unsigned _framebuffer = 0;
    unsigned _stencil = 0;
};

}
