// The things of the world that beings find, hold and use: blessed lands, treasures, spirit foods and violet qi.
// Each has a place on the map, as a continent index `mID` and a slot `pID` on that continent.
#pragma once

#include <string>

#include "world/record/world_record.h"

namespace quillon {

class D_Npc;

// The state `zt` of a blessed land or treasure once a being has held it.
inline constexpr int kOnceHeld = 2;

// A blessed land.
class D_Cave : public WorldRecord {
 public:
  void SetZT(int z) { zt = z; }

  int id = 0;
  int mID = 0;
  int pID = 0;
  int zt = 0;      // state, see kOnceHeld
  int cTime = 0;   // year of creation
  int level = 0;   // a caveLevel row
  int charID = 0;  // a caveChar row, which names the bonus that it feeds
  int elem = 0;
  int type = 0;   // a caveType row
  int value = 0;  // size of the bonus
  std::string name;

 private:
  friend class D_Main;

  void Keys(Archive& archive) override;

  // The land's entry in the index of land holders: the being that last took it, which still holds it if its caveID
  // says so. Written only by D_Main::IndexHolder, as the world record adds, stores and loads beings and stores lands.
  D_Npc* lastHolder_ = nullptr;
};

// A treasure.
class D_Goods : public WorldRecord {
 public:
  static constexpr int kReleased = -1;

  void SetZT(int z) { zt = z; }
  // Gives the treasure to the being, which lets go of its lowest one when its slots are full.
  void SetDirector(D_Npc& npc);
  // Takes the treasure from its holder and names the new one, whose own list is left to the caller.
  void SetNpcID(const D_Npc& npc);

  // What a hunter weighs comes before the name, so that it lies together.
  int id = 0;
  int mID = 0;
  int pID = 0;
  int zt = 1;     // state, see kOnceHeld
  int cTime = 0;  // year of creation
  int npcID = 0;  // the holder; 0 or kReleased for none
  int cyID = 0;   // the being that it was made by or for
  int elem = 0;
  int level = 0;  // an equipLevel row
  int type = 0;   // an equipType row
  int att = 0;    // power that it adds to its holder
  std::string name;

 private:
  void Keys(Archive& archive) override;
};

// A spirit food in the world's stock, or a copy of one, under the same id, that lies on the map.
class D_Food : public WorldRecord {
 public:
  // Draws a new food.
  void InitData(int newID);

  int id = 0;
  std::string name;
  int charID = 0;  // a foodChar row, and the bonus that it raises
  int v = 0;       // size of the bonus
  int num = 0;     // stock
  int tp = 0;      // a foodType row
  int mID = 0;
  int pID = 0;

 private:
  void Keys(Archive& archive) override;
};

// Violet qi lying on the map.
class D_HM : public WorldRecord {
 public:
  int mID = 0;
  int pID = 0;

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
