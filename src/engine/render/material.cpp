/*
 * Turns text into a material, and holds the values and keywords that mesh shaders share. The first
 * word names the shader, which must exist as a resource, and each further word becomes a value
 * whose type follows from how it is written. The shared globals are one object, which MeshPainter
 * reads anew each time it draws.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/platform/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace quillon {
namespace {

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

// The first character decides before any comma is looked for, so a sprite's name must begin with a
// letter. "0.3" gives a float, and "1,0,0,0" is read as "1 0 0 0" into a vec4.
ShaderValue ParseShaderValue(std::string text) {
  if (std::isalpha(static_cast<unsigned char>(text[0]))) return &RequireSprite(text);
  if (text[0] == '#') {
    const auto color = Parsed<Color>(text);
    return Vec4(color.r, color.g, color.b, color.a);
  }
  if (text.find(',') == std::string::npos) return Parsed<float>(text);
  std::ranges::replace(text, ',', ' ');
  return Parsed<Vec4>(text);
}

}  // namespace

void ParseValue(std::string_view text, Material& material) {
  const auto words = SplitWords(text);
  if (words.empty()) Fail("a material needs a shader");
  material = {.shader = std::string(words[0])};
  if (!std::filesystem::exists(ResourcePath(fmt::format("shaders/{}.frag", material.shader)))) {
    Fail("there is no shader \"{}\"", material.shader);
  }
  for (const std::string_view word : std::span(words).subspan(1)) {
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos) Fail("\"{}\" is not name=value", word);
    // Only the first equals sign splits the word, and a name given twice keeps its later value.
    material.values[std::string(word.substr(0, equals))] = ParseShaderValue(std::string(word.substr(equals + 1)));
  }
}

ShaderGlobals& ShaderGlobals::Get() {
  static ShaderGlobals globals;
  return globals;
}

void ShaderGlobals::SetKeyword(const std::string& keyword, bool enabled) {
  if (enabled) {
    keywords.insert(keyword);
  } else {
    keywords.erase(keyword);
  }
}

}  // namespace quillon
