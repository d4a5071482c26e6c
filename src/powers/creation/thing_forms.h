// The forms of a new blessed land and a new treasure, which the player has paid for or has harvested from a gestation.
// Either is put on the map, or granted to a being through the picker.
#pragma once

#include "powers/creation/creation_form.h"
#include "world/record/things.h"

namespace quillon {

class CreatPanel;

template <class Thing>
class ThingForm : public CreationForm {
 public:
  void Map_Creat() { Begin(C_Enume::goods_kind::先天宝物, true); }
  void Gestate_Creat() { Begin(C_Enume::goods_kind::混沌宝物, false); }

  void Describe(Fields& fields) override;

 private:
  void Begin(int kind, bool counted);
  void showProp();
  void Grant();
  void Finish(int receiverID);

  Handle<CreatPanel> creatPanel;
  Thing thing_;
};

extern template class ThingForm<D_Cave>;
extern template class ThingForm<D_Goods>;

class CreatCavePanel : public ThingForm<D_Cave> {};
class CreatGoodsPanel : public ThingForm<D_Goods> {};

}  // namespace quillon
