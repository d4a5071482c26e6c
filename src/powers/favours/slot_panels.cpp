/*
 * Draws numbered slots, each with a living occupant or an add button, and runs the picker that
 * fills one. The base class does the drawing and picking, while EyePanel and FatePanel supply the
 * slot count, the map of ids and the write to the world. Opening the picker notes the slot in
 * loockIndex, a row's button assigns its being there, and closing the picker redraws the slots.
 */
#include "powers/favours/slot_panels.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/kit/children.h"
#include "ui/targets/npc_list_panel.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Prop = C_Enume::figure_prop;

void ShowOccupant(const Node& card, D_Npc& npc) {
  FillBeingRow(card, npc);
  SetText(card, "attT", GameScript::Value_Int_AddUnit(npc.GetAtt()));
  SetText(card, "levelT", npc.LevelRow().name);
  SetText(card, "Facts/ggT", fmt::format("根骨{}", npc.GetProp(Prop::根骨)));
  SetText(card, "Facts/wxT", fmt::format("悟性{}", npc.GetProp(Prop::悟性)));
  SetText(card, "Facts/jwT", fmt::format("敬畏{}", npc.GetProp(Prop::敬畏)));
  // A negative 功德 is shown as 0, so -30 reads 功德0.
  SetText(card, "Facts/gdT", fmt::format("功德{}", std::max(0, npc.GetProp(Prop::功德))));
}

}  // namespace

void SlotPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
  fields.Reference("xqPanel", xqPanel);
  fields.Reference("mLoopListView_lh", mLoopListView_lh);
  fields.Action("Close_XQPanel", [this] { Close_XQPanel(); });
}

BeingList& SlotPanel::GetSort(BeingList& beings) {
  // The key within a level is a sum, so talents of 30 and 20 rank the same as 25 and 25.
  SortByLevel(beings, [](const D_Npc& npc) { return Add(npc.GetProp(Prop::悟性), npc.GetProp(Prop::根骨)); });
  return beings;
}

void SlotPanel::SetProp(const Node& row, D_Npc& npc, bool showYL) {
  FillBeingRow(row, npc);
  SetText(row, "zlT", "战力:" + GameScript::Value_Int_AddUnit(npc.GetAtt()));
  SetText(row, "levelT", npc.LevelRow().name);
  SetText(row, "Facts/ggT", fmt::format("根骨:{}", npc.GetProp(Prop::根骨)));
  SetText(row, "Facts/wxT", fmt::format("悟性:{}", npc.GetProp(Prop::悟性)));
  SetText(row, "Facts/qyT", fmt::format("敬畏:{}", npc.GetProp(Prop::敬畏)));
  SetText(row, "Facts/ylT", showYL ? fmt::format("业力:{}", npc.GetProp(Prop::业力)) : "");
}

void SlotPanel::ShowPosition(int count) {
  TransformEx::HideChilds(*nContent);
  for (int slot = 0; slot < count; ++slot) {
    const Node& row = GameScript::GetParentItem(*nContent, slot);
    D_Npc* npc = World().npcList.Find(Slots().Get(slot));
    // An occupant that has died or is not found leaves the slot drawn as free; its id stays in the
    // map until another being is assigned.
    const bool occupied = npc && npc->IsAlive();
    SetActive(row, "addImg", !occupied);
    SetActive(row, "xqPanel", occupied);
    if (occupied) ShowOccupant(row.Child("xqPanel"), *npc);
    BindButton(row, occupied ? "xqPanel/xzBtn" : "addImg", [this, slot] { ShowXQPanel(slot); });
  }
}

// Without found this is a fresh opening: candidates are gathered and the search form is set up
// over them. With found it is the return from a search, even one with no result, and the search
// form is left as it stands.
void SlotPanel::ShowXQPanel(int slot, const FoundBeings& found) {
  xqPanel->SetActive(true);
  loockIndex = slot;
  showYL = World().HasRoad(C_Enume::road_item::因果之道);
  const BeingList beings = found ? *found : Candidates();
  if (!found) InitFindPanel(beings);
  SetActive(*xqPanel, "tipT", beings.empty());
  InitLoopList_lh(beings);
}

BeingList SlotPanel::Candidates() const {
  BeingList beings = NpcListPanel::Get_Npcs();
  // Beings that already hold a slot of this panel are dropped, so none can be picked for a second
  // one. This includes the present occupant of the slot being filled.
  for (const auto& slot : Slots()) std::erase_if(beings, [&slot](const D_Npc* npc) { return npc->id == slot.second; });
  return GetSort(beings);
}

void SlotPanel::InitFindPanel(const BeingList& beings) {
  NpcListPanel::SetFindUI(xqPanel->Child("FindPanel"), beings,
                          [this](const FoundBeings& found) { ShowXQPanel(loockIndex, found); });
}

void SlotPanel::InitLoopList_lh(const BeingList& beings) {
  mDataSourceMgr_lh.Show(*mLoopListView_lh, beings,
                         [this](const npc_t_Data& record, Node& row) { Set_Reincarnation_LH(*record.npc, row); });
}

void SlotPanel::Set_Reincarnation_LH(D_Npc& npc, const Node& row) {
  SetProp(row, npc, showYL);
  BindButton(row, "Btn", [this, id = npc.id] {
    // The assignment must come first, because closing the picker redraws the slots from the world.
    Assign(loockIndex, id);
    Close_XQPanel();
  });
}

void SlotPanel::Close_XQPanel() {
  xqPanel->SetActive(false);
  InitUI();
}

int EyePanel::SlotCount() const { return World().MasterGrade().look_count; }
const IntMap& EyePanel::Slots() const { return World().loock; }
void EyePanel::Assign(int slot, int npcID) const { World().SetLoock(slot, npcID); }

void FatePanel::Close_XQPanel() {
  SlotPanel::Close_XQPanel();
  // The callback is copied before it runs, so it may replace or clear uiUpdate without destroying
  // itself midway. An unset one is skipped.
  if (const auto update = uiUpdate) update();
}

int FatePanel::SlotCount() const { return Tables().wordLevel[World().Get_Word_Level()].fate_count; }
const IntMap& FatePanel::Slots() const { return World().fate; }
void FatePanel::Assign(int slot, int npcID) const { World().SetFate(slot, npcID); }

}  // namespace quillon
