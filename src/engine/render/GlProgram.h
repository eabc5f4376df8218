#pragma once

#include "engine/render/DrawList.h"

#include <string>
#include <vector>

namespace engine {

/// A linked pair of shaders. Lives only while the OpenGL context does.
class GlProgram {
public:
    /// Throws with the driver's message when the sources do not compile or link.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Makes the program current and gives it every uniform that it reads.
    void Use(const DrawPass& pass, const DrawBatch& batch) const;

private:
    /// A uniform whose name begins with an underscore: a material property or a shader global.
    struct NamedUniform {
        ShaderProperty Property;
        int Location = 0;
        unsigned Type = 0;
    };

    void FindNamedUniforms();

    unsigned _id = 0;
    int _viewProjection = 0;
    int _light = 0;
    std::vector<NamedUniform> _named;
};

}
