// A sprite is a picture known by its path under "icon/", as in "ui/panel". Its size and borders are known without
// decoding it, so layout needs no renderer. One pixel is one unit of the canvas.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace quillon {

struct Sprite {
  std::string name;
  std::filesystem::path file;
  Vec2 size{0};
  Edges borders;  // keep their size when the sprite is stretched; from "icon/slices.json"

  bool IsSliced() const { return borders.Total() != Vec2(0); }
};

// Null when there is no such picture. A sprite keeps its address for the whole run.
const Sprite* FindSprite(std::string_view name);
// Throws when there is none.
const Sprite& RequireSprite(std::string_view name);

}  // namespace quillon
