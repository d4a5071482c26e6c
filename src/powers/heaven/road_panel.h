// The roads of the Great Dao: those that are understood, and the one under research with its advert speed-up.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

struct C_Road_item;
class NpcListPanel;

class RoadPanel : public FormControl {
 public:
  void InitUI();
  void ShowAD();
  void Describe(Fields& fields) override;

 private:
  static void ShowItem(const Node& row, const C_Road_item& road);
  void ShowResearch() const;
  void ChooseRoad();

  Handle<Node> nContent;
  Handle<Node> lockPanel;  // the road under research
  Handle<NpcListPanel> npcListPanel;
};

}  // namespace quillon
