/*
 * Builds a linked program from a vertex and a fragment source, and feeds it uniforms before a
 * batch is drawn. The constructor looks up locations once, after linking, because locations exist
 * only in a linked program. FindNamedUniforms keeps the uniforms whose names begin with an
 * underscore, and Use walks that list for every batch.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

constexpr int LongestMessage = 2048;

/// Returns what the compiler has against the source, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version line before anything else, so it goes in as the first of two strings
    // and the sources must not bring their own.
    const char* parts[] = {"#version 300 es\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    char message[LongestMessage] = {};
    glGetShaderInfoLog(shader, LongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here; OpenGL frees it together with the program.
    glDeleteShader(shader);
    return message;
}

// Narrower types take the leading components. Other types, such as samplers, are left as they are.
void SetUniform(GLint location, GLenum type, Vector4 value) {
    switch (type) {
    case GL_FLOAT:
        glUniform1f(location, value.X);
        break;
    case GL_FLOAT_VEC2:
        glUniform2f(location, value.X, value.Y);
        break;
    case GL_FLOAT_VEC3:
        glUniform3f(location, value.X, value.Y, value.Z);
        break;
    case GL_FLOAT_VEC4:
        glUniform4f(location, value.X, value.Y, value.Z, value.W);
        break;
    default:
        break;
    }
}

}

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : _id(glCreateProgram()) {
    // A failed compile does not stop here: linking then fails too, and the exception carries the
    // messages of both stages and the linker.
    std::string messages = Attach(_id, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char message[LongestMessage] = {};
        glGetProgramInfoLog(_id, LongestMessage, nullptr, message);
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(_id);
        throw std::runtime_error(messages + message);
    }
    _viewProjection = glGetUniformLocation(_id, "uViewProjection");
    _light = glGetUniformLocation(_id, "uLight");
    FindNamedUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use(const DrawPass& pass, const DrawBatch& batch) const {
    // The glUniform calls below write to the current program, so this comes first.
    glUseProgram(_id);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, (pass.Projection * pass.View).M);
    glUniform3f(_light, pass.Light.R, pass.Light.G, pass.Light.B);
    for (const NamedUniform& uniform : _named) {
        // The batch's own value wins over the shader global of the same name.
        const auto own = std::ranges::find(batch.Uniforms, uniform.Property, &ShaderValue::Property);
        const Vector4 value = own != batch.Uniforms.end() ? own->Value : ShaderGlobals::GetVector(uniform.Property);
        SetUniform(uniform.Location, uniform.Type, value);
    }
}

void GlProgram::FindNamedUniforms() {
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, index, sizeof(name), nullptr, &size, &type, name);
        if (name[0] == '_') {
            _named.push_back({name, glGetUniformLocation(_id, name), type});
        }
    }
}

}
