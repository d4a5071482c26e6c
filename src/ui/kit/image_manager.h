// The sprites of the game's things, by their paths under "icon/". A missing sprite gives nothing.
#pragma once

#include <string_view>

namespace quillon {

class D_Npc;
struct Sprite;

class ImageManager {
 public:
  static const Sprite* GetSprite(std::string_view path);
  static const Sprite* GetFigure(const D_Npc& npc);
  static const Sprite* GetFood(int id);
  static const Sprite* GetCave(int id);
  static const Sprite* GetGoods(int type);
  static const Sprite* GetResource(int id);
  static const Sprite* GetRoad(int id);
};

}  // namespace quillon
