/*
 * Builds a GLSL program from two source strings and remembers where its uniforms are. The
 * constructor compiles both stages, links them and turns a driver failure into an exception
 * carrying the log, so a constructed object holds a linked program. The setters fetch locations
 * through Uniform, and since glUniform calls act on the program in use, Use must come before them.
 */
#include "platform/desktop/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace engine::desktop {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the closing zero and is 0 when there is no log; one zeroed byte at least
  // keeps the result a valid empty string.
  std::vector<char> text(std::size_t(std::max(length, 1)));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view defines, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const std::string full = std::string(kGlslVersion) + std::string(defines) + std::string(source);
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader '" + std::string(name) + "' did not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the vertex shader is freed here.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // While attached, the shaders are only marked for deletion; they go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    const std::string log = InfoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error("shader '" + std::string(name) + "' did not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  // A name the program lacks is stored as -1, which glUniform calls ignore, so it is not looked up
  // again either.
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
  return it->second;
}

}  // namespace engine::desktop
