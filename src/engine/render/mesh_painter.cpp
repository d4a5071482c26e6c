/*
 * Draws instanced meshes, and makes the keys that tell whether an instance would be drawn as
 * before. Paint takes each draw through its shader, its values, its mesh's buffers and an upload
 * of its matrices, while KeysOf folds the same inputs into numbers. Shaders, buffers and textures
 * are made when first needed and kept as long as the painter. KeysOf needs the GL context too,
 * since it may compile a shader to learn whether it reads the time.
 */
#include "engine/render/mesh_painter.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace quillon {
namespace {

// Shaders are told the time within the hour, so that it never grows too coarse for a float.
constexpr double kHour = 3600;
// Attributes 0 to 2 are the vertex's own. A matrix fills four, one for each column, so the
// instance's takes 3 to 6.
constexpr GLuint kFirstMatrixAttribute = 3;

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

void DescribeAttribute(GLuint index, GLint floats, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

// The time that shaders are told.
float ShaderTime(double time) { return static_cast<float>(std::fmod(time, kHour)); }

}  // namespace

MeshPainter::MeshPainter() { glGenBuffers(1, &instances_); }

MeshPainter::~MeshPainter() {
  glDeleteBuffers(1, &instances_);
  for (const auto& [mesh, buffers] : buffers_) {
    glDeleteVertexArrays(1, &buffers.vertexArray);
    glDeleteBuffers(1, &buffers.vertices);
    glDeleteBuffers(1, &buffers.indices);
  }
}

void MeshPainter::Paint(std::span<const MeshDraw> draws, const Rect& view, double time) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const MeshDraw& draw : draws) {
    const Shader* shader = ShaderFor(*draw.material);
    if (!shader) continue;
    shader->Use();
    // The centre and half the size: a view from 0 to 10 across is told as 5 and 5, so that (x -
    // centre) / half runs from -1 to 1.
    shader->Set("view", Vec4(view.Centre(), view.Size() / 2.f));
    shader->Set("time", ShaderTime(time));
    shader->Set("part", static_cast<float>(draw.part));
    // The colour is multiplied by its alpha, as the blend function above expects: (1, 0.5, 0) at
    // an alpha of 0.5 is sent as (0.5, 0.25, 0, 0.5).
    shader->Set("tint", Vec4(draw.tint.r, draw.tint.g, draw.tint.b, 1) * draw.tint.a);
    SetValues(*shader, draw);
    (draw.mesh->closed ? glEnable : glDisable)(GL_CULL_FACE);
    glBindVertexArray(BuffersFor(*draw.mesh).vertexArray);
    Upload(GL_ARRAY_BUFFER, instances_, draw.instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, Count(draw.mesh->indices), GL_UNSIGNED_SHORT, nullptr, Count(draw.instances));
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
}

std::vector<uint64_t> MeshPainter::KeysOf(std::span<const MeshDraw> draws, const Rect& view, double time) {
  const auto add = [](uint64_t& key, const auto& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t byte = 0; byte < sizeof(value); ++byte) key = Folded(key, bytes[byte]);
  };
  const auto addValues = [&](uint64_t& key, const PropertyBlock& values) {
    for (const auto& [name, value] : values) {
      for (const char letter : name) add(key, letter);
      add(key, value.index());
      std::visit([&](const auto& held) { add(key, held); }, value);
    }
  };
  uint64_t shared = kKeyStart;
  add(shared, view);
  addValues(shared, ShaderGlobals::Get().values);
  for (const std::string& keyword : ShaderGlobals::Get().keywords) {
    for (const char letter : keyword) add(shared, letter);
  }
  std::vector<uint64_t> keys;
  for (const MeshDraw& draw : draws) {
    uint64_t own = shared;
    // Meshes, like the sprites among the values, enter the key by address and not by content.
    add(own, draw.mesh);
    for (const char letter : draw.material->shader) add(own, letter);
    addValues(own, draw.material->values);
    if (draw.block) addValues(own, *draw.block);
    add(own, draw.tint);
    add(own, draw.part);
    // Were the time folded in for a shader that ignores it, the key would change from frame to
    // frame and a still mesh would be drawn again.
    if (MovesWithTime(*draw.material)) add(own, ShaderTime(time));
    for (const Mat4& matrix : draw.instances) {
      uint64_t key = own;
      add(key, matrix);
      // Painter::DrawRaw takes 0 to mean that a part has no key, so a result of 0 is given as 1.
      keys.push_back(key == 0 ? 1 : key);
    }
  }
  return keys;
}

// What a shader that failed draws is nothing, which does not move.
bool MeshPainter::MovesWithTime(const Material& material) {
  const Shader* shader = ShaderFor(material);
  return shader && shader->Reads("time");
}

void MeshPainter::SetValues(const Shader& shader, const MeshDraw& draw) {
  PropertyBlock values = draw.block ? *draw.block : PropertyBlock{};
  // insert leaves a name that is already there, so the strongest block must go in first: a _Gloss
  // of 0.5 in the draw's block stays when the material says 0.3.
  for (const PropertyBlock* weaker : {&draw.material->values, &std::as_const(ShaderGlobals::Get().values)}) {
    values.insert(weaker->begin(), weaker->end());
  }
  // Making a texture binds it, so all are made before any is given its unit.
  std::vector<const Texture*> textures;
  for (const auto& [name, value] : values) {
    if (const auto* number = std::get_if<float>(&value)) {
      shader.Set(name.c_str(), *number);
    } else if (const auto* vector = std::get_if<Vec4>(&value)) {
      shader.Set(name.c_str(), *vector);
    } else {
      // A sampler is told a unit, not a texture. The count before the push is the texture's place
      // in the list, and the loop below binds it to the unit of that number.
      shader.Set(name.c_str(), Count(textures));
      textures.push_back(&TextureFor(*std::get<const Sprite*>(value)));
    }
  }
  for (int unit = 0; unit < Count(textures); ++unit) textures[unit]->Bind(unit);
}

const MeshPainter::Buffers& MeshPainter::BuffersFor(const Mesh& mesh) {
  Buffers& buffers = buffers_[&mesh];
  if (buffers.vertexArray) return buffers;
  glGenVertexArrays(1, &buffers.vertexArray);
  glGenBuffers(1, &buffers.vertices);
  glGenBuffers(1, &buffers.indices);
  // The vertex array records which index buffer is bound while it is bound itself, so it must come
  // before the uploads, or the draw would find no indices in it.
  glBindVertexArray(buffers.vertexArray);
  Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh.indices, GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, buffers.vertices, mesh.vertices, GL_STATIC_DRAW);
  DescribeAttribute(0, 3, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, position));
  DescribeAttribute(1, 3, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, normal));
  DescribeAttribute(2, 2, sizeof(Mesh::Vertex), offsetof(Mesh::Vertex, coordinates));
  // The array records the buffer's name and not its contents, so Paint can refill this one buffer
  // for each draw and the arrays of all meshes still read from it.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint column = 0; column < 4; ++column) {
    DescribeAttribute(kFirstMatrixAttribute + column, 4, sizeof(Mat4), column * sizeof(Vec4));
    glVertexAttribDivisor(kFirstMatrixAttribute + column, 1);
  }
  return buffers;
}

// A shader that fails is reported once, and what needs it is left out from then on.
const Shader* MeshPainter::ShaderFor(const Material& material) {
  const auto& keywords = ShaderGlobals::Get().keywords;
  // The entry is made, still null, before the shader is compiled, so after a failure later calls
  // find the null and do not try again. The whole set of keywords is in the key, so switching one
  // off again finds the earlier shader.
  const auto entry = shaders_.try_emplace({material.shader, keywords});
  auto& shader = entry.first->second;
  if (entry.second) {
    std::string preamble;
    for (const std::string& keyword : keywords) preamble += fmt::format("#define {}\n", keyword);
    preamble += ReadResource("shaders/mesh.glsl").value_or("");
    Guard([&] { shader = std::make_unique<Shader>("mesh", material.shader, preamble); });
  }
  return shader.get();
}

const Texture& MeshPainter::TextureFor(const Sprite& sprite) {
  auto& texture = textures_[&sprite];
  if (!texture) {
    texture = std::make_unique<Texture>(Texels::Load(sprite));
    texture->SetRepeats(true);
    // This acts on the texture bound to the active unit, the one just made. The filter set below
    // reads the smaller levels, and without them the texture would be incomplete and sample as
    // black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  return *texture;
}

}  // namespace quillon
