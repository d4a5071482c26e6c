/*
 * Fills the window that lists beings in groups, and handles the taps on its rows. InitUI is the
 * centre: the search dialog and a paid change of element both lead back to it, and it rebuilds the
 * groups and rows from the world as it then is. Row buttons refer to the world's own records, so
 * what they change shows at the next rebuild.
 */
#include "ui/beings/npc_panel.h"

#include <algorithm>
#include <map>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/beings/find_npc_panel.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/price.h"
#include "ui/lists/show_item.h"
#include "world/economy/cost.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

TitledGroups<D_Npc*> Grouped(const BeingList& beings) {
  constexpr int kWatched = 1000;  // above every level
  const D_Main& world = World();
  // The descending map puts the watched first, as long as every level stays below 1000. A watched
  // being is listed there only, not under its level as well: a watched one of level 3 beside
  // others of levels 5 and 3 gives the groups 关注, 5 and 3. Within a group the order of the input
  // remains.
  std::map<int, BeingList, std::greater<>> byLevel;
  for (D_Npc* npc : beings) byLevel[world.IsLoock(npc->id) ? kWatched : npc->Level].push_back(npc);
  TitledGroups<D_Npc*> groups;
  for (auto& [level, members] : byLevel) {
    groups.emplace_back(level == kWatched ? "关注" : Tables().figureLevel[level].name, std::move(members));
  }
  return groups;
}

}  // namespace

void NPCPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nConten", nConten);
  fields.Reference("tipT", tipT);
  fields.Reference("xqPanel", xqPanel);
  fields.Reference("find_npcPanel", find_npcPanel);
  fields.Reference("ck_Panel", ck_Panel);
  fields.Reference("ckContent", ckContent);
  fields.Reference("mLoopListView", mLoopListView);
  fields.Action("Btn_ck", [this] { Btn_ck(); });
  fields.Action("Close_ck", [this] { Close_ck(); });
}

void NPCPanel::InitUI(bool isShowTop, const FoundBeings& findList) {
  Close_ck();
  nConten->Get<ShowItemManager>().InitData();
  InitCKConten();
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::生灵));
  const BeingList beings = findList ? *findList : EveryBeing();
  // Skipped for a search result, so the search button keeps the list from the last full display.
  // The next search then covers all beings and not just the previous matches.
  if (!findList) InitFindPanel(isShowTop, beings);
  tipT->SetActive(beings.empty());
  const bool anyWatched = std::ranges::any_of(beings, [](const D_Npc* npc) { return World().IsLoock(npc->id); });
  // Group 0 is the watched one only if the list has a watched being; otherwise it is an ordinary
  // level. The flag is captured by value, since this function is kept in tree_ beyond the call.
  tree_.fillHeader = [anyWatched](int group, const Node& header) {
    const bool watched = anyWatched && group == 0;
    SetActive(header, "Eye", watched);
    SetActive(header, "Mark", !watched);
  };
  tree_.Show(*mLoopListView, Grouped(beings),
             [this](const npc_t_Data& record, Node& row) { SHow_NPC(*record.npc, row); });
  if (isShowTop) Show_Top();
}

void NPCPanel::InitFindPanel(bool isShowTop, BeingList npcList) {
  BindButton(node(), "FindPanel/BtnNPC", [this, isShowTop, npcList = std::move(npcList)] {
    // The result comes back as findList. An empty name gives nullopt, which brings the full list
    // back.
    find_npcPanel->InitUI(npcList, [this, isShowTop](const FoundBeings& found) { InitUI(isShowTop, found); });
  });
}

// Results go to the given callback and not to InitUI, so the caller decides how to show them.
void NPCPanel::SetFindUI(BeingList npcList, FindBack findBack) const {
  SetActive(node(), "FindPanel", true);
  BindNameSearch(node().Child("FindPanel"), std::move(npcList), std::move(findBack));
}

void NPCPanel::InitCKConten() const {
  for (int index = 0; const C_Figure_level& level : Tables().figureLevel) {
    const Node& item = GameScript::GetParentItem(*ckContent, index++);
    // An up_calc of 8 reads "突破根骨要求>8", while 0 or less marks the highest level.
    const std::string next = level.up_calc > 0 ? fmt::format("突破根骨要求>{}", level.up_calc) : "最高等级";
    SetText(item, "nameT", level.name);
    SetText(
        item, "descT",
        fmt::format("基础战力:{}  法宝数量:{}\n\n{}", GameScript::Value_Int_AddUnit(level.power), level.cell, next));
  }
}

void NPCPanel::SHow_NPC(D_Npc& npc, const Node& row) {
  SetSprite(row, "Image", ImageManager::GetFigure(npc));
  SetActive(row, "Image/Dead", !npc.IsAlive());
  SetText(row, "nameT", Plain(npc.name));
  SetText(row, "attT", GameScript::Value_Int_AddUnit(npc.GetAtt()));
  row.Get<ElementBadge>("elemT").Show(npc.elem);
  BindButton(row, "Btn", [this, &npc] { xqPanel->ShowXPPanel(npc); });

  // The price depends on the being's present element. An empty one means no change is on offer, so
  // button and price are hidden and the rest is skipped.
  const Cost price(Tables().elemItem[npc.elem].vary_cost);
  SetActive(row, "Btn_elem", !price.Empty());
  SetActive(row, "xh", !price.Empty());
  if (price.Empty()) return;
  ShowCost(row, "xh", price.Last().resource, price.Last().amount);
  // A change that the stock cannot pay for shows its price in red, as every cost text does.
  if (!price.CanPay()) SetText(row, "xh", fmt::format("<color=red>{}</color>", price.Last().amount));
  // Nothing changes unless the payment succeeds. The whole list is then rebuilt, because the
  // being's element and price are new and the smaller stock can turn other prices red. Passing no
  // findList also replaces a search result with the full list, and false leaves out the jump to
  // the top.
  BindButton(row, "Btn_elem", [this, &npc, price] {
    if (!PayOrRefuse(price)) return;
    npc.Set_vary_elem();
    InitUI(false);
    View().UpdateDown();
  });
}

}  // namespace quillon
