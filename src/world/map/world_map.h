// A world's map as plain data: which continents are open, the places that new things receive, the development of
// the next continent and the four layers of things lying about. The map view only shows it, and compares revisions.
#pragma once

#include <vector>

#include "world/map/map_layer.h"

namespace quillon {

class D_Main;

class WorldMap {
 public:
  explicit WorldMap(D_Main& world) : world_(world) {}

  // Builds everything, when play starts.
  void InitUI();

  // Continents.

  // The ids of the open continents, in the order of the land table.
  std::vector<int> unlocList() const;
  // Each rebuild also advances a running development by one yearly step.
  void InitMap();
  void InitObj() { ++continentsRevision_; }
  // Starts to develop a continent, or refuses while another is under way; a toast tells which.
  void BeginDevelopment(int landID);
  // Reports the points that the development gained in its latest step.
  void UpdateBtn(int exp);
  // The advertised speed-up of the running development.
  void SpeedUpDevelopment();
  int DevelopmentYearsLeft() const;
  // What a development of the continent would take, begun now at the master grade's yearly points.
  int DevelopmentYears(int landID) const;
  // Changes whenever a continent opens or a development begins or advances.
  unsigned ContinentsRevision() const { return continentsRevision_; }

  // Places. Only open continents have any.

  void RandomP(int& mid, int& pid) const;
  // Null when there is no such place.
  const Vec3* Get_Npc_Posint(int mid, int pid) const;
  // Where a traveller goes next. Any open continent is as likely as another, wherever the traveller stands.
  int GetRecentlyMap(const Vec3& /*position*/, int /*mapID*/) const { return RandomUnlock(); }
  int RandomUnlock() const;
  Vec3 Random_Res() const;

  // Layers. A thing whose place does not exist has no marker.

  const MapMarker* GetMap_Goods(int m, int p) const { return datas_Goods.At(m, p); }
  const MapMarker* GetMap_Cave(int m, int p) const { return datas_cave.At(m, p); }
  const MapMarker* GetMap_Food(int m, int p) const { return datas_food.At(m, p); }
  const MapMarker* GetMap_HM(int m, int p) const { return datas_HM.At(m, p); }

  void Set_UpGoods() { up_goods = true; }
  void Set_UpCave() { up_cave = true; }
  void Set_UpFood() { up_food = true; }
  void Set_UpHM() { up_hm = true; }
  // Rebuilds the layers so marked. The scene calls it each fixed step, and a run without a screen between years.
  void FlushLayers();

  void InitGoods_UI();
  void InitCave_UI();
  void InitFoods_UI();
  void InitHM_UI();

  MapLayer datas_Goods;  // treasures without a holder
  MapLayer datas_cave;   // blessed lands without a living holder
  MapLayer datas_food;   // spirit foods
  MapLayer datas_HM;     // violet qi

 private:
  bool IsOpen(int landID) const;
  void Place(MapLayer& layer, int id, int mID, int pID, bool shown = true) const;

  D_Main& world_;
  // Whether each layer awaits a rebuild.
  bool up_cave = true;
  bool up_food = true;
  bool up_hm = true;
  bool up_goods = true;
  int developmentRate_ = 0;
  unsigned continentsRevision_ = 0;
};

}  // namespace quillon
