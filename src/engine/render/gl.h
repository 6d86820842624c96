#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace engine::render::gl {

// Compiles and links a vertex and a fragment shader. On failure logs the driver's message and
// returns 0, so a broken shader shows up as an engine error instead of a crash.
GLuint buildProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

// Logs any pending GL error together with where it was noticed; returns true when there was one.
bool checkError(std::string_view where);

// Whether the current context is OpenGL ES 3.0 or newer.
bool contextIsGles3();

} // namespace engine::render::gl
