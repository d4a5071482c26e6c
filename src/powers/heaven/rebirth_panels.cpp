/*
 * Lists the dead in two panels: one revives a being for a price, the other hands it to the detail
 * panel. Both gather the list anew through InitUI, directly after a revival or as the callback
 * given to the details.
 */
#include "powers/heaven/rebirth_panels.h"

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "ui/beings/being_rows.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"
#include "world/being/verdicts.h"
#include "world/record/d_main.h"

namespace quillon {

void LHPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("mLoopListView", mLoopListView);
}

void LHPanel::InitUI() {
  const BeingList dead = DeadBeings();
  list_.Show(*mLoopListView, dead, [this](const npc_t_Data& data, const Node& row) {
    D_Npc& npc = *data.npc;
    FillBeingRow(row, npc);
    SetText(row, "levelT", npc.LevelRow().name);
    // The figure shown comes from GetReincarnation while Revive charges RebirthPrice, so a change
    // to either must keep the two equal.
    SetText(row, "xhT", fmt::format("本源: -{}", NPC_XQ_Panel::GetReincarnation(npc)));
    BindButton(row, "Btn", [this, &npc] { Revive(npc); });
  });
  SetText(node(), "tips", dead.empty() ? "没有已死 NPC 需要进入轮回" : "");
  SetActive(node(), "tips", dead.empty());
}

void LHPanel::Revive(D_Npc& npc) {
  // Payment comes first, and a failure returns before the being is touched. InitUI runs last
  // because it reads the dead from the world again.
  if (!Verdicts::RebirthPrice(npc).Pay()) return Toast("本源不够!");
  World().SetLive(npc.id, false);
  World().UpdateNpc(npc);
  InitUI();
}

void ReincarnationPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("mLoopListView", mLoopListView);
  fields.Reference("tipT", tipT);
  fields.Reference("xqPanel", xqPanel);
}

void ReincarnationPanel::InitUI() {
  const BeingList dead = DeadBeings();
  list_.Show(*mLoopListView, dead, [this](const npc_t_Data& data, const Node& row) {
    D_Npc& npc = *data.npc;
    SetText(row, "nameT", Plain(npc.name));
    SetSprite(row, "Image", ImageManager::GetFigure(npc));
    SetText(row, "attT", std::to_string(npc.GetAtt()));
    BindButton(row, "Btn", [this, &npc] { xqPanel->ShowXPPanel(npc, [this] { InitUI(); }); });
  });
  tipT->SetActive(dead.empty());
}

}  // namespace quillon
