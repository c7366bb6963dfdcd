#pragma once
// Owners of OpenGL objects: each deletes its name when it goes, so a renderer's members free
// the GPU side in the right order. All of them need the context current, from construction
// to destruction.

#include <epoxy/gl.h>

#include <string>
#include <utility>

#include "engine/Math.h"

namespace app {

class GlBuffer {
public:
    GlBuffer() { glGenBuffers(1, &name_); }
    ~GlBuffer() { glDeleteBuffers(1, &name_); }
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    GLuint Name() const { return name_; }

    // Replaces the contents; a fresh store each time, so the driver never waits on last
    // frame's draw.
    void Upload(GLenum target, const void* data, size_t bytes, GLenum usage) {
        glBindBuffer(target, name_);
        glBufferData(target, GLsizeiptr(bytes), data, usage);
    }

private:
    GLuint name_ = 0;
};

class GlVertexArray {
public:
    GlVertexArray() { glGenVertexArrays(1, &name_); }
    ~GlVertexArray() { glDeleteVertexArrays(1, &name_); }
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    void Bind() const { glBindVertexArray(name_); }

private:
    GLuint name_ = 0;
};

// A linked vertex and fragment shader. The sources are written once, in what GLSL 3.30 and
// GLSL ES 3.00 share, and get the version line of the current context's dialect: desktop
// OpenGL 3.3 or OpenGL ES 3.0. Throws std::runtime_error with the driver's log when either
// does not compile or they do not link.
class GlProgram {
public:
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram() { glDeleteProgram(name_); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(name_); }
    // -1 for a uniform the driver optimised away; setting it then does nothing.
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, engine::Vec2 value) const {
        glUniform2f(Uniform(name), value.x, value.y);
    }
    void Set(const char* name, engine::Vec3 value) const {
        glUniform3f(Uniform(name), value.x, value.y, value.z);
    }
    void Set(const char* name, engine::Color value) const {
        glUniform4f(Uniform(name), value.r, value.g, value.b, value.a);
    }
    void Set(const char* name, const engine::Mat4& value) const {
        glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0][0]);
    }

private:
    GLuint name_ = 0;
};

}  // namespace app
