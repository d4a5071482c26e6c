// The target form's lists of beings that may receive violet qi, a spirit food, a treasure or a blessed land.
#include <algorithm>

#include "engine/core/markup.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "ui/targets/npc_list_panel.h"
#include "world/being/verdicts.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;
using C_Enume::GetTSTips;
using C_Enume::promptKind;

constexpr const char* kNobodySuits = "未找到适合的生灵";

BeingList HighestFirst() {
  BeingList beings = NpcListPanel::Get_Npcs();
  SortByLevel(beings);
  return beings;
}

// Candidates receives this function as its `all`, so the search too covers only the filtered list:
// a being with a nonzero hm, or at 圣人 or above, is in neither.
BeingList WithoutVioletQi() {
  BeingList beings = HighestFirst();
  std::erase_if(beings, [](const D_Npc* npc) { return npc->hm != 0 || npc->Level >= C_Enume::figure_level::圣人; });
  return beings;
}

// The count is looked up by id in the world's record at each call, so it is current even when the
// caller's label or rows are older. A food without a record counts as 0.
int StockOf(const D_Food& food) {
  const D_Food* stored = World().food.Find(food.id);
  return stored ? stored->num : 0;
}

void Notify(const NpcListPanel::Callback& back) {
  if (back) back();
}

}  // namespace

void NpcListPanel::Init_HM(const Callback& back, const FoundBeings& findNPC) {
  // The rows of this mode are bare beings with no place for a callback, so it is kept here for the
  // row filler, which copies it into each button.
  hmBack = back;
  Node& scroll = Enter(uiType::鸿蒙紫气, "鸿蒙紫气", "辅助功德成圣");
  const BeingList beings =
      Candidates(findNPC, WithoutVioletQi, [this, back](const auto& found) { Init_HM(back, found); });
  InitLoopList(scroll, beings, &NpcListPanel::Set_Reincarnation_HMZQ);
  ShowTip(beings.empty(), "未找到:没有鸿蒙紫气的生灵");
}

void NpcListPanel::Set_Reincarnation_HMZQ(D_Npc& npc, Node& row) {
  FillBeingRow(row, npc, xqPanel.Get());
  SetText(row, "attT", PowerText(npc));
  SetText(row, "descT", npc.LevelRow().name);
  BindButton(row, "Btn", [this, &npc, back = hmBack] {
    World().Set_Npc_HM(npc.id);
    Notify(back);
    Toast("天赐 " + Plain(npc.name) + " 鸿蒙紫气");
    Close();
  });
}

void NpcListPanel::InitFood(const D_Food& food, const Callback& back, const FoundBeings& findNPC) {
  Node& scroll =
      Enter(uiType::灵物赐予, "赐与", fmt::format("使用后 {}{}%", Tables().foodChar[food.charID].name, food.v));
  // The callback is held by value, but the food by reference: it must be a lasting record, because
  // the search and the buttons use it after this call returns.
  const FindBack reopen = [this, &food, back](const auto& found) { InitFood(food, back, found); };
  BeingList hungry = Candidates(findNPC, HighestFirst, reopen);
  // This runs after Candidates, so it also applies to what a search found. The search itself is
  // wired over all the living, including those who have eaten this food.
  std::erase_if(hungry, [&food](const D_Npc* npc) { return npc->HasEaten(food.id); });

  if (StockOf(food) > 0) {
    // Enter has just hidden this button, so it appears only while there is stock. The number on it
    // is fixed here, whereas FeedInTurn reads the stock again.
    OfferOneClick(fmt::format("一键赐予*{}", StockOf(food)), [&food, hungry, reopen, findNPC, back] {
      if (!FeedInTurn(food, hungry)) return;
      // Passing the same `findNPC` keeps a searched list narrowed to its findings, while the eaten
      // check and the stock are evaluated afresh.
      reopen(findNPC);
      Notify(back);
      LogDebug("刷新界面");
    });
  }
  std::vector<D_Food_Data> rows;
  for (D_Npc* npc : hungry) rows.push_back({.npc = npc, .food = &food, .back = back});
  InitLoopList(scroll, rows, &NpcListPanel::Set_Reincarnation_lwcy);
  ShowTip(rows.empty(), "未找到 未服用过 " + Plain(food.name) + " 的生灵");
}

// Feeds beings in list order until either the beings or the stock run out. False means that it
// stopped before feeding, and the caller then neither refills the list nor runs its callback.
bool NpcListPanel::FeedInTurn(const D_Food& food, const BeingList& beings) {
  if (beings.empty()) {
    ShowNotice("提示", "未找到符合条件的NPC\n（所有NPC已拥有）");
    return false;
  }
  // StockOf gives 0 for a missing record as well, so without this check the toast below would
  // announce success for 0 beings.
  if (!World().food.contains(food.id)) {
    Toast(fmt::format("食物数据错误:{}未找到.", food.id));
    return false;
  }
  // Both the number fed and the index of the next being. If each feeding takes one from a stock of
  // 3, five beings end the loop with `fed` at 3, and the last two get nothing.
  int fed = 0;
  while (fed < Count(beings) && StockOf(food) > 0) World().SetFoodNum(food, beings[fed++]->id, false);
  Toast(fmt::format("{}个生灵,服用{} 成功", fed, Plain(food.name)));
  return true;
}

void NpcListPanel::Set_Reincarnation_lwcy(const D_Food_Data& data, Node& row) {
  FillBeingRow(row, *data.npc, xqPanel.Get());
  SetText(row, "attT", PowerText(*data.npc));
  SetText(row, "descT", data.npc->LevelRow().name);
  // The row's data is copied into the button, so the tap does not depend on the record that filled
  // the row.
  BindButton(row, "Btn", [this, data] {
    // The stock may have run out since the row was filled, so the tap checks it again.
    if (StockOf(*data.food) <= 0) return Toast(Plain(data.food->name) + " 库存已空");
    World().SetFoodNum(*data.food, data.npc->id, false);
    Notify(data.back);
    Toast(Plain(data.npc->name) + " 服用" + Plain(data.food->name) + " 成功");
    Close();
  });
}

void NpcListPanel::Init_CY_Equip(D_Goods& g, const Callback& back, const FoundBeings& findNPC) {
  Node& scroll = Enter(uiType::灵宝赐予, "赐予", GetTSTips(promptKind::法宝));
  const FindBack reopen = [this, &g, back](const auto& found) { Init_CY_Equip(g, back, found); };
  std::vector<D_Food_Data> rows;
  for (D_Npc* npc : Candidates(findNPC, Get_Npcs, reopen)) {
    // The test follows the search, so a being that is found by name but would not take the
    // treasure still gets no row.
    if (Verdicts::WouldTake(*npc, g))
      rows.push_back({.npc = npc, .back = back, .cLevel = &npc->LevelRow(), .gGoods = &g});
  }
  InitLoopList(scroll, rows, &NpcListPanel::Set_Reincarnation_lbcy);
  ShowTip(rows.empty(), kNobodySuits);
}

void NpcListPanel::Set_Reincarnation_lbcy(const D_Food_Data& data, Node& row) {
  FillBeingRow(row, *data.npc);
  SetText(row, "attT", data.cLevel->name);
  SetText(row, "descT", TreasureCountText(*data.npc));
  const auto grant = [this, data] {
    Verdicts::Grant(*data.npc, *data.gGoods);
    // The form closes before the callback runs, so a callback that opens this form again is not
    // undone by the Close.
    Close();
    Notify(data.back);
  };
  // The slots are counted at the tap. With a `cell` of 3, a being with two treasures is granted
  // the third at once; with three, the player is first told which one GetMinGoods would give up.
  BindButton(row, "Btn", [npc = data.npc, grant] {
    if (Count(npc->goods) < npc->LevelRow().cell) return grant();
    AskToConfirm("提示", "法宝格子已满,赐予后将替换身上的：" + Plain(npc->GetMinGoods()->name), grant);
  });
}

void NpcListPanel::Init_CY_Caves(const D_Cave& g, const Callback& back, const FoundBeings& findNPC) {
  Node& scroll = Enter(uiType::福地赐予, "赐予", GetTSTips(promptKind::福地));
  const FindBack reopen = [this, &g, back](const auto& found) { Init_CY_Caves(g, back, found); };
  // The one attribute serves twice: it orders the list below and is the number shown in each row.
  // Any charID other than 修炼 selects 悟性.
  const int addProp = g.charID == C_Enume::caveChar::修炼 ? figure_prop::根骨 : figure_prop::悟性;
  BeingList beings = Candidates(findNPC, Get_Npcs, reopen);
  std::erase_if(beings, [&g](const D_Npc* npc) { return !Verdicts::WouldTake(*npc, g); });
  // Highest first, and equals keep their order: values of 70, 90 and 70 become 90 and then the two
  // 70s as they stood.
  std::ranges::stable_sort(beings, std::greater(), [addProp](const D_Npc* npc) { return npc->GetProp(addProp); });

  std::vector<D_Food_Data> rows;
  for (D_Npc* npc : beings) {
    // A caveID of 0 or less counts as holding no land, and such a being is granted one without a
    // question.
    rows.push_back(
        {.npc = npc, .back = back, .cLevel = &npc->LevelRow(), .addProp = addProp, .g = &g, .isTH = npc->caveID > 0});
  }
  InitLoopList(scroll, rows, &NpcListPanel::Set_Reincarnation_fdcy);
  ShowTip(rows.empty(), kNobodySuits);
}

void NpcListPanel::Set_Reincarnation_fdcy(const D_Food_Data& data, Node& row) {
  FillBeingRow(row, *data.npc);
  SetText(row, "attT", data.cLevel->name);
  SetText(row, "descT", fmt::format("{}:{}", C_Enume::AttributeName(data.addProp), data.npc->GetProp(data.addProp)));
  const auto grant = [this, data] {
    Verdicts::Grant(*data.npc, *data.g);
    Close();
    Notify(data.back);
  };
  BindButton(row, "Btn", [npc = data.npc, replaces = data.isTH, grant] {
    if (!replaces) return grant();
    AskToConfirm("提示", "已有福地,赐予后将替换身上的：" + Plain(World().dCave[npc->caveID].name), grant);
  });
}

}  // namespace quillon
