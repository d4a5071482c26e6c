// The pins that stand for things lying on the map, one kind for each layer. A tap opens the thing's card.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quillon {

class D_Cave;
class D_Food;
class D_Goods;
class LockNpcPanel;
struct MapMarker;

class MapItem : public Behaviour {
 public:
  // Stands `at` a slot for the `pile` things that share it, the marker's included, and turns the marker's thing up.
  void Show(const MapMarker& marker, Vec3 at, int pile);
  void CleanData();
  // Its box, its picture and its count, in its parent's space: `asCounted`, as though it had a count.
  Rect Footprint(bool asCounted) const;
  // A pin that cannot be seen takes no taps.
  void ShowTappable(bool tappable) const;

  void Describe(Fields& fields) override;

  std::function<void()> onOpened;

 protected:
  virtual void Fill(int recordID) = 0;
  void SetCard(std::string name, std::string body, std::string level);

 private:
  void OpenCard();

  Handle<LockNpcPanel> lockNpcPanel;
  int id = 0;  // of the record
  int pile_ = 0;
  std::string name_, body_, level_;
};

class Map_Goods_Item : public MapItem {
 public:
  void InitUI_Goods(const D_Goods& goods);

 protected:
  void Fill(int recordID) override;
};

// A blessed land.
class FD_Item : public MapItem {
 public:
  void InitUI_Cave(const D_Cave& cave);

 protected:
  void Fill(int recordID) override;
};

class Map_Food_Item : public MapItem {
 public:
  void InitUI_Food(const D_Food& food);

 protected:
  void Fill(int recordID) override;
};

// Violet qi.
class Map_HM_Item : public MapItem {
 public:
  void InitUI_HM();

 protected:
  void Fill(int) override { InitUI_HM(); }
};

}  // namespace quillon
