// What a mesh is drawn with: a fragment shader and the values that it reads. A value of the renderer's own property
// block wins over the material's, and that over a global one. "shaders/mesh.glsl" says what every shader is given.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/core/geometry.h"

namespace quillon {

struct Sprite;

// By the names of their uniforms: a float, a vec4 or a sampler2D.
using ShaderValue = std::variant<float, Vec4, const Sprite*>;
using PropertyBlock = std::map<std::string, ShaderValue, std::less<>>;

struct Material {
  std::string shader;  // the resource "shaders/<shader>.frag"
  PropertyBlock values;
};

// The shader's name, then its values: "planet _Gloss=0.3 _Air=#8FD8FF _Wind=1,0,0,0 _Surface=planet/surface".
void ParseValue(std::string_view text, Material& material);

struct ShaderGlobals {
  static ShaderGlobals& Get();

  void SetKeyword(const std::string& keyword, bool enabled);

  PropertyBlock values;
  std::set<std::string> keywords;  // each is a macro defined in every mesh's shader
};

}  // namespace quillon
