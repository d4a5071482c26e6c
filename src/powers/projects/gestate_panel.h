// Gestation: the choice of what chaos is to bring forth, the years that it takes, and the harvest.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class CreatCavePanel;
class CreatGoodsPanel;
class NpcListPanel;

class GestatePanel : public FormControl {
 public:
  void InitUI();
  void Describe(Fields& fields) override;

 private:
  void ShowKinds();
  void SpeedUp();
  void Harvest();
  void PlaceVioletQi();
  void Finish();

  Handle<Node> btnPanel;  // the choice of a kind
  Handle<Node> nContent;  // its tiles
  Handle<NpcListPanel> npcListPanel;
  Handle<CreatCavePanel> cavePanel_;
  Handle<CreatGoodsPanel> goodsPanel_;
};

}  // namespace quillon
