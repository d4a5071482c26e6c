// The world's spirit foods. One that is out of stock is produced in a typed quantity; one in stock is granted to a
// being or laid on the map.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class D_Food;
class NpcListPanel;

class FoodPanel : public FormControl {
 public:
  void InitUI();
  void Describe(Fields& fields) override;

 private:
  void OfferProduction(const D_Food& food, const Node& row);
  void OfferStock(const D_Food& food, const Node& row);

  Handle<Node> nContent;
  Handle<NpcListPanel> npcListPanel;
};

}  // namespace quillon
