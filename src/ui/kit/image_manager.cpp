#include "ui/kit/image_manager.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "world/being/d_npc.h"

namespace quillon {
namespace {

// What a record from before the types had pictures is shown as.
constexpr int kDefaultFood = 4;
constexpr int kDefaultCave = 1;

const Sprite* Numbered(std::string_view prefix, int number) {
  return ImageManager::GetSprite(fmt::format("{}{}", prefix, number));
}

}  // namespace

const Sprite* ImageManager::GetSprite(std::string_view path) { return FindSprite(path); }

const Sprite* ImageManager::GetFigure(const D_Npc& npc) {
  return Numbered(npc.sex != 0 ? "Figure/man_" : "Figure/woman_", npc.icon);
}

const Sprite* ImageManager::GetFood(int id) { return Numbered("foods/", id == 0 ? kDefaultFood : id); }
const Sprite* ImageManager::GetCave(int id) { return Numbered("cave/", id == 0 ? kDefaultCave : id); }
const Sprite* ImageManager::GetGoods(int type) { return Numbered("goods/", type); }
const Sprite* ImageManager::GetResource(int id) { return Numbered("rs/", id); }
const Sprite* ImageManager::GetRoad(int id) { return Numbered("Road/", id); }

}  // namespace quillon
