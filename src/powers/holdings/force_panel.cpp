// A force's row: what its hall gives the members, and the hall's upgrade.
#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/number_text.h"
#include "powers/holdings/peoples_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/price.h"
#include "world/record/d_main.h"

namespace quillon {

void ForcePanel::InitUI() {
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::势力));
  // Also folds any open force, so each redraw starts with the members hidden.
  ShowPeoples(Count(World().force));
}

BeingList ForcePanel::Members(int people) const { return World().GetForce_Npc(World().force.Nth(people).id); }

// Adds the combat value to the picture, name and level that the base class fills in.
void ForcePanel::ShowMember(const D_Npc& npc, const Node& row) const {
  PeoplesPanel::ShowMember(npc, row);
  SetText(row, "attT", GameScript::Value_Int_AddUnit(npc.GetAtt()));
}

void ForcePanel::ShowPeople(int people, const Node& row) {
  D_Force& force = World().force.Nth(people);
  const C_force_room& room = Tables().forceRoom[force.level];
  ShowHeading(people, row, ImageManager::GetForce(force), "Btn_sl");
  SetText(row, "Text", Plain(force.name));
  SetText(row, "xgT", fmt::format("{}:{}%", C_Enume::AttributeName(room.effect_prop), room.effect_value));

  // A next level below 1 marks the end of the upgrade chain. The row then shows "(MAX)" in place
  // of a price and returns before a handler is bound, so the code below can count on a valid next
  // level.
  const bool atTop = room.up_next < 1;
  SetInteractable(row, "Btn_fz", !atTop);
  if (atTop) return ShowNoPrice(row, "Btn_fz/xhT", "(MAX)");
  const Cost price(room.up_cost);
  ShowPrice(row, "Btn_fz/xhT", price);
  // The force is captured by reference because its level is changed in place, while price and next
  // level are copies of what the row showed. The level rises only once the price is paid.
  BindButton(row, "Btn_fz", [this, &force, price, next = room.up_next] {
    if (!PayOrRefuse(price)) return;
    force.SetLevel(next);
    InitUI();
  });
}

}  // namespace quillon
