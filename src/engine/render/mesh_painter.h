// Draws meshes, and keeps the buffers, shaders and textures that they need. Lives no longer than the window.
#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace quillon {

class MeshPainter {
 public:
  MeshPainter();
  MeshPainter(const MeshPainter&) = delete;
  MeshPainter& operator=(const MeshPainter&) = delete;
  ~MeshPainter();

  // Draws in the given order into the viewport, which shows the part `view` of the x-y plane. Sets all the state that
  // it needs.
  void Paint(std::span<const MeshDraw> draws, const Rect& view, double time);
  // For each instance of each draw, in order, a number, never 0, that is the same for two calls of Paint that draw it
  // the same: its mesh, material, values, tint and matrix, the view and the shaders' globals, and the time if its
  // shader moves with it.
  std::vector<uint64_t> KeysOf(std::span<const MeshDraw> draws, const Rect& view, double time);

 private:
  struct Buffers {
    unsigned vertexArray = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
  };

  const Buffers& BuffersFor(const Mesh& mesh);
  bool MovesWithTime(const Material& material);
  const Shader* ShaderFor(const Material& material);
  const Texture& TextureFor(const Sprite& sprite);
  void SetValues(const Shader& shader, const MeshDraw& draw);

  unsigned instances_ = 0;
  std::map<const Mesh*, Buffers> buffers_;
  std::map<std::pair<std::string, std::set<std::string>>, std::unique_ptr<Shader>> shaders_;  // by name and keywords
  std::map<const Sprite*, std::unique_ptr<Texture>> textures_;
};

}  // namespace quillon
