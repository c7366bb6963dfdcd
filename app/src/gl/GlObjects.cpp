/*
 * Builds a GL program from two version-less sources: each gets the context's version line, is
 * compiled, and both are linked. Any failure becomes a std::runtime_error carrying the driver's
 * log, and the GL names made so far are deleted before it leaves.
 */
#include "gl/GlObjects.h"

#include <stdexcept>

namespace app {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null, and is 0 when there is no log; one character then keeps
    // the buffer valid. Returning through c_str() drops the null.
    std::string log(size_t(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

// Floats are high precision everywhere, as desktop GL has them, so both dialects draw alike;
// desktop GLSL accepts the statement and ignores it.
std::string InDialect(const std::string& source) {
    // GLSL wants #version ahead of all other statements, so a second one after the prefix would
    // not compile.
    if (source.find("#version") != std::string::npos) {
        throw std::runtime_error(
            "a shader source has a #version line of its own; the context's dialect gives it");
    }
    const char* version = epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
    return std::string(version) + "precision highp float;\n" + source;
}

GLuint Compile(GLenum stage, const std::string& source) {
    // Comes before glCreateShader, so a throw here leaves no shader behind.
    const std::string dialect = InDialect(source);
    GLuint shader = glCreateShader(stage);
    const char* text = dialect.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws gets no destructor call, so each failure path here has to
        // delete its own names.
        glDeleteShader(vertex);
        throw;
    }
    name_ = glCreateProgram();
    glAttachShader(name_, vertex);
    glAttachShader(name_, fragment);
    glLinkProgram(name_);
    // An attached shader is only marked for deletion and goes with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    std::string log = InfoLog(name_, true);
    glDeleteProgram(name_);
    throw std::runtime_error("shaders do not link: " + log);
}

}  // namespace app
