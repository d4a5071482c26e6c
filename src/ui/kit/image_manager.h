// The sprites of the game's things, by their paths under "icon/". A missing sprite gives nothing.
#pragma once

#include <string_view>

namespace quillon {

class D_Cave;
class D_Force;
class D_Goods;
class D_Npc;
class D_Race;
struct Sprite;

class ImageManager {
 public:
  // Each sex has this many faces.
  static constexpr int kFaces = 60;

  static const Sprite* GetSprite(std::string_view path);
  static const Sprite* GetFigure(const D_Npc& npc);
  // The face of a being follows from its id alone, so that it is the same in every save and every list; beings whose
  // ids lie within kFaces of each other never share one. A being not yet in the world shows the face of the id it
  // will be given.
  static int FaceNumber(const D_Npc& npc);
  static const Sprite* GetFood(int id);
  static const Sprite* GetCave(int id);
  static const Sprite* GetGoods(int type);
  // A land or treasure shows what its name ends in, which a re-roll keeps while it draws another type.
  static const Sprite* GetCave(const D_Cave& land);
  static const Sprite* GetGoods(const D_Goods& treasure);
  // The crest of a race shows the creature that its name calls up, else one of its own; a force's is its own.
  static const Sprite* GetRace(const D_Race& race);
  static const Sprite* GetForce(const D_Force& force);
  static const Sprite* GetResource(int id);
  static const Sprite* GetRoad(int id);
};

}  // namespace quillon
