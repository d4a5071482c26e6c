// The sprites of the game's things, by their paths under "icon/". A missing sprite gives nothing.
#pragma once

#include <string_view>

#include "foundation/tables/c_enume.h"

namespace quillon {

class D_Cave;
class D_Force;
class D_Goods;
class D_Npc;
class D_Race;
struct Sprite;

class ImageManager {
 public:
  // A being's figure number chooses one of kFigures figures, each drawn in kColourings colourings: face n of a sex is
  // figure (n - 1) % kFigures + 1 in colouring (n - 1) / kFigures, so that faces 1 to kFigures are the figures as
  // they are first drawn.
  static constexpr int kFigures = C_Enume::figureIcon - 1;
  static constexpr int kColourings = 6;
  static constexpr int kFaces = kFigures * kColourings;

  static const Sprite* GetSprite(std::string_view path);
  static const Sprite* GetFigure(const D_Npc& npc);
  // A being wears the figure of its figure number, in the colouring that its id gives, so that its face is the same in
  // every save and every list and beings fewer than kColourings ids apart never share one. A being not yet in the
  // world is coloured by the id it will be given.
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
