/*
 * Lists the beings that can take a blessed land or treasure and reports the id of the one chosen.
 * The two InitUI methods set dicType and the picture, then Offer writes the header, narrows the
 * candidates and fills the list. The panel grants nothing itself: that is left to the callback it
 * was given.
 */
#include "powers/creation/creat_panel.h"

#include <algorithm>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/number_text.h"
#include "ui/beings/being_rows.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "world/being/creation.h"

namespace quillon {

void CreatPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("mLoopListView_tc", mLoopListView_tc);
  fields.Reference("botyT", botyT);
  fields.Action("AIBtn", [this] { AIBtn(); });
}

void CreatPanel::InitUI_Cave(const D_Cave& cave, CallBack back) {
  // Set before Offer, because the rows choose their description by it.
  dicType = showType::赐予福地;
  SetSprite(node(), "img", ImageManager::GetCave(cave));
  Offer(cave, fmt::format("将创建 [{}] 洞天福地\n", Plain(cave.name)), std::move(back));
}

void CreatPanel::InitUI_Goods(const D_Goods& goods, CallBack back) {
  dicType = showType::赐予灵宝;
  SetSprite(node(), "img", ImageManager::GetGoods(goods));
  std::string header = fmt::format(" [{}] 灵宝\n适用英雄:", Plain(goods.name));
  for (const C_Elem_item& element : Tables().elemItem) {
    // An element is named when its `elem_able` holds the treasure's own: a treasure of element 2
    // suits an element whose list is {2, 5}.
    if (std::ranges::count(element.elem_able, goods.elem)) header += element.name + " ";
  }
  Offer(goods, std::move(header), std::move(back));
}

template <class Thing>
void CreatPanel::Offer(const Thing& thing, std::string header, CallBack back) {
  Show();
  back_ = std::move(back);
  std::vector<D_Npc*> candidates = SuitedBeings(thing.elem);
  // This looks at the element alone. Beings that suit but fail CanReceive are removed further
  // down, so the list can be empty without this sentence; the "Empty" node covers both cases.
  if (candidates.empty()) header += "\n\n没有属性符合条件的 生灵";
  // The blessed land's header ends in a line break, which is of use only when the sentence above
  // follows it.
  if (header.ends_with('\n')) header.pop_back();
  botyT->SetText(std::move(header));
  std::erase_if(candidates, [&thing](const D_Npc* npc) { return !CanReceive(*npc, thing); });
  InitLoopList_tc(candidates);
}

void CreatPanel::InitLoopList_tc(const std::vector<D_Npc*>& candidates) {
  SetActive(node(), "Empty", candidates.empty());
  mDataSourceMgr_tc.Show(*mLoopListView_tc, candidates, [this](const npc_t_Data& data, const Node& row) {
    dicType == showType::赐予福地 ? Set_Reincarnation_TF(*data.npc, row) : Set_Reincarnation_g_tc(*data.npc, row);
  });
}

void CreatPanel::Set_Reincarnation_TF(D_Npc& npc, const Node& row) {
  FillRow(npc, row, "攻击力:" + GameScript::Value_Int_AddUnit(npc.GetAtt()));
}

void CreatPanel::Set_Reincarnation_g_tc(D_Npc& npc, const Node& row) { FillRow(npc, row, TreasureCountText(npc)); }

void CreatPanel::FillRow(D_Npc& npc, const Node& row, std::string description) {
  FillBeingRow(row, npc);
  SetText(row, "levelT", npc.LevelRow().name);
  SetText(row, "descT", std::move(description));
  // The button keeps the id rather than a reference, so it does not depend on the being staying
  // where it is in memory.
  BindButton(row, "Btn", [this, npcID = npc.id] {
    // The callback runs first; for ThingForm it brings the thing into the world and closes the
    // form beneath, and then the picker goes.
    back_(npcID);
    Close();
  });
}

}  // namespace quillon
