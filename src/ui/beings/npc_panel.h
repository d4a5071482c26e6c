// The list of every being that ever lived: the watched first, then a group for each level, the highest first.
// From here the player opens a being, transforms its element, searches, or looks the levels up.
#pragma once

#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class FindNPCPanel;

class NPCPanel : public FormControl {
 public:
  // Only the search passes `findList`.
  void InitUI(bool isShowTop, const FoundBeings& findList = {});
  void Show_Top() const { mLoopListView->MoveTo(0); }
  // Show and hide the level reference.
  void Btn_ck() const { ck_Panel->SetActive(true); }
  void Close_ck() const { ck_Panel->SetActive(false); }
  // A name search in the window itself, for a scene whose "FindPanel" has an input field.
  void SetFindUI(BeingList npcList, FindBack findBack) const;

  void Describe(Fields& fields) override;

 private:
  void InitFindPanel(bool isShowTop, BeingList npcList);
  void InitCKConten() const;
  void SHow_NPC(D_Npc& npc, const Node& row);

  Handle<Node> nConten;  // the list's content
  Handle<Node> tipT;     // shown while there is no being
  Handle<NPC_XQ_Panel> xqPanel;
  Handle<FindNPCPanel> find_npcPanel;
  Handle<Node> ck_Panel;   // the level reference
  Handle<Node> ckContent;  // and its content
  Handle<ListView> mLoopListView;
  RecordTree<npc_t_Data> tree_;
};

}  // namespace quillon
