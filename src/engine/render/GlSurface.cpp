/*
 * Wraps an array texture together with a framebuffer through which its layers are drawn into,
 * copied and read back. AttachLayer points the framebuffer at one layer, and BindAsTarget,
 * CopyFrom and Read rely on it. Those three leave a framebuffer of a surface bound, so a caller
 * must bind its own target again afterwards.
 */
#include "engine/render/GlSurface.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

GlSurface::GlSurface(Vector2Int size, int layers) : _size(size), _layers(layers) {
    glGenFramebuffers(1, &_framebuffer);
    glGenTextures(1, &_texture);
    BindAsTexture();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.X, size.Y, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlSurface::~GlSurface() {
    glDeleteFramebuffers(1, &_framebuffer);
    // The name is still 0 if the surface was never a target, and OpenGL ignores that.
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteTextures(1, &_texture);
}

void GlSurface::BindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
}

void GlSurface::BindAsTarget() {
    AttachLayer(0);
    // The stencil buffer is made on first use as a target, so a surface that is only sampled has
    // none. It attaches to the framebuffer that AttachLayer has just bound.
    if (_stencil == 0) {
        glGenRenderbuffers(1, &_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.X, _size.Y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    }
}

void GlSurface::Write(int layer, int x, int y, const Bitmap& picture) {
    BindAsTexture();
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, layer, picture.Width, picture.Height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels.data());
}

void GlSurface::CopyFrom(const GlSurface& source) {
    BindAsTexture();
    for (int layer = 0; layer < source._layers; ++layer) {
        // The copy reads from the bound framebuffer, so each source layer is attached in turn.
        // Layers beyond the source's keep their contents.
        source.AttachLayer(layer);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, _size.X, _size.Y);
    }
}

Bitmap GlSurface::Read() {
    AttachLayer(0);
    Bitmap picture = Bitmap::Blank(_size.X, _size.Y);
    glReadPixels(0, 0, _size.X, _size.Y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // OpenGL gives the bottom row first, so the rows are mirrored. Of 5 rows, 0 and 4 swap, then 1
    // and 3, and row 2 stays.
    for (int y = 0; y < _size.Y / 2; ++y) {
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, _size.Y - 1 - y));
    }
    for (size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) {
        picture.Pixels[alpha] = 255;
    }
    return picture;
}

void GlSurface::AttachLayer(int layer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _texture, 0, layer);
}

}
