/*
 * Shows one row for each of the world's foods and gives it one of two sets of controls, depending
 * on whether any of that food is in stock. Production reads the typed quantity, takes the price
 * and adds to the stock; granting and laying on the map work on what is there. All three end in
 * InitUI, which decides anew which controls a row gets.
 */
#include "powers/holdings/food_panel.h"

#include <algorithm>
#include <charconv>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/input_field.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "ui/kit/price.h"
#include "ui/messages/tips_control.h"
#include "ui/targets/npc_list_panel.h"
#include "world/economy/improvements.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// The field takes only digits, and fewer than would pass an int.
int QuantityIn(const InputField& field) {
  const std::string& text = field.GetText();
  // Stays 0 for an empty field, because from_chars leaves its target alone when it finds no
  // digits.
  int quantity = 0;
  std::from_chars(text.data(), text.data() + text.size(), quantity);
  return quantity;
}

// Forces the field into the range from 1 to what can be paid for, and tells the player why. With 7
// affordable, 12 becomes 7 with a notice of the limit, "0" becomes 1 with a notice about zero, and
// an empty field becomes 1 silently.
void CheckQuantity(InputField& field, const D_Food& food) {
  const int typed = QuantityIn(field);
  const int most = AffordableUnits(food);
  if (typed >= 1 && typed <= most) return;

  if (typed == 0 && !field.GetText().empty()) {
    Toast("生产数量不能为0");
  } else if (std::max(typed, 1) > most) {
    // An empty field counts as 1 here, so the shortage is also reported when not even one unit can
    // be paid for. The field then still shows 1, and paying is what refuses.
    Toast(fmt::format("灵元不足! 最多：{}个", most));
  }
  field.SetText(std::to_string(std::max(std::min(typed, most), 1)));
  // The next digit replaces what the player did not type, or no quantity could ever start with another than 1.
  field.OnKey(Key::SelectAll);
}

}  // namespace

void FoodPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
  fields.Reference("npcListPanel", npcListPanel);
}

void FoodPanel::InitUI() {
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::灵物));
  SetActive(node(), "tipT", World().food.empty());
  int index = 0;
  for (const D_Food& food : World().food) {
    const Node& row = GameScript::GetParentItem(*nContent, index++);
    SetText(row, "nameT", Plain(food.name));
    SetSprite(row, "icon", ImageManager::GetFood(food.tp));
    SetText(row, "charT", EffectLabel(food));

    const bool inStock = food.num > 0;
    SetText(row, "numberT", inStock ? "数量:" + GameScript::Value_Int_AddUnit(food.num) : "");
    SetActive(row, "BtnPanel", inStock);
    for (const char* part : {"xhT", "InputField", "scBtn"}) SetActive(row, part, !inStock);
    if (inStock) {
      OfferStock(food, row);
    } else {
      OfferProduction(food, row);
    }
  }
}

void FoodPanel::OfferProduction(const D_Food& food, const Node& row) {
  ShowPrice(row, "xhT", FoodPrice(food));
  auto& field = row.Get<InputField>("InputField");
  field.SetText("1");
  // InitUI runs again after each action and reuses the rows, so without this the listeners of
  // earlier draws would pile up on the field.
  field.onChange.Clear();
  field.onChange.Add([&field, &food](const std::string&) { CheckQuantity(field, food); });
  BindButton(row, "scBtn", [this, &field, &food] {
    const int quantity = QuantityIn(field);
    // The button can be pressed while the field holds no usable number.
    if (quantity < 1) return;
    const Cost total = FoodPrice(food).Times(quantity);
    // The whole quantity is paid at once and before the stock grows, so a refusal adds nothing.
    if (!total.Pay()) return Toast("灵元不足!");
    World().AddFoodNum(food.id, quantity);
    Toast(fmt::format("灵元-{}", total.Last().amount));
    InitUI();
  });
}

void FoodPanel::OfferStock(const D_Food& food, const Node& row) {
  // The redraw is handed over as a callback, since the grant is completed in the other panel.
  BindButton(row, "BtnPanel/cyBtn", [this, &food] { npcListPanel->InitFood(food, [this] { InitUI(); }); });
  BindButton(row, "BtnPanel/tfBtn", [this, &food] {
    World().AddMapFood(food);
    Toast("投放 地图成功！");
    InitUI();
  });
}

}  // namespace quillon
