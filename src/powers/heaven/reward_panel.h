// Heavenly grants: 本源 raises a living being's 悟性 or 根骨, by one step a press or by a hundred.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class RewardPanel : public FormControl {
 public:
  // Lists what a search found, or else every being that can still gain.
  void InitUI(const FoundBeings& findNPC = {});
  void ToggleChage() const;
  void Describe(Fields& fields) override;

 private:
  void InitLoopList(const BeingList& npcs);
  void ShowItem(const Node& row, D_Npc& npc);
  void Init_Btn(const Node& row, D_Npc& npc);
  void WXBtn(D_Npc& npc);  // a press for 悟性
  void GGBtn(D_Npc& npc);  // and for 根骨
  void Grant(D_Npc& npc, int talent, std::string_view gainName);

  Handle<Node> tipT;       // shown for an empty list
  Handle<Toggle> nToggle;  // on for a hundred steps a press
  Handle<ListView> mLoopListView;
  Handle<NPC_XQ_Panel> xqPanel;
  RecordList<npc_t_Data> list_;
};

}  // namespace quillon
