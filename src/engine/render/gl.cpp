/*
 * Builds GL programs from shader source and asks the driver about errors and its version.
 * buildProgram sends both stages through the file-local compile, then links them; a failure in
 * either step is logged under the caller's name and comes back as 0. Everything here acts on the
 * GL context that is current.
 */
#include "engine/render/gl.h"

#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace engine::render::gl {
namespace {

GLuint compile(std::string_view name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        Log::error("Shader {} ({}) does not compile: {}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLuint buildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        // Both stages are compiled before this check, so one log shows the errors of both; the
        // stage that did compile is deleted here.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does, so neither
    // exit below has to free it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        Log::error("Shader {} does not link: {}", name, message);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool checkError(std::string_view where) {
    bool any = false;
    // glGetError gives one recorded error per call, so the loop runs until none is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        Log::error("GL error 0x{:04x} in {}", unsigned(e), where);
        any = true;
    }
    return any;
}

bool contextIsGles3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) return false;
    int major = 0, minor = 0;
    // A desktop GL string starts with the number, matches nothing here and gives false.
    if (std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2) return false;
    return major >= 3;
}

} // namespace engine::render::gl
