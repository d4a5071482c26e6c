// The two lists of the dead: LHPanel brings one back to life for 本源, and ReincarnationPanel opens one's details.
#pragma once

#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class NPC_XQ_Panel;

class LHPanel : public FormControl {
 public:
  void InitUI();
  void Describe(Fields& fields) override;

 private:
  void Revive(D_Npc& npc);

  Handle<ListView> mLoopListView;
  RecordList<npc_t_Data> list_;
};

class ReincarnationPanel : public FormControl {
 public:
  void InitUI();
  void Describe(Fields& fields) override;

 private:
  Handle<ListView> mLoopListView;
  Handle<Node> tipT;  // shown for an empty list
  Handle<NPC_XQ_Panel> xqPanel;
  RecordList<npc_t_Data> list_;
};

}  // namespace quillon
