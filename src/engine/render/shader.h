// A linked pair of shaders: the resources "shaders/<name>.vert" and "shaders/<name>.frag".
// Lives no longer than the window.
#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace quillon {

class Shader {
 public:
  // Throws with the file's name and the compiler's message.
  explicit Shader(std::string_view name) : Shader(name, name) {}
  // `preamble` is read as part of the fragment shader, straight after its version line.
  Shader(std::string_view vertexName, std::string_view fragmentName, std::string_view preamble = {});
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Use() const;

  // For the shader in use. A name that it does not read is ignored.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const glm::mat4& value) const;

  // Whether the pair reads the uniform at all: the compiler leaves out one that neither uses.
  bool Reads(const char* uniform) const { return Locate(uniform) >= 0; }

  unsigned Id() const { return id_; }

 private:
  int Locate(const char* uniform) const;

  unsigned id_ = 0;
};

}  // namespace quillon
