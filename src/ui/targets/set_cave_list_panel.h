// The picker in which the player chooses one of the unheld blessed lands for a being.
#pragma once

#include "engine/core/event.h"
#include "ui/kit/form_control.h"
#include "ui/lists/record_list.h"

namespace quillon {

class SetCaveListPanel : public FormControl {
 public:
  using SetCaveEvents = std::function<void(D_Cave&)>;

  // The lands that suit the being come first, the best at the top. `back` gets the chosen one.
  void InitReincarnation_Cave(SetCaveEvents back, const D_Npc& npc);

  void Describe(Fields& fields) override;

  Event<D_Cave&> caveEvents;  // a land was chosen; each opening replaces the listeners

 private:
  void Set_Reincarnation_Cave(D_Cave& land, const Node& row);

  Handle<Node> tipT;  // shown when no land is free
  Handle<ListView> mLoopListView_cave;
  RecordList<Cave_t_Data> mDataSourceMgr_cave;
};

}  // namespace quillon
