#pragma once
// A linked GLSL program with its uniform locations looked up once.
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::desktop {

class GlProgram {
 public:
  /// Compiles and links; throws std::runtime_error with the driver's log when that fails.
  /// `defines` ("#define FOG 1\n"...) go after the version line of both stages.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view defines = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);

  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, const glm::vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
  void Set(const char* name, const glm::vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const glm::vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }
  void Set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

/// The first line of every shader: desktop GL 3.3 core. The shaders keep to what OpenGL ES 3.0
/// also has, so a mobile build swaps this line only.
inline constexpr std::string_view kGlslVersion = "#version 330 core\n";

}  // namespace engine::desktop
