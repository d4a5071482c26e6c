// The icons of the watched beings. A being takes one step a year; its icon glides there over the year that follows,
// and stands aside where another or a pin is in the way.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class D_Npc;
class LockNpcPanel;

class Item_AI : public Behaviour {
 public:
  // Puts the icon at `place` at once.
  void InitData(const D_Npc& npc, Vec3 place);
  void Follow(const D_Npc& npc, Vec3 place, float seconds);

  void Describe(Fields& fields) override;

  int npcID = 0;

 private:
  void ShowLife(bool alive);

  Handle<LockNpcPanel> lockNpcPanel;
  Vec3 goal_{0};
  float speed_ = 0;
  bool alive_ = true;
};

// Its children are the icons.
class BeingIcons : public Behaviour {
 public:
  void InitShow() { Update(0, true); }

  void Describe(Fields& fields) override;

 protected:
  void OnActivate() override { InitShow(); }
  void OnFrame(float seconds) override { Update(seconds, false); }

 private:
  void Update(float seconds, bool afresh);
  // Near `wanted`, for an icon that covers `shape` around where it stands.
  Vec3 FreePlace(Vec3 wanted, const Rect& shape) const;

  Handle<Node> pins;
  float spacing_ = 0;
  std::vector<Vec3> taken_;
  std::vector<Rect> pinned_;  // what the pins cover, in the icons' space
};

}  // namespace quillon
